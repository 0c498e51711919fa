// The Rastan, Rainbow Islands and Jumping pictures on synthetic scenes:
// layers, scroll, sprite order, positions and colour bank by pixel probes,
// the cells redrawn, Rainbow's top layer over the sprites and its extra
// sprite set, Jumping's inverted sprites, pen 15 and sprite placement, and
// one golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/rastan.h"
#include "boardvideo/rastan.h"
#include "core/driver.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/rastan_scenes.h"

extern const GameEntry driver_rastan, driver_rainbow, driver_jumping;

namespace {

using namespace vt::rastan;
using vt::M68kBoardScene;
using vt::M68kStep;

void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

vt::RunResult run(const GameEntry* game, const M68kBoardScene& s, int frames = 4, bool png = false) {
    rastan_video_reset_for_test();  // scroll words and colour bank outlive a game
    rastan_link_reset_for_test();
    vt::RunOptions ro;
    ro.frames = frames;
    ro.sound = false;
    ro.capture_memory = false;
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game(game->name, regions(game, s), ro);
}

M68kBoardScene rastan_scene() { return picture_scene(); }

TEST(RastanVideo, LayersSpritesAndGolden) {
    const vt::RunResult r = run(&driver_rastan, rastan_scene(), 4, true);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(300, 200), rgb_of(BLUE));
    int green = 0, blue = 0;
    for (int x = 200; x < 216; x++) {
        green += r.rgb(x, 120) == rgb_of(GREEN);
        blue += r.rgb(x, 120) == rgb_of(BLUE);
    }
    EXPECT_EQ(green, 8);  // layer 2's pen 0 shows layer 1
    EXPECT_EQ(blue, 8);
    EXPECT_EQ(r.rgb(110, 110), rgb_of(RED));    // record 0 over record 1
    EXPECT_EQ(r.rgb(123, 115), rgb_of(WHITE));  // record 1 beside it
    EXPECT_EQ(r.rgb(116, 116), rgb_of(BLUE));   // inside the frame
    // x word 0x1F8 is -8: the right half shows at the left edge.
    EXPECT_EQ(r.rgb(0, 150), rgb_of(RED));
    EXPECT_EQ(r.rgb(7, 165), rgb_of(RED));
    EXPECT_EQ(r.rgb(8, 165), rgb_of(BLUE));
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/rastan_golden.png"), "");
}

TEST(RastanVideo, SpritePositionsWrapAbove400) {
    const struct {
        uint16_t word;
        int at;
    } cases[] = {{0x1A0, -96}, {0x190, 400}, {0x191, -111}, {0x1F8, -8}, {0xFE10, 16}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(rastan_sprite_position(c.word), c.at) << c.word;
}

// 0xE0 at 0x380000 selects colour bank 7 (sprite colour 3 becomes 115); the
// write of 0 at 0x380002 that follows is ignored.
TEST(RastanVideo, SpriteColourBank) {
    M68kBoardScene s = rastan_scene();
    s.steps.push_back(vt::m68k_write_w(0x380000, 0xE0));
    s.steps.push_back(vt::m68k_write_w(0x380002, 0x00));
    const vt::RunResult r = run(&driver_rastan, s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(rastan_sprite_colour_bank(), 7);
    EXPECT_EQ(r.rgb(110, 110), rgb_of(YELLOW));
}

// Layer scroll X is the word less 16: with 56 the cell at column 0, row 2
// shows at x 40-47.
TEST(RastanVideo, LayerScrollX) {
    M68kBoardScene s = base_scene();
    s.steps = {colour(1, 1, BLUE), colour(5, 1, YELLOW), vt::m68k_write_w(0xC40000, 56)};
    add_fills(s, {{0, 0, 4096, 1, 1}, {0, 128, 1, 5, 1}});
    const vt::RunResult r = run(&driver_rastan, s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(40, 16), rgb_of(YELLOW));
    EXPECT_EQ(r.rgb(47, 23), rgb_of(YELLOW));
    EXPECT_EQ(r.rgb(39, 16), rgb_of(BLUE));
    EXPECT_EQ(r.rgb(48, 16), rgb_of(BLUE));
    EXPECT_EQ(r.rgb(40, 24), rgb_of(BLUE));
}

// Every frame's interrupt rewrites cell 0: with the value it holds no cell
// is redrawn; with the frame count, that one cell.
TEST(RastanVideo, OnlyChangedCellsAreRedrawn) {
    for (bool change : {false, true}) {
        SCOPED_TRACE(change);
        M68kBoardScene s = rastan_scene();
        if (change)
            s.level_steps[5] = {vt::m68k_copy_w(vt::m68k_level_count(s, 5), 0xC00000)};
        else
            s.level_steps[5] = {vt::m68k_write_w(0xC00000, 1)};
        const vt::RunResult r = run(&driver_rastan, s, 5);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(rastan_cells_redrawn(), change ? 1 : 0);
    }
}

// Rainbow: layer 2 (a green cell at 104-111) covers the red sprite at
// 100-115; the sprite shows where layer 2 is transparent. Sprite code
// 4,096 + 5 comes from the extra set (its element 5, solid pen 4).
TEST(RainbowVideo, TopLayerCoversSpritesAndExtraSet) {
    M68kBoardScene s = base_scene();
    s.steps = {colour(1, 1, BLUE), colour(2, 2, GREEN), colour(19, 1, RED), colour(20, 4, WHITE),
               vt::m68k_write_w(0xC40000, 16), vt::m68k_write_w(0xC40002, 16)};
    add(s.steps, cell(1, 13, 13, 2, 3));
    add(s.steps, sprite(0, 3, 100, 1, 100));
    add(s.steps, sprite(1, 4, 100, 4096 + 5, 200));
    add_fills(s, {{0, 0, 4096, 1, 1}});
    const vt::RunResult r = run(&driver_rainbow, s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(105, 105), rgb_of(GREEN));
    EXPECT_EQ(r.rgb(101, 101), rgb_of(RED));
    EXPECT_EQ(r.rgb(300, 200), rgb_of(BLUE));
    EXPECT_EQ(r.rgb(205, 105), rgb_of(WHITE));
}

uint32_t rgb444(uint16_t w) { return (w & 15) * 17u << 16 | ((w >> 4) & 15) * 17u << 8 | ((w >> 8) & 15) * 17u; }

// Jumping: sprites decode from the inverted GFX2, pen 15 is transparent, a
// record's y word 0xFF8D and x word 156 draw at (100, 100); layer 2 sits at
// the fixed scroll (-16, 0) with pen 15 see-through.
TEST(JumpingVideo, InvertedSpritesPen15AndPlacement) {
    M68kBoardScene s = base_scene();
    s.steps = {colour(1, 1, 0x0F00), colour(2, 1, 0x00F0), colour(19, 1, 0x000F), colour(19, 2, 0x0FFF),
               vt::m68k_write_w(0xC40000, 16)};
    add(s.steps, jumping_sprite(0, 1, 0xFF8D, 156, 0, 3));
    add(s.steps, jumping_sprite(1, 2, 0xFF8D, 206, 0, 3));
    add(s.steps, cell(1, 30, 13, 2, 2));
    add_fills(s, {{0, 0, 4096, 1, 1}});
    const vt::RunResult r = run(&driver_jumping, s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(100, 100), rgb444(0x000F));
    EXPECT_EQ(r.rgb(115, 115), rgb444(0x000F));
    EXPECT_EQ(r.rgb(100, 99), rgb444(0x0F00));
    EXPECT_EQ(r.rgb(150, 100), rgb444(0x0FFF));  // the frame
    EXPECT_EQ(r.rgb(157, 107), rgb444(0x0F00));  // pen 15 inside it
    int green = 0;
    for (int x = 224; x < 232; x++) green += r.rgb(x, 108) == rgb444(0x00F0);
    EXPECT_EQ(green, 4);
    EXPECT_EQ(r.rgb(300, 200), rgb444(0x0F00));
    EXPECT_EQ(jumping_sprite_y(0), -15);
}

}  // namespace
