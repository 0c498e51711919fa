// The Gottlieb video end to end: characters (ROM and RAM) in every flip with
// the palette's resistor weights, sprite positions, flips, banks and the
// switched-off slot, background priority, and a golden picture. Also the
// video handlers' bookkeeping on their own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boardvideo/gottlieb.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/gottlieb_scenes.h"
#include "video/generic.h"

namespace video_test {

namespace {

using namespace vt;

RunResult run(const char* game, const GottliebScene& s, int frames = 4, RunOptions o = {}) {
    o.frames = frames;
    RunResult r = run_game(game, gottlieb_images(game, s), o);
    EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    return r;
}

const std::vector<uint8_t> PALETTE = gottlieb_standard_palette();
uint32_t colour(int n) { return gottlieb_colour(PALETTE, n); }

// The standard cell pattern, one solid character per cell, seen through the
// flips: the cell of screen pixel (x, y).
int cell_at(int x, int y, bool fx, bool fy) {
    const int column = fx ? 31 - x / 8 : x / 8, row = fy ? 29 - y / 8 : y / 8;
    return row * 32 + column;
}

// Every visible pixel shows its cell's character in its colour; the marker
// character (cell column 5, row 3) is mirrored with the flips.
TEST(GottliebVideo, CharactersSitAtTheirCellsInEveryFlipWithTheResistorWeights) {
    struct Case {
        const char* game;
        int control;
    };
    const Case cases[] = {{"qbert", 0x00}, {"qbert", 0x02}, {"qbert", 0x04}, {"qbert", 0x06}, {"reactor", 0x00},
                          {"reactor", 0x06}, {"krull", 0x00}, {"qbertqub", 0x00}, {"mach3", 0x00}, {"3stooges", 0x00}};
    for (const Case& c : cases) {
        const bool fx = c.control & 2, fy = c.control & 4;
        GottliebScene s;
        s.video.resize(0x400);
        for (int i = 0; i < 0x400; i++) s.video[static_cast<size_t>(i)] = static_cast<uint8_t>(gottlieb_standard_char(i));
        s.video[3 * 32 + 5] = 16;
        s.control = c.control;
        RunResult r = run(c.game, s);
        int wrong = 0;
        for (int y = 0; y < 240; y++)
            for (int x = 0; x < 256; x++) {
                const int cell = cell_at(x, y, fx, fy);
                if (cell == 3 * 32 + 5) continue;
                if (r.rgb(x, y) != colour(gottlieb_standard_char(cell)) && wrong++ < 3)
                    ADD_FAILURE() << c.game << " control " << c.control << " at " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0) << c.game;
        // The marker's first pixel (pen 3) at its cell's corner, mirrored.
        const int mx = 8 * (fx ? 31 - 5 : 5) + (fx ? 7 : 0), my = 8 * (fy ? 29 - 3 : 3) + (fy ? 7 : 0);
        const int step_x = fx ? -1 : 1, step_y = fy ? -1 : 1;
        EXPECT_EQ(r.rgb(mx, my), colour(3)) << c.game << " control " << c.control;
        EXPECT_EQ(r.rgb(mx + step_x, my), colour(1)) << c.game;
        EXPECT_EQ(r.rgb(mx, my + step_y), colour(2)) << c.game;
        EXPECT_EQ(r.rgb(mx + step_x, my + step_y), colour(0)) << c.game;
    }
}

// Colour 0 (cells of character 0) and a palette whose guns take every
// 4-bit value: each gun is 16 x bit0 + 33 x bit1 + 70 x bit2 + 136 x bit3.
TEST(GottliebVideo, PaletteGunsAreTheWeightedSumsOfTheirBits) {
    GottliebScene s;
    s.video.assign(0x400, 0);
    for (int n = 1; n < 16; n++) s.video[static_cast<size_t>(n)] = static_cast<uint8_t>(n);
    RunResult r = run("qbert", s);
    EXPECT_EQ(r.rgb(0, 0), 0x00FF00u);  // colour 0: r 0, g 15, b 0
    EXPECT_EQ(r.rgb(8 * 15, 0), 0xFF0098u);  // colour 15: r 15, g 0, b 9
    for (int n = 0; n < 16; n++) EXPECT_EQ(r.rgb(8 * n + 3, 4), colour(n)) << n;
    EXPECT_EQ(colour(5), static_cast<uint32_t>((16 + 70) << 16 | (33 + 136) << 8 | (16 + 33)));  // r 5, g 10, b 3
}

// Changes after the layer has been drawn: a palette write (the cached cells
// are redrawn in the new colour) and a character RAM write (the cells of that
// character are redrawn from the new pixels).
TEST(GottliebVideo, PaletteAndCharacterRamChangesRedrawTheCachedLayer) {
    GottliebScene s;
    s.frame_pokes = {{6, 0x5003, 0x0F}};  // colour 1: r 1 -> 15
    RunResult r = run("qbert", s, 10);
    std::vector<uint8_t> changed = PALETTE;
    changed[3] = 0x0F;
    EXPECT_NE(gottlieb_colour(changed, 1), colour(1));
    EXPECT_EQ(r.rgb(3, 3), gottlieb_colour(changed, 1));  // cell 0: character 1
    EXPECT_EQ(r.rgb(11, 3), colour(2));

    GottliebScene k;
    k.frame_pokes = {{8, 0x4020, 0x00}};  // character 1, row 0: pixels 0 and 1 to pen 0
    RunResult c = run("krull", k, 12);
    EXPECT_EQ(c.rgb(0, 0), colour(0));
    EXPECT_EQ(c.rgb(1, 0), colour(0));
    EXPECT_EQ(c.rgb(2, 0), colour(1));
    EXPECT_EQ(c.rgb(0, 1), colour(1));
    EXPECT_EQ(c.rgb(8, 0), colour(2));  // cell 1: character 2, untouched
}

// The marker sprite (top-left pen 7, top row 9, left column 11) at x - 4,
// y - 13; flipped, at 237 - x, 241 - y and mirrored both ways.
TEST(GottliebVideo, SpritesSitAtXMinus4YMinus13AndTurnWithTheFlips) {
    for (const char* game : {"qbert", "reactor"}) {
        for (int control : {0x00, 0x06}) {
            GottliebScene s;
            s.video.assign(0x400, 1);
            s.sprites = {{60, 100, 2}};
            s.control = control;
            RunResult r = run(game, s);
            const bool flip = control != 0;
            const int x0 = flip ? 237 - 100 + 15 : 100 - 4, y0 = flip ? 241 - 60 + 15 : 60 - 13;
            const int d = flip ? -1 : 1;
            EXPECT_EQ(r.rgb(x0, y0), colour(7)) << game << " " << control;
            EXPECT_EQ(r.rgb(x0 + 5 * d, y0), colour(9)) << game << " " << control;
            EXPECT_EQ(r.rgb(x0, y0 + 5 * d), colour(11)) << game << " " << control;
            EXPECT_EQ(r.rgb(x0 + 5 * d, y0 + 5 * d), colour(1)) << game << " pen 0 is transparent";
            EXPECT_EQ(r.rgb(x0 - d, y0), colour(1)) << game << " left of the sprite";
            EXPECT_EQ(r.rgb(x0, y0 - d), colour(1)) << game << " above the sprite";
        }
    }
}

// The slot at (0, 0) is off; one at x 0, y 1 shows (its visible part is the
// screen's top-left corner, x 0-11, y 0-3).
TEST(GottliebVideo, ASpriteAtTheOriginIsSwitchedOff) {
    for (uint8_t y : {0, 1}) {
        GottliebScene s;
        s.video.assign(0x400, 1);
        s.sprites = {{y, 0, 1}};
        RunResult r = run("qbert", s);
        EXPECT_EQ(r.rgb(0, 0), colour(y ? 5 : 1)) << int(y);
        EXPECT_EQ(r.rgb(11, 3 - (y ? 0 : 3)), colour(y ? 5 : 1)) << int(y);
        EXPECT_EQ(r.rgb(12, 0), colour(1)) << int(y);
    }
}

// With background priority on, a sprite shows only over colour 0 (here the
// left half of its area, cells of character 0); off, it covers both.
TEST(GottliebVideo, BackgroundPriorityPutsSpritesBehindEverythingButColour0) {
    struct Case {
        const char* game;
        int control;
        bool behind;
    };
    const Case cases[] = {{"qbert", 0x00, false}, {"qbert", 0x01, true}, {"mach3", 0x01, true},
                          {"3stooges", 0x01, true}, {"reactor", 0x01, true}};
    for (const Case& c : cases) {
        GottliebScene s;
        s.video.assign(0x400, 1);
        for (int row = 0; row < 30; row++)
            for (int column = 0; column < 12; column++) s.video[static_cast<size_t>(row * 32 + column)] = 0;
        s.sprites = {{100, 92, 1}};  // x 88-103, y 87-102: columns 11-12
        s.control = c.control;
        RunResult r = run(c.game, s);
        EXPECT_EQ(r.rgb(90, 90), colour(5)) << c.game << " " << c.control;
        EXPECT_EQ(r.rgb(100, 90), colour(c.behind ? 1 : 5)) << c.game << " " << c.control;
        EXPECT_EQ(r.rgb(86, 90), colour(0)) << c.game;
    }
}

// Q*bert's Qubes has 512 sprites: control bit 4 picks the second 256. Us vs.
// Them's control keeps its bank in bit 1.
TEST(GottliebVideo, TheSpriteBankPicksTheSecondHalfOfA512SpriteSet) {
    struct Case {
        const char* game;
        int control;
        int pen;
    };
    const Case cases[] = {{"qbertqub", 0x00, 5}, {"qbertqub", 0x10, 10}, {"usvsthem", 0x02, 10},
                          {"usvsthem", 0x10, 5}, {"qbert", 0x10, 5}};
    for (const Case& c : cases) {
        GottliebScene s;
        s.video.assign(0x400, 1);
        s.sprites = {{100, 100, 1}};
        s.control = c.control;
        RunResult r = run(c.game, s);
        EXPECT_EQ(r.rgb(100, 90), colour(c.pen)) << c.game << " " << c.control;
    }
}

TEST(GottliebVideo, GoldenPicture) {
    GottliebScene s;
    s.video.resize(0x400);
    for (int i = 0; i < 0x400; i++)
        s.video[static_cast<size_t>(i)] = static_cast<uint8_t>((i & 31) == i / 32 ? gottlieb_standard_char(i) : 0);
    s.video[4 * 32 + 6] = 16;
    s.video[12 * 32 + 20] = 16;
    s.sprites = {{70, 60, 2}, {120, 140, 3}, {180, 200, 1}, {1, 0, 2}};
    RunOptions o;
    o.png_device_path = "\\gottlieb.png";
    RunResult r = run("qbert", s, 4, o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gottlieb_golden.png"), "");
}

// ---------------------------------------------------------------------------
// Handlers on their own (no machine: the video RAM's dirty flags and the
// character RAM are buffers of the test).

struct VideoHandlers : ::testing::Test {
    uint8_t dirty[0x400] = {};
    uint8_t chars[256] = {};
    uint8_t charram[0x1000] = {};
    void SetUp() override {
        video_dirty_cells = dirty;
        videoram_size = sizeof dirty;
        gottlieb::char_dirty = chars;
        gottlieb_charram = charram;
        gottlieb_charram_size = sizeof charram;
        gottlieb_video_control_reset();  // as each game's video start does
    }
    void TearDown() override {
        video_dirty_cells = nullptr;
        videoram_size = 0;
        gottlieb::char_dirty = nullptr;
        gottlieb_charram = nullptr;
        gottlieb_charram_size = 0;
    }
    int dirty_cells() const {
        int n = 0;
        for (uint8_t d : dirty) n += d;
        return n;
    }
};

TEST_F(VideoHandlers, OnlyAFlipChangeRedrawsTheLayer) {
    gottlieb_video_control_w(0, 0x20);
    EXPECT_EQ(dirty_cells(), 0);
    gottlieb_video_control_w(0, 0x00);  // bit 5 falls: the knocker, nothing redrawn
    EXPECT_EQ(dirty_cells(), 0);
    gottlieb_video_control_w(0, 0x11);
    EXPECT_EQ(dirty_cells(), 0);
    EXPECT_EQ(gottlieb::background_priority, 1);
    EXPECT_EQ(gottlieb::sprite_bank, 1);
    gottlieb_video_control_w(0, 0x04);
    EXPECT_EQ(dirty_cells(), 0x400);
    EXPECT_EQ(gottlieb::flip_y, 1);
    EXPECT_EQ(gottlieb::flip_x, 0);
    EXPECT_EQ(gottlieb::video_control, 0x04);
}

TEST_F(VideoHandlers, ACharacterRamWriteOfTheSameValueLeavesTheCharacterClean) {
    gottlieb_charram_w(0x45, 0);
    EXPECT_EQ(chars[2], 0);
    gottlieb_charram_w(0x45, 0x5A);
    EXPECT_EQ(chars[2], 1);
    EXPECT_EQ(charram[0x45], 0x5A);
    chars[2] = 0;
    gottlieb_charram_w(0x45, 0x5A);
    EXPECT_EQ(chars[2], 0);
    gottlieb_charram_w(0x1000, 1);  // past the RAM: ignored
    EXPECT_EQ(std::memchr(chars, 1, sizeof chars), nullptr);
}

}  // namespace

}  // namespace video_test
