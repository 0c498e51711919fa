// The M6809 Namco boards end to end on synthetic programs: shared RAM seen
// from every CPU, halted CPUs that make no progress until released, reset
// pulses, each board's interrupt enable rule, the sound CPU's wait on Mappy,
// coins and starts through the I/O chips, the wavetable voice and the Grobda
// DAC, and each board's screen by pixel probes and one golden picture; plus
// the ROM checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "boardlogic/gaplus.h"
#include "boardlogic/grobda.h"
#include "boardlogic/mappy.h"
#include "boardlogic/phozon.h"
#include "boardlogic/superpac.h"
#include "boardvideo/gaplus.h"
#include "boardvideo/mappy.h"
#include "boardvideo/namco_cells.h"
#include "boardvideo/namco_layouts.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/m6809_emitter.h"
#include "support/namco6809_scenes.h"

namespace {

using namespace vt;

using Scene = Namco6809Scene;

class SuperpacBoard : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { superpac_reset_kept_state(); }
};

TEST_P(SuperpacBoard, SharedRamHaltResetInterruptsCoinsAndSound) {
    const std::string game = GetParam();
    const bool pacnpal = game == "pacnpal";
    RunOptions ro;
    ro.frames = 60;
    ro.keys = {{5, VK_COIN1, true},  {6 + pacnpal, VK_COIN1, false}, {8 + pacnpal, VK_COIN1, true},
               {9 + 2 * pacnpal, VK_COIN1, false}, {45, VK_START1, true}, {47, VK_START1, false}};
    RunResult r = run_game(game.c_str(), namco6809_images(game.c_str(), Scene{}), ro);
    ASSERT_EQ(r.result, 0) << r.output;

    // CPU 0 takes every frame's interrupt although it clears its flag at 50.
    EXPECT_GE(w16(r, FRAMES), 59);
    EXPECT_LE(w16(r, FRAMES), 61);
    // CPU 1 gets interrupts only on Pac & Pal, where it sets its flag.
    const int sub_irqs = w16(r, 0x4000 + SUB_IRQS);
    if (pacnpal) {
        EXPECT_GE(sub_irqs, 50);
    } else {
        EXPECT_EQ(sub_irqs, 0);
    }
    // Halted from frame 10 to 20: no progress; running again after; the
    // reset pulse of frame 30 restarted it (two resets counted).
    EXPECT_NE(w16(r, SNAP), 0);
    EXPECT_EQ(w16(r, SNAP), w16(r, SNAP + 2));
    EXPECT_GT(w16(r, SNAP + 4), w16(r, SNAP + 2));
    EXPECT_EQ(r.cpu_mem(0, 0x4000 + SUB_RESETS), 2);
    // Two coins show 2 credits; start 1 then spends one.
    EXPECT_EQ(r.cpu_mem(0, SNAP + 6), 2);
    EXPECT_EQ(r.cpu_mem(0, DIGITS), 1);

    // Voice 0 plays frequency 0x8000 until the write to 0x5008 at frame 40.
    ASSERT_GT(r.pcm_rate, 0);
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 60);
    const double want = r.pcm_rate / (0x8000 * 23920.0 / 1048576.0);
    EXPECT_NEAR(mean_period(r.pcm, 20 * per_frame, 38 * per_frame), want, want * 0.02);
    ASSERT_GT(r.pcm.size(), 58 * per_frame);
    const auto [lo, hi] = std::minmax_element(r.pcm.begin() + 44 * per_frame, r.pcm.begin() + 58 * per_frame);
    EXPECT_LE(*hi - *lo, 2);
}

INSTANTIATE_TEST_SUITE_P(Boards, SuperpacBoard, ::testing::Values("superpac", "pacnpal"));

TEST(SuperpacScreen, CellsAndDoubledSprites) {
    superpac_reset_kept_state();
    Scene s;
    s.pokes = {
        {0x0040 + 5, 1}, {0x0440 + 5, 1},      // row 2 column 5: screen column 7, row 0
        {0x0020 + 10, 1}, {0x0420 + 10, 1},    // row 1: screen column 35, row 8
        {30 * 32 + 3, 1}, {0x0400 + 30 * 32 + 3, 1},  // row 30: screen column 0, row 1
        // Sprite 0: double width, code 2 (pieces 2 and 3), at x 60, y 125.
        {0x0F80, 2}, {0x0F81, 1}, {0x1780, 100}, {0x1781, 100}, {0x1F80, 0x04},
        // Sprite 1: the same flipped in x at x 160 (3 to the left).
        {0x0F82, 2}, {0x0F83, 1}, {0x1782, 100}, {0x1783, 200}, {0x1F82, 0x05},
        // Sprite 2: double height, flipped in y, code 1 (pieces 1 and 3):
        // flip y puts 1 (b) at y, 3 (b + 2) at y - 16; x byte 0 with the high bit: x 216.
        {0x0F84, 1}, {0x0F85, 1}, {0x1784, 150}, {0x1785, 0}, {0x1F84, 0x0A}, {0x1F85, 0x01},
        // Sprite 3: skipped by its bit.
        {0x0F86, 1}, {0x0F87, 1}, {0x1786, 150}, {0x1787, 40}, {0x1F87, 0x02},
    };
    RunOptions ro;
    ro.frames = 4;
    ro.png_device_path = "\\superpac.png";
    RunResult r = run_game("superpac", namco6809_images("superpac", s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00;
    EXPECT_EQ(r.rgb(60, 3), RED);
    EXPECT_EQ(r.rgb(283, 67), RED);
    EXPECT_EQ(r.rgb(3, 11), RED);
    EXPECT_NE(r.rgb(68, 3), RED);
    EXPECT_EQ(r.rgb(80, 130), GREEN);   // piece 3 at x + 16
    EXPECT_NE(r.rgb(64, 130), GREEN);   // piece 2 blank
    EXPECT_EQ(r.rgb(164, 130), GREEN);  // flipped: piece 3 at x
    EXPECT_NE(r.rgb(180, 130), GREEN);
    EXPECT_EQ(r.rgb(220, 80), GREEN);   // y = 225 - 150 = 75, both pieces solid
    EXPECT_EQ(r.rgb(220, 64), GREEN);
    EXPECT_NE(r.rgb(4, 80), GREEN);     // skipped sprite
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/superpac_golden.png"), "");
}

TEST(SuperpacEntries, RomChecks) {
    superpac_reset_kept_state();
    RunOptions ro;
    ro.frames = 3;
    RunResult clone = run_game("superpcm", namco6809_images("superpcm", Scene{}), ro);
    EXPECT_NE(clone.output.find("WRONG CRC (expected: 1a38c30e found: "), std::string::npos) << clone.output;
    EXPECT_EQ(missing_file_problem("superpac", namco6809_images("superpac", Scene{}), "spc-3.1k"), "");
}

TEST(GrobdaBoard, InterruptsFromTheStartHaltCreditsAndTheDac) {
    grobda_reset_kept_state();
    Scene s;
    s.chip1_mode = 3;
    s.loop_reads = {0x4800, 0x4801, 0x4803};  // coins, starts, credit units
    s.reset_pulse = 0;
    s.cpu0_sound_off = 0;
    s.cpu1_origin = 0xE000;
    s.dac = true;
    RunOptions ro;
    ro.frames = 60;
    ro.keys = {{5, VK_COIN1, true},  {6, VK_COIN1, false}, {8, VK_COIN1, true},
               {9, VK_COIN1, false}, {45, VK_START1, true}, {46, VK_START1, false}};
    RunResult r = run_game("grobda", namco6809_images("grobda", s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // Both CPUs take interrupts without writing their enables; CPU 0's stop
    // when it clears its flag at frame 50.
    EXPECT_EQ(w16(r, FRAMES), 50);
    EXPECT_GE(w16(r, 0x4000 + SUB_IRQS), 50);
    EXPECT_EQ(w16(r, SNAP), w16(r, SNAP + 2));
    EXPECT_GT(w16(r, SNAP + 4), w16(r, SNAP + 2));
    EXPECT_EQ(r.cpu_mem(0, 0x4000 + SUB_RESETS), 1);
    EXPECT_EQ(r.cpu_mem(0, SNAP + 6), 2);
    EXPECT_EQ(r.cpu_mem(0, DIGITS), 1);
    // Voice register 2 never written; voice 0 sounds until 0x2006, then
    // only the DAC's steady level remains.
    EXPECT_EQ(r.cpu_mem(1, 0x0002), 0);
    EXPECT_EQ(r.cpu_mem(1, 0x0003), 0x0F);
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 60);
    const double want = r.pcm_rate / (0x8000 * 23920.0 / 1048576.0);
    EXPECT_NEAR(mean_period(r.pcm, 10 * per_frame, 28 * per_frame), want, want * 0.02);
    ASSERT_GT(r.pcm.size(), 58 * per_frame);
    const auto [lo, hi] = std::minmax_element(r.pcm.begin() + 40 * per_frame, r.pcm.begin() + 58 * per_frame);
    EXPECT_LE(*hi - *lo, 2);
    EXPECT_GT(*lo, 1000);  // 0xFF on the DAC
}

TEST(GrobdaBoard, DacLevels) {
    const std::pair<uint32_t, int32_t> rows[] = {{0x00, 0x00}, {0x08, 0x88}, {0x0F, 0xFF}, {0x1F, 0xFF}, {0xF3, 0x33}};
    for (auto [in, out] : rows) EXPECT_EQ(grobda_dac_level(in), out) << in;
}

// Mappy: CPU 0's interrupts only after 0x5003, CPU 1's after 0x2001; the
// sound CPU sleeps on a 0 at 0xCA until its next interrupt; 0x5008 restarts
// it. Dig Dug II: the chips answer only while switched on by 0x5009.
TEST(MappyBoard, EnablesSoundCpuWaitAndLatch) {
    for (const char* game : {"mappy", "digdug2"}) {
        mappy_reset_kept_state();
        const bool dd2 = std::string(game) == "digdug2";
        Scene s;
        s.pokes = {{0x5003, 0}, {0x4803, 0x77}};
        if (dd2) s.pokes.push_back({0x5009, 0});
        s.chip1_mode = 3;
        s.loop_reads = {0x4800, 0x4801, 0x4803};
        s.reset_pulse = 0x5008;
        s.cpu0_sound_off = 0;
        s.cpu1_origin = 0xE000;
        s.dac = true;
        s.cpu1_waits = !dd2;
        RunOptions ro;
        ro.frames = 60;
        ro.keys = {{5, VK_COIN1, true}, {6, VK_COIN1, false}, {8, VK_COIN1, true}, {9, VK_COIN1, false}};
        RunResult r = run_game(game, namco6809_images(game, s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(w16(r, FRAMES), 50) << game;
        EXPECT_GE(w16(r, 0x4000 + SUB_IRQS), 45) << game;
        EXPECT_EQ(r.cpu_mem(0, 0x4000 + SUB_RESETS), 2) << game;
        EXPECT_EQ(w16(r, SNAP), w16(r, SNAP + 2)) << game;
        if (dd2) {
            EXPECT_GT(w16(r, SNAP + 4), w16(r, SNAP + 2) + 100);
            // Switched off at frame 30: the stored register again.
            EXPECT_EQ(r.cpu_mem(0, SNAP + 6), 0x77);
        } else {
            // One loop a frame while 0xCA holds 0; free running after frame 26.
            const int d = w16(r, SNAP + 4) - w16(r, SNAP + 2);
            EXPECT_GE(d, 4);
            EXPECT_LE(d, 7);
            EXPECT_GT(w16(r, 0x4000 + SUB_COUNT), w16(r, SNAP + 4) + 1000);
            EXPECT_EQ(r.cpu_mem(0, SNAP + 6), 2);  // mappy's chips need no latch
            // Voice 0 sounds until CPU 1 writes 0x2006 (its 20th interrupt, frame 30).
            const size_t per_frame = static_cast<size_t>(r.pcm_rate / 60);
            const double want = r.pcm_rate / (0x8000 * 23920.0 / 1048576.0);
            EXPECT_NEAR(mean_period(r.pcm, 12 * per_frame, 28 * per_frame), want, want * 0.02);
            ASSERT_GT(r.pcm.size(), 58 * per_frame);
            const auto [lo, hi] = std::minmax_element(r.pcm.begin() + 40 * per_frame, r.pcm.begin() + 58 * per_frame);
            EXPECT_LE(*hi - *lo, 2);
        }
    }
}

// Mappy's enables gate from the start: CPU 0 takes no interrupt before it
// writes 0x5003 (after the sound CPU's 5th interrupt), CPU 1 none before it
// writes 0x2001 (once CPU 0 has seen frame 5); then each takes one a frame.
TEST(MappyBoard, NoInterruptsBeforeTheEnableWrites) {
    for (const bool cpu0_late : {true, false}) {
        SCOPED_TRACE(cpu0_late ? "CPU 0 enables late" : "CPU 1 enables late");
        mappy_reset_kept_state();
        Scene s;
        if (!cpu0_late) s.pokes = {{0x5003, 0}};
        s.reset_pulse = 0;
        s.cpu0_sound_off = 0;
        s.cpu1_origin = 0xE000;
        s.cpu0_irq_off_frame = 0;
        s.cpu0_enable_after_sub_irqs = cpu0_late ? 5 : 0;
        s.cpu1_enable_frame = cpu0_late ? 0 : 5;
        RunOptions ro;
        ro.frames = 60;
        RunResult r = run_game("mappy", namco6809_images("mappy", s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        // CPU 1 is halted from CPU 0's frame 10 to 20 and takes no interrupts then.
        if (cpu0_late) {
            EXPECT_EQ(w16(r, FRAMES_BEFORE), 0);
            EXPECT_EQ(w16(r, FRAMES), 55);
            EXPECT_EQ(w16(r, 0x4000 + SUB_IRQS), 50);
        } else {
            EXPECT_EQ(w16(r, 0x4000 + SUB_IRQS_BEFORE), 0);
            EXPECT_EQ(w16(r, 0x4000 + SUB_IRQS), 45);
            EXPECT_EQ(w16(r, FRAMES), 60);
        }
    }
}

TEST(MappyScreen, ScrollFixedColumnsAndFlip) {
    for (bool flip : {false, true}) {
        mappy_reset_kept_state();
        mappy_video_reset_kept_state();
        Scene s;
        s.pokes = {{2 * 32 + 5, 1}, {0x0800 + 2 * 32 + 5, 1},  // scrolling: column 7, row 2
                   {1925, 1},       {0x0800 + 1925, 1},        // fixed: column 34, row 3
                   {0x3808, 0x55}};                            // scroll 1, whatever the byte
        if (flip) s.pokes.push_back({0x5005, 1});
        s.prom = {{0x24, 5}, {21, 0x07}};  // character colour 1 pen 3: colour 21, red
        RunOptions ro;
        ro.frames = 4;
        ro.png_device_path = "\\mappy.png";
        RunResult r = run_game("mappy", namco6809_images("mappy", s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        constexpr uint32_t RED = 0xFF0000;
        if (!flip) {
            EXPECT_EQ(r.rgb(60, 15), RED);  // row 2 at y 16 - 1
            EXPECT_NE(r.rgb(60, 23), RED);
            EXPECT_EQ(r.rgb(275, 24), RED);  // fixed columns do not scroll
            EXPECT_EQ(r.rgb(275, 31), RED);
            ASSERT_FALSE(r.png.empty());
            EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/mappy_golden.png"), "");
        } else {
            // Column 35 - 34 = 1, row 59 - 3 = 56: playfield y 448, moved
            // down by 224 - 0 and wrapped over 480 rows: screen y 192.
            EXPECT_EQ(r.rgb(11, 196), RED);
            // The scrolling cell: column 28, playfield y 456 moved by 224 + 1: y 201.
            EXPECT_EQ(r.rgb(227, 201), RED);
            EXPECT_NE(r.rgb(227, 200), RED);
        }
    }
}

TEST(MappyScreen, CellPlacesAndExchanges) {
    struct Row {
        int offs, mode;
        bool flip, exchanges;
        int col, row;
    } rows[] = {
        {0, 0, false, true, 2, 0},         {1919, 0, false, true, 33, 59},  {1920, 0, false, true, 34, -2},
        {1983, 0, false, true, 35, 29},    {1984, 0, false, true, 0, -2},   {2047, 0, false, true, 1, 29},
        {2000, 1, false, true, 0, -2},     {1984, 1, false, true, 0, 14},   {2033, 1, false, true, 1, -1},
        {2000, 1, false, false, 0, 14},    {1936, 2, false, true, 34, -2},  {1969, 2, false, true, 35, -1},
        {1936, 1, false, true, 34, 14},    {2000, 2, false, true, 0, 14},   {0, 0, true, true, 33, 59},
    };
    for (const Row& r : rows) {
        const MappyCell c = mappy_cell(r.offs, r.mode, r.flip, r.exchanges);
        EXPECT_EQ(c.col, r.col) << r.offs << " mode " << r.mode;
        EXPECT_EQ(c.row, r.row) << r.offs << " mode " << r.mode;
    }
}

// Phozon: three CPUs; the sub CPU shares the video and work RAM and the
// sound CPU the second block; each halt line stops its own CPU.
TEST(PhozonBoard, ThreeCpusHaltsResetAndCredits) {
    phozon_reset_kept_state();
    Scene s;
    s.chip1_mode = 3;
    s.loop_reads = {0x4800, 0x4801, 0x4803};
    s.reset_pulse = 0x5008;  // the sound CPU's
    s.cpu0_sound_off = 0;
    s.cpu1_origin = 0xE000;
    s.sub_cpu = true;
    RunOptions ro;
    ro.frames = 60;
    ro.keys = {{5, VK_COIN1, true},  {6, VK_COIN1, false}, {8, VK_COIN1, true},
               {9, VK_COIN1, false}, {45, VK_START1, true}, {46, VK_START1, false}};
    RunResult r = run_game("phozon", namco6809_images("phozon", s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(w16(r, FRAMES), 59);  // the enable write gates nothing here
    EXPECT_GE(w16(r, 0x4000 + SUB_IRQS), 45);
    // The sub CPU's interrupts: none while halted from frame 12 to 18.
    EXPECT_GE(w16(r, 0x0902), 50);
    EXPECT_LE(w16(r, 0x0902), 56);
    EXPECT_EQ(w16(r, SNAP), w16(r, SNAP + 2));           // sound CPU halted 10-20
    EXPECT_GT(w16(r, SNAP + 4), w16(r, SNAP + 2));
    EXPECT_EQ(w16(r, SNAP + 8), w16(r, SNAP + 10));      // sub CPU halted 12-18
    EXPECT_GT(w16(r, 0x0902), w16(r, SNAP + 10));
    EXPECT_EQ(r.cpu_mem(0, 0x4000 + SUB_RESETS), 2);
    EXPECT_EQ(r.cpu_mem(0, SNAP + 6), 2);
    EXPECT_EQ(r.cpu_mem(0, DIGITS), 1);
}

TEST(PhozonScreen, SetOneFrontCharacterOverASprite) {
    phozon_reset_kept_state();
    Scene s;
    s.sub_cpu = true;
    s.cpu1_origin = 0xE000;
    s.reset_pulse = 0;
    s.cpu0_sound_off = 0;
    s.pokes = {{0x0040 + 5, 2}, {0x0440 + 5, 0xC1},  // column 7, row 0: set 1, in front, colour 1
               {0x0040 + 6, 2}, {0x0440 + 6, 0x81},  // column 8: set 1, behind
               {0x0040 + 7, 2}, {0x0440 + 7, 0x81},  // column 9: set 1
               {0x0F80, 1}, {0x0F81, 1}, {0x1780, 220}, {0x1781, 125}};  // sprite 1 at (56, -4)
    s.prom = {{0x307, 5}, {5, 0x0F}, {0x406, 0x02}, {0x100 + 18, 0x0F}};
    RegionImages im = namco6809_images("phozon", s);
    std::fill(im[MEMREGION_GFX1].begin(), im[MEMREGION_GFX1].end(), 0);
    std::fill(im[MEMREGION_GFX2].begin(), im[MEMREGION_GFX2].end(), 0);
    std::fill(im[MEMREGION_GFX3].begin(), im[MEMREGION_GFX3].end(), 0);
    std::fill(im[MEMREGION_PROMS].begin(), im[MEMREGION_PROMS].end(), 0);
    for (auto [a, v] : s.prom) im[MEMREGION_PROMS][a] = v;
    uint8_t pen3[64], pen2[256];
    std::fill(std::begin(pen3), std::end(pen3), 3);
    std::fill(std::begin(pen2), std::end(pen2), 2);
    encode_element(im[MEMREGION_GFX2].data(), 2 * 128, 8, 8, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, pen3);
    encode_element(im[MEMREGION_GFX3].data(), 1 * 512, 16, 16, 2, NAMCO_PLANES_0_4, NAMCO_SPRITE_X16, NAMCO_ROWS8,
                   pen2);
    RunOptions ro;
    ro.frames = 4;
    ro.png_device_path = "\\phozon.png";
    RunResult r = run_game("phozon", im, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00;
    EXPECT_EQ(r.rgb(60, 3), RED);    // the front cell over the sprite
    EXPECT_EQ(r.rgb(68, 3), GREEN);  // the sprite over the cell behind
    EXPECT_EQ(r.rgb(60, 9), GREEN);
    EXPECT_EQ(r.rgb(76, 3), RED);    // set 1 cell, nothing over it
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/phozon_golden.png"), "");
}

// Gaplus: three CPUs without halt lines; 0x8C00 restarts the sub and sound
// CPUs and clears the credits; every CPU's interrupt flag starts set.
TEST(GaplusBoard, ThreeCpusResetAndCredits) {
    gaplus_reset_kept_state();
    gaplus_video_reset_kept_state();
    Scene s;
    s.chip1 = 0x6800;
    s.shared2 = 0x6000;
    s.chip1_mode = 3;
    s.loop_reads = {0x6800, 0x6801, 0x6803};
    s.reset_pulse = 0x8C00;
    s.cpu0_sound_off = 0;
    s.cpu1_origin = 0xE000;
    s.sub_cpu = true;
    RunOptions ro;
    ro.frames = 60;
    ro.keys = {{32, VK_COIN1, true},  {33, VK_COIN1, false}, {36, VK_COIN1, true},
               {37, VK_COIN1, false}, {45, VK_START1, true}, {46, VK_START1, false}};
    RunResult r = run_game("gaplus", namco6809_images("gaplus", s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(w16(r, FRAMES), 59);
    EXPECT_GE(w16(r, 0x6000 + SUB_IRQS), 55);
    EXPECT_GE(w16(r, 0x0902), 55);
    EXPECT_GT(w16(r, SNAP + 2), w16(r, SNAP));  // nothing halts it
    EXPECT_EQ(r.cpu_mem(0, 0x6000 + SUB_RESETS), 2);
    EXPECT_EQ(r.cpu_mem(0, SNAP + 6), 1);
    EXPECT_EQ(r.cpu_mem(0, DIGITS), 1);
}

// The character layer is kept between frames and its cells are drawn again
// only when their RAM changes: every frame is still the one that painting the
// background, the stars and every cell anew gives, with cells written and
// cleared while the game runs, stars under solid cells hidden and the rest
// showing.
TEST(GaplusScreen, KeptCharacterLayerEqualsAFreshDrawingEveryFrame) {
    gaplus_reset_kept_state();
    gaplus_video_reset_kept_state();
    Scene s;
    s.chip1 = 0x6800;
    s.shared2 = 0x6000;
    s.chip1_mode = 3;
    s.loop_reads = {0x6800};
    s.cpu1_origin = 0xE000;
    s.sub_cpu = true;
    s.pokes = {{0xA000, 1}};  // stars on, standing still
    for (int i = 0; i < 64; i++) s.pokes.push_back({static_cast<uint16_t>(0x1F81 + 2 * i), 2});  // no sprites
    for (int i = 0; i < 300; i++) {
        const auto offs = static_cast<uint16_t>(i * 7 % 0x400);
        s.pokes.push_back({offs, 1});
        s.pokes.push_back({static_cast<uint16_t>(0x400 + offs), static_cast<uint8_t>(i % 3 ? 0x02 : 0x81)});
    }
    int frames_compared = 0, differing = 0, stars_shown = 0, stars_hidden = 0;
    std::vector<int> got;
    const auto write_cell = poke_and_peek_at(10, 0, 0x0101, {1}, 0, got);
    const auto clear_cell = poke_and_peek_at(20, 0, 0x0007, {0}, 0, got);
    RunOptions ro;
    ro.frames = 30;
    ro.capture_memory = false;
    // Each shown frame is compared first; the writes then come before the next.
    auto compare = [&] {
        if (current_frame_number() < 3) return;
        const ClipRect& visible = Machine->drv->visible_area;
        Bitmap* fresh = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height,
                                          Machine->scrbitmap->depth);
        ASSERT_NE(fresh, nullptr);
        bitmap_paint_rect(fresh, Machine->pens[0], &visible);
        for (int i = 0; i < gaplus_star_count; i++) {
            const int x = static_cast<int>(gaplus_stars[i].x), y = static_cast<int>(gaplus_stars[i].y);
            if (x <= 287 && y <= 223) pixel_plot_current(fresh, x, y, static_cast<uint32_t>(gaplus_stars[i].pen));
        }
        for (int offs = videoram_size - 1; offs >= 0; offs--) {
            const NamcoCell c = namco_36x28_cell(offs, false);
            const int a = colorram[offs];
            drawgfx(fresh, Machine->gfx[(a & 0x80) ? 1 : 0], videoram[offs], a & 0x3F, 0, 0, 8 * c.col, 8 * c.row,
                    &visible, TRANSPARENCY_ONE_PEN, 0);
        }
        for (int y = 0; y < 224; y++)
            for (int x = 0; x < 288; x++)
                differing += pixel_read_current(fresh, x, y) != pixel_read_current(Machine->scrbitmap, x, y);
        for (int i = 0; i < gaplus_star_count; i++) {
            const int x = static_cast<int>(gaplus_stars[i].x), y = static_cast<int>(gaplus_stars[i].y);
            if (x > 287 || y > 223) continue;
            if (pixel_read_current(Machine->scrbitmap, x, y) == static_cast<uint32_t>(gaplus_stars[i].pen))
                stars_shown++;
            else
                stars_hidden++;
        }
        host_bitmap_free(fresh);
        frames_compared++;
    };
    ro.on_frame = [&] {
        compare();
        write_cell();
        clear_cell();
    };
    RunResult r = run_game("gaplus", namco6809_images("gaplus", s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(frames_compared, 25);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(stars_shown, 0);
    EXPECT_GT(stars_hidden, 0);
}

TEST(GaplusStars, MovementWrapsAndTheTable) {
    struct Row {
        float x, y;
        uint8_t control;
        float want_x, want_y;
    } rows[] = {
        {574.0f, 5.0f, 0x06, 0.0f, 5.0f},     {0.0f, 5.0f, 0x80, 575.5f, 5.0f},  {1.0f, 5.0f, 0x81, 575.0f, 5.0f},
        {10.0f, 5.0f, 0x82, 9.0f, 5.0f},      {575.5f, 5.0f, 0x86, 0.0f, 5.0f},  {10.0f, 5.0f, 0x85, 11.0f, 5.0f},
        {10.0f, 223.0f, 0x9F, 10.0f, 0.0f},   {10.0f, 223.5f, 0xAF, 10.0f, 0.0f}, {10.0f, 5.0f, 0x07, 10.0f, 5.0f},
    };
    for (const Row& r : rows) {
        GaplusStar st{r.x, r.y, 1, 0};
        gaplus_star_move(st, r.control);
        EXPECT_EQ(st.x, r.want_x) << int(r.control);
        EXPECT_EQ(st.y, r.want_y) << int(r.control);
    }
    gaplus_starfield_setup(nullptr);
    ASSERT_GT(gaplus_star_count, 0);
    EXPECT_LE(gaplus_star_count, GAPLUS_MAX_STARS);
    for (int i = 0; i < gaplus_star_count; i++) {
        const GaplusStar& st = gaplus_stars[i];
        EXPECT_EQ(st.set, i % 3);
        EXPECT_TRUE(st.x >= 0 && st.x < 576 && st.y >= 0 && st.y < 224);
        EXPECT_TRUE(st.pen >= 1 && st.pen <= 63);
    }
    // Only control byte 0 bit 0 moves the field.
    const float x0 = gaplus_stars[0].x;
    gaplus_starfield_control[0] = 0;
    gaplus_starfield_control[1] = gaplus_starfield_control[2] = gaplus_starfield_control[3] = 0x85;
    gaplus_starfield_advance();
    EXPECT_EQ(gaplus_stars[0].x, x0);
    gaplus_starfield_control[0] = 1;
    gaplus_starfield_advance();
    EXPECT_NE(gaplus_stars[0].x, x0);
    gaplus_video_reset_kept_state();
}

TEST(GaplusScreen, FlipByAnyByteStarsAndStackedSprite) {
    gaplus_reset_kept_state();
    gaplus_video_reset_kept_state();
    Scene s;
    s.chip1 = 0x6800;
    s.shared2 = 0x6000;
    s.loop_reads = {0x6803};
    s.reset_pulse = 0;
    s.cpu0_sound_off = 0;
    s.cpu1_origin = 0xE000;
    s.sub_cpu = true;
    s.pokes = {{0x0040 + 5, 1}, {0x0440 + 5, 1},            // column 7, row 0 (flipped: 28, 27)
               {0x102C, 2},                                  // any non-zero byte flips
               {0xA000, 1}, {0xA001, 0x06}, {0xA002, 0x80}, {0xA003, 0x9F},
               {0x0F80, 1}, {0x0F81, 1}, {0x1780, 100}, {0x1781, 171}, {0x1F80, 0xA0}};  // stacked at (100, 116)
    RegionImages im = namco6809_images("gaplus", s);
    for (uint32_t r : {MEMREGION_GFX1, MEMREGION_GFX2, MEMREGION_PROMS})
        std::fill(im[r].begin(), im[r].end(), 0);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    prom[0x307] = 5;
    prom[0xF5] = 0x0F;  // character colour 1 pen 3: red
    prom[0x408] = 0x0F, prom[0x608] = 0x0F;  // sprite colour 1 pen 0: 0xFF, transparent
    prom[0x40F] = 0x02, prom[0x60F] = 0x01;  // pen 7: colour 0x12, green
    prom[0x100 + 0x12] = 0x0F;
    for (int k = 1; k < 64; k++)
        if (k != 0x12) prom[0x200 + k] = 0x0F;  // star colours blue
    uint8_t pen3[64], pen7[256];
    std::fill(std::begin(pen3), std::end(pen3), 3);
    std::fill(std::begin(pen7), std::end(pen7), 7);
    constexpr uint32_t CHAR_PLANES[2] = {4, 6};
    constexpr uint32_t CHAR_X[8] = {128, 129, 192, 193, 0, 1, 64, 65};
    constexpr uint32_t SPRITE_PLANES[3] = {0, 65536, 65540};
    encode_element(im[MEMREGION_GFX1].data(), 1 * 256, 8, 8, 2, CHAR_PLANES, CHAR_X, NAMCO_ROWS8, pen3);
    encode_element(im[MEMREGION_GFX2].data(), 1 * 512, 16, 16, 3, SPRITE_PLANES, NAMCO_SPRITE_X16, NAMCO_ROWS8, pen7);
    RunOptions ro;
    ro.frames = 4;
    ro.png_device_path = "\\gaplus.png";
    RunResult r = run_game("gaplus", im, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;
    EXPECT_EQ(r.rgb(228, 220), RED);
    EXPECT_NE(r.rgb(60, 3), RED);
    EXPECT_EQ(r.rgb(104, 120), GREEN);
    EXPECT_EQ(r.rgb(104, 104), GREEN);
    EXPECT_NE(r.rgb(104, 134), GREEN);
    EXPECT_NE(r.rgb(104, 98), GREEN);
    int blue = 0;
    for (int y = 0; y < 224; y++)
        for (int x = 0; x < 288; x++) blue += r.rgb(x, y) == BLUE;
    EXPECT_GT(blue, 0);
    EXPECT_LT(blue, gaplus_star_count);  // stars at x 288-575 are not drawn
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gaplus_golden.png"), "");
}

// The other machines of the two families: Motos (O), Tower of Druaga (T),
// Gaplus set 2 (G2) and Galaga 3 (G3) run the same programs: every CPU's
// interrupts, shared RAM from each side, the halt (where the board has one)
// and the restart of the sound CPU.
TEST(OtherMachines, RunTheSyntheticPrograms) {
    for (const char* game : {"motos", "todruaga", "gaplusa", "galaga3"}) {
        mappy_reset_kept_state();
        gaplus_reset_kept_state();
        gaplus_video_reset_kept_state();
        const bool g = game[0] == 'g';
        Scene s;
        s.cpu1_origin = 0xE000;
        s.cpu0_sound_off = 0;
        s.chip1_mode = 1;
        if (g) {
            s.chip1 = 0x6800;
            s.shared2 = 0x6000;
            s.loop_reads = {0x6800};
            s.reset_pulse = 0x8C00;
            s.sub_cpu = true;
        } else {
            s.pokes = {{0x5003, 0}, {0x5009, 0}};
            s.loop_reads = {0x4800};
            s.reset_pulse = 0x5008;
        }
        RunOptions ro;
        ro.frames = 60;
        RunResult r = run_game(game, namco6809_images(game, s), ro);
        ASSERT_EQ(r.result, 0) << game << r.output;
        EXPECT_GE(w16(r, FRAMES), g ? 59 : 50) << game;
        EXPECT_GE(w16(r, s.shared2 + SUB_IRQS), 45) << game;
        EXPECT_EQ(r.cpu_mem(0, s.shared2 + SUB_RESETS), 2) << game;
        if (g) {
            EXPECT_GE(w16(r, 0x0902), 55) << game;
        } else {
            EXPECT_EQ(w16(r, SNAP), w16(r, SNAP + 2)) << game;
            EXPECT_GT(w16(r, SNAP + 4), w16(r, SNAP + 2)) << game;
        }
    }
}

TEST(GrobdaScreen, CellsAndTheFourPieceSprite) {
    grobda_reset_kept_state();
    Scene s;
    s.chip1_mode = 3;
    s.reset_pulse = 0;
    s.cpu0_sound_off = 0;
    s.cpu1_origin = 0xE000;
    s.pokes = {{0x0040 + 5, 1}, {0x0440 + 5, 1},  // column 7, row 0
               // Size 12, no flips, code 0: pieces 2, 3 at y, 0, 1 at y - 16; 1 and 3 solid.
               {0x0F80, 0}, {0x0F81, 1}, {0x1780, 100}, {0x1781, 100}, {0x1F80, 0x0C}};
    RegionImages im = namco6809_images("grobda", s);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    std::fill(prom.begin(), prom.end(), 0);
    prom[0x27] = 10;    // character colour 1 pen 3: 31 - 10 = colour 21
    prom[21] = 0x07;    // red
    prom[0x127] = 2;    // sprite colour 1 pen 3: colour 2
    prom[2] = 0x38;     // green
    RunOptions ro;
    ro.frames = 4;
    ro.png_device_path = "\\grobda.png";
    RunResult r = run_game("grobda", im, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00;
    EXPECT_EQ(r.rgb(60, 3), RED);
    EXPECT_EQ(r.rgb(80, 128), GREEN);  // piece 3 at (x + 16, y), y = 224 - 100
    EXPECT_EQ(r.rgb(80, 112), GREEN);  // piece 1 at (x + 16, y - 16)
    EXPECT_NE(r.rgb(64, 128), GREEN);
    EXPECT_NE(r.rgb(64, 112), GREEN);
    EXPECT_NE(r.rgb(80, 141), GREEN);  // 124 + 16 is past the piece
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/grobda_golden.png"), "");
}

std::vector<std::pair<int32_t, int32_t>> started_samples;
void record_sample(int32_t channel, int32_t sample) { started_samples.push_back({channel, sample}); }

TEST(GaplusBoard, ChipThreeOffsetNineStartsTheExplosion) {
    gaplus_reset_kept_state();
    gaplus_video_reset_kept_state();
    Scene s;
    s.chip1 = 0x6800;
    s.shared2 = 0x6000;
    s.loop_reads = {0x6800};
    s.reset_pulse = 0;
    s.cpu0_sound_off = 0;
    s.cpu1_origin = 0xE000;
    s.sub_cpu = true;
    s.pokes = {{0x6829, 0x0E}, {0x6828, 0x0F}, {0x6829, 0x0F}, {0x6829, 0x30}};
    started_samples.clear();
    sample_start_observer = record_sample;
    RunOptions ro;
    ro.frames = 3;
    RunResult r = run_game("gaplus", namco6809_images("gaplus", s), ro);
    sample_start_observer = nullptr;
    ASSERT_EQ(r.result, 0) << r.output;
    const std::vector<std::pair<int32_t, int32_t>> want = {{0, 0}, {0, 0}};
    EXPECT_EQ(started_samples, want);
    EXPECT_EQ(r.cpu_mem(0, 0x6829), 0x30);  // the register is stored too
}

// A sprite size outside the table draws a random 16 x 16 sprite; the
// generator restarts with the machine, so two runs give the same picture.
TEST(PhozonScreen, OddSpriteSizeIsRandomButRepeatable) {
    std::vector<uint8_t> pictures[2];
    for (auto& png : pictures) {
        phozon_reset_kept_state();
        Scene s;
        s.sub_cpu = true;
        s.cpu1_origin = 0xE000;
        s.reset_pulse = 0;
        s.cpu0_sound_off = 0;
        s.pokes = {{0x0F80, 0}, {0x0F81, 1}, {0x1780, 100}, {0x1781, 125}, {0x1F80, 0x08}};
        RegionImages im = namco6809_images("phozon", s);
        for (int code = 0; code < 128; code++) {  // every sprite a different shape
            uint8_t pens[256] = {};
            for (int i = 0; i <= code; i++) pens[i] = 3;
            encode_element(im[MEMREGION_GFX3].data(), static_cast<uint32_t>(code) * 512, 16, 16, 2,
                           NAMCO_PLANES_0_4, NAMCO_SPRITE_X16, NAMCO_ROWS8, pens);
        }
        im[MEMREGION_PROMS][0x407] = 2;
        im[MEMREGION_PROMS][0x12] = 0x0F;
        RunOptions ro;
        ro.frames = 5;
        ro.png_device_path = "\\phozon.png";
        RunResult r = run_game("phozon", im, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        png = r.png;
    }
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[0], pictures[1]);
}

}  // namespace
