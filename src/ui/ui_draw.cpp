// Text, runs, lines and boxes of the interface. Text goes through the video
// core's element drawing with the UI orientation made current; runs are
// written straight into the screen bitmap, cut to it, and marked dirty, so
// that the dirty-line display copies only what the interface touched.
#include <algorithm>
#include <cstring>

#include "core/host.h"
#include "core/machine.h"
#include "ui/ui.h"
#include "video/drawgfx.h"

namespace {

// Makes the UI orientation current for the element drawing while alive.
class UiOrientation {
public:
    // The previous orientation is put back by the destructor, so an early return from a drawing
    // routine cannot leave the game drawing in the UI's orientation. Copying is barred because a
    // second object would restore the value again.
    UiOrientation() : saved_(Machine->orientation) { Machine->orientation = Machine->ui_orientation; }
    ~UiOrientation() { Machine->orientation = saved_; }
    UiOrientation(const UiOrientation&) = delete;
    UiOrientation& operator=(const UiOrientation&) = delete;

private:
    uint32_t saved_;
};

void draw_char(char c, int32_t x, int32_t y, int32_t color) {
    // A byte from 0x80 up shows the glyph of its low seven bits: the code is
    // taken as a signed byte and reduced modulo the 128 glyphs.
    const auto code = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    // Callers pass UI coordinates; the area's minimum is added here and nowhere earlier. The
    // opaque mode also paints the cell's background. Byte 0x8C, for example, becomes -116, and
    // modulo 128 that is glyph 12, the ticked box.
    drawgfx(Machine->scrbitmap, Machine->uifont, code, static_cast<uint32_t>(color), 0, 0, x + Machine->uixmin,
            y + Machine->uiymin, nullptr, TRANSPARENCY_OPAQUE, 0);
}

void put_pixel(Bitmap* b, int32_t x, int32_t y, uint32_t pen) {
    // There is no bounds check: x and y must already be cut to the bitmap, as both raw run
    // functions do. A depth other than 8 is written as 16-bit pixels.
    if (b->depth == 8)
        b->line[y][x] = static_cast<uint8_t>(pen);
    else
        reinterpret_cast<uint16_t*>(b->line[y])[x] = static_cast<uint16_t>(pen);
}

// One pixel at UI-area coordinates (offset by the area's minimum), turned
// like the lines.
void ui_plot(int32_t x, int32_t y, uint32_t pen) { ui_hline(x, 1, y, pen); }

}  // namespace

// One row only: a newline is not interpreted and nothing wraps, so text that needs either goes
// through ui_draw_text_list. The character at end is not drawn, which lets callers pass part of a
// longer string.
void ui_text_span(const char* first, const char* end, int32_t x, int32_t y, int32_t color) {
    if (!Machine->scrbitmap || !first) return;
    UiOrientation turned;
    for (const char* p = first; p < end; p++, x += Machine->uifontwidth) draw_char(*p, x, y, color);
}

void ui_text_at(const char* text, int32_t x, int32_t y) {
    if (!text) return;
    ui_text_span(text, text + std::strlen(text), x, y, 0);
}

void ui_draw_text_list(const UiTextItem* list, int32_t clear_first, int32_t show_after) {
    if (Machine->scrbitmap) {
        if (clear_first) host_bitmap_clear(Machine->scrbitmap);
        // Limited to this block so that the game's orientation is back before host_frame_update
        // runs below.
        UiOrientation turned;
        host_dirty_mark(0, 0, Machine->uiwidth - 1, Machine->uiheight - 1, 1);
        const int32_t cw = Machine->uifontwidth, ch = Machine->uifontheight;
        for (const UiTextItem* item = list; item && item->text; item++) {
            int32_t x = item->x, y = item->y;
            for (const char* p = item->text; *p; p++) {
                if (*p == '\n') {
                    x = item->x;
                    y += ch + 1;
                    continue;
                }
                // A space in the first column is drawn like any other character, so a wrap cannot
                // be triggered from the start of a line.
                if (*p == ' ' && x != item->x) {
                    // The word after the space moves to the next line when it
                    // would cross the right edge of the UI area.
                    const char* w = p + 1;
                    while (*w && *w != ' ' && *w != '\n') w++;
                    const int32_t word_width = static_cast<int32_t>(w - (p + 1)) * cw;
                    // The space's own cell counts too. With 6-pixel cells, a 60-pixel area and x
                    // at 36, a three-letter word ends at 60 and stays, while a four-letter word
                    // would reach 66 and wraps. The space is then dropped, and a word wider than
                    // the area is not split.
                    if (x + cw + word_width > Machine->uiwidth) {
                        x = item->x;
                        y += ch + 1;
                        continue;
                    }
                }
                draw_char(*p, x, y, item->color);
                x += cw;
            }
        }
    }
    if (show_after) host_frame_update();
}

void ui_raw_hspan(int32_t x, int32_t length, int32_t row, uint32_t pen) {
    Bitmap* b = Machine->scrbitmap;
    if (!b || length <= 0 || row < 0 || row >= b->height) return;
    // The sum is formed in 64 bits so that a large x plus length cannot overflow before it is cut.
    // For x = -3 and length 10 on a 320-pixel bitmap, last is 6 and first is 0, which leaves seven
    // pixels.
    const int64_t last = std::min<int64_t>(int64_t{x} + length - 1, b->width - 1);
    const int32_t first = std::max(x, 0);
    // A run wholly outside the bitmap ends here: x = 400 at width 320 gives last 319, below first.
    if (last < first) return;
    for (int32_t i = first; i <= last; i++) put_pixel(b, i, row, pen);
    host_dirty_mark(first, row, static_cast<int32_t>(last), row, 1);
}

// The same cutting as ui_raw_hspan with the axes exchanged: the column must lie inside, and the
// run is trimmed against the height.
void ui_raw_vspan(int32_t column, int32_t y, int32_t length, uint32_t pen) {
    Bitmap* b = Machine->scrbitmap;
    if (!b || length <= 0 || column < 0 || column >= b->width) return;
    const int64_t last = std::min<int64_t>(int64_t{y} + length - 1, b->height - 1);
    const int32_t first = std::max(y, 0);
    if (last < first) return;
    for (int32_t i = first; i <= last; i++) put_pixel(b, column, i, pen);
    host_dirty_mark(column, first, column, static_cast<int32_t>(last), 1);
}

void ui_hline(int32_t x, int32_t length, int32_t y, uint32_t pen) {
    const Bitmap* b = Machine->scrbitmap;
    if (!b) return;
    const uint32_t o = Machine->ui_orientation;
    const int32_t w = b->width, h = b->height;
    if (o & ORIENTATION_SWAP_XY) {
        const int32_t column = (o & ORIENTATION_FLIP_X) ? w - y - 1 : y;
        // The raw runs start at their lowest coordinate, so a flip subtracts the whole length.
        // With h = 224, x = 10 and length 5, pixels 10 to 14 land on 213 down to 209, and top is
        // 209.
        const int32_t top = (o & ORIENTATION_FLIP_Y) ? h - x - length : x;
        ui_raw_vspan(column, top, length, pen);
    } else {
        const int32_t left = (o & ORIENTATION_FLIP_X) ? w - x - length : x;
        const int32_t row = (o & ORIENTATION_FLIP_Y) ? h - y - 1 : y;
        ui_raw_hspan(left, length, row, pen);
    }
}

// Counterpart of ui_hline: with swapped axes the line becomes a horizontal run. The flips belong
// to the bitmap's axes, so FLIP_X is applied to whichever coordinate ends up as the column.
void ui_vline(int32_t x, int32_t y, int32_t length, uint32_t pen) {
    const Bitmap* b = Machine->scrbitmap;
    if (!b) return;
    const uint32_t o = Machine->ui_orientation;
    const int32_t w = b->width, h = b->height;
    if (o & ORIENTATION_SWAP_XY) {
        const int32_t row = (o & ORIENTATION_FLIP_Y) ? h - x - 1 : x;
        const int32_t left = (o & ORIENTATION_FLIP_X) ? w - y - length : y;
        ui_raw_hspan(left, length, row, pen);
    } else {
        const int32_t column = (o & ORIENTATION_FLIP_X) ? w - x - 1 : x;
        const int32_t top = (o & ORIENTATION_FLIP_Y) ? h - y - length : y;
        ui_raw_vspan(column, top, length, pen);
    }
}

void ui_draw_box(int32_t x, int32_t y, int32_t width, int32_t height) {
    // A negative corner is moved to 0 without shortening the box, so the box shifts instead of
    // losing its left or top border.
    x = std::max(x, 0);
    y = std::max(y, 0);
    width = std::min(width, Machine->uiwidth);
    height = std::min(height, Machine->uiheight);
    if (width <= 0 || height <= 0) return;
    x += Machine->uixmin;
    y += Machine->uiymin;
    const uint32_t black = ui_colortable[0], white = ui_colortable[1];
    ui_hline(x, width, y, white);
    ui_hline(x, width, y + height - 1, white);
    ui_vline(x, y, height, white);
    ui_vline(x + width - 1, y, height, white);
    // The inside leaves out the border pixels. A box up to two pixels high has no such rows, and
    // at a width of two or less the run length is not positive, which the raw runs ignore.
    for (int32_t row = y + 1; row < y + height - 1; row++) ui_hline(x + 1, width - 2, row, black);
}

void ui_draw_slider_bar(int32_t x, int32_t y, int32_t width, int32_t height, int32_t value, int32_t default_value) {
    x = std::max(x, 0);
    y = std::max(y, 0);
    width = std::min(width, Machine->uiwidth);
    height = std::min(height, Machine->uiheight);
    x += Machine->uixmin;
    y += Machine->uiymin;
    const uint32_t white = ui_colortable[1];
    // An eighth of the height goes to the default tick above the bar and another eighth below. At
    // height 16 the ticks take rows 0-1 and 14-15 and the bar rows 2-13; below height 8 no tick is
    // drawn.
    const int32_t q = height / 8;
    const int32_t tick = x + (width - 1) * default_value / 100;
    for (int32_t row = y; row < y + q; row++) ui_plot(tick, row, white);
    ui_hline(x, width, y + q, white);
    // The filled part is at least one column wide at value 0 and spans the full width at 100. The
    // rest of the bar is not painted between its two lines, so the background must be drawn
    // beforehand.
    const int32_t filled = (width - 1) * value / 100 + 1;
    for (int32_t row = y + q; row < y + height - q; row++) ui_hline(x, filled, row, white);
    ui_hline(x, width, y + height - q - 1, white);
    for (int32_t row = y + height - q; row < y + height; row++) ui_plot(tick, row, white);
}
