// The UI font, the UI area and the drawing primitives, on a bare screen
// bitmap: cell sizes, the area turned by the UI orientation, runs cut to the
// bitmap, lines and boxes at the places their formulas give under every UI
// orientation, and text that reads upright and wraps at the area's edge.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ceshell/display.h"
#include "ceshell/platform.h"
#include "core/machine.h"
#include "ui/ui.h"
#include "ui_canvas.h"
#include "video/gfxdecode.h"

namespace {

using uitest::BACKGROUND;
using uitest::Canvas;
using uitest::WHITE;
using Points = std::vector<std::pair<int, int>>;

// Every point of the inclusive rectangle, in row order.
Points rect(int x0, int y0, int x1, int y1) {
    Points p;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) p.push_back({x, y});
    return p;
}

TEST(UiFont, GlyphTableKeepsItsColumnsAndHasTheSpecialSymbols) {
    for (int code = 0; code < 128; code++) {
        bool blank = true;
        for (int r = 0; r < 8; r++) {
            EXPECT_EQ(UiFontData[8 * code + r] & 0x03, 0) << "glyph " << code << " row " << r;
            blank = blank && UiFontData[8 * code + r] == 0;
        }
        const bool must_draw = (code > 0x20 && code < 0x7F) || code == 0x0C || code == 0x0D || code == 0x10 ||
                               code == 0x11 || (code >= 0x18 && code <= 0x1B);
        if (must_draw) {
            EXPECT_FALSE(blank) << "glyph " << code;
        }
    }
    for (int r = 0; r < 8; r++) EXPECT_EQ(UiFontData[8 * ' ' + r], 0);
}

TEST(UiFont, CellSizeFollowsTheAreaAndTheWideFontFlag) {
    struct Case {
        int max_x, max_y;  // UI area (0, 0) to here
        uint32_t attributes;
        int cw, ch;
    };
    const Case cases[] = {
        {418, 499, 0, 6, 8},                    // 419 wide
        {499, 418, 0, 6, 8},                    // 419 high
        {419, 419, 0, 12, 16},                  // 420 x 420
        {419, 419, VIDEO_WIDE_UI_FONT, 12, 8},  // the flag wins over the size
        {200, 200, VIDEO_WIDE_UI_FONT, 12, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max_x << " x " << c.max_y << " attributes " << c.attributes);
        Canvas canvas(500, 500, 0, 0, c.attributes);
        canvas.set_area(0, 0, c.max_x, c.max_y);
        ASSERT_NE(Machine->uifont, nullptr);
        EXPECT_EQ(Machine->uifontwidth, c.cw);
        EXPECT_EQ(Machine->uifontheight, c.ch);
        ASSERT_EQ(Machine->uifont->total_colors, 2);
        ui_text_at("Ag", 0, 0);
        EXPECT_EQ(canvas.view().text_at(0, 0, 2), "Ag");
    }
}

// A byte from 0x80 up shows the glyph of its low seven bits; the text reads
// upright whatever the UI orientation, including the large font.
TEST(UiFont, TextReadsUprightInEveryUiOrientation) {
    const std::string text = "Az~\x1a\x8c";
    const std::string shown = "Az~\x1a\x0c";
    for (uint32_t o : uitest::ALL_UI_ORIENTATIONS) {
        SCOPED_TRACE(testing::Message() << "UI orientation " << o);
        Canvas canvas(224, 288, o);
        ui_text_at(text.c_str(), 3, 5);
        EXPECT_EQ(canvas.view().text_at(3, 5, 5), shown);
        Canvas large(460, 460, o);
        large.set_area(0, 0, 439, 449);
        ui_text_at(text.c_str(), 13, 7);
        EXPECT_EQ(large.view().text_at(13, 7, 5), shown);
    }
}

TEST(UiArea, TurnedByTheUiOrientationForRasterGamesAndOnlySwappedForVectorGames) {
    struct Case {
        uint32_t game_orientation, ui_orientation, attributes;
        int xmin, ymin, width, height;
    };
    // A 224 x 288 bitmap (as stored) and the area (10, 2) to (214, 280).
    const Case cases[] = {
        {0, 0, 0, 10, 2, 205, 279},
        {0, ORIENTATION_FLIP_X, 0, 9, 2, 205, 279},
        {0, ORIENTATION_FLIP_Y, 0, 10, 7, 205, 279},
        {0, ORIENTATION_FLIP_X | ORIENTATION_FLIP_Y, 0, 9, 7, 205, 279},
        {0, ORIENTATION_SWAP_XY, 0, 2, 10, 279, 205},
        {0, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y, 0, 7, 10, 279, 205},
        {ORIENTATION_SWAP_XY, ORIENTATION_FLIP_X, 0, 9, 2, 205, 279},  // a 288 x 224 game turned
        {0, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X, VIDEO_VECTOR_DISPLAY, 2, 10, 279, 205},
        {0, ORIENTATION_FLIP_X, VIDEO_VECTOR_DISPLAY, 10, 2, 205, 279},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game_orientation << " UI " << c.ui_orientation << " attributes "
                                        << c.attributes);
        const bool turned = c.game_orientation & ORIENTATION_SWAP_XY;
        Canvas canvas(turned ? 288 : 224, turned ? 224 : 288, c.ui_orientation, c.game_orientation, c.attributes);
        ui_set_visible_area(10, 2, 214, 280);
        EXPECT_EQ(Machine->uixmin, c.xmin);
        EXPECT_EQ(Machine->uiymin, c.ymin);
        EXPECT_EQ(Machine->uiwidth, c.width);
        EXPECT_EQ(Machine->uiheight, c.height);
    }
}

// ui_hline (3, 5, 2) and ui_vline (3, 2, 5) on a 40 x 30 bitmap.
TEST(UiLines, LandWhereTheUiOrientationTurnsThem) {
    struct Case {
        uint32_t o;
        int h[4], v[4];  // drawn rectangles: x0, y0, x1, y1
    };
    const Case cases[] = {
        {0, {3, 2, 7, 2}, {3, 2, 3, 6}},
        {ORIENTATION_FLIP_X, {32, 2, 36, 2}, {36, 2, 36, 6}},
        {ORIENTATION_FLIP_Y, {3, 27, 7, 27}, {3, 23, 3, 27}},
        {ORIENTATION_FLIP_X | ORIENTATION_FLIP_Y, {32, 27, 36, 27}, {36, 23, 36, 27}},
        {ORIENTATION_SWAP_XY, {2, 3, 2, 7}, {2, 3, 6, 3}},
        {ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X, {37, 3, 37, 7}, {33, 3, 37, 3}},
        {ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y, {2, 22, 2, 26}, {2, 26, 6, 26}},
        {ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X | ORIENTATION_FLIP_Y, {37, 22, 37, 26}, {33, 26, 37, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "UI orientation " << c.o);
        Canvas canvas(40, 30, c.o);
        ui_hline(3, 5, 2, WHITE);
        EXPECT_EQ(canvas.drawn(), rect(c.h[0], c.h[1], c.h[2], c.h[3]));
        canvas.clear();
        ui_vline(3, 2, 5, WHITE);
        EXPECT_EQ(canvas.drawn(), rect(c.v[0], c.v[1], c.v[2], c.v[3]));
    }
}

// Runs are cut to the bitmap (its margin is no guard) and mark dirty only
// the rows they drew.
TEST(UiRuns, AreCutToTheBitmapAndMarkOnlyWhatTheyDrew) {
    PortOptions options;
    options.dirty_line = 1;
    display_start(&options);
    struct Case {
        const char* what;
        bool horizontal;
        int a, b, length;  // hspan: x, row; vspan: column, y
        Points drawn;
        int first_dirty, last_dirty;  // rows, -1 for none
    };
    const Case cases[] = {
        {"left edge", true, -3, 4, 10, rect(0, 4, 6, 4), 4, 4},
        {"right edge", true, 35, 29, 10, rect(35, 29, 39, 29), 29, 29},
        {"row above", true, 0, -1, 5, {}, -1, -1},
        {"row below", true, 0, 30, 5, {}, -1, -1},
        {"wholly right", true, 40, 3, 5, {}, -1, -1},
        {"top edge", false, 5, -4, 8, rect(5, 0, 5, 3), 0, 3},
        {"bottom edge", false, 39, 27, 9, rect(39, 27, 39, 29), 27, 29},
        {"column left", false, -1, 0, 5, {}, -1, -1},
        {"column right", false, 40, 0, 5, {}, -1, -1},
        {"no length", false, 3, 3, 0, {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(40, 30, 0);
        dirty_map_init(40, 30, 1);
        if (c.horizontal)
            ui_raw_hspan(c.a, c.length, c.b, WHITE);
        else
            ui_raw_vspan(c.a, c.b, c.length, WHITE);
        EXPECT_EQ(canvas.drawn(), c.drawn);
        EXPECT_TRUE(canvas.margin_intact());
        for (int y = 0; y < 30; y++)
            EXPECT_EQ(dirty_map_row_dirty(y), y >= c.first_dirty && y <= c.last_dirty && c.first_dirty >= 0) << y;
        dirty_map_close();
    }
}

TEST(UiBox, HasAWhiteBorderAndABlackInsideInEveryUiOrientation) {
    const std::vector<std::string> want = {
        "              ",  //
        "              ",  //
        "              ",  //
        "  ##########  ",  //
        "  #........#  ",  //
        "  #........#  ",  //
        "  #........#  ",  //
        "  #........#  ",  //
        "  ##########  ",  //
        "              ",  //
    };
    for (uint32_t o : uitest::ALL_UI_ORIENTATIONS) {
        SCOPED_TRACE(testing::Message() << "UI orientation " << o);
        Canvas canvas(224, 288, o);
        ui_draw_box(2, 3, 10, 6);
        EXPECT_EQ(canvas.view().picture(0, 0, 14, 10), want);
    }
}

// A negative position becomes 0 and the size is cut to the area's, but the
// box may still run past the area's right edge: the bitmap's edge cuts it.
TEST(UiBox, IsCutToTheAreaSizeAndThenToTheBitmap) {
    Canvas canvas(224, 288, 0);  // UI area 10..214 of 224 columns
    const int uw = Machine->uiwidth, uh = Machine->uiheight;
    ui_draw_box(-5, -7, uw + 40, 4);
    const vt::UiView v = canvas.view();
    EXPECT_EQ(v.picture(0, 0, 2, 4), (std::vector<std::string>{"##", "#.", "#.", "##"}));
    EXPECT_EQ(v.picture(uw - 2, 0, 3, 4), (std::vector<std::string>{"## ", ".# ", ".# ", "## "}));

    canvas.clear();
    ui_draw_box(20, uh - 2, uw, 10);  // right border at UI column uw + 19, bitmap column 234
    const Points drawn = canvas.drawn();
    ASSERT_FALSE(drawn.empty());
    int max_x = 0, max_y = 0;
    for (auto [x, y] : drawn) max_x = std::max(max_x, x), max_y = std::max(max_y, y);
    EXPECT_EQ(max_x, 223);
    EXPECT_EQ(max_y, 287);
    EXPECT_TRUE(canvas.margin_intact());
}

TEST(UiTextList, WrapsWordsAtTheAreaEdgeAndBreaksLinesAtNewlines) {
    for (uint32_t o : {0u, static_cast<uint32_t>(ORIENTATION_FLIP_X | ORIENTATION_FLIP_Y)}) {
        SCOPED_TRACE(testing::Message() << "UI orientation " << o);
        Canvas canvas(224, 288, o);  // UI area 205 x 288: 34 cells fit
        const std::string first(30, 'x'), crossing = first + " yyyyy", fits = "ab cd";
        const UiTextItem list[] = {
            {crossing.c_str(), 0, 0, 0},  // the space at 180: 180 + 6 + 30 > 205
            {fits.c_str(), 1, 0, 40},
            {" a\nb", 0, 12, 60},  // a space at the line's start is drawn
            {nullptr, 0, 0, 0},
        };
        ui_draw_text_list(list, 0, 0);
        const vt::UiView v = canvas.view();
        EXPECT_EQ(v.text_at(0, 0, 30), first);
        EXPECT_EQ(v.pen(180, 0), BACKGROUND);  // the space before the wrap is not drawn
        EXPECT_EQ(v.text_at(0, 9, 5), "yyyyy");
        EXPECT_EQ(v.text_at(0, 40, 5, 1), "ab cd");
        EXPECT_EQ(v.text_at(12, 60, 2), " a");
        EXPECT_EQ(v.text_at(12, 69, 1), "b");
    }
}

// A single word longer than the line is drawn past the area's edge and cut
// at the bitmap's.
TEST(UiTextList, ALongWordRunsToTheBitmapEdge) {
    Canvas canvas(224, 288, 0);
    const std::string word(40, 'z');
    const UiTextItem list[] = {{word.c_str(), 0, 0, 0}, {nullptr, 0, 0, 0}};
    ui_draw_text_list(list, 0, 0);
    EXPECT_EQ(canvas.view().text_at(0, 0, 35), std::string(35, 'z'));
    EXPECT_NE(canvas.at(223, 2), BACKGROUND);
    EXPECT_TRUE(canvas.margin_intact());
}

}  // namespace
