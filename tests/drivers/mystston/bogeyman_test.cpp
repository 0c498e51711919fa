// The Bogey Manor board end to end on a synthetic program: the four tile
// sets, sprites (the double-height pair, the inverted x flip), the
// foreground's colour by code, palette RAM stored inverted, the AY writes on
// falling strobe edges, inputs, the golden picture and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/bogeyman.h"
#include "core/driver.h"
#include "drivers/bogeyman.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mystston_scenes.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

const std::vector<int> chars0 = {53, 54}, chars1 = {88}, sprites = {1, 2, 3, 260};
const std::vector<std::vector<int>> tiles = {{1}, {3}, {4}, {5}};

// Tiles: set 3's marker in colour 2 at column 2, row 1; set 4's element 3 at
// column 5, row 3; set 5's element 4 in colour 3 at column 8, row 5; set 6's
// element 5 at column 11, row 7. Sprites: the marker (x flipped: bit 2
// clear) at x 60, s2 100; the double-height top/bottom marker in colour 1 at
// x 200, s2 0x20; element 260 at x 100, s2 150. Foreground: 53 at column 4,
// row 20, 54 at column 6, row 20, 600 (attribute 2) at column 10, row 22.
M6502BoardScene scene() {
    M6502BoardScene s;
    technos_palette_steps(s, 0x3000, 16, 0xFF);
    std::vector<uint8_t> bg(0x200, 0), fg(0x800, 0), spr(0x400, 0);
    auto tile = [&](int col, int row, uint8_t b, uint8_t a) { bg[size_t(row * 16 + col)] = b, bg[size_t(256 + row * 16 + col)] = a; };
    tile(2, 1, 1, 2 << 1);
    tile(5, 3, 0x83, 0);
    tile(8, 5, 4, 1 | 3 << 1);
    tile(11, 7, 0x85, 1);
    fg[20 * 32 + 4] = 53, fg[20 * 32 + 6] = 54, fg[22 * 32 + 10] = 600 & 0xFF, fg[0x400 + 22 * 32 + 10] = 2;
    const uint8_t sp[3][4] = {{0x01, 1, 100, 60}, {0x1D, 2, 0x20, 200}, {0x45, 4, 150, 100}};
    for (int i = 0; i < 3; i++)
        for (int b = 0; b < 4; b++) spr[size_t(4 * i + b)] = sp[i][b];
    s.blocks = {{0x2000, bg}, {0x1800, fg}, {0x2800, spr}};
    return s;
}

class Bogeyman : public ::testing::Test {
protected:
    void SetUp() override { bogeyman_reset_state(); }
    void TearDown() override { bogeyman_reset_state(); }
    RunResult run(const M6502BoardScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game("bogeyman", bogeyman_images(game_list[find_game("bogeyman")], s, chars0, chars1,
                                                           sprites, tiles),
                               ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint32_t ram_colour(int i) { return technos_rgb(technos_ram_byte(i)); }
uint32_t prom_colour(int i) { return bogeyman_prom_rgb(i - 16); }

TEST(BogeymanForeground, ColourByCodeRange) {
    for (auto [code, colour] : {std::pair<int, int>{1, 0}, {2, 1}, {53, 1}, {54, 0}, {266, 0}, {267, 1}, {346, 1},
                                {347, 0}, {376, 1}, {455, 0}, {498, 1}, {499, 0}, {528, 1}, {894, 1}, {895, 0}})
        EXPECT_EQ(bogeyman_fg_colour(code), colour) << code;
}

TEST_F(Bogeyman, TileSetsSpritesAndForeground) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(), 3, ro);
    expect_probes(r,
                  {{34, 20, prom_colour(144 + 16 + 1)}, {44, 20, prom_colour(144 + 16 + 2)},  // set 3 marker
                   {85, 52, prom_colour(144 + 3)},                                             // set 4
                   {133, 85, prom_colour(144 + 24 + 4)},                                       // set 5
                   {181, 117, prom_colour(144 + 5)},                                           // set 6
                   {62, 145, ram_colour(2)}, {73, 145, ram_colour(1)},                         // sprite flipped in x
                   {205, 194, ram_colour(8 + 3)}, {205, 202, ram_colour(8 + 4)},               // tall: y 192
                   {205, 215, ram_colour(8 + 3)}, {205, 190, prom_colour(144)},                // and 208
                   {105, 95, ram_colour(4)},                                                   // element 260
                   {34, 162, prom_colour(16 + 8 + 5)}, {50, 162, prom_colour(16 + 6)},         // 53 and 54
                   {82, 178, prom_colour(16 + 8 + 7)}},                                        // 600 from set 1
                  "picture");
}

TEST_F(Bogeyman, AyWritesOnFallingStrobeEdgesAndInputs) {
    for (int strobe : {5, 7}) {
        M6502BoardScene s;
        for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}})
            technos_ay_steps(s, 0x3801, 0x3800, strobe, reg, value);
        s.loop_on_irq = true;
        for (int i = 0; i < 4; i++) s.loop_steps.push_back(step_copy(uint16_t(0x3800 + i), m6502_copy(s, size_t(i))));
        RunOptions ro;
        ro.keys = {{2, VK_UP, true}, {2, VK_COIN1, true}};
        RunResult r = run(s, 12, ro);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3)
            << "strobe bit " << strobe;
        EXPECT_NEAR(cpu_word(r, 0, m6502_irq_count(s)), 16 * r.frames_run, 16);
        EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 0)), 0xF7);  // P1 up
        EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 1)) & 0x7F, 0x7F);
        EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 2)), 0xDF);  // dip defaults
        EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 3)), 0xDF);  // coin 1
    }
}

TEST_F(Bogeyman, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\bogeyman.png";
    RunResult r = run(scene(), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bogeyman_golden.png"), "");
}

TEST_F(Bogeyman, AMissingFileIsReportedAndTheInputListIsSound) {
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"j40.c7"};
    RunResult m = run(scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "j40.c7"), "");
    EXPECT_GT(m.frames_run, 0);
    EXPECT_EQ(input_list_problem(input_ports_bogeyman, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_bogeyman), 4);
}

}  // namespace
