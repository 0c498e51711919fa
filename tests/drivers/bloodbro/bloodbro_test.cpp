// Blood Bros. and West Story end to end on synthetic 68000 programs: the
// background and foreground bitmaps (a same-value write redraws nothing),
// text colour marking, the sprite manager's multi-tile flipped sprites and
// the one past the set, West Story's own sprites, the sound window and the
// entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/seibu.h"
#include "boardvideo/bloodbro.h"
#include "core/cpuexec.h"
#include "core/romload.h"
#include "drivers/bloodbro.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/single68k_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/palette.h"

namespace {

using vt::m68k_write_w;

constexpr uint32_t RAM = 0x080000;
constexpr uint32_t SPRITES = 0x08B000, BG = 0x08C000, TEXT = 0x08D800, PALETTE = 0x08E800;

class Bloodbro : public ::testing::Test {
protected:
    void SetUp() override { seibu_reset_state(); }
};

vt::M68kBoardScene scene() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}
// xxxxBBBBGGGGRRRR, 4 bits each.
void colour(vt::M68kBoardScene& s, uint32_t palette, int c, int r, int g, int b) {
    s.steps.push_back(m68k_write_w(palette + 2u * uint32_t(c), uint16_t(b << 8 | g << 4 | r)));
}
uint32_t rgb(int r, int g, int b) { return uint32_t(r * 17) << 16 | uint32_t(g * 17) << 8 | uint32_t(b * 17); }

// Background tile 1 (pen 2) red; text tile 3 colour 2 (pen 4) yellow and
// tile 13 of colour 5; a 128 x 128 sprite (w0 0x7FF0) from tile 0x100 flipped
// both ways, and a two-tile sprite from 0x1FFF that would run past the set.
TEST_F(Bloodbro, LayersTextMarksAndManagedSprites) {
    vt::M68kBoardScene s = scene();
    colour(s, PALETTE, 1024 + 2, 15, 0, 0);
    colour(s, PALETTE, 1792 + 32 + 4, 15, 15, 0);
    colour(s, PALETTE, 5, 0, 15, 0);    // tile 0x100's pen
    colour(s, PALETTE, 12, 0, 0, 15);   // tile 0x13F's pen
    colour(s, PALETTE, 16 + 10, 15, 0, 15);
    s.steps.push_back(vt::m68k_fill_w(BG, 0x0001, 512));
    s.steps.push_back(m68k_write_w(TEXT + 2u * (20 * 32 + 10), 0x2003));
    s.steps.push_back(m68k_write_w(TEXT + 2u * (25 * 32 + 25), 0x500D));
    s.steps.push_back(vt::m68k_fill_w(SPRITES, 0x8000, 4 * 128));  // every entry hidden
    s.steps.push_back(vt::m68k_block_w(SPRITES, {0x7FF0, 0x0100, 40, 40}));
    s.steps.push_back(vt::m68k_block_w(SPRITES + 8, {0x0081, 0x1FFF, 200, 100}));  // 2 x 1 from 0x1FFF, colour 1
    s.reads = {0x0A0000, 0x0A0016, 0x0E0000, 0x0E0004};
    uint8_t text13 = 0xFF;
    vt::RunOptions ro;
    ro.frames = 5;
    ro.sound = false;
    ro.capture_ranges = {{0, RAM, RAM + 0x3F}};
    ro.png_device_path = "\\bloodbro.png";
    ro.on_frame = [&] {
        if (colors_in_use) text13 = colors_in_use[1792 + 80 + 14];
    };
    vt::RunResult r = vt::run_game("bloodbro", vt::seibu68k_images("bloodbro", s, {}), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 4)), r.frames_run, 2);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)), 0x60);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)), 0x60);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)), 0xFFFE);  // the switches at their defaults (coin mode 0)
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 3)), 0xFFFF);
    EXPECT_EQ(r.rgb(250, 30), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(84, 164), rgb(15, 15, 0));
    // Flipped both ways: the first tile at the bottom right, the last at the top left.
    EXPECT_EQ(r.rgb(40 + 120, 40 + 120), rgb(0, 15, 0));
    EXPECT_EQ(r.rgb(44, 44), rgb(0, 0, 15));
    EXPECT_EQ(r.rgb(39, 44), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(168, 44), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(205, 105), rgb(15, 0, 0));  // past the set: not listed
    EXPECT_EQ(text13 & COLOR_USE_VISIBLE, 0);
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bloodbro_golden.png"), "");
}

// The text stays drawn between frames: a cell cleared and another written
// mid-run show on the next frames.
TEST_F(Bloodbro, TextChangesShowOnTheNextFrames) {
    vt::M68kBoardScene s = scene();
    colour(s, PALETTE, 1024 + 2, 15, 0, 0);
    colour(s, PALETTE, 1792 + 32 + 4, 15, 15, 0);
    s.steps.push_back(vt::m68k_fill_w(BG, 0x0001, 512));
    s.steps.push_back(m68k_write_w(TEXT + 2u * (20 * 32 + 10), 0x2003));
    s.steps.push_back(vt::m68k_fill_w(SPRITES, 0x8000, 4 * 128));
    std::vector<int> got;
    const auto clear = vt::poke_and_peek_at(3, 0, TEXT + 2u * (20 * 32 + 10), {0x00, 0x00}, 0, got);
    const auto write = vt::poke_and_peek_at(3, 0, TEXT + 2u * (21 * 32 + 11), {0x20, 0x03}, 0, got);
    vt::RunOptions ro;
    ro.frames = 6;
    ro.sound = false;
    ro.on_frame = [&] { clear(), write(); };
    vt::RunResult r = vt::run_game("bloodbro", vt::seibu68k_images("bloodbro", s, {}), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(84, 164), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(92, 172), rgb(15, 15, 0));
}

// A layer word written every frame: with its own value nothing is redrawn;
// with a new value one tile a frame. Scroll registers move the background.
TEST_F(Bloodbro, OnlyChangedTilesAreRedrawnAndScrollMovesTheBitmap) {
    struct Case {
        bool change;
        uint16_t scroll_x;
    };
    for (const Case c : {Case{false, 0}, Case{true, 16}}) {
        vt::M68kBoardScene s = scene();
        colour(s, PALETTE, 1024 + 2, 15, 0, 0);
        s.steps.push_back(vt::m68k_fill_w(BG, 0x0001, 512));
        s.steps.push_back(m68k_write_w(BG + 64, 0x0000));  // tile 0 (pen 15, black) at column 0, row 1
        s.steps.push_back(m68k_write_w(0x0C0020, c.scroll_x));
        s.steps.push_back(vt::m68k_fill_w(SPRITES, 0x8000, 4 * 128));
        // Background word 40: its own value, or the level-4 count.
        s.level_steps[4] = {c.change ? vt::m68k_copy_w(RAM + 8, BG + 80) : m68k_write_w(BG + 80, 0x0001)};
        uint32_t at4 = 0, at8 = 0;
        vt::RunOptions ro;
        ro.frames = 9;
        ro.sound = false;
        ro.on_frame = vt::at_frames({{4, [&] { at4 = bloodbro_tiles_drawn; }}, {8, [&] { at8 = bloodbro_tiles_drawn; }}});
        vt::RunResult r = vt::run_game("bloodbro", vt::seibu68k_images("bloodbro", s, {}), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(at8 - at4, c.change ? 4u : 0u) << c.change;
        EXPECT_EQ(r.rgb(4, 20) == rgb(15, 0, 0), c.scroll_x != 0) << c.scroll_x;
    }
}

TEST(WestStory, SpriteTileBitsExchange) {
    const std::pair<uint16_t, uint32_t> cases[] = {
        {0x0800, 0x1000}, {0x1000, 0x0800}, {0x1800, 0x1800}, {0x0000, 0x0000}, {0xE9AB, 0x11AB}, {0x07FF, 0x07FF}};
    for (const auto& [w1, tile] : cases) EXPECT_EQ(weststry_sprite_tile(w1), tile) << std::hex << w1;
}

// West Story: its palette at 0x128000, sprites from its inverted region with
// tile 0x0800 drawing element 0x1000; entry 0 is never drawn.
TEST(WestStory, DrawsItsOwnSprites) {
    seibu_reset_state();
    vt::M68kBoardScene s = scene();
    const uint32_t palette = 0x128000;
    colour(s, palette, 768 + 2, 15, 0, 0);
    const int pen_0x1000 = 1 + 0x1000 % 14, pen_9 = 1 + 9 % 14;
    colour(s, palette, 16 * 3 + pen_0x1000, 0, 15, 0);
    colour(s, palette, 16 * 3 + pen_9, 0, 0, 15);
    s.steps.push_back(vt::m68k_fill_w(BG, 0x0001, 512));
    s.steps.push_back(vt::m68k_fill_w(SPRITES, 0x8000, 4 * 256));
    s.steps.push_back(vt::m68k_block_w(SPRITES, {240 - 50, 0x0009, 0x3000, 50}));       // entry 0: never drawn
    s.steps.push_back(vt::m68k_block_w(SPRITES + 8, {240 - 100, 0x0800, 0x3000, 100}));  // y 100, x 100
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    vt::RunResult r = vt::run_game("weststry", vt::seibu68k_images("weststry", s, {}), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(30, 30), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(108, 108), rgb(0, 15, 0));
    EXPECT_EQ(r.rgb(58, 58), rgb(15, 0, 0));
}

TEST(BloodbroEntries, InputListsAndMissingFiles) {
    EXPECT_EQ(vt::input_list_problem(input_ports_bloodbro), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_weststry), "");
    EXPECT_EQ(vt::missing_file_problem("bloodbro", vt::seibu68k_images("bloodbro", scene(), {}), "bb_07.bin"), "");
    EXPECT_EQ(vt::undumped_file_problem("weststry", vt::seibu68k_images("weststry", scene(), {}), "weststry.8b.3"), "");
}

}  // namespace
