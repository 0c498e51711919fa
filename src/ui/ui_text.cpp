// The composite pictures of the interface, built on the primitives: the
// centred text box, the one-line message box, the slider panel, the menu with
// its scrolling window, markers and pop-up, and wrapped text. Sizes are in
// character cells of the UI font (cw x ch) within the UI area (UW x UH);
// divisions round toward zero. Callers redraw them every frame they show.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/machine.h"
#include "ui/ui.h"

namespace {

// Lays out text and menus in whole and half character cells, then hands boxes, text lists and
// spans to the drawing primitives. The text box and the menu compute their layout first, draw the
// frame, and then pass a list ended by a null text. Long single-line messages fall through to the
// text box, and a menu value too long for its row goes through the wrapped-text functions. Those
// share ui_wrap_line_length, so measuring and drawing break lines alike as long as both get the
// same character limit. Nothing is kept between calls; the font and area sizes are read from
// Machine each time.
int32_t text_length(const char* s) { return static_cast<int32_t>(std::strlen(s)); }

// One-character texts of the menu's glyphs.
constexpr char arrow_up_text[] = {UI_GLYPH_ARROW_UP, 0};
constexpr char arrow_down_text[] = {UI_GLYPH_ARROW_DOWN, 0};
constexpr char arrow_right_text[] = {UI_GLYPH_ARROW_RIGHT, 0};
constexpr char arrow_left_text[] = {UI_GLYPH_ARROW_LEFT, 0};
constexpr char triangle_left_text[] = {UI_GLYPH_TRIANGLE_LEFT, 0};
constexpr char triangle_right_text[] = {UI_GLYPH_TRIANGLE_RIGHT, 0};
// Its length is written out as 3 in ui_draw_menu, so the two must change together.
constexpr char too_long_text[] = "...";

}  // namespace

// Breaks the text at newlines and spaces and draws it in a centred box. A line that starts with a
// tab is centred; the others are aligned left.
void ui_show_text_box(const char* text) {
    if (!text) return;
    const int32_t cw = Machine->uifontwidth, ch = Machine->uifontheight;
    const int32_t uw = Machine->uiwidth, uh = Machine->uiheight;
    if (cw <= 0 || ch <= 0) return;
    // One cell is kept back for the half-cell margins left and right: a width of 320 with 8-pixel
    // characters gives 39.
    const int32_t max_chars = uw / cw - 1;
    // Solves the box height below for the number of lines: a height of 240 with 8-pixel characters
    // gives 472 / 24 = 19 lines, which need 232 pixels.
    const int32_t max_lines = (2 * uh - ch) / (3 * ch);

    // The lines, at most max_lines of at most max_chars characters; the
    // rest of the text is dropped.
    std::vector<std::string> lines;
    int32_t longest = 0;
    const char* p = text;
    while (*p && static_cast<int32_t>(lines.size()) < max_lines) {
        // Counts up to a newline, the end of the text or the limit; the character at p[n] then
        // tells which of them stopped it.
        int32_t n = 0;
        while (p[n] && p[n] != '\n' && n < max_chars) n++;
        std::string line;
        // Tested before the limit, so a newline right after a full line is used up here and adds
        // no empty line.
        if (p[n] == '\n') {
            line.assign(p, static_cast<size_t>(n));
            p += n + 1;
        } else if (n < max_chars) {
            // The end of the text before the limit.
            line.assign(p, static_cast<size_t>(n));
            p += n;
        } else if (p[n] == ' ') {
            // The space after a full line becomes the break.
            line.assign(p, static_cast<size_t>(n));
            p += n + 1;
        } else {
            // Cut back to the line's last space; a line without one is
            // broken in mid-word.
            int32_t space = n - 1;
            while (space >= 0 && p[space] != ' ') space--;
            // With a limit of 10, "hello brave world" stops inside "brave", goes back to the space
            // at 5, yields "hello" and continues at "brave".
            if (space >= 0) {
                line.assign(p, static_cast<size_t>(space));
                p += space + 1;
            } else {
                line.assign(p, static_cast<size_t>(n));
                p += n;
            }
        }
        // The leading tab of a centred line is counted too, although it is not drawn.
        longest = std::max(longest, static_cast<int32_t>(line.size()));
        lines.push_back(std::move(line));
    }

    const int32_t count = static_cast<int32_t>(lines.size());
    const int32_t box_w = cw * (longest + 1);
    const int32_t box_x = std::max((uw - box_w) / 2, 0);
    // A line takes one and a half character heights, with half a height extra at the top: two
    // lines of 8 pixels need 8 * 7 / 2 = 28.
    const int32_t box_h = ch * (3 * count + 1) / 2;
    const int32_t box_y = (uh - box_h) / 2;
    ui_draw_box(box_x, box_y, box_w, box_h);

    std::vector<UiTextItem> items;
    // The items point into the strings in lines, so lines must stay unchanged until the list is
    // drawn.
    items.reserve(lines.size() + 1);
    for (int32_t k = 0; k < count; k++) {
        const std::string& line = lines[static_cast<size_t>(k)];
        const int32_t y = box_y + ch * (3 * k + 1) / 2;
        if (!line.empty() && line[0] == '\t') {
            const int32_t n = static_cast<int32_t>(line.size()) - 1;
            items.push_back({line.c_str() + 1, 0, (uw - cw * n) / 2, y});
        } else {
            items.push_back({line.c_str(), 0, box_x + cw / 2, y});
        }
    }
    items.push_back({nullptr, 0, 0, 0});
    ui_draw_text_list(items.data(), 0, 0);
}

// Draws one line near the bottom of the area; text wider than the area goes to ui_show_text_box,
// which can break it.
void ui_show_message_box(const char* text) {
    if (!text) return;
    const int32_t cw = Machine->uifontwidth, ch = Machine->uifontheight;
    const int32_t uw = Machine->uiwidth, uh = Machine->uiheight;
    const int32_t n = text_length(text);
    if (cw * n > uw) {
        ui_show_text_box(text);
        return;
    }
    // One cell of margin on each side. The box is two cells high and ends one cell above the
    // bottom, with the text half a cell inside it.
    const int32_t box_w = cw * (n + 2);
    ui_draw_box((uw - box_w) / 2, uh - 3 * ch, box_w, 2 * ch);
    ui_text_span(text, text + n, (uw - cw * n) / 2, uh - (5 * ch) / 2, 0);
}

void ui_show_slider(const char* caption, int32_t value, int32_t default_value) {
    const int32_t cw = Machine->uifontwidth, ch = Machine->uifontheight;
    const int32_t uw = Machine->uiwidth, uh = Machine->uiheight;
    if (cw <= 0) return;
    // Whole cells are counted before taking 95% of them: 320 / 8 = 40 cells, of which 38 are used.
    const int32_t cells = (uw / cw) * 19 / 20;
    ui_draw_box((uw - cw * cells) / 2, uh - (7 * ch) / 2, cw * cells, 3 * ch);
    // The bar is one cell narrower than the box and starts half a cell below its top, leaving the
    // row underneath for the caption.
    ui_draw_slider_bar((uw - cw * (cells - 1)) / 2, uh - 3 * ch, cw * (cells - 1), ch, value, default_value);
    if (caption) {
        const int32_t n = text_length(caption);
        ui_text_span(caption, caption + n, (uw - cw * n) / 2, uh - 2 * ch + 2, 0);
    }
}

// Draws the rows that fit around the selected item, with an optional right-aligned sub-item per
// row. Both arrays run in parallel, and items ends with a null pointer.
void ui_draw_menu(const char* const* items, const char* const* sub_items, const uint8_t* highlights,
                  int32_t selected, uint32_t flags) {
    if (!items) return;
    const int32_t cw = Machine->uifontwidth, ch = Machine->uifontheight;
    const int32_t uw = Machine->uiwidth, uh = Machine->uiheight;
    if (cw <= 0 || ch <= 0) return;

    // Width in cells: the widest item that fits the UI area.
    int32_t n_items = 0, width = 0;
    for (; items[n_items]; n_items++) {
        const int32_t len = text_length(items[n_items]);
        const char* sub = sub_items ? sub_items[n_items] : nullptr;
        // The 5 cells are margins of one and a half on each side plus a gap of two; without a
        // sub-item only the margins remain. An item too wide for the area is left out, so it
        // cannot stretch the box.
        const int32_t w = sub ? len + text_length(sub) + 5 : len + 3;
        if (w <= uw / cw) width = std::max(width, w);
    }

    // The scrolling window keeps the selected item in the middle row,
    // except near the ends.
    const int32_t max_rows = uh / (3 * ch / 2) - 1;
    int32_t rows = n_items, top = 0;
    if (n_items >= max_rows) {
        rows = max_rows;
        // With 30 items, 19 rows and item 15 selected, top is 15 - 9 = 6, which puts the selection
        // in the tenth row. The clamp stops the window at 0 and at 11.
        top = std::clamp(selected - max_rows / 2, 0, std::max(n_items - max_rows, 0));
    }

    const int32_t box_w = cw * width;
    const int32_t box_x = (uw - box_w) / 2;
    const int32_t box_h = ch * (3 * rows + 1) / 2;
    const int32_t box_y = (uh - box_h) / 2;
    ui_draw_box(box_x, box_y, box_w, box_h);

    std::vector<UiTextItem> list;
    // Up to two entries per row, three markers for the selected row and the closing null entry.
    list.reserve(static_cast<size_t>(std::max(rows, 0)) * 2 + 4);
    bool selected_cut = false;
    int32_t selected_sub_len = 0;
    for (int32_t j = 0; j < rows; j++) {
        const int32_t i = top + j;
        const int32_t y = box_y + ch * (3 * j + 1) / 2;
        // The arrow replaces the item of this row. With three rows or more, the centred window
        // keeps the selected item off the arrow rows.
        if (j == 0 && top > 0) {
            list.push_back({arrow_up_text, 0, (uw - cw) / 2, y});
            continue;
        }
        if (j == rows - 1 && i < n_items - 1) {
            list.push_back({arrow_down_text, 0, (uw - cw) / 2, y});
            continue;
        }
        const char* item = items[i];
        const int32_t len = text_length(item);
        const char* sub = sub_items ? sub_items[i] : nullptr;
        if (sub) {
            list.push_back({item, 0, box_x + (3 * cw) / 2, y});
            int32_t s = text_length(sub);
            // Too little room is left beside the item, so dots stand in for the sub-item. For the
            // selected row this is noted, and the pop-up below shows the full text.
            if (width - len - 5 < s) {
                sub = too_long_text;
                s = 3;
                if (i == selected) selected_cut = true;
            }
            // Taken after the replacement, because the left marker has to sit next to the text
            // really drawn.
            if (i == selected) selected_sub_len = s;
            const int32_t color = (highlights && highlights[i]) ? 1 : 0;
            // Right-aligned, ending one and a half cells before the box edge whatever the length.
            list.push_back({sub, color, box_x + cw * (width - s - 1) - cw / 2, y});
        } else {
            list.push_back({item, 0, (uw - cw * len) / 2, y});
        }
    }

    const int32_t sel_row = selected - top;
    // A selection outside the list or the visible rows gets no markers and no pop-up.
    const bool selected_shown = selected >= 0 && selected < n_items && sel_row >= 0 && sel_row < rows;
    if (selected_shown) {
        const int32_t y = box_y + ch * (3 * sel_row + 1) / 2;
        const bool has_sub = sub_items && sub_items[selected];
        // Triangles on the marked sides of the sub-item take the place of the plain arrow at the
        // right edge.
        if (has_sub && flags != 0) {
            if (flags & UI_MENU_MARK_LEFT)
                list.push_back({triangle_left_text, 0, box_x + cw * (width - selected_sub_len - 2) - cw / 2 - 1, y});
            if (flags & UI_MENU_MARK_RIGHT)
                list.push_back({triangle_right_text, 0, box_x + cw * (width - 1) - cw / 2, y});
        } else {
            list.push_back({arrow_left_text, 0, box_x + cw * (width - 1) - cw / 2, y});
        }
        list.push_back({arrow_right_text, 0, box_x + cw / 2, y});
    }
    list.push_back({nullptr, 0, 0, 0});
    ui_draw_text_list(list.data(), 0, 0);

    // The whole of a cut sub-item in a pop-up against the right edge, below
    // the selected row, or above it when it would leave the UI area.
    if (selected_shown && selected_cut) {
        const char* sub = sub_items[selected];
        const char* end = sub + std::strlen(sub);
        // Passed to both the measuring and the drawing call, so the box matches the lines put in
        // it.
        const int32_t max_chars = uw / cw - 2;
        int32_t w = 0, h = 0;
        ui_measure_wrapped_text_padded(&w, &h, sub, end, max_chars);
        int32_t y = box_y + ch * (3 * sel_row + 3) / 2;
        // In row 4 with 8-pixel characters the text spans 52 to 60 from the box top; the pop-up
        // starts at 60, or ends at 48 when moved above.
        if (y + h > uh) y = box_y + ch * 3 * sel_row / 2 - h;
        ui_draw_wrapped_text_box(sub, end, max_chars, uw - w, y, w, h, 0);
    }
}

// Returns how many characters of the next line to draw and moves the cursor past them and the
// break. An empty line returns 0 but still moves the cursor past its newline. The count and p
// advance together, so the count is also the distance from the line's start.
int32_t ui_wrap_line_length(const char** cursor, const char* end, int32_t max_chars) {
    const char* p = *cursor;
    int32_t n = 0;
    while (p < end && n < max_chars) {
        if (*p == '\n') {
            *cursor = p + 1;
            return n;
        }
        if (*p == ' ') {
            const char* word = p + 1;
            const char* q = word;
            while (q < end && *q != ' ' && *q != '\n') q++;
            const int32_t word_len = static_cast<int32_t>(q - word);
            // A word is taken whole, with the space before it, or left for the next line. With a
            // limit of 8, "one two three" takes 3, then 3 + 1 + 3 = 7; "three" would make 13, so 7
            // is returned and the cursor stands at "three".
            if (n + 1 + word_len <= max_chars) {
                n += 1 + word_len;
                p = q;
                continue;
            }
            if (n > 0) {
                *cursor = p + 1;
                return n;
            }
            // A line that starts with a space before a word too long for
            // any line is cut hard.
            const int32_t cut = static_cast<int32_t>(std::min<std::ptrdiff_t>(max_chars, end - *cursor));
            *cursor += cut;
            return cut;
        }
        n++;
        p++;
    }
    // Reached when the line is full or the text ends. A separator right after the line is
    // swallowed, or the next line would begin with it.
    if (p < end && (*p == ' ' || *p == '\n')) p++;
    *cursor = p;
    return n;
}

void ui_draw_wrapped_text(const char* text, const char* end, int32_t max_chars, int32_t x, int32_t y,
                          int32_t color) {
    if (!text) return;
    // A line of at least one character, so that every line moves on.
    max_chars = std::max(max_chars, 1);
    const char* cursor = text;
    while (cursor < end) {
        const char* start = cursor;
        const int32_t n = ui_wrap_line_length(&cursor, end, max_chars);
        // Draws n characters only, since the cursor may already have passed a space or newline
        // that is not part of the line.
        ui_text_span(start, start + n, x, y, color);
        y += (3 * Machine->uifontheight) / 2;
    }
}

void ui_measure_wrapped_text(int32_t* width, int32_t* height, const char* text, const char* end,
                             int32_t max_chars) {
    max_chars = std::max(max_chars, 1);
    int32_t lines = 0, longest = 0;
    // Uses the same breaking function and minimum limit as ui_draw_wrapped_text, so the line count
    // agrees with what is drawn.
    for (const char* cursor = text; cursor && cursor < end; lines++)
        longest = std::max(longest, ui_wrap_line_length(&cursor, end, max_chars));
    const int32_t ch = Machine->uifontheight;
    if (width) *width = longest * Machine->uifontwidth;
    // No gap follows the last line: three lines of 8 pixels take 8 + 6 * 8 / 2 = 32.
    if (height) *height = ch + (3 * lines - 3) * ch / 2;
}

void ui_measure_wrapped_text_padded(int32_t* width, int32_t* height, const char* text, const char* end,
                                    int32_t max_chars) {
    int32_t w = 0, h = 0;
    ui_measure_wrapped_text(&w, &h, text, end, max_chars);
    // One cell more in each direction, matching the half-cell inset used by
    // ui_draw_wrapped_text_box.
    if (width) *width = w + Machine->uifontwidth;
    if (height) *height = h + Machine->uifontheight;
}

// The size is taken as given; it should come from ui_measure_wrapped_text_padded with the same
// text and limit.
void ui_draw_wrapped_text_box(const char* text, const char* end, int32_t max_chars, int32_t x, int32_t y,
                              int32_t width, int32_t height, int32_t color) {
    ui_draw_box(x, y, width, height);
    ui_draw_wrapped_text(text, end, max_chars, x + Machine->uifontwidth / 2, y + Machine->uifontheight / 2, color);
}
