/*
 * Draws the shell's controls straight into the device screen and decides what keys and taps do to
 * them. The controls are plain structs owned by the caller; drawing does not change them, and
 * nothing is redrawn or presented here, so the caller draws again after a change. Drawing and hit
 * testing take their rectangles from the same helpers, which keeps what is seen and what is tapped
 * in step. Only the control-key flag and the message log are kept between calls in this file.
 * Pixels outside the screen are clipped, so controls may hang over its edges.
 */
#include "ceshell/widgets.h"

#include <algorithm>

#include "ceshell/shellfont.h"

namespace {

constexpr int W = DEVICE_SCREEN_WIDTH;
constexpr int H = DEVICE_SCREEN_HEIGHT;

bool control_down = false;
// Grows with each box opened until shell_message_log_clear empties it.
std::vector<ShellMessage> message_log;

void plot(int x, int y, uint16_t color) {
    if (x >= 0 && x < W && y >= 0 && y < H) device_screen()[static_cast<size_t>(y) * W + static_cast<size_t>(x)] = color;
}

}  // namespace

// Clips to the screen first: x = -3 with w = 10 fills columns 0 to 6. An empty or negative size
// leaves the loops with nothing to do.
void draw_fill(Rect r, uint16_t color) {
    const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.w, W);
    const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.h, H);
    uint16_t* screen = device_screen();
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) screen[static_cast<size_t>(y) * W + static_cast<size_t>(x)] = color;
}

void draw_frame(Rect r, uint16_t color) {
    // Without this, a rectangle of zero width would still get its one-pixel-wide side lines.
    if (r.w <= 0 || r.h <= 0) return;
    draw_fill({r.x, r.y, r.w, 1}, color);
    draw_fill({r.x, r.y + r.h - 1, r.w, 1}, color);
    draw_fill({r.x, r.y, 1, r.h}, color);
    draw_fill({r.x + r.w - 1, r.y, 1, r.h}, color);
}

void draw_text(int x, int y, std::string_view text, uint16_t color, int max_width) {
    for (size_t i = 0; i < text.size(); i++) {
        const int cx = x + static_cast<int>(i) * SHELL_FONT_ADVANCE;
        // Only the 5 glyph columns must fit, not the blank one after them: a max_width of 17
        // admits three characters, the third ending at 12 + 5 = 17. A character is drawn whole or
        // not at all.
        if (max_width > 0 && cx + SHELL_FONT_ADVANCE - 1 > x + max_width) break;
        const uint8_t* g = shell_font_glyph(text[i]);
        for (int col = 0; col < 5; col++)
            for (int row = 0; row < SHELL_FONT_HEIGHT; row++)
                if (g[col] & (1 << row)) plot(cx + col, y + row, color);
    }
}

// The text is not cut to r: one wider than r gets a negative offset and sticks out on both sides.
void draw_text_centered(Rect r, std::string_view text, uint16_t color) {
    draw_text(r.x + (r.w - shell_text_width(text)) / 2, r.y + (r.h - SHELL_FONT_HEIGHT) / 2, text, color);
}

void draw_check_mark(int x, int y, uint16_t color) {
    // A 7 x 7 tick, two pixels thick.
    static constexpr int8_t tick[][2] = {{0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}};
    for (const auto& p : tick) {
        plot(x + p[0], y + p[1], color);
        plot(x + p[0], y + p[1] + 1, color);
    }
}

void draw_button(Rect r, std::string_view text, bool focused) {
    draw_fill(r, COLOR_FACE);
    draw_frame(r, COLOR_BLACK);
    draw_fill({r.x + 1, r.y + 1, r.w - 2, 1}, COLOR_WHITE);
    draw_fill({r.x + 1, r.y + 1, 1, r.h - 2}, COLOR_WHITE);
    // Drawn after the white edges, so the shadow wins in the corners where they meet.
    draw_fill({r.x + 1, r.y + r.h - 2, r.w - 2, 1}, COLOR_SHADOW);
    draw_fill({r.x + r.w - 2, r.y + 1, 1, r.h - 2}, COLOR_SHADOW);
    draw_text_centered(r, text, COLOR_BLACK);
    if (focused) {
        // Steps of 2 leave every other pixel as it was, which makes the dotted line.
        for (int x = r.x + 3; x < r.x + r.w - 3; x += 2) {
            plot(x, r.y + 3, COLOR_BLACK);
            plot(x, r.y + r.h - 4, COLOR_BLACK);
        }
        for (int y = r.y + 3; y < r.y + r.h - 3; y += 2) {
            plot(r.x + 3, y, COLOR_BLACK);
            plot(r.x + r.w - 4, y, COLOR_BLACK);
        }
    }
}

Rect title_bar_ok_rect() { return {W - 36, 4, 32, 18}; }

void draw_title_bar(std::string_view title, bool ok_button) {
    draw_fill({0, 0, W, TITLE_BAR_HEIGHT}, COLOR_HIGHLIGHT);
    // With the button, the title may reach x = 6 + 192 = 198, short of the button's left edge at
    // 204.
    draw_text(6, (TITLE_BAR_HEIGHT - SHELL_FONT_HEIGHT) / 2, title, COLOR_WHITE, ok_button ? W - 48 : W - 12);
    if (ok_button) draw_button(title_bar_ok_rect(), "OK", false);
}

std::vector<std::string> wrap_text(std::string_view text, int columns) {
    std::vector<std::string> lines;
    // A width of 0 would cut nothing off a long word, and the inner loop would not end.
    if (columns < 1) columns = 1;
    const size_t cols = static_cast<size_t>(columns);
    size_t start = 0;
    // The <= lets an empty text give one empty line, and a text ending in a line break give an
    // empty last line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view para = text.substr(start, end - start);
        // Break the paragraph at blanks; a word longer than a line is cut.
        while (para.size() > cols) {
            // The search includes the position just past the line, so a word that fills it exactly
            // stays whole: "abcd ef" at 4 columns splits into "abcd" and "ef".
            size_t cut = para.rfind(' ', cols);
            // A blank at position 0 is no use as a break, as it would give an empty line; the text
            // is cut at full width instead.
            if (cut == std::string_view::npos || cut == 0) cut = cols;
            lines.emplace_back(para.substr(0, cut));
            para.remove_prefix(cut);
            while (!para.empty() && para.front() == ' ') para.remove_prefix(1);
        }
        lines.emplace_back(para);
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

namespace {
// One flag serves all three control codes. It follows only events taken through shell_event_next
// and shell_event_wait; those read directly from the device do not reach it.
void track_control(const DeviceEvent& event) {
    if (event.key == VKEY_CONTROL || event.key == VKEY_LCONTROL || event.key == VKEY_RCONTROL) {
        if (event.type == DeviceEventType::key_down) control_down = true;
        if (event.type == DeviceEventType::key_up) control_down = false;
    }
}
}  // namespace

bool shell_event_next(DeviceEvent* event) {
    if (!device_poll_event(event)) return false;
    track_control(*event);
    return true;
}

int shell_event_wait(DeviceEvent* event, int timeout_ms) {
    const int r = device_wait_event(event, timeout_ms);
    // For other results the event is not looked at, so the flag keeps its state.
    if (r == DEVICE_WAIT_EVENT) track_control(*event);
    return r;
}

// After this, control counts as released until another key_down for it arrives.
void shell_events_reset() { control_down = false; }

bool shell_control_held() { return control_down; }

// ---------------------------------------------------------------------------

const std::vector<ShellMessage>& shell_message_log() { return message_log; }
void shell_message_log_clear() { message_log.clear(); }

namespace {
constexpr int BOX_COLUMNS = 34;
// 34 characters of 6 pixels plus an 8-pixel margin on either side: 220 pixels.
constexpr int BOX_WIDTH = BOX_COLUMNS * SHELL_FONT_ADVANCE + 16;

Rect message_box_rect(const MessageBox& box) {
    const int lines = static_cast<int>(wrap_text(box.text, BOX_COLUMNS).size());
    // Title strip, gap, text lines of 10 pixels, gap, button, gap. One line gives 20 + 8 + 10 + 8
    // + 20 + 8 = 74; from 25 lines on, the height stays at 312.
    const int h = std::min(H - 8, TITLE_BAR_HEIGHT - 6 + 8 + lines * 10 + 8 + 20 + 8);
    return {(W - BOX_WIDTH) / 2, (H - h) / 2, BOX_WIDTH, h};
}
}  // namespace

// Opening a box that is already open replaces its texts and adds another log entry.
void message_box_open(MessageBox& box, std::string_view text, std::string_view title) {
    box.open = true;
    box.title = std::string(title);
    box.text = std::string(text);
    message_log.push_back({box.title, box.text});
}

Rect message_box_ok_rect(const MessageBox& box) {
    const Rect r = message_box_rect(box);
    // The 28 is the button's height of 20 plus the 8-pixel gap below it, as counted in
    // message_box_rect.
    return {r.x + (r.w - 60) / 2, r.y + r.h - 28, 60, 20};
}

// Does not look at `open`; the caller decides whether the box is to be seen.
void message_box_draw(const MessageBox& box) {
    const Rect r = message_box_rect(box);
    draw_fill(r, COLOR_WHITE);
    draw_frame(r, COLOR_BLACK);
    draw_fill({r.x + 1, r.y + 1, r.w - 2, TITLE_BAR_HEIGHT - 6}, COLOR_HIGHLIGHT);
    draw_text(r.x + 5, r.y + 7, box.title, COLOR_WHITE, r.w - 10);
    int y = r.y + TITLE_BAR_HEIGHT - 6 + 8;
    for (const std::string& line : wrap_text(box.text, BOX_COLUMNS)) {
        // Once the height is capped, lines that would run into the button's area are left out.
        if (y + 10 > r.y + r.h - 28) break;
        draw_text(r.x + 8, y, line, COLOR_BLACK);
        y += 10;
    }
    draw_button(message_box_ok_rect(box), "OK", true);
}

// False also comes back for events an open box ignores, so a caller that wants the box to be modal
// must itself keep those from the windows beneath.
bool message_box_event(MessageBox& box, const DeviceEvent& event) {
    if (!box.open) return false;
    bool close = false;
    if (event.type == DeviceEventType::key_down)
        close = event.key == VKEY_RETURN || event.key == VKEY_ESCAPE || event.key == VKEY_SPACE;
    else if (event.type == DeviceEventType::mouse_down)
        close = message_box_ok_rect(box).contains(event.x, event.y);
    if (close) box.open = false;
    return close;
}

// ---------------------------------------------------------------------------

int list_visible_rows(const ListBox& list) { return std::max(1, (list.area.h - 4) / LIST_ROW_HEIGHT); }

namespace {
constexpr int SCROLL_BAR_WIDTH = 10;
}

void list_draw(const ListBox& list, bool focused) {
    const Rect a = list.area;
    draw_fill(a, COLOR_WHITE);
    draw_frame(a, COLOR_BLACK);
    const int rows = list_visible_rows(list);
    // Ends the text before the scroll bar, with 2 pixels of padding at either side of the row.
    const int text_width = a.w - 4 - SCROLL_BAR_WIDTH - 4;
    for (int i = 0; i < rows; i++) {
        const int index = list.top + i;
        if (index < 0 || index >= static_cast<int>(list.items.size())) break;
        const Rect row{a.x + 2, a.y + 2 + i * LIST_ROW_HEIGHT, a.w - 4 - SCROLL_BAR_WIDTH, LIST_ROW_HEIGHT};
        uint16_t ink = COLOR_BLACK;
        if (index == list.selection) {
            draw_fill(row, focused ? COLOR_HIGHLIGHT : COLOR_FACE);
            ink = focused ? COLOR_WHITE : COLOR_BLACK;
        }
        draw_text(row.x + 2, row.y + (LIST_ROW_HEIGHT - SHELL_FONT_HEIGHT) / 2, list.items[static_cast<size_t>(index)],
                  ink, text_width);
    }
    // The scroll bar: a track and a thumb showing the visible part.
    const Rect track{a.x + a.w - 1 - SCROLL_BAR_WIDTH, a.y + 1, SCROLL_BAR_WIDTH, a.h - 2};
    draw_fill(track, COLOR_FACE);
    draw_fill({track.x, track.y, 1, track.h}, COLOR_BLACK);
    const int count = static_cast<int>(list.items.size());
    if (count > rows) {
        // Thumb height is to track height as visible rows are to all rows, but at least 8 pixels
        // so it stays visible. With a track of 98, 8 rows and 32 items it is 24 high; at top = 24,
        // the last position, it starts 74 down and ends exactly at the track's bottom.
        const int thumb_h = std::max(8, track.h * rows / count);
        const int thumb_y = track.y + (track.h - thumb_h) * list.top / std::max(1, count - rows);
        draw_fill({track.x + 2, thumb_y, track.w - 3, thumb_h}, COLOR_SHADOW);
    }
    // With no selected row to highlight, an inner frame shows the focus instead.
    if (focused && list.selection < 0) draw_frame({a.x + 1, a.y + 1, a.w - 2 - SCROLL_BAR_WIDTH, a.h - 2}, COLOR_SHADOW);
}

int list_row_at(const ListBox& list, int x, int y) {
    const Rect a = list.area;
    // The border and the scroll bar do not count as rows.
    if (!Rect{a.x + 2, a.y + 2, a.w - 4 - SCROLL_BAR_WIDTH, a.h - 4}.contains(x, y)) return -1;
    const int index = list.top + (y - a.y - 2) / LIST_ROW_HEIGHT;
    return index < static_cast<int>(list.items.size()) ? index : -1;
}

void list_select(ListBox& list, int row) {
    const int count = static_cast<int>(list.items.size());
    // Must come before the clamp, whose upper bound would otherwise be -1, below the lower one.
    if (count == 0) {
        list.selection = -1;
        list.top = 0;
        return;
    }
    row = std::clamp(row, 0, count - 1);
    list.selection = row;
    const int rows = list_visible_rows(list);
    // Scrolls no further than needed: with 8 visible rows and top = 0, selecting row 10 sets top
    // to 3, making it the last row shown.
    if (row < list.top) list.top = row;
    if (row >= list.top + rows) list.top = row - rows + 1;
}

// Targets may lie outside the list, as list_select clamps them. True means the key belongs to the
// list, even if the selection stayed where it was. With nothing selected, Up and Down both go to
// row 0.
bool list_key(ListBox& list, int32_t key) {
    const int page = list_visible_rows(list);
    const int sel = list.selection;
    switch (key) {
        case VKEY_UP: list_select(list, sel < 0 ? 0 : sel - 1); return true;
        case VKEY_DOWN: list_select(list, sel + 1); return true;
        case VKEY_PRIOR: list_select(list, sel - page); return true;
        case VKEY_NEXT: list_select(list, sel + page); return true;
        case VKEY_HOME: list_select(list, 0); return true;
        case VKEY_END: list_select(list, static_cast<int>(list.items.size()) - 1); return true;
        default: return false;
    }
}

// ---------------------------------------------------------------------------

namespace {
constexpr int MENU_WIDTH = 170;
int item_height(const MenuItem& item) { return item.text ? MENU_ITEM_HEIGHT : MENU_SEPARATOR_HEIGHT; }
}  // namespace

// The height is summed first because the menu grows upward from bottom_y. Three items and a
// separator take 4 + 3 * 16 + 6 = 58 pixels, so a bottom_y of 300 puts the top at 242. The 4 is a
// 2-pixel border above and below.
Rect dropdown_rect(const DropDown& menu) {
    int h = 4;
    for (const MenuItem& item : menu.items) h += item_height(item);
    return {menu.anchor_x, menu.bottom_y - h, MENU_WIDTH, h};
}

Rect dropdown_item_rect(const DropDown& menu, int index) {
    const Rect r = dropdown_rect(menu);
    int y = r.y + 2;
    for (int i = 0; i < index && i < static_cast<int>(menu.items.size()); i++) y += item_height(menu.items[static_cast<size_t>(i)]);
    // An index out of range gets a height of 0, a rectangle that contains no point.
    const int h = index >= 0 && index < static_cast<int>(menu.items.size()) ? item_height(menu.items[static_cast<size_t>(index)]) : 0;
    return {r.x + 2, y, r.w - 4, h};
}

int dropdown_item_at(const DropDown& menu, int x, int y) {
    for (int i = 0; i < static_cast<int>(menu.items.size()); i++)
        if (menu.items[static_cast<size_t>(i)].text && dropdown_item_rect(menu, i).contains(x, y)) return i;
    return -1;
}

int dropdown_step(const DropDown& menu, int from, int step) {
    const int n = static_cast<int>(menu.items.size());
    if (n == 0) return -1;
    int i = from;
    // At most n steps, so the search can come back to `from` when it is the only selectable item,
    // and ends with -1 when there are only separators.
    for (int k = 0; k < n; k++) {
        // The remainder of a negative number is negative in C++, hence the added n: from 0 by -1
        // among 5 items gives (-1 + 5) % 5 = 4.
        i = ((i + step) % n + n) % n;
        if (menu.items[static_cast<size_t>(i)].text) return i;
    }
    return -1;
}

// `highlight` is an item index; one that matches no item, such as -1, highlights nothing.
void dropdown_draw(const DropDown& menu, int highlight) {
    const Rect r = dropdown_rect(menu);
    draw_fill(r, COLOR_WHITE);
    draw_frame(r, COLOR_BLACK);
    for (int i = 0; i < static_cast<int>(menu.items.size()); i++) {
        const MenuItem& item = menu.items[static_cast<size_t>(i)];
        const Rect ir = dropdown_item_rect(menu, i);
        if (!item.text) {
            draw_fill({ir.x + 2, ir.y + ir.h / 2, ir.w - 4, 1}, COLOR_SHADOW);
            continue;
        }
        uint16_t ink = COLOR_BLACK;
        if (i == highlight) {
            draw_fill(ir, COLOR_HIGHLIGHT);
            ink = COLOR_WHITE;
        }
        if (item.checked) draw_check_mark(ir.x + 3, ir.y + (ir.h - 8) / 2, ink);
        // '&' marks a mnemonic in the item texts; it is not shown.
        std::string shown;
        for (const char* p = item.text; *p; p++)
            if (*p != '&') shown += *p;
        // The text starts 14 pixels in whether or not the item is checked, so that the texts line
        // up and the tick has room.
        draw_text(ir.x + 14, ir.y + (ir.h - SHELL_FONT_HEIGHT) / 2, shown, ink, ir.w - 16);
    }
}

// Changes the first item with the id and leaves any later one alone. Separators are passed over
// even if their id matches.
bool dropdown_check(DropDown& menu, int32_t id, bool checked) {
    for (MenuItem& item : menu.items)
        if (item.text && item.id == id) {
            item.checked = checked;
            return true;
        }
    return false;
}

// False can mean either an unchecked item or an id that is not in the menu.
bool dropdown_is_checked(const DropDown& menu, int32_t id) {
    for (const MenuItem& item : menu.items)
        if (item.text && item.id == id) return item.checked;
    return false;
}
