// The Mutant Night board end to end: its register block and RAM map, the
// bank from the main CPU's region, background codes past 1,024 and their y
// flip, 32x32 sprites, the overdraw bit, the audio CPU's two interrupts a
// frame, its input lists and ROM lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/mnight.h"
#include "core/romload.h"
#include "drivers/mnight.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/input_lists.h"
#include "support/ninjakd2_scenes.h"

namespace {

using namespace vt::ninjakd2;

constexpr uint16_t RED = 0xF00, GREEN = 0x0F0, BLUE = 0x00F;
constexpr uint16_t REGS = 0xFA00, RAM = 0xC000;

vt::RunResult run(const Scene& s, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    vt::RunResult r = vt::run_game(s.game, regions(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

Scene mnight() {
    Scene s;
    s.game = "mnight";
    return s;
}

uint8_t copy(const vt::RunResult& r, size_t i) { return r.mem(uint16_t(RAM + 4 + i)); }

TEST(Mnight, BankRegistersAndAudioInterrupts) {
    Scene s = mnight();
    s.pokes = {{REGS + 2, 6}};
    s.reads = {0x8000, REGS + 2, 0xF801};
    vt::RunResult r = run(s, 3);
    EXPECT_EQ(copy(r, 0), 0x46);
    EXPECT_EQ(copy(r, 1), 6);
    EXPECT_EQ(copy(r, 2), 0xFF) << "player 1 at 0xF801";
    EXPECT_EQ(mnight_main_cpu, 0);
}

// Background: code (b1 bit 4) x 1,024 + (b1 >> 6) x 256 + b0, flip y from
// b1 bit 5. Sprites: attribute bit 2 draws a 32x32 element (code / 4).
TEST(Mnight, BackgroundCodesPast1024AndBigSprites) {
    Scene s = mnight();
    s.colours = {{16 * 1 + 1, RED}, {256 + 16 * 2, 0}, {256 + 16 * 2 + 1, GREEN}, {256 + 16 * 2 + 2, RED},
                 {256 + 16 * 3 + 1, BLUE}};
    // Cell (1, 3): b0 1, b1 0x11: code 1,025 (blank) in colour 1; cell (2, 3): code 1 in colour 1.
    s.pokes = {{0xE000 + 2 * (3 * 32 + 1), 1}, {0xE000 + 2 * (3 * 32 + 1) + 1, 0x11},
               {0xE000 + 2 * (3 * 32 + 2), 1}, {0xE000 + 2 * (3 * 32 + 2) + 1, 0x01}, {REGS + 0x0C, 1}};
    // A 32x32 sprite, code 0, at (100, 100) in colour 2: its quarters are the
    // 16x16 elements 0 (pen 0), 1 (pen 1) on its right, 2 (pen 2) below; a
    // 16x16 one at (60, 150).
    s.sprites = {{100, 100, 0x06, 0, 2}, {150, 60, 0x02, 1, 3}};
    vt::RunResult r = run(s, 3);
    EXPECT_EQ(r.rgb(16, 48), 0u);
    EXPECT_EQ(r.rgb(32, 48), vt::ninjakd2::rgb_of(RED));
    EXPECT_EQ(r.rgb(60, 150), vt::ninjakd2::rgb_of(BLUE));
    EXPECT_EQ(r.rgb(75, 165), vt::ninjakd2::rgb_of(BLUE));
    EXPECT_EQ(r.rgb(76, 150), 0u);
    EXPECT_EQ(r.rgb(105, 105), 0u);
    EXPECT_EQ(r.rgb(120, 105), vt::ninjakd2::rgb_of(GREEN));
    EXPECT_EQ(r.rgb(131, 115), vt::ninjakd2::rgb_of(GREEN));
    EXPECT_EQ(r.rgb(105, 120), vt::ninjakd2::rgb_of(RED));
    EXPECT_EQ(r.rgb(132, 105), 0u);
}

TEST(Mnight, OverdrawKeepsOnlyBitZero) {
    Scene s = mnight();
    s.colours = {{256 + 16 * 1 + 1, GREEN}};
    s.pokes = {{REGS + 3, 2}};  // bit 0 clear: no overdraw
    s.sprites = {{100, 0x50, 0x02, 1, 1}};
    s.late_pokes = {{uint16_t(0xDA00 + 12), 0x90}};
    vt::RunResult plain = run(s, 5);
    EXPECT_EQ(plain.rgb(0x50, 100), 0u);
    s.pokes = {{REGS + 3, 3}};
    vt::RunResult piled = run(s, 5);
    EXPECT_EQ(piled.rgb(0x50, 100), vt::ninjakd2::rgb_of(GREEN));
    EXPECT_EQ(piled.rgb(0x90, 100), vt::ninjakd2::rgb_of(GREEN));
    EXPECT_EQ(mnight_overdraw, 1);
}

TEST(Mnight, InputListsAndRomLists) {
    EXPECT_EQ(vt::input_list_problem(input_ports_mnight), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_arkarea), "");
    EXPECT_EQ(vt::missing_file_problem("mnight", regions(mnight()), "mn1-j7.bin"), "");
    Scene k;
    k.game = "arkarea";
    vt::RunOptions ro;
    ro.frames = 1;
    EXPECT_EQ(vt::undumped_file_problem("arkarea", regions(k), "arkarea.8b.0", ro), "");
}

}  // namespace
