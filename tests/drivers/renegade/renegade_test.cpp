// The Renegade board end to end on synthetic programs: one NMI then one IRQ
// a frame, the ROM bank bit and its restart, background tiles from eight
// sets with their colours and scroll, sprites (hidden below s0 225, double
// height), the text layer on top, the flip register, the sound command's
// IRQ, the YM3526's FIRQ, the ADPCM blocks, inputs and the ROM lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardvideo/renegade.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/renegade.h"
#include "soundchips/adpcm.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6809_board_scene.h"
#include "support/renegade_scenes.h"

namespace {

using namespace vt::renegade;
using vt::step_copy;
using vt::step_write;

constexpr uint16_t RED = 0xF00, GREEN = 0x0F0, BLUE = 0x00F, WHITE = 0xFFF;

class Renegade : public ::testing::Test {
protected:
    void SetUp() override { renegade_reset_for_test(); }
    void TearDown() override { renegade_reset_for_test(); }
    vt::RunResult run(const Scene& s, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        vt::RunResult r = vt::run_game(s.game, regions(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint16_t irqs(const vt::RunResult& r) { return uint16_t(r.mem(RAM + 1) | r.mem(RAM + 2) << 8); }

TEST_F(Renegade, OneNmiThenOneIrqAFrame) {
    Scene s;
    vt::RunResult r = run(s, 5);
    EXPECT_NEAR(r.mem(RAM), r.frames_run, 1);
    EXPECT_NEAR(irqs(r), r.frames_run, 1);
    EXPECT_GE(r.mem(RAM), irqs(r)) << "the NMI comes first";
    EXPECT_LE(r.mem(RAM), irqs(r) + 1);
}

// Bit 0 of 0x3805 picks 0x10000 (set) or 0x4000 (clear) for 0x4000-0x7FFF.
// A second run that repeats the last run's bit still switches: the stored bit
// restarts with the machine.
TEST_F(Renegade, BankBitAndItsRestart) {
    Scene s;
    s.steps = {step_copy(0x4000, RAM + 0x20), step_write(0x3805, 1), step_copy(0x4000, RAM + 0x21),
               step_write(0x3805, 3), step_copy(0x4000, RAM + 0x22), step_write(0x3805, 0),
               step_copy(0x4000, RAM + 0x23), step_write(0x3805, 1)};
    vt::RunResult r = run(s, 2);
    EXPECT_EQ(r.mem(RAM + 0x20), BANK_LOW);
    EXPECT_EQ(r.mem(RAM + 0x21), BANK_HIGH);
    EXPECT_EQ(r.mem(RAM + 0x22), BANK_HIGH);
    EXPECT_EQ(r.mem(RAM + 0x23), BANK_LOW);
    EXPECT_EQ(renegade_bank, 1);

    Scene again;
    again.steps = {step_copy(0x4000, RAM + 0x20), step_write(0x3805, 1), step_copy(0x4000, RAM + 0x21)};
    vt::RunResult second = run(again, 2);
    EXPECT_EQ(second.mem(RAM + 0x20), BANK_LOW);
    EXPECT_EQ(second.mem(RAM + 0x21), BANK_HIGH);
}

// A write repeating the selected bank bit touches nothing; a change switches
// once (each switch moves the memory map's generation). Other bits do not
// count.
TEST_F(Renegade, ARepeatedBankBitTouchesNothing) {
    std::vector<uint32_t> switches;
    vt::RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() != 1) return;
        for (uint32_t value : {1u, 3u, 0u, 2u, 1u}) {
            const uint32_t before = memory_map_generation;
            renegade_bankswitch_w(0, value);
            switches.push_back(memory_map_generation - before);
        }
    };
    Scene s;
    s.steps = {step_write(0x3805, 1)};
    run(s, 3, ro);
    EXPECT_EQ(switches, (std::vector<uint32_t>{0, 0, 1, 0, 1}));
}

// Sprites: colours from 128, s0 225 hidden, 224 at y 32; double height puts
// code + 1 at 256 - s0 and code 16 lines above; x 249 and up comes in from
// the left.
TEST_F(Renegade, SpritesHiddenBelowTheCutAndDoubleHeight) {
    Scene s;
    s.colours = {{129, RED}, {129 + 16, WHITE}, {130 + 16, GREEN}, {129 + 24, BLUE}};
    s.sprites = {{225, 0x00, 1, 40}, {224, 0x00, 1, 100}, {150, 0xA0, 1, 160}, {100, 0x30, 3, 250}};
    vt::RunResult r = run(s, 2);
    for (int y : {31, 32, 47, 48}) EXPECT_EQ(r.rgb(45, y), 0u) << "s0 225 is not drawn (" << y << ")";
    EXPECT_EQ(r.rgb(100, 32), rgb_of(RED));
    EXPECT_EQ(r.rgb(115, 47), rgb_of(RED));
    EXPECT_EQ(r.rgb(100, 31), 0u);
    EXPECT_EQ(r.rgb(116, 40), 0u);
    // Double height, colour 2: code 2 (pen 2) at y 106, code 1 (pen 1) at y 90.
    EXPECT_EQ(r.rgb(165, 110), rgb_of(GREEN));
    EXPECT_EQ(r.rgb(165, 95), rgb_of(WHITE));
    EXPECT_EQ(r.rgb(165, 89), 0u);
    EXPECT_EQ(r.rgb(165, 122), 0u);
    // x 250 becomes -6: the four pen columns of element 3 lie at -6..-3, off screen.
    EXPECT_EQ(r.rgb(8, 160), 0u);
}

TEST_F(Renegade, BackgroundSetsColoursAndTextOnTop) {
    Scene s;
    s.colours = {{192 + 8 * 0 + 1, RED}, {192 + 8 * 5 + 2, GREEN}, {8 * 2 + 1, WHITE}, {1, BLUE}};
    // Row 2: column 49 (set 1 + 0, code 1, colour 0) and column 50 (set 1 + 6, code 2, colour 5).
    s.bg = {{64 * 2 + 49, 1}, {64 * 2 + 50, 2}};
    s.bg_attr = {{64 * 2 + 49, 0x00}, {64 * 2 + 50, 0xA6}};
    // Text: cell (3, 4) code 1 + 256 in colour 2 over the background; cell (5, 5) code 1.
    s.text = {{32 * 4 + 3, 3}, {32 * 5 + 5, 1}};
    s.text_attr = {{32 * 4 + 3, 0x80}, {32 * 5 + 5, 0x01}};
    vt::RunResult r = run(s, 2);
    // Scroll 0 with the offset of 256: map column 48 is at x 0.
    EXPECT_EQ(r.rgb(15, 40), 0u);
    EXPECT_EQ(r.rgb(16, 40), rgb_of(RED));
    EXPECT_EQ(r.rgb(31, 47), rgb_of(RED));
    EXPECT_EQ(r.rgb(32, 40), rgb_of(GREEN));
    EXPECT_EQ(r.rgb(47, 33), rgb_of(GREEN));
    EXPECT_EQ(r.rgb(48, 40), 0u);
    EXPECT_EQ(r.rgb(24, 36), rgb_of(WHITE)) << "text over the background";
    EXPECT_EQ(r.rgb(28, 36), rgb_of(RED)) << "text pen 0 lets the background through";
    EXPECT_EQ(r.rgb(44, 44), rgb_of(GREEN)) << "code 1 + 256 is a blank element";
}

TEST_F(Renegade, ScrollMovesTheBackgroundAndFlipTurnsTheScreen) {
    Scene s;
    s.colours = {{192 + 1, RED}, {1, WHITE}};
    s.bg = {{64 * 2 + 3, 1}};
    s.text = {{32 * 4 + 3, 3}};
    // 0x120 less the offset of 256: map column 2 at x 0.
    s.steps = {step_write(0x3800, 0x20), step_write(0x3801, 0x01)};
    vt::RunResult scrolled = run(s, 2);
    EXPECT_EQ(scrolled.rgb(15, 40), 0u);
    EXPECT_EQ(scrolled.rgb(16, 40), rgb_of(RED));
    EXPECT_EQ(scrolled.rgb(31, 40), rgb_of(RED));
    EXPECT_EQ(scrolled.rgb(32, 40), 0u);
    EXPECT_EQ(scrolled.rgb(24, 32), rgb_of(WHITE));
    EXPECT_EQ(scrolled.rgb(28, 32), rgb_of(RED));

    s.steps = {step_write(0x3803, 0)};
    vt::RunResult flipped = run(s, 2);
    EXPECT_EQ(renegade_flip, 1);
    EXPECT_EQ(flipped.rgb(24, 32), 0u);
    int left = 0, right = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 8; x < 248; x++)
            if (flipped.rgb(x, y) == rgb_of(WHITE)) (x < 128 ? left : right)++;
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 4 * 8);
    s.steps = {step_write(0x3803, 0), step_write(0x3803, 0x40)};
    run(s, 2);
    EXPECT_EQ(renegade_flip, 0) << "any non-zero value unflips";
}

// The sound command raises the 6809's IRQ and the latch reaches it; the
// YM3526's timer reaches its FIRQ.
TEST_F(Renegade, SoundCommandIrqAndYm3526Firq) {
    Scene s;
    s.late = {step_write(0x3802, 0x5A)};
    vt::RunResult r = run(s, 6);
    EXPECT_EQ(r.cpu_mem(1, 0x0000) << 8 | r.cpu_mem(1, 0x0001), 1);
    EXPECT_EQ(r.cpu_mem(1, 0x0008), 0x5A);
    EXPECT_EQ(r.cpu_mem(1, 0x0002) << 8 | r.cpu_mem(1, 0x0003), 0);
    Scene timer;
    timer.ym_timer = true;
    vt::RunResult t = run(timer, 4);
    EXPECT_GT(t.cpu_mem(1, 0x0002) << 8 | t.cpu_mem(1, 0x0003), 0);
}

// Values 0x2C-0x3B play an 8 KB block; below, nothing; from 0x3C, nothing
// with a log line.
TEST_F(Renegade, AdpcmBlocks) {
    std::vector<int> playing;
    vt::RunOptions ro;
    int frame = 0;
    ro.on_frame = [&] {
        if (++frame != 2) return;
        renegade_adpcm_play_w(0, 0x2B);
        playing.push_back(ADPCM_playing(0));
        renegade_adpcm_play_w(0, 0x3C);
        playing.push_back(ADPCM_playing(0));
        renegade_adpcm_play_w(0, 0x2C);
        playing.push_back(ADPCM_playing(0));
    };
    // Quiet codes everywhere but the first 8 KB block (a full swing).
    vt::RegionImages images = regions(Scene{});
    std::vector<uint8_t>& samples = images[MEMREGION_SOUND1];
    std::fill(samples.begin(), samples.end(), 0x08);
    std::fill(samples.begin(), samples.begin() + 0x2000, 0x4C);
    errorlog_capture(true);
    errorlog_clear_captured();
    ro.frames = 4;
    vt::RunResult r = vt::run_game("renegade", images, ro);
    errorlog_capture(false);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(playing, (std::vector<int>{0, 0, 1}));
    int told = 0;
    for (const std::string& line : errorlog_captured()) told += line.find("ADPCM block 16") != std::string::npos;
    EXPECT_EQ(told, 1);
    const double loud = vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 3));
    EXPECT_GT(loud, 200.0);

    // 0x2D plays the second block: quiet.
    frame = 0;
    ro.on_frame = [&] {
        if (++frame == 2) renegade_adpcm_play_w(0, 0x2D);
    };
    vt::RunResult second = vt::run_game("renegade", images, ro);
    EXPECT_GT(loud, 10 * vt::rms(vt::ac_part(second.pcm, second.pcm.size() / 3)));
}

TEST_F(Renegade, GoldenPicture) {
    Scene s;
    for (int c = 0; c < 256; c++) s.colours.push_back({c, uint16_t((c * 0x3A7) & 0xFFF)});
    for (uint16_t cell = 16; cell < 0x400; cell += 3) {
        s.bg.push_back({cell, uint8_t(1 + cell % 3)});
        s.bg_attr.push_back({cell, uint8_t(cell * 0x25)});
    }
    for (uint16_t cell = 0; cell < 0x400; cell += 7) {
        s.text.push_back({cell, uint8_t(1 + cell % 3)});
        s.text_attr.push_back({cell, uint8_t(cell & 0xC0)});
    }
    for (uint8_t n = 0; n < 12; n++) s.sprites.push_back({uint8_t(40 + 15 * n), uint8_t(n * 0x13), uint8_t(1 + n % 3), uint8_t(20 * n)});
    s.steps = {step_write(0x3800, 0x30)};
    vt::RunOptions ro;
    ro.png_device_path = "\\renegade.png";
    vt::RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/renegade_golden.png"), "");
}

TEST_F(Renegade, InputsReachRamAndTheListHolds) {
    Scene s;
    s.reads = {0x3800, 0x3802};
    vt::RunOptions ro;
    ro.keys = {{1, vt::VK_RIGHT, true}};
    vt::RunResult r = run(s, 4, ro);
    EXPECT_EQ(r.mem(RAM + 8), 0xFE);
    EXPECT_EQ(r.mem(RAM + 9) & 0x3F, 0x1F);
    EXPECT_EQ(vt::input_list_problem(input_ports_renegade), "");
}

TEST_F(Renegade, RomListsCheckNamesLengthsAndChecksums) {
    vt::RunResult r = run(Scene{}, 1);
    EXPECT_NE(r.output.find("nb-5.bin     WRONG CRC (expected: ba683ddf"), std::string::npos) << r.output;
    EXPECT_EQ(vt::missing_file_problem("renegade", regions(Scene{}), "n3-5.bin"), "");
    for (const char* game : {"kuniokun", "kuniokub"}) {
        Scene k;
        k.game = game;
        vt::RunOptions ro;
        ro.frames = 1;
        ro.omit_files = {std::string(game) + ".8b.11"};
        vt::RunResult missing = vt::run_game(game, regions(k), ro);
        EXPECT_NE(missing.output.find(std::string(game) + ".8b.11 NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos)
            << missing.output;
    }
}

}  // namespace
