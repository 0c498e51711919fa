// The Mr. Do! board end to end: both tile layers with their split tiles and
// code bit 8, the flip that turns them and not the sprites, the background
// scroll, the sprite order, the frame IRQ, inputs, the SN76496 tones, the
// golden picture and the seven ROM sets.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/mrdo.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/mrdo.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mrdo_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

RunResult run_mrdo(const MrdoScene& s, int frames = 4, RunOptions ro = {}, const char* name = "mrdo") {
    ro.frames = frames;
    RunResult r = run_game(name, mrdo_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

int cell_k(int cell) { return (cell % 32 + 7 * (cell / 32)) % 30; }

// Background: every cell solid pen 1-3 in a colour of its own; the cell
// (4, 6) has attribute bit 7 and shows code 257. Foreground: transparent but
// for code 5 (pen 0 left, pen 2 right) in colour 9 at (10, 8), the same with
// attribute bit 6 at (14, 8), and a marker at (20, 12).
MrdoScene layered() {
    MrdoScene s;
    for (int c = 0; c < 0x400; c++) {
        s.bg[static_cast<size_t>(c)] = static_cast<uint8_t>(10 + cell_k(c));
        s.bg[static_cast<size_t>(0x400 + c)] = static_cast<uint8_t>(1 + c % 3);
    }
    s.bg[6 * 32 + 4] = 0x80 | 2, s.bg[0x400 + 6 * 32 + 4] = 1;
    s.fg[8 * 32 + 10] = 9, s.fg[0x400 + 8 * 32 + 10] = 5;
    s.fg[8 * 32 + 14] = 0x40 | 9, s.fg[0x400 + 8 * 32 + 14] = 5;
    s.fg[12 * 32 + 20] = 11, s.fg[0x400 + 12 * 32 + 20] = 4;
    return s;
}

// What the two layers show at map pixel (x, y) of `layered`.
uint32_t layered_rgb(int x, int y) {
    const int col = x / 8, row = y / 8, px = x % 8, py = y % 8, cell = row * 32 + col;
    if (cell == 12 * 32 + 20 && mrdo_tile_pen(4, px, py)) return mrdo_tile_rgb(11, mrdo_tile_pen(4, px, py));
    if (cell == 8 * 32 + 14) return mrdo_tile_rgb(9, mrdo_tile_pen(5, px, py));
    if (cell == 8 * 32 + 10 && px >= 4) return mrdo_tile_rgb(9, 2);
    if (cell == 6 * 32 + 4) return mrdo_tile_rgb(2, mrdo_tile_pen(257, px, py));
    return mrdo_tile_rgb(10 + cell_k(cell), 1 + cell % 3);
}

TEST(MrdoScreen, SplitTilesCodeBit8AndTheFlipTurnBothLayersButNoSprite) {
    for (bool flip : {false, true}) {
        MrdoScene s = layered();
        s.pokes = {{0x9800, static_cast<uint8_t>(flip)}};
        // Sprite 0 (solid pen 2) over sprite 1 (solid pen 1) at x 100, y 256 - 150.
        const uint8_t spr[] = {2, 150, 3, 100, 3, 150, 4, 108, 1, 0, 5, 60};
        std::copy(std::begin(spr), std::end(spr), s.sprites.begin());
        RunResult r = run_mrdo(s);
        const auto want = [&](int x, int y) {
            if (x >= 100 && x < 124 && y >= 106 && y < 122)
                return x < 116 ? mrdo_sprite_rgb(3, 2) : mrdo_sprite_rgb(4, 1);
            return flip ? layered_rgb(255 - x, 255 - y) : layered_rgb(x, y);
        };
        EXPECT_EQ(picture_differences(r, {8, 248, 1, 32, 224, 1}, want, "flip " + std::to_string(flip)), 0);
    }
}

TEST(MrdoScreen, ARewriteOfTheStoredByteLeavesTheTileAlone) {
    for (uint8_t attr : {uint8_t{0x82}, uint8_t{0x83}}) {
        MrdoScene s = layered();  // cell (4, 6): attribute 0x82, code byte 1
        const uint16_t cell = 6 * 32 + 4;
        RunOptions ro;
        // The code byte changes behind the board's back (to 258, all pen 0):
        // only an invalidated tile shows it.
        ro.on_frame = [] {
            if (mrdo_bgvideoram && current_frame_number() >= 3) mrdo_bgvideoram[0x400 + 6 * 32 + 4] = 2;
        };
        Z80BoardScene z = mrdo_program(s);
        z.late_frame = 6, z.late_pokes = {{static_cast<uint16_t>(0x8000 + cell), attr}};
        RegionImages images = mrdo_images(game_list[find_game("mrdo")], s);
        build_scene_program(z, images[MEMREGION_CPU1]);
        ro.frames = 10;
        RunResult r = run_game("mrdo", images, ro);
        const uint32_t want = attr == 0x82 ? mrdo_tile_rgb(2, mrdo_tile_pen(257, 1, 0)) : mrdo_colour(0);
        EXPECT_EQ(r.rgb(33, 48), want) << std::hex << int(attr);
    }
}

TEST(MrdoScreen, AnyWriteInTheScrollRangesMovesOnlyTheBackground) {
    MrdoScene s = layered();
    s.pokes = {{0xF5A3, 8}, {0xFC41, 16}};
    RunResult r = run_mrdo(s);
    const auto want = [&](int x, int y) {
        // The foreground cells of `layered` stay; elsewhere the background moved.
        const int cell = (y / 8) * 32 + x / 8;
        if ((cell == 12 * 32 + 20 && mrdo_tile_pen(4, x % 8, y % 8)) || cell == 8 * 32 + 14 ||
            (cell == 8 * 32 + 10 && x % 8 >= 4))
            return layered_rgb(x, y);
        const int mx = (x + 8) & 255, my = (y + 16) & 255;
        const int mcell = (my / 8) * 32 + mx / 8;
        if (mcell == 6 * 32 + 4) return mrdo_tile_rgb(2, mrdo_tile_pen(257, mx % 8, my % 8));
        return mrdo_tile_rgb(10 + cell_k(mcell), 1 + mcell % 3);
    };
    EXPECT_EQ(picture_differences(r, {8, 248, 1, 32, 224, 1}, want, "scrolled"), 0);
}

TEST(MrdoBoard, OneIrqPerFrameInputsInRamAndSnTonesAtTheirPeriods) {
    MrdoScene s;
    // Chip 0 tone 0 at period 0x100, chip 1 tone 0 at period 0x80, full volume.
    s.pokes = {{0x9801, 0x80}, {0x9801, 0x10}, {0x9801, 0x90}};
    RunOptions ro;
    ro.keys = {{5, VK_COIN1, true}, {6, VK_COIN1, false}, {8, VK_LEFT, true}};
    RunResult r = run_mrdo(s, 40, ro);
    const Z80BoardScene z = mrdo_program(s);
    // The memory is captured before the last frame's interrupt.
    EXPECT_EQ(r.mem(scene_irq_count(z)) | r.mem(scene_irq_count(z) + 1) << 8, r.frames_run);
    EXPECT_EQ(r.mem(scene_nmi_count(z)), 0);
    EXPECT_EQ(r.mem(board_scene_copy(z, 0)), 0xFF & ~0x01);  // left held
    EXPECT_EQ(r.mem(board_scene_copy(z, 2)), 0xDF);           // dip defaults
    EXPECT_EQ(r.mem(board_scene_copy(z, 3)), 0xFF);
    const double want = 11025.0 * 32 * 0x100 / 4000000;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, 0.3);

    s.pokes = {{0x9802, 0x80}, {0x9802, 0x08}, {0x9802, 0x90}};
    RunResult r2 = run_mrdo(s, 20);
    EXPECT_NEAR(tone_period(r2.pcm, r2.pcm.size() / 2, r2.pcm.size()), want / 2, 0.3);
}

TEST(MrdoScreen, GoldenPicture) {
    MrdoScene s = layered();
    const uint8_t spr[] = {1, 120, 0x10 | 5, 60, 2, 90, 6, 140, 3, 200, 0x20 | 7, 180};
    std::copy(std::begin(spr), std::end(spr), s.sprites.begin());
    RunOptions ro;
    ro.png_device_path = "\\mrdo.png";
    RunResult r = run_mrdo(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/mrdo_golden.png"), "");
}

TEST(MrdoFamily, SevenSetsStartAndShareOneInputList) {
    EXPECT_EQ(input_list_problem(input_ports_mrdo, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_mrdo), 4);
    for (const char* game : {"mrdo", "mrdot", "mrdofix", "mrlo", "mrdu", "mrdoy", "yankeedo"}) {
        const int i = find_game(game);
        ASSERT_GE(i, 0) << game;
        EXPECT_EQ(game_list[i]->drv, &machine_mrdo) << game;
        EXPECT_EQ(game_list[i]->flags, 6u) << game;
        RunResult r = run_mrdo(MrdoScene{}, 2, {}, game);
        EXPECT_GE(r.frames_run, 2) << game;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
}

}  // namespace
