// Zwackery end to end on a synthetic 68000 program: tiles coloured per
// block from the colour ROM, the foreground pass, the sprites' passes and
// placement, the frame signal through PIA 2 at level 5 and the timer at
// level 6, the sound nibble and strobe to board A, the timer's extra cycles,
// the set and the input list.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/mcr.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/mcr68.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/mcr68_scenes.h"

namespace {

using namespace vt;

constexpr uint32_t RAM = 0x080000;
constexpr uint32_t PTM = 0x100000, PIA3 = 0x108000;

using Scene = Mcr68Scene;
uint32_t colour(int n) { return zwackery_colour(n); }
constexpr uint16_t cell(int code, int colour) { return zwackery_cell(code, colour); }
std::vector<uint16_t> sprite(int xbyte, int ybyte, bool colour7 = false) { return zwackery_sprite(xbyte, ybyte, colour7); }
M68kBoardScene main_scene(const Scene& s) { return zwackery_main_scene(s); }
RegionImages images(const Scene& s, const M68kBoardScene* custom = nullptr) {
    return zwackery_images(custom ? *custom : main_scene(s));
}

RunResult run(const Scene& s, int frames = 4, RunOptions o = {}) {
    o.frames = frames;
    RunResult r = run_game("zwackery", images(s), o);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(Zwackery, StartsAndItsListPasses) {
    RunOptions o;
    o.omit_files = {"spr7j.bin"};
    RunResult r = run(Scene{}, 3, o);
    EXPECT_EQ(undumped_file_problem(r, "spr7j.bin"), "");
    EXPECT_EQ(r.rgb(100, 100), colour(256 + 4));
    EXPECT_EQ(input_list_problem(game_list[find_game("zwackery")]->input_ports), "");
}

// Clear pixels take the block's first colour byte, set pixels the second
// (in the cell's colour code x 256); the foreground pass draws only colours
// 128-255 and never a colour-0 cell; colour-7 sprites lie over it, the
// others under it.
TEST(Zwackery, ForegroundPassAndSpritePriority) {
    Scene s;
    s.cells.assign(2048, cell(2, 1));
    s.cells[5 * 32 + 5] = cell(1, 1);    // (80, 80): under a colour-0 sprite
    s.cells[5 * 32 + 6] = cell(1, 0);    // (96, 80): colour code 0, under the same sprite
    s.cells[10 * 32 + 5] = cell(1, 1);   // (80, 160): no sprite
    s.cells[15 * 32 + 5] = cell(1, 1);   // (80, 240): under a colour-7 sprite
    s.sprites = sprite(191, 201);        // x 80, y 80
    auto seven = sprite(191, 121, true);  // x 80, y 240
    s.sprites.insert(s.sprites.end(), seven.begin(), seven.end());
    RunResult r = run(s);
    const uint32_t sprite0 = colour(2048 + 5), sprite7 = colour(2048 + 7 * 16 + 5);
    EXPECT_EQ(r.rgb(82, 164), colour(256 + 0x85));  // set
    EXPECT_EQ(r.rgb(90, 164), colour(256 + 0x05));  // clear
    EXPECT_EQ(r.rgb(82, 84), colour(256 + 0x85));   // the foreground over the sprite
    EXPECT_EQ(r.rgb(90, 84), sprite0);              // clear pixels leave it
    EXPECT_EQ(r.rgb(98, 84), sprite0);              // colour code 0: no foreground
    EXPECT_EQ(r.rgb(82, 244), sprite7);
    EXPECT_EQ(r.rgb(90, 244), sprite7);
}

// X byte 0 is x 462; 250 is 462 - 500 + 512 = 474.
TEST(Zwackery, SpriteX) {
    for (const auto& [xbyte, x] : {std::pair{0, 462}, std::pair{250, 474}}) {
        Scene s;
        s.sprites = sprite(xbyte, 91);  // y 300
        RunResult r = run(s, 3);
        EXPECT_EQ(r.rgb(x, 310), colour(2048 + 5)) << xbyte;
        EXPECT_EQ(r.rgb(x - 1, 310), colour(256 + 4)) << xbyte;
    }
}

// The frame signal comes through PIA 2 at level 5, the timer at level 6;
// the sound nibble (PIA 3 port A bits 4-7) and the strobe (its CA2) reach
// board A, whose CA1 edge interrupts it with the nibble on port B.
TEST(Zwackery, InterruptLevelsAndTheSoundCommand) {
    M68kBoardScene m = main_scene(Scene{});
    m.steps.insert(m.steps.end(), {m68k_write_b(PTM + 2, 0x42), m68k_write_b(PTM + 8, 0x10), m68k_write_b(PTM + 10, 0x00),
                                   m68k_write_b(PIA3 + 1, 0xFF), m68k_write_b(PIA3 + 3, 0x3C),
                                   m68k_write_b(PIA3 + 1, 0x50)});
    m.level_steps[6] = {m68k_copy_w(PTM + 2, RAM + 0x202), m68k_copy_w(PTM + 8, RAM + 0x204),
                        m68k_write_b(PTM + 8, 0x10), m68k_write_b(PTM + 10, 0x00)};
    m.late_steps = {m68k_write_b(PIA3 + 3, 0x34)};  // CA2 low: the strobe
    RunOptions o;
    o.frames = 6;
    o.capture_ranges = {{0, RAM, RAM + 0x3FF}, {1, 0x01C000, 0x01C0FF}};
    RegionImages im = images(Scene{}, &m);
    RunResult r = run_game("zwackery", im, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, m68k_level_count(m, 5)), r.frames_run, 1);
    EXPECT_GT(r.word(0, m68k_level_count(m, 6)), 0);
    for (int level : {1, 2, 3, 4, 7}) EXPECT_EQ(r.word(0, m68k_level_count(m, level)), 0) << level;
    EXPECT_EQ(r.word(0, m68k_exception_count(m)), 0);
    EXPECT_EQ(r.ram(1, 0x01C000 ^ 1), 1);                // board A's CA1 interrupt
    EXPECT_EQ(r.ram(1, 0x01C002 ^ 1) & 0x0F, 0x05);      // the nibble on its port B
}

// Each timer read takes 14 cycles from the 68000's count.
TEST(Zwackery, TimerReadCostsFourteenCycles) {
    int32_t* icount = cpu_type_table[CPU_M68000]->icount;
    ASSERT_NE(icount, nullptr);
    const int32_t saved = *icount;
    *icount = 1000;
    zwackery_ptm_r(2);
    EXPECT_EQ(*icount, 986);
    zwackery_ptm_r(2);
    EXPECT_EQ(*icount, 972);
    *icount = saved;
}

TEST(Zwackery, GoldenPicture) {
    Scene s;
    s.cells.assign(2048, cell(2, 1));
    for (int c = 0; c < 32 * 30; c += 7) s.cells[size_t(c)] = cell(1, 1 + c % 3);
    s.sprites = sprite(191, 201);
    for (uint16_t w : {uint16_t(121), uint16_t(0x60), uint16_t(2), uint16_t(150)}) s.sprites.push_back(w);
    RunOptions o;
    o.png_device_path = "\\zwackery.png";
    RunResult r = run(s, 3, o);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/zwackery_golden.png"), "");
}

}  // namespace
