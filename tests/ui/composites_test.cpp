// The text box, message box, slider bar and menu, read back from the screen
// bitmap in UI coordinates under the UI orientations, and the wrapping that
// the menu's pop-up uses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/machine.h"
#include "ui/ui.h"
#include "ui_canvas.h"

namespace {

using uitest::Canvas;
using Lines = std::vector<std::string>;

constexpr uint32_t FLIP_ORIENTATIONS[] = {0, ORIENTATION_FLIP_X, ORIENTATION_FLIP_Y,
                                          ORIENTATION_FLIP_X | ORIENTATION_FLIP_Y};

// A small UI area: 66 x 48 (11 cells by 6 rows of the 6 x 8 font), so a
// text box takes at most 10 characters a line and 3 lines.
void small_area(Canvas& canvas) { canvas.set_area(0, 0, 65, 47); }

TEST(UiTextBox, BreaksLinesAtTheLimitsAndDropsWhatDoesNotFit) {
    struct Case {
        const char* text;
        Lines lines;
    };
    const Case cases[] = {
        {"Hello", {"Hello"}},
        {"abcdefghijklmnop", {"abcdefghij", "klmnop"}},  // no space: broken in mid-word
        {"aaaa bbbbbb cc", {"aaaa", "bbbbbb cc"}},         // cut back to the last space
        {"aaaa bbbbb ccc", {"aaaa bbbbb", "ccc"}},         // the space after a full line is the break
        {"abcd efghi", {"abcd", "efghi"}},                 // the end of the text after a full line breaks it too
        {"a\nb\nc\nd", {"a", "b", "c"}},                   // the last lines are lost
    };
    for (uint32_t o : FLIP_ORIENTATIONS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "UI orientation " << o << ": " << c.text);
            Canvas canvas(100, 100, o);
            small_area(canvas);
            ui_show_text_box(c.text);
            EXPECT_EQ(canvas.view().text_box_lines(), c.lines);
        }
    }
}

TEST(UiTextBox, IsCentredAndCentresLinesThatStartWithATab) {
    Canvas canvas(100, 100, 0);
    small_area(canvas);
    ui_show_text_box("Hello\n\tab");
    // Width 6 x (5 + 1) at (66 - 36) / 2; height 8 x 7 / 2 at (48 - 28) / 2.
    const vt::UiView v = canvas.view();
    EXPECT_EQ(v.picture(14, 10, 38, 1)[0], " " + std::string(36, '#') + " ");
    Lines left_border(30, "#");
    left_border.front() = left_border.back() = " ";
    EXPECT_EQ(v.picture(15, 9, 1, 30), left_border);
    EXPECT_EQ(v.text_at(18, 14, 5), "Hello");
    EXPECT_EQ(v.text_at(27, 26, 2), "ab");  // (66 - 12) / 2
}

// A message exactly as wide as the area keeps the one-line box at the
// bottom; one cell wider goes to the text box.
TEST(UiMessageBox, OneLineUpToTheAreaWidthThenATextBox) {
    for (uint32_t o : FLIP_ORIENTATIONS) {
        SCOPED_TRACE(testing::Message() << "UI orientation " << o);
        Canvas canvas(100, 100, o);
        small_area(canvas);
        ui_show_message_box("exactly 11c");
        const vt::UiView v = canvas.view();
        EXPECT_EQ(v.text_at(0, 28, 11), "exactly 11c");  // y = 48 - 20
        EXPECT_EQ(v.picture(0, 24, 66, 1)[0], std::string(66, '#'));  // box cut to the area at y = 48 - 24
        EXPECT_EQ(v.picture(0, 39, 66, 1)[0], std::string(66, '#'));

        canvas.clear();
        ui_show_message_box("one cell wide");
        EXPECT_EQ(canvas.view().text_box_lines(), (Lines{"one cell", "wide"}));
    }
}

TEST(UiSliderBar, FillsOneColumnAtZeroAndTheWholeWidthAtAHundred) {
    // x 0, y 0, 21 x 16, default 50: a quarter-height tick at column 10.
    const Lines tick = {"          #          "};
    const Lines full = {std::string(21, '#')};
    Lines at_zero, at_hundred;
    for (const Lines* part : {&tick, &tick, &full}) at_zero.insert(at_zero.end(), part->begin(), part->end());
    at_hundred = at_zero;
    for (int i = 0; i < 10; i++) {
        at_zero.push_back("#" + std::string(20, ' '));
        at_hundred.push_back(std::string(21, '#'));
    }
    for (Lines* l : {&at_zero, &at_hundred}) l->insert(l->end(), {full[0], tick[0], tick[0]});
    for (uint32_t o : FLIP_ORIENTATIONS) {
        SCOPED_TRACE(testing::Message() << "UI orientation " << o);
        Canvas canvas(100, 100, o);
        ui_draw_slider_bar(0, 0, 21, 16, 0, 50);
        EXPECT_EQ(canvas.view().picture(0, 0, 21, 16), at_zero);
        canvas.clear();
        ui_draw_slider_bar(0, 0, 21, 16, 100, 50);
        EXPECT_EQ(canvas.view().picture(0, 0, 21, 16), at_hundred);
    }
}

TEST(UiSlider, PanelAtTheBottomWithItsCaption) {
    Canvas canvas(100, 100, 0);
    small_area(canvas);
    ui_show_slider("Vol", 100, 0);
    // 11 x 19 / 20 = 10 cells: box (3, 20) 60 x 24, bar (6, 24) 54 x 8,
    // caption at ((66 - 18) / 2, 48 - 16 + 2).
    const vt::UiView v = canvas.view();
    EXPECT_EQ(v.picture(2, 20, 62, 1)[0], " " + std::string(60, '#') + " ");
    EXPECT_EQ(v.picture(6, 27, 54, 1)[0], std::string(54, '#'));  // a full bar
    EXPECT_EQ(v.text_at(24, 34, 3), "Vol");
}

// Ten items in an area of five rows (120 x 80): the window keeps the selected
// item in the middle row except near the ends, with arrows for hidden items.
TEST(UiMenu, ScrollsWithArrowsForHiddenItems) {
    const char* items[] = {"item0", "item1", "item2", "item3", "item4", "item5",
                           "item6", "item7", "item8", "item9", nullptr};
    struct Case {
        int selected;
        Lines rows;  // "^" and "v": the arrows in place of an item
    };
    const Case cases[] = {
        {0, {"item0", "item1", "item2", "item3", "v"}},
        {4, {"^", "item3", "item4", "item5", "v"}},
        {6, {"^", "item5", "item6", "item7", "v"}},
        {7, {"^", "item6", "item7", "item8", "item9"}},
        {9, {"^", "item6", "item7", "item8", "item9"}},
    };
    for (uint32_t o : FLIP_ORIENTATIONS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "UI orientation " << o << ", item " << c.selected);
            Canvas canvas(140, 100, o);
            canvas.set_area(0, 0, 119, 79);
            ui_draw_menu(items, nullptr, nullptr, c.selected, 0);
            const vt::UiView v = canvas.view();
            // Box 8 cells wide at x 36, rows from y 8 + 4 x (3j + 1).
            Lines rows;
            int selected_row = -1;
            for (int j = 0; j < 5; j++) {
                const int y = 8 + 4 * (3 * j + 1);
                const char arrow = v.glyph_at(57, y);
                rows.push_back(arrow == UI_GLYPH_ARROW_UP     ? "^"
                               : arrow == UI_GLYPH_ARROW_DOWN ? "v"
                                                              : v.text_at(45, y, 5));
                if (v.glyph_at(39, y) == UI_GLYPH_ARROW_RIGHT) {
                    EXPECT_EQ(v.glyph_at(75, y), UI_GLYPH_ARROW_LEFT);
                    selected_row = j;
                }
            }
            EXPECT_EQ(rows, c.rows);
            ASSERT_GE(selected_row, 0);
            EXPECT_EQ(rows[selected_row], items[c.selected]);
        }
    }
}

// Settings: the sub-item right-aligned, "..." for one too long with the
// whole of it in a pop-up below the row, or above when below would leave the
// area; the markers the flags ask for.
TEST(UiMenu, SubItemsMarkersAndThePopUp) {
    const char* long_value = "a long value text here";
    struct Case {
        const char* items[5];
        const char* subs[4];
        int selected;
        int popup_y;  // the pop-up's first text line
    };
    const Case cases[] = {
        {{"Volume", "Name", "Mode", "Other", nullptr}, {"50", long_value, "On", nullptr}, 1, 42},
        {{"Volume", "Mode", "Other", "Name", nullptr}, {"50", "On", nullptr, long_value}, 3, 26},
    };
    for (uint32_t o : FLIP_ORIENTATIONS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "UI orientation " << o << ", item " << c.selected);
            Canvas canvas(140, 100, o);
            canvas.set_area(0, 0, 119, 79);
            const uint8_t highlights[] = {1, 0, 0, 0};
            ui_draw_menu(c.items, c.subs, highlights, c.selected, UI_MENU_MARK_LEFT | UI_MENU_MARK_RIGHT);
            const vt::UiView v = canvas.view();
            // 13 cells ("Volume" + "50" + 5) at x 21, four rows from y 18.
            const int row_y = 18 + 12 * c.selected;
            if (c.selected == 1) {  // the pop-up above covers the first row otherwise
                EXPECT_EQ(v.text_at(30, 18, 6), "Volume");
                EXPECT_EQ(v.text_at(78, 18, 2, 1), "50");  // highlighted: inverted
            }
            EXPECT_EQ(v.text_at(30, row_y, 4), "Name");
            EXPECT_EQ(v.text_at(72, row_y, 3), "...");
            EXPECT_EQ(v.glyph_at(24, row_y), UI_GLYPH_ARROW_RIGHT);
            EXPECT_EQ(v.glyph_at(65, row_y), UI_GLYPH_TRIANGLE_LEFT);
            EXPECT_EQ(v.glyph_at(90, row_y), UI_GLYPH_TRIANGLE_RIGHT);
            // Wrapped at 18 characters: 17 + 1 cells wide against the right edge.
            EXPECT_EQ(v.text_at(15, c.popup_y, 17), "a long value text");
            EXPECT_EQ(v.text_at(15, c.popup_y + 12, 4), "here");
            EXPECT_EQ(v.picture(11, c.popup_y - 4, 109, 1)[0], " " + std::string(108, '#'));
        }
    }
}

TEST(UiMenu, WithoutMarkerFlagsTheSelectedSettingGetsTheLeftArrow) {
    Canvas canvas(140, 100, 0);
    canvas.set_area(0, 0, 119, 79);
    const char* items[] = {"Volume", "Mode", nullptr};
    const char* subs[] = {"50", "On"};
    ui_draw_menu(items, subs, nullptr, 1, 0);
    // 13 cells at x 21, two rows from y 30.
    const vt::UiView v = canvas.view();
    EXPECT_EQ(v.text_at(78, 42, 2), "On");
    EXPECT_EQ(v.glyph_at(24, 42), UI_GLYPH_ARROW_RIGHT);
    EXPECT_EQ(v.glyph_at(90, 42), UI_GLYPH_ARROW_LEFT);
    EXPECT_EQ(v.glyph_at(65, 42), ' ');
}

TEST(UiWrap, LinesOfAtMostTheLimit) {
    struct Case {
        const char* text;
        int max;
        Lines lines;
    };
    const Case cases[] = {
        {"hello world", 8, {"hello", "world"}},
        {"hello world", 11, {"hello world"}},
        {"a\nb", 8, {"a", "b"}},
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        {" abcdefghijkl", 5, {" abcd", "efghi", "jkl"}},  // a space before a word too long: cut hard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const char* cursor = c.text;
        const char* end = c.text + std::strlen(c.text);
        Lines got;
        while (cursor < end && got.size() < 10) {
            const char* start = cursor;
            got.push_back(std::string(start, static_cast<size_t>(ui_wrap_line_length(&cursor, end, c.max))));
        }
        EXPECT_EQ(got, c.lines);
    }
}

TEST(UiWrap, MeasureAndDrawAgree) {
    Canvas canvas(224, 288, 0);
    const char* text = "hello world";
    const char* end = text + 11;
    int32_t w = 0, h = 0;
    ui_measure_wrapped_text(&w, &h, text, end, 8);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    ui_measure_wrapped_text_padded(&w, &h, text, end, 8);
    EXPECT_EQ(w, 36);
    EXPECT_EQ(h, 28);
    ui_draw_wrapped_text_box(text, end, 8, 10, 20, w, h, 1);
    const vt::UiView v = canvas.view();
    EXPECT_EQ(v.text_at(13, 24, 5, 1), "hello");
    EXPECT_EQ(v.text_at(13, 36, 5, 1), "world");
}

}  // namespace
