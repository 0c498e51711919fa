// The on-screen user interface: what the interface offers beyond the core's
// entry points (core/ui_services.h). Everything is drawn straight into the
// running game's screen bitmap, over the game's picture, in the UI font and
// the two pens the platform reserves for the interface.
//
// Coordinates: "UI coordinates" start at the top-left corner of the UI area
// as the user sees it; every primitive turns them into screen-bitmap
// coordinates through the UI orientation (Machine->ui_orientation) itself.
#pragma once
#include <cstdint>

#include "core/ui_services.h"

// ---------------------------------------------------------------------------
// Font, UI area and drawing primitives
// ---------------------------------------------------------------------------

// The built-in font: 128 glyphs of 6 x 8 pixels, 8 bytes each, one byte per
// row from the top, pixel x (0-5) in bit 7 - x.
extern const uint8_t UiFontData[1024];

// Special glyphs the interface draws.
constexpr char UI_GLYPH_TICKED_BOX = 0x0C;
constexpr char UI_GLYPH_EMPTY_BOX = 0x0D;
constexpr char UI_GLYPH_TRIANGLE_RIGHT = 0x10;
constexpr char UI_GLYPH_TRIANGLE_LEFT = 0x11;
constexpr char UI_GLYPH_ARROW_UP = 0x18;
constexpr char UI_GLYPH_ARROW_DOWN = 0x19;
constexpr char UI_GLYPH_ARROW_RIGHT = 0x1A;
constexpr char UI_GLYPH_ARROW_LEFT = 0x1B;

// The UI font's colour table: colour code 0 is {black, white} (white text on
// black), colour code 1 {white, black} (black text on white). The platform's
// colour allocation fills it; boxes use entry 0 inside and entry 1 for lines.
extern uint16_t ui_colortable[4];

// One line of a text list; a list ends at an entry whose text is null.
struct UiTextItem {
    const char* text;
    int32_t color;  // 0 white on black, 1 black on white
    int32_t x;      // UI coordinates of the first character cell
    int32_t y;
};

// Draws the characters [first, end) in one row at UI coordinates (x, y).
void ui_text_span(const char* first, const char* end, int32_t x, int32_t y, int32_t color);
// Draws every entry of the list, with newlines and word wrap at the UI
// area's width; clears the screen bitmap first and shows the frame after when
// asked.
void ui_draw_text_list(const UiTextItem* list, int32_t clear_first, int32_t show_after);

// Runs of one pen in screen-bitmap coordinates, cut to the bitmap; only what
// was drawn is marked dirty.
void ui_raw_hspan(int32_t x, int32_t length, int32_t row, uint32_t pen);
void ui_raw_vspan(int32_t column, int32_t y, int32_t length, uint32_t pen);
// Lines in UI-area coordinates already offset by the area's minimum, turned
// by the UI orientation.
void ui_hline(int32_t x, int32_t length, int32_t y, uint32_t pen);
void ui_vline(int32_t x, int32_t y, int32_t length, uint32_t pen);
// A box with a white border and a black inside, in UI coordinates.
void ui_draw_box(int32_t x, int32_t y, int32_t width, int32_t height);

// ---------------------------------------------------------------------------
// Text boxes, slider panel and menu
// ---------------------------------------------------------------------------

// The text wrapped, sized and centred in a box on the UI area.
void ui_show_text_box(const char* text);
// One line in a box near the bottom (a text wider than the UI area goes to
// ui_show_text_box).
void ui_show_message_box(const char* text);
// The slider panel at the bottom of the UI area; value and default 0-100.
void ui_show_slider(const char* caption, int32_t value, int32_t default_value);
void ui_draw_slider_bar(int32_t x, int32_t y, int32_t width, int32_t height, int32_t value, int32_t default_value);

// Marker flags of ui_draw_menu.
constexpr uint32_t UI_MENU_MARK_LEFT = 1;   // a left triangle before the selected sub-item
constexpr uint32_t UI_MENU_MARK_RIGHT = 2;  // a right triangle after it

// The menu: items is a null-terminated array; sub_items (or null) runs beside
// it, its null entries marking items without a setting; highlights (or null)
// asks for a sub-item drawn inverted.
void ui_draw_menu(const char* const* items, const char* const* sub_items, const uint8_t* highlights,
                  int32_t selected, uint32_t flags);

// Wrapping: the number of characters of the next line of at most
// max_chars, the cursor moved to the start of the following line.
int32_t ui_wrap_line_length(const char** cursor, const char* end, int32_t max_chars);
void ui_draw_wrapped_text(const char* text, const char* end, int32_t max_chars, int32_t x, int32_t y,
                          int32_t color);
void ui_measure_wrapped_text(int32_t* width, int32_t* height, const char* text, const char* end,
                             int32_t max_chars);
void ui_measure_wrapped_text_padded(int32_t* width, int32_t* height, const char* text, const char* end,
                                    int32_t max_chars);
void ui_draw_wrapped_text_box(const char* text, const char* end, int32_t max_chars, int32_t x, int32_t y,
                              int32_t width, int32_t height, int32_t color);

// ---------------------------------------------------------------------------
// Frame handler
// ---------------------------------------------------------------------------

// Non-zero while the setup menu is open / the slider panel shows.
int32_t ui_is_setup_menu_shown();
int32_t ui_is_slider_shown();
// Frames the current message is still to be shown.
int32_t ui_message_frames_left();
// The text of the current message.
const char* ui_message_text();
// Forgets what carries from one game to the next (the pending message, the
// menu and slider panel states, the profiler switch), as at program start.
void ui_frame_state_reset();

// ---------------------------------------------------------------------------
// Start-up screens and game information
// ---------------------------------------------------------------------------

// 0 for the start-up screen (1 while waiting, 0 after a key), or the page
// state inside the setup menu (at least 1 to stay, 0 back, -1 close).
int32_t ui_page_game_info(int32_t state);

// ---------------------------------------------------------------------------
// Pages and panels the frame handler calls (setup menu, sliders, viewer)
// ---------------------------------------------------------------------------

void ui_main_menu_build();
int32_t ui_setup_menu_update(int32_t state);
void ui_sliders_build();
int32_t ui_sliders_update(int32_t state);
void ui_gfx_viewer();
// The cheat engine's per-frame pass (only while cheats are enabled).
void cheat_frame_update();
