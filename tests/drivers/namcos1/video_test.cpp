// System 1 video probes on shadowld with synthetic graphics: playfield
// scroll, the sprite cut-out, shadow sprites, playfield hiding and priority,
// one golden picture of a scene using all of them, and the same scene drawn
// through tilemaps (8-bit screen) and tile by tile (16-bit screen).
#include <gtest/gtest.h>

#include <set>
#include <cstdio>
#include "video/palette.h"
#include "core/machine.h"
#include <string>

#include "boardlogic/namcos1.h"
#include "boardvideo/namcos1.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/namcos1.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/namcos1_scenes.h"

extern const GameEntry driver_shadowld;

namespace {

// shadowld without its wish for 16-bit colour: an 8-bit screen whose
// dynamic palette gives pens only to the colours in use.
const GameEntry s1_pens8 = {"namcos1", &driver_root, "s1pens8", "s1pens8", "2026", "test", &machine_namcos1,
                            input_ports_namcos1, namcos1_init_game, rom_shadowld, 0};
const GameEntry* const pens8_list[] = {&driver_shadowld, &s1_pens8, nullptr};

using namespace vt;

constexpr uint32_t BLACK = 0x000000, RED = 0xFF0000, SHADOW = 0x00FFFF, GREEN = 0x00FF00, BLUE = 0x0000FF,
                   WHITE = 0xFFFFFF;

// Tile 1: every pixel pen 1 (playfield colour 1: red; its shadow cyan, so
// that the two tell apart exactly through the 8-bit palette).
// Sprite element 1: pen 2 (white) except its block at (24..31, 0..7), pen 5
// (green) with pen 6 (blue) in that block's top-left pixel. Element 2: pen 0
// with a column of pen 15 (transparent) at x = 3.
Namcos1Scene base_scene() {
    Namcos1Scene s;
    s.tiles.push_back({1, std::vector<uint8_t>(64, 1)});
    std::vector<uint8_t> e1(32 * 32, 2);
    for (int y = 0; y < 8; y++)
        for (int x = 24; x < 32; x++) e1[static_cast<size_t>(y * 32 + x)] = 5;
    e1[24] = 6;
    std::vector<uint8_t> e2(32 * 32, 0);
    for (int y = 0; y < 32; y++) e2[static_cast<size_t>(y * 32 + 3)] = 15;
    s.sprites = {{1, e1}, {2, e2}};
    namcos1_set_colour(s.writes, 1, 1, 0xFF, 0, 0);
    namcos1_set_colour(s.writes, 2, 1, 0, 0xFF, 0xFF);
    namcos1_set_colour(s.writes, 0, 16 + 2, 0xFF, 0xFF, 0xFF);
    namcos1_set_colour(s.writes, 0, 16 + 5, 0, 0xFF, 0);
    namcos1_set_colour(s.writes, 0, 16 + 6, 0, 0, 0xFF);
    // Sprite control: fixed x 0, no flip, fixed y 239.
    for (auto [o, v] : {std::pair{0xFF4, 0x00}, std::pair{0xFF5, 151}, std::pair{0xFF6, 0x01}, std::pair{0xFF7, 0x00}})
        s.writes.push_back({0x17E, static_cast<uint16_t>(o), static_cast<uint8_t>(v)});
    // Playfield 0 scrolled so that map (0, 0) is at the screen's corner.
    for (auto [r, v] : {std::pair{0, 0x00}, std::pair{1, 0xB0}, std::pair{2, 0x01}, std::pair{3, 0x08}})
        s.writes.push_back({0x17E, static_cast<uint16_t>(0x1000 + r), static_cast<uint8_t>(v)});
    return s;
}

void tile(Namcos1Scene& s, int col, int row, int code) {
    const uint16_t at = static_cast<uint16_t>(row * 128 + col * 2);
    s.writes.push_back({0x178, at, static_cast<uint8_t>(code >> 8)});
    s.writes.push_back({0x178, static_cast<uint16_t>(at + 1), static_cast<uint8_t>(code)});
}

// Sprite n: element, colour, x, y (screen), width/height bytes and priority.
void sprite(Namcos1Scene& s, int n, int code, int colour, int x, int y, uint8_t b4, uint8_t b8) {
    const int height = (b8 >> 1) & 3;
    static const int size[4] = {16, 8, 32, 4};
    const uint16_t rec = static_cast<uint16_t>(0x800 + 16 * n);
    const uint8_t bytes[6] = {static_cast<uint8_t>(b4 | ((code >> 8) & 7)),
                              static_cast<uint8_t>(code),
                              static_cast<uint8_t>((colour << 1) | ((x >> 8) & 1)),
                              static_cast<uint8_t>(x),
                              b8,
                              static_cast<uint8_t>(239 - y - size[height])};
    for (int b = 0; b < 6; b++) s.writes.push_back({0x17E, static_cast<uint16_t>(rec + 4 + b), bytes[b]});
}

RunResult show(const Namcos1Scene& s, const char* png = "") {
    RunOptions o;
    o.frames = 6;
    o.png_device_path = png;
    return run_game("shadowld", namcos1_images(&driver_shadowld, s), o);
}

TEST(Namcos1Video, ScrollB8PutsColumn0AtX8) {
    Namcos1Scene s = base_scene();
    tile(s, 0, 0, 1);
    s.writes.push_back({0x17E, 0x1001, 0xB8});
    RunResult r = show(s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(8, 0), RED);
    EXPECT_EQ(r.rgb(15, 7), RED);
    EXPECT_EQ(r.rgb(7, 0), BLACK);
    EXPECT_EQ(r.rgb(16, 0), BLACK);
    EXPECT_EQ(r.rgb(8, 8), BLACK);
}

// A colour changed while its tiles are already painted shows at once,
// through the tilemaps' pens on 8-bit screens and the 16-bit pens.
TEST(Namcos1Video, PaletteChangeReachesPaintedTiles) {
    game_list = pens8_list;
    struct Run {
        const char* game;
        int depth;
    };
    for (const Run run : {Run{"shadowld", 8}, Run{"s1pens8", 0}, Run{"shadowld", 16}}) {
        SCOPED_TRACE(testing::Message() << run.game << " at " << run.depth);
        Namcos1Scene s = base_scene();
        tile(s, 0, 0, 1);
        s.writes.push_back({0x17E, 0x1001, 0xB8});
        RunOptions o;
        o.frames = 8;
        o.color_depth = run.depth;
        o.on_frame = [] {
            // Playfield colour 1 becomes green after the game's fourth frame.
            if (current_frame_number() == 4) {
                namcos1_paletteram_w(0x2000 + 1, 0x00);
                namcos1_paletteram_w(0x2800 + 1, 0xFF);
            }
        };
        RunResult r = run_game(run.game, namcos1_images(&driver_shadowld, s), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(8, 0), GREEN);
        EXPECT_EQ(r.rgb(15, 7), GREEN);
        EXPECT_EQ(r.rgb(7, 0), BLACK);
    }
    game_list = program_game_list;
}

TEST(Namcos1Video, SpriteShowsItsCutOut) {
    Namcos1Scene s = base_scene();
    sprite(s, 0, 1, 1, 50, 100, 0x58, 0x02);  // width 8, left 24; height 8, top 0
    RunResult r = show(s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(50, 100), BLUE);
    EXPECT_EQ(r.rgb(51, 100), GREEN);
    EXPECT_EQ(r.rgb(57, 107), GREEN);
    EXPECT_EQ(r.rgb(49, 100), BLACK);
    EXPECT_EQ(r.rgb(58, 100), BLACK);
    EXPECT_EQ(r.rgb(50, 108), BLACK);
    EXPECT_EQ(r.rgb(50, 99), BLACK);
}

TEST(Namcos1Video, ShadowSpriteDarkensThePlayfield) {
    Namcos1Scene s = base_scene();
    for (int c = 0; c < 8; c++) tile(s, c, 0, 1);
    sprite(s, 0, 2, 0x7F, 8, 0, 0x00, 0x00);  // 16 x 16 at (8, 0)
    RunResult r = show(s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(8, 0), SHADOW);
    EXPECT_EQ(r.rgb(23, 7), SHADOW);
    EXPECT_EQ(r.rgb(11, 0), RED);  // pen 15 is transparent
    EXPECT_EQ(r.rgb(7, 0), RED);
    EXPECT_EQ(r.rgb(24, 0), RED);
    EXPECT_EQ(r.rgb(8, 8), BLACK);  // no playfield under it: stays black
}

// On an 8-bit dynamic palette a playfield colour that falls out of use gives
// up its pen, and the shadow entry of that pen goes with it. Playfield 0's
// red tiles are cleared, so red (playfield colour 1) and its shadow give up
// their pens; a frame later a sprite in white (sprite colour 17, which starts on the same
// pen as red) appears under a shadow sprite and takes red's pen. Shadows
// leave sprite colours alone: it shows white, not red's stale shadow.
TEST(Namcos1Video, ShadowEntryOfAColourOutOfUseIsReset) {
    game_list = pens8_list;
    Namcos1Scene s = base_scene();
    s.sprites.push_back({3, std::vector<uint8_t>(32 * 32, 1)});
    namcos1_set_colour(s.writes, 0, 16 + 1, 0xFF, 0xFF, 0xFF);
    for (int c = 0; c < 8; c++) tile(s, c, 0, 1);
    sprite(s, 1, 2, 0x7F, 8, 0, 0x00, 0x00);  // shadow, 16 x 16 at (8, 0)
    Namcos1Scene later;
    sprite(later, 0, 3, 1, 8, 0, 0x00, 0x00);  // white, 16 x 16 at (8, 0)
    RunOptions o;
    o.frames = 8;
    o.on_frame = [&later] {
        // The pens are given up at the end of the frame that clears the
        // tiles and taken again a frame later.
        if (current_frame_number() == 4)
            for (int c = 0; c < 8; c++) namcos1_videoram_w(static_cast<uint32_t>(2 * c + 1), 0);  // tile 0: clear
        if (current_frame_number() == 5)
            for (const Namcos1Write& w : later.writes) namcos1_spriteram_w(w.offset, w.value);
    };
    RunResult r = run_game("s1pens8", namcos1_images(&driver_shadowld, s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(8, 0), WHITE);
    EXPECT_EQ(r.rgb(23, 15), WHITE);
    EXPECT_EQ(r.rgb(7, 0), BLACK) << "the tiles are cleared";
    game_list = program_game_list;
}

TEST(Namcos1Video, Register10HidesPlayfield0OrRaisesItsPriority) {
    struct Case {
        int reg10;
        uint32_t under_sprite, beside;
    };
    for (Case c : {Case{0x00, WHITE, RED}, Case{0x08, WHITE, BLACK}, Case{0x07, RED, RED}}) {
        Namcos1Scene s = base_scene();
        for (int x = 0; x < 4; x++) tile(s, x, 0, 1);
        sprite(s, 0, 1, 1, 0, 0, 0x40, 0xC2);  // 8 x 8 of pen 2, priority 6
        s.writes.push_back({0x17E, 0x1010, static_cast<uint8_t>(c.reg10)});
        RunResult r = show(s);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(2, 2), c.under_sprite) << c.reg10;
        EXPECT_EQ(r.rgb(20, 2), c.beside) << c.reg10;
    }
}

TEST(Namcos1Video, GoldenPicture) {
    Namcos1Scene s = base_scene();
    for (int row = 0; row < 28; row++)
        for (int col = 0; col < 36; col++)
            if ((row + col) % 3 == 0) tile(s, col, row, 1);
    s.writes.push_back({0x17E, 0x1001, 0xB3});
    sprite(s, 0, 1, 1, 40, 40, 0x80, 0x04);   // whole 32x32 element
    sprite(s, 1, 1, 1, 120, 60, 0x58, 0x02);  // the cut-out
    sprite(s, 2, 2, 0x7F, 180, 100, 0x00, 0x00);
    sprite(s, 3, 1, 1, 200, 150, 0x20, 0x01);  // 16x16, flipped both ways
    RunResult r = show(s, "\\namcos1.png");
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/namcos1_golden.png"), "");
}

// A scene with every playfield kind, partly transparent tiles, a colour
// bank, priorities, scrolling and a shadow sprite, in colours every palette
// shows exactly, gives the same colours at depth 8 (tilemaps; the colour
// cube shadowld gets, and the dynamic pens of a game without the wish for
// 16-bit colour) and at depth 16 (tile by tile), on a normal and on a
// flipped screen.
TEST(Namcos1Video, SameSceneGivesTheSameColoursAtBothDepths) {
    game_list = pens8_list;
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "not flipped");
        Namcos1Scene s = base_scene();
        std::vector<uint8_t> pens(64), mask(64);
        for (int i = 0; i < 64; i++) {
            pens[static_cast<size_t>(i)] = static_cast<uint8_t>(2 + (i % 3));
            mask[static_cast<size_t>(i)] = (i % 8 + i / 8) % 3 != 0;
        }
        s.tiles.push_back({3, pens});
        s.masks.push_back({3, mask});
        namcos1_set_colour(s.writes, 1, 2, 0xFF, 0xFF, 0);
        namcos1_set_colour(s.writes, 1, 256 + 2, 0, 0, 0xFF);
        namcos1_set_colour(s.writes, 1, 256 + 3, 0xFF, 0, 0xFF);
        namcos1_set_colour(s.writes, 1, 256 + 4, 0, 0xFF, 0);
        namcos1_set_colour(s.writes, 1, 4, 0xFF, 0xFF, 0xFF);
        namcos1_set_colour(s.writes, 2, 2, 0, 0, 0);
        namcos1_set_colour(s.writes, 2, 3, 0x24, 0x49, 0x55);
        namcos1_set_colour(s.writes, 2, 4, 0x6D, 0x92, 0xAA);
        // Tile codes below 256: only the entries' low bytes are written (the
        // program's write list has room for some 850 writes).
        auto low = [&s](uint16_t chip, int at, int code) {
            s.writes.push_back({chip, static_cast<uint16_t>(at + 1), static_cast<uint8_t>(code)});
        };
        for (int row = 0; row < 64; row++)
            for (int col = 0; col < 64; col++)
                if ((row * 5 + col * 3) % 13 == 0) low(0x178, row * 128 + col * 2, 1);  // playfield 0
        for (int row = 0; row < 64; row += 8)
            for (int col = 0; col < 64; col += 2) low(0x179, row * 128 + col * 2, 3);  // playfield 1
        for (int cell = 0; cell < 36 * 28; cell += 9) low(0x17B, 0x1010 + cell * 2, 3);  // playfield 4
        for (auto [r, v] : {std::pair{0x01, 0x37}, std::pair{0x03, 0x1D}, std::pair{0x05, 0x05}, std::pair{0x07, 0x60},
                            std::pair{0x11, 0x03}, std::pair{0x14, 0x05}, std::pair{0x19, 0x01}})
            s.writes.push_back({0x17E, static_cast<uint16_t>(0x1000 + r), static_cast<uint8_t>(v)});
        if (flipped) s.writes.push_back({0x17E, 0xFF6, 0x00});
        sprite(s, 0, 1, 1, 40, 40, 0x80, 0x04);
        sprite(s, 1, 2, 0x7F, 100, 60, 0x80, 0x84);  // shadow, priority 4: over playfield 1
        sprite(s, 2, 1, 1, 200, 150, 0x20, 0x01);

        // Depth 16 first, then the two 8-bit runs compared with it.
        struct Run {
            const char* game;
            int depth;
        };
        const Run runs[] = {{"shadowld", 16}, {"shadowld", 8}, {"s1pens8", 0}};
        RunResult at[3];
        for (int k = 0; k < 3; k++) {
            RunOptions o;
            o.frames = 6;
            o.color_depth = runs[k].depth;
            at[k] = run_game(runs[k].game, namcos1_images(&driver_shadowld, s), o);
            ASSERT_EQ(at[k].result, 0) << at[k].output;
            EXPECT_EQ(at[k].depth, k == 0 ? 16 : 8);
            EXPECT_EQ(namcos1_tilemap_flag, k == 0 ? 0 : 1);
        }
        std::set<uint32_t> colours;
        for (int k = 1; k < 3; k++) {
            SCOPED_TRACE(runs[k].game);
            int differ = 0;
            for (int y = 0; y < 224; y++)
                for (int x = 0; x < 288; x++) {
                    colours.insert(at[k].rgb(x, y));
                    if (at[k].rgb(x, y) != at[0].rgb(x, y) && differ++ < 5)
                        ADD_FAILURE() << "at (" << x << ", " << y << "): " << std::hex << at[k].rgb(x, y)
                                      << " at depth 8, " << at[0].rgb(x, y) << " at depth 16";
                }
            EXPECT_EQ(differ, 0);
            EXPECT_EQ(at[k].frame_buffer, at[0].frame_buffer);
        }
        EXPECT_GE(colours.size(), 8u);  // the scene shows its colours, not an empty screen
    }
    game_list = program_game_list;
}

}  // namespace
