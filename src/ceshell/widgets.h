// The shell's windowing layer, drawn in software into the device screen so
// that a headless run shows the same pictures as a window: the screen
// picture and its colours, rectangles and text, push buttons, the list box,
// drop-down menus with check marks, title bars, message boxes; and the
// events the windows take (handed in by tests, else the device's).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device/device.h"

constexpr uint16_t rgb565(int r, int g, int b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
constexpr uint16_t COLOR_BLACK = rgb565(0, 0, 0);
constexpr uint16_t COLOR_WHITE = rgb565(255, 255, 255);
constexpr uint16_t COLOR_FACE = rgb565(192, 192, 192);      // buttons, bars
constexpr uint16_t COLOR_SHADOW = rgb565(128, 128, 128);
constexpr uint16_t COLOR_HIGHLIGHT = rgb565(0, 0, 128);     // selections, title bars
constexpr uint16_t COLOR_BACKGROUND = rgb565(0, 96, 96);    // the main window's pattern
constexpr uint16_t COLOR_PATTERN = rgb565(0, 112, 112);

// Virtual-key codes the windows answer to.
constexpr int32_t VKEY_BACK = 8;
constexpr int32_t VKEY_TAB = 9;
constexpr int32_t VKEY_RETURN = 13;
constexpr int32_t VKEY_SHIFT = 16;
constexpr int32_t VKEY_CONTROL = 17;
constexpr int32_t VKEY_ESCAPE = 27;
constexpr int32_t VKEY_SPACE = 32;
constexpr int32_t VKEY_PRIOR = 33;
constexpr int32_t VKEY_NEXT = 34;
constexpr int32_t VKEY_END = 35;
constexpr int32_t VKEY_HOME = 36;
constexpr int32_t VKEY_LEFT = 37;
constexpr int32_t VKEY_UP = 38;
constexpr int32_t VKEY_RIGHT = 39;
constexpr int32_t VKEY_DOWN = 40;
constexpr int32_t VKEY_LWIN = 91;
constexpr int32_t VKEY_F1 = 112;
constexpr int32_t VKEY_F2 = 113;
constexpr int32_t VKEY_LCONTROL = 162;
constexpr int32_t VKEY_RCONTROL = 163;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// ---------------------------------------------------------------------------
// The device screen the windows draw into: 240 x 320 RGB565, row-major.

inline uint16_t* shell_screen() { return device_screen(); }
void draw_fill(Rect r, uint16_t color);
void draw_frame(Rect r, uint16_t color);  // one-pixel outline
// One line of text; characters beyond `max_width` pixels (when > 0) are cut.
void draw_text(int x, int y, std::string_view text, uint16_t color, int max_width = 0);
// One line centred horizontally in r, vertically in r.
void draw_text_centered(Rect r, std::string_view text, uint16_t color);
void draw_check_mark(int x, int y, uint16_t color);
// A raised push button with its text centred; a focused one has a dotted inner frame.
void draw_button(Rect r, std::string_view text, bool focused);
// The bar at the top of a full-screen window: its title and, when ok_button
// is set, an "OK" button at the right end (returned by title_bar_ok_rect).
void draw_title_bar(std::string_view title, bool ok_button);
Rect title_bar_ok_rect();
constexpr int TITLE_BAR_HEIGHT = 26;

// Splits a text into lines of at most `columns` characters at blanks and
// line breaks.
std::vector<std::string> wrap_text(std::string_view text, int columns);

// Shows the screen.
inline void shell_screen_present() { device_screen_present(); }

// ---------------------------------------------------------------------------
// Events: the device's, with the control key's state tracked for accelerators.

// Takes the next waiting event; false when none.
bool shell_event_next(DeviceEvent* event);
// Waits up to `timeout_ms` for one: a DEVICE_WAIT_ value.
int shell_event_wait(DeviceEvent* event, int timeout_ms);
void shell_events_reset();
bool shell_control_held();

// ---------------------------------------------------------------------------
// Message boxes: drawn over the screen; every box shown is logged.

struct ShellMessage {
    std::string title;
    std::string text;
};
const std::vector<ShellMessage>& shell_message_log();
void shell_message_log_clear();

struct MessageBox {
    bool open = false;
    std::string title;
    std::string text;
};
// Opens a box (and logs it).
void message_box_open(MessageBox& box, std::string_view text, std::string_view title);
void message_box_draw(const MessageBox& box);
Rect message_box_ok_rect(const MessageBox& box);
// Handles one event; the box closes on OK (Enter, Escape, Space or a tap on
// its button). Returns true when the event closed it.
bool message_box_event(MessageBox& box, const DeviceEvent& event);

// ---------------------------------------------------------------------------
// The list box: rows of text, one selected (-1: none), scrolled to `top`.

struct ListBox {
    Rect area;
    std::vector<std::string> items;
    int selection = -1;
    int top = 0;
};
constexpr int LIST_ROW_HEIGHT = 12;
int list_visible_rows(const ListBox& list);
void list_draw(const ListBox& list, bool focused);
// The row shown at a screen point, or -1.
int list_row_at(const ListBox& list, int x, int y);
void list_select(ListBox& list, int row);  // clamps and scrolls it into view
// Up, Down, Page Up, Page Down, Home, End; true when the key was one of them.
bool list_key(ListBox& list, int32_t key);

// ---------------------------------------------------------------------------
// Drop-down menus: items with command ids, separators (id < 0 and no text)
// and check marks. A drop-down opens above its menu-bar button.

struct MenuItem {
    int32_t id;
    const char* text;  // null: a separator
    bool checked = false;
};
struct DropDown {
    std::vector<MenuItem> items;
    int anchor_x = 0;     // left edge
    int bottom_y = 0;     // the row below the drop-down's last item
};
constexpr int MENU_ITEM_HEIGHT = 16;
constexpr int MENU_SEPARATOR_HEIGHT = 6;
Rect dropdown_rect(const DropDown& menu);
Rect dropdown_item_rect(const DropDown& menu, int index);
// The item at a screen point (separators excluded), or -1.
int dropdown_item_at(const DropDown& menu, int x, int y);
// The next selectable item from `from` going by `step` (+1 or -1), wrapping.
int dropdown_step(const DropDown& menu, int from, int step);
void dropdown_draw(const DropDown& menu, int highlight);
// Sets the check mark of the item with that id; false when there is none.
bool dropdown_check(DropDown& menu, int32_t id, bool checked);
bool dropdown_is_checked(const DropDown& menu, int32_t id);
