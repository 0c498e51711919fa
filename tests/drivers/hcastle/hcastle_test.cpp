// The Haunted Castle board end to end: the playfields' dirty cells and bank
// bases, the whole-bitmap scroll, the layer order, the sprite latches and
// bank, the program banks with the 0xFF page, the Z80's interrupt and its
// three sound chips, the golden picture and the three sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boardvideo/hcastle.h"
#include "boardvideo/k007121.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/hcastle.h"
#include "soundchips/k051649.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/hcastle_scenes.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

// The chips' state lives outside the run, so it is reset first; otherwise one test's banks,
// latches or sound channels would carry into the next. The frames argument overwrites ro.frames,
// so setting that field in the options has no effect here. A failed run is reported but still
// returned, which is why callers check the size of the samples or picture before using them.
RunResult run_hcastle(const HcastleScene& s, int frames = 4, RunOptions ro = {}, const char* game = "hcastle") {
    K007121_reset_for_tests();
    hcastle_reset_for_tests();
    K051649_clear_channels();
    ro.frames = frames;
    RunResult r = run_game(game, hcastle_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

void add(std::vector<KonamiStep>& to, const std::vector<KonamiStep>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

// Register n of a controller is at its CTRL base plus n. In a playfield, the tile number bytes
// start 0x400 above the base, so cell 5 of row 0 in playfield 1 has its number at 0x2405.
constexpr uint16_t PF1 = 0x2000, PF2 = 0x4000, CTRL0 = 0x0000, CTRL1 = 0x0200;

// Colours 0, 16, 32 and 48 are drawn with the transparent pen, which shows
// black, in either playfield.
constexpr uint32_t TRANSPARENT = 0;
// Colour of a playfield pen (palette bank 1 of either controller) and of a
// sprite pen of controller 0 (bank 0; pen 5 looks up colour 0, which a
// format-B list skips).
uint32_t tile_rgb(int pen) { return pen == 0 ? TRANSPARENT : hcastle_colour_rgb(16 + pen); }
uint32_t sprite_rgb(int pen) { return hcastle_colour_rgb(pen); }

// A format-B sprite entry of controller 0's list at 0x3000: 8 x 8, cell 4 x number.
std::vector<KonamiStep> sprite(int n, uint8_t number, uint8_t x, uint8_t y) {
    // Entries are five bytes apart, so sprite 1 starts at 0x3005. The y byte comes before the x
    // byte, the reverse of the parameter order.
    const uint16_t at = static_cast<uint16_t>(0x3000 + 5 * n);
    return {konami_write(at, number), konami_write(at + 1, 0x00), konami_write(at + 2, y), konami_write(at + 3, x),
            konami_write(at + 4, 0x06)};
}

// The draw counters are running totals, so the cost of the late writes is the difference between
// two frames, not the value of either.
TEST(HcastleScreen, DirtyCellsRegisterSixAndTheGraphicsBank) {
    struct Case {
        const char* what;
        std::vector<KonamiStep> late;
        int pf1, pf2;  // cells redrawn by the late writes
    };
    // Rewriting a cell with the value it already holds still costs one redraw. A register 6 write
    // costs none by itself, and a graphics bank write costs all 64 x 32 = 2048 cells of both
    // playfields.
    for (const Case& c : {Case{"same value twice", {konami_write(PF1 + 0x400 + 5, 0x01)}, 1, 0},
                          Case{"register 6 alone", {konami_write(CTRL0 + 6, 0x10), konami_write(CTRL1 + 6, 0x20)}, 0, 0},
                          Case{"graphics bank 2", {konami_write(0x0418, 0x02)}, 2048, 2048}}) {
        HcastleScene s;
        add(s.main_steps, hcastle_cell(PF1, 5, 0, 0x01, 0x00));
        s.main_late = c.late;
        // The late writes wait for the third interrupt, by which time the full first draw is
        // already counted in the frame 2 baseline.
        s.late_irq = 3;
        std::map<int, std::pair<int, int>> drawn;
        RunOptions ro;
        ro.on_frame = [&drawn] { drawn[current_frame_number()] = {hcastle_cells_drawn(0), hcastle_cells_drawn(1)}; };
        run_hcastle(s, 7, ro);
        ASSERT_GE(drawn.size(), 6u);
        // From frame 2 (everything drawn once, before the late writes) to the end.
        const std::pair<int, int> at2 = drawn[2], after = drawn.rbegin()->second;
        EXPECT_EQ(after.first - at2.first, c.pf1) << c.what;
        EXPECT_EQ(after.second - at2.second, c.pf2) << c.what;
    }
}

TEST(HcastleScreen, GraphicsBankTwoMovesPlayfieldTwoToBase4000) {
    for (bool bank : {false, true}) {
        HcastleScene s;
        add(s.main_steps, hcastle_cell(PF2, 5, 5, 0x01, 0x00));
        if (bank) s.main_steps.push_back(konami_write(0x0418, 0x02));
        RunResult r = run_hcastle(s, 3);
        // Cell (5, 5) starts at pixel (40, 40), so (44, 44) is its pixel (4, 4). With the bank bit
        // set, the same tile number 1 has to come from element 0x4001.
        EXPECT_EQ(r.rgb(44, 44), tile_rgb(hcastle_pen(bank ? 0x4001 : 1, 4, 4))) << bank;
    }
}

TEST(HcastleScreen, ScrollShiftsTheWholePlayfieldAndWrapsAt512) {
    HcastleScene s;
    add(s.main_steps, hcastle_cell(PF2, 36, 5, 0x02, 0x00));  // x 288 - 272 = 16
    add(s.main_steps, hcastle_cell(PF2, 2, 6, 0x03, 0x00));   // x 16 - 272 + 512 = 256: off screen
    add(s.main_steps, hcastle_cell(PF2, 3, 7, 0x03, 0x00));   // x 24 + 240 = 264: off screen
    add(s.main_steps, hcastle_cell(PF2, 33, 8, 0x04, 0x00));  // x 264 - 272 = -8: off screen
    add(s.main_steps, hcastle_cell(PF2, 63, 9, 0x05, 0x00));  // x 504 - 272 = 232
    // Register 0 holds the low eight bits of the scroll and bit 0 of register 1 the ninth: 0x110 =
    // 272, the amount subtracted in the sums above.
    add(s.main_steps, {konami_write(CTRL1 + 0, 0x10), konami_write(CTRL1 + 1, 0x01)});
    RunResult r = run_hcastle(s, 3);
    // Each visible cell is probed at its corner, which is pen 15 in these tiles, and at its pixel
    // (4, 4), which depends on the tile. The first catches a shift of a pixel, the second a wrong
    // cell.
    EXPECT_EQ(r.rgb(16, 40), tile_rgb(15));
    EXPECT_EQ(r.rgb(20, 44), tile_rgb(hcastle_pen(2, 4, 4)));
    EXPECT_EQ(r.rgb(232, 72), tile_rgb(15));
    EXPECT_EQ(r.rgb(236, 76), tile_rgb(hcastle_pen(5, 4, 4)));
    // Row 8 covers y 64 to 71. Column 33 ends just left of the screen, so x 0 belongs to the empty
    // column 34; a scroll wrong by a few pixels would let tile 4 show here.
    EXPECT_EQ(r.rgb(0, 68), TRANSPARENT);  // empty cells of the opaque playfield 2 too
}

TEST(HcastleScreen, PlayfieldOneCoversTheSpritesUnlessBitTwoExceptWhereTransparent) {
    for (bool behind : {false, true}) {
        HcastleScene s;
        add(s.main_steps, hcastle_cell(PF1, 12, 12, 0x02, 0x00));
        // The one-pixel offset makes the two layers show different pixels of their patterns at the
        // same place: at x 101 the sprite is at its pixel 4 and the playfield cell, which starts
        // at 96, at its pixel 5.
        add(s.main_steps, sprite(0, 0x02, 97, 96));  // cell 8, one pixel right of the cell
        // Register 3 latches the sprite list, so this write stays after the sprite's bytes.
        add(s.main_steps, {konami_write(CTRL0 + 3, 0x08)});
        if (behind) s.main_steps.push_back(konami_write(0x0418, 0x04));
        RunResult r = run_hcastle(s, 3);
        EXPECT_EQ(r.rgb(101, 100), behind ? sprite_rgb(hcastle_pen(8, 4, 4)) : tile_rgb(hcastle_pen(2, 5, 4))) << behind;
        // x 103 is the cell's pixel 7, which has pen 0, so the sprite shows there with either
        // priority.
        EXPECT_EQ(r.rgb(103, 100), sprite_rgb(hcastle_pen(8, 6, 4))) << behind;  // playfield pen 0: transparent
        EXPECT_EQ(r.rgb(97, 96), behind ? sprite_rgb(15) : tile_rgb(15)) << behind;
    }
}

TEST(HcastleScreen, SpriteListsLatchOnRegisterThreeAndBankBitZeroMovesControllerZero) {
    struct Case {
        uint8_t r3, gfx_bank;
        int cell;  // element drawn at (100, 100); -1: none
    };
    // Number 2 gives cell 8, and bank bit 0 adds 0x4000 to it. With register 3 at 0x00 the entry
    // at 0x3000 is not shown, and the black of the empty playfields remains.
    for (const Case& c : {Case{0x08, 0x00, 8}, Case{0x00, 0x00, -1}, Case{0x08, 0x01, 0x4008}}) {
        HcastleScene s;
        add(s.main_steps, sprite(0, 0x02, 100, 100));
        add(s.main_steps, {konami_write(0x0418, c.gfx_bank), konami_write(CTRL0 + 3, c.r3)});
        RunResult r = run_hcastle(s, 3);
        EXPECT_EQ(r.rgb(104, 104), c.cell < 0 ? TRANSPARENT : sprite_rgb(hcastle_pen(c.cell, 4, 4)))
            << int(c.r3) << " " << int(c.gfx_bank);
    }
}

TEST(HcastleBoard, BankWindowsAndThePagePastTheRegion) {
    HcastleScene s;
    uint16_t to = 0x0900;
    // Banks are 8 KB from 0x10000 on and the region holds sixteen, so 0x0F is the last real one
    // while 0x10 and 0x1F lie past the end. Switching back to bank 0 in between shows that the
    // 0xFF page does not stick.
    for (uint8_t v : {0x0F, 0x10, 0x00, 0x1F}) {
        s.main_steps.push_back(konami_write(0x0400, v));
        s.main_steps.push_back(konami_copy(0x6000, to++));
    }
    // This port also reads back: the copy puts 0x05 in the fifth result byte, at 0x0904.
    s.main_steps.push_back(konami_write(0x0418, 0x05));
    s.main_steps.push_back(konami_copy(0x0418, to++));
    // The top two bits drive the two coin counters, and one write with both set must advance each
    // counter once.
    s.main_steps.push_back(konami_write(0x0410, 0xC0));
    RegionImages images = hcastle_images(s);
    // The first byte of each bank is tagged with 0xA0 plus its number, so the byte read at 0x6000
    // names the bank: 0xAF is bank 15.
    for (int n = 0; n < 16; n++) images[MEMREGION_CPU1][static_cast<size_t>(0x10000 + n * 0x2000)] = static_cast<uint8_t>(0xA0 + n);
    // The patched images bypass run_hcastle, so the board resets it would do are repeated here.
    K007121_reset_for_tests();
    hcastle_reset_for_tests();
    RunOptions ro;
    ro.frames = 2;
    // The log is emptied before capture starts, so lines from earlier tests are not counted.
    // Capture is switched off again ahead of the ASSERT, which could otherwise leave the function
    // with it still on.
    errorlog_clear_captured();
    errorlog_capture(true);
    RunResult r = run_game("hcastle", images, ro);
    int logged = 0;
    for (const std::string& line : errorlog_captured()) logged += line.find("reads as 0xFF") != std::string::npos;
    errorlog_capture(false);
    ASSERT_EQ(r.result, 0) << r.output;
    std::vector<int> seen;
    for (uint32_t k = 0; k < 5; k++) seen.push_back(r.cpu_mem(0, 0x0900 + k));
    EXPECT_EQ(seen, (std::vector<int>{0xAF, 0xFF, 0xA0, 0xFF, 0x05}));
    // One line for each selection past the region, 0x10 and 0x1F.
    EXPECT_EQ(logged, 2);
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
}

TEST(HcastleSound, LatchAndInterruptThenTheThreeChips) {
    // K051649 channel 0: a one-cycle square waveform at pitch 0x100, full volume.
    HcastleScene s;
    // The waveform bytes are signed: 0x70 is +112 and 0x90 is -112, sixteen samples of each.
    for (int i = 0; i < 32; i++) s.sound_on_1.push_back(konami_write(static_cast<uint16_t>(0x9800 + i), i < 16 ? 0x70 : 0x90));
    add(s.sound_on_1, {konami_write(0x9880, 0x00), konami_write(0x9881, 0x01), konami_write(0x988A, 0x0F),
                       konami_write(0x988F, 0x01)});
    // The latch must be written before 0x0408, since that write raises the Z80's interrupt and the
    // handler then reads the latch. Command 1 makes the Z80 run the sound_on_1 steps.
    s.main_steps = {konami_write(0x0404, 0x01), konami_write(0x0408, 0x00)};
    // The second command uses different values at the two addresses: the copy must be 0x02 from
    // the latch, not the 0x5A written to the interrupt port. The count of 2 shows one interrupt
    // per command.
    s.main_late = {konami_write(0x0404, 0x02), konami_write(0x0408, 0x5A)};
    RunResult r = run_hcastle(s, 8);
    EXPECT_EQ(r.cpu_mem(1, HCASTLE_SOUND_LATCH_COPY), 0x02);
    EXPECT_EQ(r.cpu_mem(1, HCASTLE_SOUND_COUNT), 2);
    ASSERT_GT(r.pcm.size(), 1000u);
    // Only the second half of the samples is measured, leaving out the silence before the command
    // and the start of the tone.
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    EXPECT_GT(rms(tone), 300.0);
    // This comes to about 437 Hz.
    const double hz = 1789772.0 / (16.0 * 0x100);  // the waveform once per 16 x pitch clocks
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate / hz, r.pcm_rate / hz * 0.03);
}

TEST(HcastleSound, Ym3812Tone) {
    HcastleScene s;
    // Operator 1 is turned down as far as its level goes (0x3F), leaving operator 2 as a nearly
    // pure sine, and 0x21 selects a sustained envelope so the note holds. Register 0xB0 comes last
    // because it keys the note on: 0x32 is key on, block 4 and the top F-number bits 2, so
    // F-number 0x200.
    for (auto [reg, v] : std::vector<std::pair<uint8_t, uint8_t>>{{0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00},
                                                                 {0x60, 0xF0}, {0x63, 0xF0}, {0x80, 0x0F}, {0x83, 0x0F},
                                                                 {0xA0, 0x00}, {0xB0, 0x32}}) {
        // The register number has to go to 0xA000 before its value goes to 0xA001.
        s.sound_on_1.push_back(konami_write(0xA000, reg));
        s.sound_on_1.push_back(konami_write(0xA001, v));
    }
    s.main_steps = {konami_write(0x0404, 0x01), konami_write(0x0408, 0x00)};
    RunResult r = run_hcastle(s, 12);
    ASSERT_GT(r.pcm.size(), 1000u);
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    EXPECT_GT(rms(tone), 300.0);
    // With block 4 the divisor is 2 to the power 20 - 4 = 65536, which gives about 388 Hz.
    const double hz = 3579545.0 / 72 * 512 / 65536;
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate / hz, r.pcm_rate / hz * 0.03);
}

TEST(HcastleSound, BankLatchPicksEachK007232ChannelsBank) {
    // Only the third 128 KB bank holds a wave: channel A's bank is bits 0-1,
    // channel B's bits 2-3.
    struct Case {
        int channel;
        uint8_t bank;
        bool heard;
    };
    // 0x02 selects bank 2 for channel A and bank 0 for B, and 0x08 the reverse. Each value is
    // tried on both channels, so swapped bit pairs would fail.
    for (const Case& c : {Case{0, 0x02, true}, Case{0, 0x08, false}, Case{1, 0x08, true}, Case{1, 0x02, false}}) {
        HcastleScene s;
        auto k = [&s](int reg, uint8_t v) { s.sound_on_1.push_back(konami_write(static_cast<uint16_t>(0xB000 + reg), v)); };
        // Each channel has six registers, so channel B's start at 6. Registers 12 and 13 are
        // shared by both.
        const int b = 6 * c.channel;
        s.sound_on_1.push_back(konami_write(0xC000, c.bank));
        // Looping is set for both channels, so the wave is still sounding in the half that is
        // measured.
        k(13, 0x03);
        k(b + 0, 0x00);
        k(b + 1, 0x01);
        k(b + 2, 0x00);
        k(b + 3, 0x00);
        k(b + 4, 0x00);
        k(12, 0xFF);
        // Register 5 starts the channel, so it follows the bank, pitch, start address and volume.
        k(b + 5, 0x00);
        s.main_steps = {konami_write(0x0404, 0x01), konami_write(0x0408, 0x00)};
        RunResult r = run_hcastle(s, 6);
        ASSERT_GT(r.pcm.size(), 1000u);
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 2));
        if (c.heard)
            EXPECT_GT(level, 300.0) << c.channel << " " << int(c.bank);
        else
            EXPECT_LT(level, 1.0) << c.channel << " " << int(c.bank);
    }
}

TEST(HcastleScreen, GoldenPicture) {
    HcastleScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 64; col += 3) {
            // Tile numbers run from 1 to 9 and shift by one each row: row 0 begins 1, 4, 7 and row
            // 1 begins 2, 5, 8. A row or column drawn in the wrong place therefore changes the
            // picture.
            add(s.main_steps, hcastle_cell(PF2, col, row, static_cast<uint8_t>(1 + (row + col) % 9), static_cast<uint8_t>(row % 8)));
            if (row % 4 == 1) add(s.main_steps, hcastle_cell(PF1, col + 1, row, 0x0B, 0x02));
        }
    add(s.main_steps, sprite(0, 0x03, 50, 60));
    add(s.main_steps, sprite(1, 0x05, 120, 120));
    // None of the scrolls 12, 20 and 4 is a multiple of 8, so a scroll rounded to whole cells
    // would not match the golden picture.
    add(s.main_steps, {konami_write(CTRL0 + 3, 0x08), konami_write(CTRL1 + 0, 12), konami_write(CTRL1 + 2, 20),
                       konami_write(CTRL0 + 0, 4)});
    RunOptions ro;
    ro.png_device_path = "\\hcastle.png";
    RunResult r = run_hcastle(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/hcastle_golden.png"), "");
}

TEST(HcastleFamily, EverySetStartsWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    for (const char* game : {"hcastle", "hcastlea", "hcastlej"}) {
        RunOptions two;
        two.frames = 2;
        RunResult r = run_game(game, blank_regions(game_list[find_game(game)]), two);
        EXPECT_EQ(r.result, 0) << game << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << r.output;
    }
    // These helpers return a description of the problem, so an empty string is a pass.
    EXPECT_EQ(undumped_file_problem("hcastle", hcastle_images(HcastleScene{}), "768b12.d20"), "");
    EXPECT_EQ(input_list_problem(input_ports_hcastle), "");
}

TEST(HcastleBoard, IdleReadSuspendsTheMainCpuOnlyWhileTheWordPointsAtFFFF) {
    // Every IRQ reads 0x18DC, then (at the third) writes a marker. Suspended
    // at the read, the routine finishes only after the next interrupt.
    int first_marked[2] = {0, 0};
    for (int k = 0; k < 2; k++) {
        HcastleScene s;
        // 0x18DC/0x18DD point at 0x0A00, which holds 0xFF 0xFF (k = 1) or 0xFF 0xFE.
        s.main_steps = {konami_write(0x0A00, 0xFF), konami_write(0x0A01, k ? 0xFF : 0xFE), konami_write(0x18DC, 0x0A),
                        konami_write(0x18DD, 0x00)};
        s.main_late = {konami_write(0x0A10, 0x55)};
        s.late_irq = 3;
        KonamiBoardScene m = hcastle_main_program(s);
        RunOptions ro;
        int* out = &first_marked[k];
        // The frame of the marker's first appearance is kept and later frames leave it alone. Zero
        // stands for not seen yet.
        ro.on_frame = [out] {
            const uint8_t* mem = memory_region_base(MEMREGION_CPU1);
            if (!*out && mem && mem[0x0A10] == 0x55) *out = current_frame_number();
        };
        m.reads = {0x18DC};
        // These images are built from s, which lacks the extra read, so the program rebuilt from m
        // has to be copied over theirs at 0x8000.
        RegionImages images = hcastle_images(s);
        const std::vector<uint8_t> a = build_konami_scene(m);
        std::copy(a.begin(), a.end(), images[MEMREGION_CPU1].begin() + 0x8000);
        K007121_reset_for_tests();
        hcastle_reset_for_tests();
        ro.frames = 8;
        RunResult r = run_game("hcastle", images, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.cpu_mem(0, konami_read_copy(m, 0)), 0x0A) << k;  // the read still gives the byte
    }
    // Without this check, a marker that never appeared in the unsuspended run would leave 0 as the
    // base of the comparison below.
    ASSERT_GT(first_marked[0], 0);
    // The suspended routine resumes at the next interrupt, one frame later, and only then reaches
    // the marker write.
    EXPECT_EQ(first_marked[1], first_marked[0] + 1);
}

}  // namespace
