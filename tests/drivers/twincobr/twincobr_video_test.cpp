// The Twin Cobra and Wardner pictures and sound on the synthetic scene:
// layers and a sprite by pixel probes, sprite priorities and the hidden
// sprite, the flipped screen, one golden picture, the display interrupt and
// the sound Z80's YM3812 tone and timer interrupts.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/twincobr.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/twincobr_scenes.h"

namespace {

using namespace vt::twincobr;

// xBGR 5-5-5 as 0xRRGGBB, each gun widened as the palette does.
uint32_t rgb_of(uint16_t w) {
    auto gun = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return gun(w & 31) << 16 | gun((w >> 5) & 31) << 8 | gun((w >> 10) & 31);
}

// The programs fill the layers over the first two frames; the sprite shows
// from the frame after the end-of-frame copy.
vt::RunResult run(const vt::RegionImages& regions, const char* game, int frames = 6, bool png = false) {
    twincobr_reset_persistent_state();  // flip and offsets outlive a game
    vt::RunOptions ro;
    ro.frames = frames;
    ro.capture_ranges = {{0, FRAME_COUNTER, FRAME_COUNTER + 1}};
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game(game, regions, ro);
}

TEST(TwincobrVideo, LayersAndSprite) {
    const vt::RunResult r = run(twincobr_regions(), "twincobr", 6, true);
    ASSERT_EQ(r.result, 0) << r.output;
    // Text rows 4-5 of the RAM sit at window rows 1-2 (window row 0 is RAM
    // row 3 with the y offset 30 = 3 x 8 + 6): the frame's top line at
    // y = 8 - 6 = 2, its left column at x = 8 - 7 = 1 (column 6 of RAM row 3 on).
    EXPECT_EQ(r.rgb(1, 2), rgb_of(TEXT_COLOUR));
    // Foreground rows 8-23: window rows 5-20, a checker of colour 1.
    int fg = 0, bg = 0;
    for (int x = 0; x < 16; x++) {
        fg += r.rgb(x, 100) == rgb_of(FG_COLOUR);
        bg += r.rgb(x, 100) == rgb_of(BG_COLOUR);
    }
    EXPECT_EQ(fg, 8);
    EXPECT_EQ(bg, 8);
    // Below the foreground rows, only the background.
    EXPECT_EQ(r.rgb(300, 200), rgb_of(BG_COLOUR));
    // The sprite at (100, 100), 16 x 16, on top.
    EXPECT_EQ(r.rgb(100, 100), rgb_of(SPRITE_COLOUR));
    EXPECT_EQ(r.rgb(115, 115), rgb_of(SPRITE_COLOUR));
    EXPECT_NE(r.rgb(116, 116), rgb_of(SPRITE_COLOUR));
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/twincobr_golden.png"), "");
    // The display interrupt came once per frame.
    EXPECT_GE(r.word(0, FRAME_COUNTER), 2);
}

// With foreground scroll 0 the window starts at RAM cell 3 x 64 + 6 (x
// offset 55 = 6 x 8 + 7, y offset 30 = 3 x 8 + 6), drawn from (-7, -6): of a
// solid cell there only the pixels (0, 0) and (0, 1) are on the screen.
TEST(TwincobrVideo, ForegroundWindowStart) {
    Scene s;
    s.one_fg_cell = true;
    const vt::RunResult r = run(twincobr_regions(s), "twincobr");
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.rgb(0, 0), rgb_of(FG_COLOUR));
    EXPECT_EQ(r.rgb(0, 1), rgb_of(FG_COLOUR));
    int fg = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++) fg += r.rgb(x, y) == rgb_of(FG_COLOUR);
    EXPECT_EQ(fg, 2);
}

// After bank 0 was on the screen, bank 1 is selected and only its rows
// 20-31 written: the background shows bank 1 everywhere, its written rows
// (row 28 at y = 8 x 28 - 30 + 6 = 200) and its blank cells (row 32 at
// y = 232), where no bank 0 tile may stay behind.
TEST(TwincobrVideo, BackgroundBank1) {
    Scene s;
    s.bg_bank1 = true;
    const vt::RunResult r = run(twincobr_regions(s), "twincobr", 10);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.rgb(300, 200), rgb_of(BG1_COLOUR));
    EXPECT_EQ(r.rgb(300, 232), rgb_of(0));
    int bank0 = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++) bank0 += r.rgb(x, y) == rgb_of(BG_COLOUR);
    EXPECT_EQ(bank0, 0);
}

TEST(TwincobrVideo, SpritePriorities) {
    struct Case {
        int priority;
        uint16_t y_word;
        bool over_fg;     // drawn over a foreground pixel
        bool seen;        // drawn at all
    } cases[] = {
        {0, (100 + 16) << 7, false, false},
        {1, (100 + 16) << 7, false, true},
        {2, (100 + 16) << 7, true, true},
        {3, 0x8040, false, false},  // y 256: hidden
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priority);
        Scene s;
        s.sprite_priority = c.priority;
        s.sprite_y_word = c.y_word;
        const vt::RunResult r = run(twincobr_regions(s), "twincobr");
        ASSERT_EQ(r.result, 0);
        // (100, 100) is a foreground checker square of pen 1 or of pen 0.
        int sprite = 0, fg_pixels = 0;
        for (int x = 100; x < 116; x++) {
            sprite += r.rgb(x, 100) == rgb_of(SPRITE_COLOUR);
            fg_pixels += r.rgb(x, 100) == rgb_of(FG_COLOUR);
        }
        if (!c.seen) EXPECT_EQ(sprite, 0);
        else if (c.over_fg) EXPECT_EQ(sprite, 16);
        else {
            EXPECT_EQ(sprite, 8);
            EXPECT_EQ(fg_pixels, 8);
        }
    }
}

// A record whose y is 256 (word 3 0x8040) is not drawn, yet its colours
// stay in the palette; word 3 = 0x8000 marks nothing.
TEST(TwincobrVideo, HiddenSpriteColoursStayInUse) {
    for (uint16_t y_word : {uint16_t(0x8040), uint16_t(0x8000)}) {
        SCOPED_TRACE(y_word);
        Scene s;
        s.sprite_y_word = y_word;
        const vt::RunResult r = run(twincobr_regions(s), "twincobr");
        ASSERT_EQ(r.result, 0);
        bool red_pen = false;
        for (size_t p = 0; p + 2 < r.pen_rgb.size(); p += 3)
            red_pen |= (uint32_t(r.pen_rgb[p]) << 16 | r.pen_rgb[p + 1] << 8 | r.pen_rgb[p + 2]) == rgb_of(SPRITE_COLOUR);
        EXPECT_EQ(red_pen, y_word == 0x8040);
        EXPECT_NE(r.rgb(100, 100), rgb_of(SPRITE_COLOUR));
    }
}

TEST(TwincobrVideo, FlippedScreen) {
    Scene s;
    s.flip = true;
    const vt::RunResult r = run(twincobr_regions(s), "twincobr");
    ASSERT_EQ(r.result, 0);
    // Flipped, the window starts at RAM row 30 (y offset 242): text rows 4-5
    // are window rows 6-7, drawn upside down from y = 8 x (30 - row) + 2 - 7.
    int text_top = 0, text_flipped = 0;
    for (int x = 0; x < 320; x++) {
        for (int y = 0; y < 17; y++) text_top += r.rgb(x, y) == rgb_of(TEXT_COLOUR);
        for (int y = 179; y < 195; y++) text_flipped += r.rgb(x, y) == rgb_of(TEXT_COLOUR);
    }
    EXPECT_EQ(text_top, 0);
    EXPECT_GT(text_flipped, 320);
}

// A window row that runs past column 63 wraps to column 0 of the same RAM
// row: with text X scroll 265 the window starts at column (55 + 265) / 8 =
// 40, so RAM column 0 of row 4 is window column 24 of window row 1.
TEST(TwincobrVideo, WindowRowWrapsInItsRow) {
    Scene s;
    s.text_scroll_x = 265;
    s.one_text_cell = true;
    const vt::RunResult r = run(twincobr_regions(s), "twincobr");
    ASSERT_EQ(r.result, 0);
    int at_column_24 = 0, elsewhere = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++) {
            if (r.rgb(x, y) != rgb_of(TEXT_COLOUR)) continue;
            if (x >= 192 && x < 200 && y >= 2 && y < 10) at_column_24++;
            else elsewhere++;
        }
    EXPECT_EQ(at_column_24, 28);  // the frame of one character
    EXPECT_EQ(elsewhere, 0);
}

TEST(TwincobrSound, ToneAndTimerInterrupts) {
    for (const char* game : {"twincobr", "wardner"}) {
        SCOPED_TRACE(game);
        const bool w = std::string(game) == "wardner";
        const vt::RunResult r = run(w ? wardner_regions() : twincobr_regions(), game, 6);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_GT(r.pcm.size(), 1000u);
        EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
        // F-number 0x144, block 4: f = 0x144 * clock / 72 / 2^(20-4).
        const double clock = w ? 3428571.0 : 3500000.0;
        const double hz = 0x144 * (clock / 72.0) / double(1 << 16);
        const double period = vt::mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
        EXPECT_NEAR(period, r.pcm_rate / hz, r.pcm_rate / hz * 0.05);
        const uint32_t counter = w ? WARDNER_TIMER_COUNTER : TIMER_COUNTER;
        EXPECT_GT(r.cpu_mem(1, counter), 3);
    }
}

TEST(WardnerVideo, LayersAndSprite) {
    const vt::RunResult r = run(wardner_regions(), "wardner", 10);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(1, 2), rgb_of(TEXT_COLOUR));
    EXPECT_EQ(r.rgb(300, 200), rgb_of(BG_COLOUR));
    EXPECT_EQ(r.rgb(100, 100), rgb_of(SPRITE_COLOUR));
    int fg = 0;
    for (int x = 0; x < 16; x++) fg += r.rgb(x, 60) == rgb_of(FG_COLOUR);
    EXPECT_EQ(fg, 8);
    EXPECT_GE(r.cpu_mem(0, WARDNER_FRAME_COUNTER), 2);
}

// Wardner's sprite fix: with the foreground X scroll at 0x1C9 (unlike the
// background's) and record 352's x inside the window, records 352-355 get
// priority bit 10 after the foreground is drawn, so the priority-2 record 352
// is drawn as priority 3, over the text.
TEST(WardnerVideo, SpriteFix) {
    for (bool fix : {false, true}) {
        SCOPED_TRACE(fix);
        const vt::RunResult r = run(wardner_regions(true, fix), "wardner", 10);
        ASSERT_EQ(r.result, 0) << r.output;
        int sprite = 0;
        for (int x = 200; x < 216; x++) sprite += r.rgb(x, 2) == rgb_of(SPRITE_COLOUR);  // the text frame's top line
        EXPECT_EQ(sprite, fix ? 16 : 0);
    }
}

}  // namespace
