// The Labyrinth Runner board end to end: the bank latch with its notice,
// the 0xFF page past the program region and the coin counters, the eight
// interrupt calls a frame, the strip's five columns, the colour banks and
// the PROM's zero, the switches behind the YM2203 ports, both chips' tones,
// the golden picture and the set.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/k007121.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/labyrunr.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/labyrunr_scenes.h"
#include "support/z80_board_scene.h"
#include "ui/ui.h"

namespace {

using namespace vt;

// Starts from a cleared K007121, then builds the region images from the scene and runs them.
// `frames` overwrites whatever `ro.frames` held. The result check does not stop the test, so
// callers still get `r` after a failed start.
RunResult run_labyrunr(const LabyrunrScene& s, int frames = 4, RunOptions ro = {}) {
    K007121_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game("labyrunr", labyrunr_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

// Each layer keeps its colour bytes from its base address and its code bytes 0x400 above; the
// strip test reads both back.
constexpr uint16_t LAYER0 = 0x3000, STRIP = 0x3800;
// Screen x of layer 0's column 0 and of sprite x 0. The strip's five 8-pixel columns fill x 0-39
// to the left of it.
constexpr int X0 = 40;

// The 6809 stores words high byte first.
int word(const RunResult& r, uint32_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }

// Each latch value is followed by reads of the window's first and last byte, so the ten results at
// 0x1900-0x1909 come in pairs. The low three bits pick the bank: 0x23 gives bank 3 and 0xA3, 0xB3,
// while 0x06 and 0x1F give banks 6 and 7, past the six present, and read 0xFF. Only 0x1F sets bits
// 3 and 4, and each coin counter ends at 1.
TEST(LabyrunrBoard, BankLatchNoticeFFPagePastTheRegionAndCoinCounters) {
    LabyrunrScene s;
    uint16_t to = 0x1900;
    for (uint8_t v : {0x23, 0x06, 0x05, 0x1F, 0x00}) {
        s.main_steps.push_back(step_write(0x0C00, v));
        s.main_steps.push_back(step_copy(0x4000, to++));
        s.main_steps.push_back(step_copy(0x7FFF, to++));
    }
    RegionImages images = labyrunr_images(s);
    // Marks both ends of all six 16 KB banks, which lie from 0x10000 up: bank 5 covers
    // 0x24000-0x27FFF.
    for (int n = 0; n < 6; n++) {
        images[MEMREGION_CPU1][static_cast<size_t>(0x10000 + n * 0x4000)] = static_cast<uint8_t>(0xA0 + n);
        images[MEMREGION_CPU1][static_cast<size_t>(0x13FFF + n * 0x4000)] = static_cast<uint8_t>(0xB0 + n);
    }
    // The patched images go straight to `run_game`, so the reset that `run_labyrunr` would do is
    // needed here.
    K007121_reset_for_tests();
    std::string message;
    RunOptions ro;
    ro.frames = 2;
    ro.on_frame = [&] {
        // Keeps the first message only; a later one cannot replace it.
        if (message.empty() && ui_message_text()) message = ui_message_text();
    };
    errorlog_clear_captured();
    errorlog_capture(true);
    RunResult r = run_game("labyrunr", images, ro);
    int logged = 0;
    for (const std::string& line : errorlog_captured()) logged += line.find("reads as 0xFF") != std::string::npos;
    // Capture ends before the ASSERT below, whose early return would otherwise leave it on for
    // later tests.
    errorlog_capture(false);
    ASSERT_EQ(r.result, 0) << r.output;
    std::vector<int> seen;
    for (uint32_t k = 0; k < 10; k++) seen.push_back(r.cpu_mem(0, 0x1900 + k));
    EXPECT_EQ(seen, (std::vector<int>{0xA3, 0xB3, 0xFF, 0xFF, 0xA5, 0xB5, 0xFF, 0xFF, 0xA0, 0xB0}));
    EXPECT_EQ(logged, 2);  // 0x06 and 0x1F (bank 7)
    EXPECT_EQ(message, "bankswitch 23");
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
}

// Bit 0 of register 7 lets the NMIs through and bit 1 the IRQ. The tolerance is one frame's worth
// of interrupts, so a source that is off must count exactly 0.
TEST(LabyrunrBoard, FourNmisAndOneIrqAFrameByRegisterSeven) {
    struct Case {
        uint8_t r7;
        int nmis_per_frame, irqs_per_frame;
    };
    for (const Case& c : {Case{0x00, 0, 0}, Case{0x01, 4, 0}, Case{0x02, 0, 1}, Case{0x03, 4, 1}}) {
        LabyrunrScene s;
        s.main_steps = {step_write(0x0007, c.r7)};
        RunResult r = run_labyrunr(s, 5);
        // Rebuilt from the same scene only to find where the program keeps its counters; `s` must
        // still be as it was for the run.
        const M6809BoardScene m = labyrunr_main_program(s);
        EXPECT_NEAR(word(r, m6809_nmi_count(m)), c.nmis_per_frame * r.frames_run, c.nmis_per_frame) << int(c.r7);
        EXPECT_NEAR(word(r, m6809_irq_count(m)), c.irqs_per_frame * r.frames_run, c.irqs_per_frame) << int(c.r7);
    }
}

TEST(LabyrunrBoard, SwitchesReadThroughTheYm2203Ports) {
    LabyrunrScene s;
    // The odd address selects a YM2203 register and the even one reads it. Registers 0x0E and 0x0F
    // are the chip's two I/O ports.
    s.main_steps = {step_write(0x0801, 0x0E), step_copy(0x0800, 0x1900), step_write(0x0801, 0x0F),
                    step_copy(0x0800, 0x1901), step_write(0x0901, 0x0F), step_copy(0x0900, 0x1902)};
    RunOptions ro;
    // Each entry is port, mask, value. On port 0, 0x05 under mask 0x0F turns 0xFF into 0xF5; on
    // port 2, clearing bit 3 gives 0xF7.
    ro.dips = {{0, 0x0F, 0x05}, {1, 0x60, 0x20}, {2, 0x08, 0x00}};
    RunResult r = run_labyrunr(s, 2, ro);
    EXPECT_EQ(r.cpu_mem(0, 0x1900), 0xF5);
    EXPECT_EQ(r.cpu_mem(0, 0x1901), 0x3A);  // lives 3, upright, bonus 30000 70000, hard, demo sounds on
    EXPECT_EQ(r.cpu_mem(0, 0x1902), 0xF7);
}

TEST(LabyrunrScreen, StripShowsFiveColumnsAndWritesPastThemOnlyStore) {
    LabyrunrScene s;
    add(s.main_steps, labyrunr_cell(STRIP, 4, 4, 0x01, 0x00));
    s.main_steps.push_back(step_write(0x0007, 0x02));
    add(s.main_late, labyrunr_cell(STRIP, 4, 4, 0x02, 0x00));
    for (int col = 5; col < 32; col++) add(s.main_late, labyrunr_cell(STRIP, col, 4, 0x03, 0x01));
    RunResult r = run_labyrunr(s, 6);
    // Pixel (36, 36) is the middle of cell (4, 4). It must show code 2, so the late write has to
    // replace the code 1 drawn earlier.
    EXPECT_EQ(r.rgb(36, 36), labyrunr_colour_rgb(16 + labyrunr_pen(2, 4, 4)));
    EXPECT_EQ(r.cpu_mem(0, STRIP + 0x400 + 4 * 32 + 31), 0x03);
    EXPECT_EQ(r.cpu_mem(0, STRIP + 4 * 32 + 5), 0x01);
    // Columns 5 and 6 of the strip would land on x 40-55 if they were drawn.
    for (int x = X0; x < X0 + 16; x++) EXPECT_NE(r.rgb(x, 36), labyrunr_colour_rgb(16 + labyrunr_pen(3, 4, 4))) << x;
}

TEST(LabyrunrScreen, RegisterSixPicksTheBanksAndPromZeroIsColourZeroInEvery) {
    // Format-A sprites (register 6 bit 2), which draw every pen but 0: 8 x 8,
    // cell 4 (body pen 5, PROM value 0) at (100, 100) and cell 1 at (140, 100).
    auto entry_a = [](int k, uint8_t number, uint8_t colour, uint8_t x) {
        // Format-A entries are 32 bytes apart, so entry 63 sits at 0x27E0. Bits 2-3 of the colour
        // byte pick a cell within the number's group of four: number 1 with 0x20 is cell 4, number
        // 0 with 0x24 is cell 1.
        const uint16_t at = static_cast<uint16_t>(0x2000 + 32 * k);
        return std::vector<M6809Step>{step_write(at, 1), step_write(at + 4, x), step_write(at + 6, 100),
                                      step_write(at + 8, 0x06), step_write(at + 14, number), step_write(at + 15, colour)};
    };
    for (uint8_t r6 : {0x04, 0x34}) {
        LabyrunrScene s;
        add(s.main_steps, labyrunr_cell(LAYER0, 10, 10, 0x01, 0x05));
        add(s.main_steps, entry_a(63, 0x01, 0x20, 100));
        add(s.main_steps, entry_a(62, 0x00, 0x24, 140));
        s.main_steps.push_back(step_write(0x0006, r6));
        RunResult r = run_labyrunr(s, 3);
        // For 0x34 this is 0x30 x 2 / 16 = 6, so sprites use colours from 96 and tiles from 112;
        // for 0x04 the banks are 0 and 1.
        const int bank = (r6 & 0x30) * 2 / 16;  // palette bank of the sprites; the tiles use the next one
        EXPECT_EQ(r.rgb(X0 + 84, 84), labyrunr_colour_rgb(16 * (bank + 1) + labyrunr_pen(1, 4, 4))) << int(r6);
        EXPECT_EQ(r.rgb(X0 + 100, 100), labyrunr_colour_rgb(16 * bank + 15)) << int(r6);
        // The PROM's zero means colour 0 itself, not the first colour of the sprite's bank, which
        // would be 96 for 0x34.
        EXPECT_EQ(r.rgb(X0 + 104, 104), labyrunr_colour_rgb(0)) << int(r6);
        EXPECT_EQ(r.rgb(X0 + 144, 104), labyrunr_colour_rgb(16 * bank + labyrunr_pen(1, 4, 4))) << int(r6);
    }
}

TEST(LabyrunrSound, BothYm2203sPlayTheirTones) {
    for (int chip : {0, 1}) {
        LabyrunrScene s;
        const uint16_t at = chip ? 0x0900 : 0x0800;
        // Registers 0 and 1 hold the tone period, low byte first: 0x100 for chip 0 and 0x80 for
        // chip 1. 0x3E in register 7 leaves only tone A on, and 0x0F in register 8 is its full
        // volume.
        for (auto [reg, v] : std::vector<std::pair<uint8_t, uint8_t>>{
                 {0x00, static_cast<uint8_t>(chip ? 0x80 : 0x00)}, {0x01, static_cast<uint8_t>(chip ? 0 : 1)}, {0x07, 0x3E}, {0x08, 0x0F}}) {
            s.main_steps.push_back(step_write(static_cast<uint16_t>(at + 1), reg));
            s.main_steps.push_back(step_write(at, v));
        }
        RunResult r = run_labyrunr(s, 10);
        ASSERT_GT(r.pcm.size(), 1000u);
        // About 366 Hz for chip 0 and 732 Hz for chip 1, so a tone from the wrong chip fails. Only
        // the second half of the sound is measured, after the program has set the registers.
        const double hz = 3000000.0 / 32 / (chip ? 0x80 : 0x100);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / hz, 0.5) << chip;
    }
}

TEST(LabyrunrScreen, GoldenPicture) {
    LabyrunrScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2)
            add(s.main_steps, labyrunr_cell(LAYER0, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                            static_cast<uint8_t>(row & 0x8F)));
    for (int row = 2; row < 30; row += 3) add(s.main_steps, labyrunr_cell(STRIP, row % 5, row, 0x0B, 0x00));
    // Register 6 is 0x10 below, with bit 2 clear, so these sprite entries are 5 bytes each rather
    // than format A's 32. The same value puts the sprites in palette bank 2 and the tiles in bank
    // 3.
    for (int k = 0; k < 3; k++) {
        const uint16_t at = static_cast<uint16_t>(0x2000 + 5 * k);
        add(s.main_steps, {step_write(at, static_cast<uint8_t>(3 + 2 * k)), step_write(at + 1, static_cast<uint8_t>(0x10 * (k + 1))),
                           step_write(at + 2, static_cast<uint8_t>(60 + 55 * k)), step_write(at + 3, static_cast<uint8_t>(50 + 70 * k)),
                           step_write(at + 4, static_cast<uint8_t>(k == 1 ? 0x08 : 0x00))});
    }
    add(s.main_steps, {step_write(0x0000, 12), step_write(0x0002, 20), step_write(0x0006, 0x10)});
    RunOptions ro;
    ro.png_device_path = "\\labyrunr.png";
    RunResult r = run_labyrunr(s, 4, ro);
    // Without a picture there is nothing to compare, so the test stops here and shows the run's
    // output.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/labyrunr_golden.png"), "");
}

// Blank regions are enough to start the set: unknown dumps must be reported as such and never as
// wrong. The helpers return an empty string when they find no problem.
TEST(LabyrunrFamily, StartsWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    RunOptions two;
    two.frames = 2;
    RunResult r = run_game("labyrunr", blank_regions(game_list[find_game("labyrunr")]), two);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << r.output;
    EXPECT_EQ(undumped_file_problem("labyrunr", labyrunr_images(LabyrunrScene{}), "771d02.08d"), "");
    EXPECT_EQ(input_list_problem(input_ports_labyrunr), "");
}

}  // namespace
