// The Battlantis board end to end: banking and coin counters, the frame
// interrupt gate, the Z80's interrupt, the tile and sprite code bits, the
// sprite bank, category-1 tiles over sprites, both YM3812s, the golden
// picture and the four sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boardvideo/battlnts.h"
#include "boardvideo/k007342.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/battlnts.h"
#include "support/battlnts_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

// The main CPU's counters live in the K007342's RAM: read them at every
// frame while the chip exists.
struct Counters {
    // Indexed by CPU address minus BATTLNTS_RAM with no bounds check, so an address past the
    // sampled window reads outside the vector. The program's words are stored high byte first, as
    // the 6809 writes them: bytes 0x01, 0x02 read as 0x0102.
    std::vector<uint8_t> ram = std::vector<uint8_t>(0x20, 0);
    int word(uint16_t at) const { return ram[at - BATTLNTS_RAM] << 8 | ram[at - BATTLNTS_RAM + 1]; }
    uint8_t byte(uint16_t at) const { return ram[at - BATTLNTS_RAM]; }
};

// Runs one scene from a clean board. When counters is given, its sampling hook replaces any
// on_frame the caller put in ro, and each frame overwrites the last sample, so the caller sees the
// values of the final sampled frame. A failed start is reported but the result is still returned.
RunResult run_battlnts(const BattlntsScene& s, int frames = 4, RunOptions ro = {}, const char* game = "battlnts",
                       Counters* counters = nullptr) {
    // Both resets come before the run because several tests start the board more than once in one
    // process, and state left from one run would leak into the next.
    K007342_reset_for_tests();
    battlnts_reset_for_tests();
    ro.frames = frames;
    if (counters)
        ro.on_frame = [counters] {
            for (uint32_t i = 0; i < counters->ram.size(); i++)
                counters->ram[i] = static_cast<uint8_t>(K007342_ram_r(BATTLNTS_RAM + i));
        };
    RunResult r = run_game(game, battlnts_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

constexpr uint16_t REG = 0x2600;
// The interrupt gate is bit 1 of the K007342's register 0; scenes that count or need the frame
// interrupt put this step first.
const M6809Step IRQ_ON = step_write(REG + 0, 0x02);

uint32_t tile_rgb(int pen) { return battlnts_colour_rgb(pen); }
// Sprite pens follow the 64 tile pens in the palette, so sprite pen 15 is colour 79.
uint32_t sprite_rgb(int pen) { return battlnts_colour_rgb(64 + pen); }

// Each value written to 0x2E08 is followed by a copy of the byte at 0x4000 to the next address
// from 0x1810, which records the bank that value selected.
TEST(BattlntsBoard, BankTakesBitsSixAndSevenAndBitsFourAndFiveCountCoins) {
    BattlntsScene s;
    s.main_steps.push_back(IRQ_ON);
    uint16_t to = 0x1810;
    // The top two bits pick the bank: 0xC0 gives 3, 0x40 gives 1, 0xBF gives 2, and 0x30, 0x00 and
    // 0x10 all give 0.
    for (uint8_t v : {0xC0, 0x40, 0xBF, 0x30, 0x00, 0x10}) {
        s.main_steps.push_back(step_write(0x2E08, v));
        s.main_steps.push_back(step_copy(0x4000, to++));
    }
    RegionImages images = battlnts_images(s);
    // Marks the first byte of each 16K bank with 0xA0 plus its number. The images are changed
    // here, so this test calls run_game itself and must repeat the resets of run_battlnts.
    for (int n = 0; n < 4; n++) images[MEMREGION_CPU1][static_cast<size_t>(0x10000 + n * 0x4000)] = static_cast<uint8_t>(0xA0 + n);
    K007342_reset_for_tests();
    battlnts_reset_for_tests();
    Counters c;
    // The window must still reach 0x1815, the last of the six copies.
    c.ram.resize(0x18);
    RunOptions ro;
    ro.frames = 3;
    ro.on_frame = [&c] {
        for (uint32_t i = 0; i < c.ram.size(); i++) c.ram[i] = static_cast<uint8_t>(K007342_ram_r(BATTLNTS_RAM + i));
    };
    RunResult r = run_game("battlnts", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    std::vector<int> seen;
    for (uint16_t k = 0; k < 6; k++) seen.push_back(c.byte(static_cast<uint16_t>(0x1810 + k)));
    EXPECT_EQ(seen, (std::vector<int>{0xA3, 0xA1, 0xA2, 0xA0, 0xA0, 0xA0}));
    // 0xBF and 0x30 raise both counters, 0x10 counter 0 again after 0x00.
    EXPECT_EQ(coin_count[0], 2u);
    // One, not two: 0x30 comes straight after 0xBF with both bits still high, and only a rise
    // counts.
    EXPECT_EQ(coin_count[1], 1u);
}

TEST(BattlntsBoard, FrameIrqOnlyWhileTheK007342EnablesIt) {
    for (bool on : {false, true}) {
        BattlntsScene s;
        if (on) s.main_steps = {IRQ_ON};
        Counters c;
        run_battlnts(s, 4, {}, "battlnts", &c);
        // The counter's address is worked out from the program built for this scene, so it must be
        // asked with the same s that ran.
        const int irqs = c.word(m6809_irq_count(battlnts_main_program(s)));
        if (on) {
            EXPECT_GE(irqs, 3);
        } else {
            EXPECT_EQ(irqs, 0);
        }
    }
}

TEST(BattlntsBoard, LatchAndZ80InterruptWhateverTheData) {
    BattlntsScene s;
    s.main_steps = {IRQ_ON, step_write(0x2E14, 0x42), step_write(0x2E18, 0x00)};
    // This second trigger carries different data from the first, yet both must count. It is kept
    // apart from main_steps, as two triggers close together could reach the Z80 as one interrupt.
    s.main_late = {step_write(0x2E18, 0x5A)};
    RunResult r = run_battlnts(s, 5);
    EXPECT_EQ(r.cpu_mem(1, BATTLNTS_SOUND_LATCH_COPY), 0x42);
    EXPECT_EQ(r.cpu_mem(1, BATTLNTS_SOUND_COUNT), 2);
}

TEST(BattlntsScreen, TileAndSpriteCodeBitsAndTheSpriteBank) {
    // Tile: code 1, attribute 0x45: code 1 | 5 << 9 | 0x100. Sprites: 8 x 8,
    // byte 1 = 0x12, colour byte 0xC0: (0x12 | 0x300 | bank) x 4.
    for (bool bank : {false, true}) {
        BattlntsScene s;
        add(s.main_steps, battlnts_cell(5, 5, 0x01, 0x45));
        add(s.main_steps, battlnts_sprite(0, 256 - 100, 0x12, 0xC0, 100, 0x30, 0x80));
        if (bank) s.main_steps.push_back(step_write(0x2E0C, 0xFF));
        RunResult r = run_battlnts(s, 3);
        // Cell (5, 5) covers pixels 40 to 47, so (44, 44) is the tile's pixel (4, 4). The code is
        // 0x01 + 0xA00 + 0x100 = 0xB01.
        EXPECT_EQ(r.rgb(44, 44), tile_rgb(battlnts_pen(0x0B01, 4, 4)));
        EXPECT_EQ(r.rgb(40, 40), tile_rgb(15));
        // 0x312 x 4 = 0xC48 without the bank and 0x712 x 4 = 0x1C48 with it.
        const int code = (0x12 | 0x300 | (bank ? 0x400 : 0)) * 4;
        EXPECT_EQ(r.rgb(104, 104), sprite_rgb(battlnts_pen(code, 4, 4))) << bank;
        EXPECT_EQ(r.rgb(100, 100), sprite_rgb(15)) << bank;
    }
}

// The same tile and sprite are laid over each other twice, differing only in attribute bit 7, so
// the sprite shows at x 40 and the tile at x 80.
TEST(BattlntsScreen, CategoryOneTilesHideSpritesCompletely) {
    BattlntsScene s;
    add(s.main_steps, battlnts_cell(5, 5, 0x02, 0x00));
    add(s.main_steps, battlnts_cell(10, 5, 0x02, 0x80));
    add(s.main_steps, battlnts_sprite(0, 256 - 40, 0x01, 0x00, 40, 0x30, 0x80));
    add(s.main_steps, battlnts_sprite(1, 256 - 40, 0x01, 0x00, 80, 0x30, 0x80));
    RunResult r = run_battlnts(s, 3);
    EXPECT_EQ(r.rgb(44, 44), sprite_rgb(battlnts_pen(4, 4, 4)));
    EXPECT_EQ(r.rgb(84, 44), tile_rgb(battlnts_pen(2, 4, 4)));
    EXPECT_EQ(r.rgb(87, 44), tile_rgb(0));  // the tile's pen 0, drawn opaque over the sprite
}

TEST(BattlntsSound, EachYm3812PlaysItsTone) {
    // A sustained sine on channel 0: f-number 512, block 4 (chip 0) or 5
    // (chip 1): 3 MHz / 72 x 512 / 2^16 = 325.5 Hz, or twice that.
    for (int chip : {0, 1}) {
        BattlntsScene s;
        const uint16_t port = chip ? 0xC000 : 0xA000;
        // Operator 0x40 is silenced with 0x3F and 0x43 is at full level, leaving a plain sine. In
        // 0xB0, 0x32 is key on (0x20), block 4 (0x10) and the f-number's high bits 2, so 2 x 256 =
        // 512; 0x36 changes only the block, to 5.
        for (auto [reg, v] : std::vector<std::pair<uint8_t, uint8_t>>{
                 {0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0},
                 {0x80, 0x0F}, {0x83, 0x0F}, {0xA0, 0x00}, {0xB0, static_cast<uint8_t>(chip ? 0x36 : 0x32)}}) {
            // The register number goes to the even port and its value to the next one, in that
            // order for each pair.
            s.sound_on_1.push_back(step_write(port, reg));
            s.sound_on_1.push_back(step_write(static_cast<uint16_t>(port + 1), v));
        }
        // The command must be in the latch before the write to 0x2E18 interrupts the Z80.
        s.main_steps = {step_write(0x2E14, 0x01), step_write(0x2E18, 0x00)};
        RunResult r = run_battlnts(s, 12);
        ASSERT_GT(r.pcm.size(), 1000u);
        // Only the second half is measured, which leaves out the silence before the key-on.
        const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
        EXPECT_GT(rms(tone), 300.0) << chip;
        const double hz = 3000000.0 / 72 * 512 / 65536 * (chip ? 2 : 1);
        // The 3% tolerance is far narrower than the octave between the chips, so a tone from the
        // wrong one fails.
        EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate / hz, r.pcm_rate / hz * 0.03) << chip;
    }
}

TEST(BattlntsScreen, GoldenPicture) {
    BattlntsScene s;
    // Codes run from 1 to 9 and colours from 0 to 2; rows 3, 10, 17, 24 and 31 are category 1.
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2)
            add(s.main_steps, battlnts_cell(col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                            static_cast<uint8_t>((row % 3) | ((row % 7) == 3 ? 0x80 : 0))));
    add(s.main_steps, battlnts_sprite(0, 256 - 60, 0x03, 0x10, 50, 0x00, 0x80));
    add(s.main_steps, battlnts_sprite(1, 256 - 120, 0x05, 0x40, 120, 0x40, 0x80));
    add(s.main_steps, battlnts_sprite(2, 256 - 170, 0x07, 0x00, 200, 0x0C, 0x80));
    add(s.main_steps, {step_write(0x2E0C, 0x01), step_write(REG + 2, 0x00), step_write(REG + 3, 12)});
    RunOptions ro;
    ro.png_device_path = "\\battlnts.png";
    RunResult r = run_battlnts(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/battlnts_golden.png"), "");
}

TEST(BattlntsFamily, EverySetStartsWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    for (const char* game : {"battlnts", "battlntj", "thehustl", "thehustj"}) {
        RunOptions two;
        two.frames = 2;
        RunResult r = run_game(game, blank_regions(game_list[find_game(game)]), two);
        EXPECT_EQ(r.result, 0) << game << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << r.output;
    }
    // An empty string means no problem was found, here and in the two input list checks.
    EXPECT_EQ(undumped_file_problem("thehustl", battlnts_images(BattlntsScene{}, "thehustl"), "765-e05.13e"), "");
    EXPECT_EQ(input_list_problem(input_ports_battlnts), "");
    EXPECT_EQ(input_list_problem(input_ports_thehustl), "");
}

}  // namespace
