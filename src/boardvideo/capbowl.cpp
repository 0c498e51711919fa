// Capcom Bowling video. Row r of the video memory: bytes 0-31 its 16 colours
// (colour r x 16 + k: red the low nibble of byte 2k, green the high and blue
// the low nibble of byte 2k + 1), bytes 32-211 its 360 pixels, two a byte,
// the high nibble on the left. Colours are marked used from per-row pen
// counters kept at every pixel write; only rows written since the last frame
// (or whose colours were remapped) are drawn again.
#include "boardvideo/capbowl.h"

#include <cstring>
#include <new>

#include "boardlogic/ticket.h"
#include "boardvideo/tms34061.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/palette.h"

uint8_t* capbowl_rowaddress = nullptr;

namespace {

uint8_t* vram = nullptr;  // 64 KB
int last_row = 0, column_limit = 0;
uint8_t row_dirty[256];
int32_t pen_count[256][16];

int32_t tms_function(int32_t offset) { return (offset >> 8) & 3; }
int32_t tms_row(int32_t) { return capbowl_rowaddress ? *capbowl_rowaddress : 0; }
int32_t tms_column(int32_t offset) { return ((offset >> 8) & 3) ? (offset & 0xFF) : ((offset ^ 2) & 0xFF); }
int32_t tms_interrupt_kind() { return 2; }  // the 6809's FIRQ

const Tms34061Interface tms_interface = {tms_function, tms_row, tms_column, capbowl_pixel_r, capbowl_pixel_w,
                                         0, tms_interrupt_kind};

void count_pen(int row, int old_pen, int new_pen) {
    if (old_pen == new_pen) return;
    row_dirty[row] = 1;
    if (--pen_count[row][old_pen] <= 0) {
        pen_count[row][old_pen] = 0;
        if (colors_in_use) colors_in_use[row * 16 + old_pen] = 0;
    }
    pen_count[row][new_pen]++;
    if (colors_in_use) colors_in_use[row * 16 + new_pen] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

}  // namespace

int32_t capbowl_pixel_r(int32_t column, int32_t row) {
    return vram ? vram[(column & 0xFF) | (row & 0xFF) << 8] : 0;
}

void capbowl_pixel_w(int32_t column, int32_t row, int32_t data) {
    if (!vram) return;
    column &= 0xFF;
    row &= 0xFF;
    uint8_t& cell = vram[column | row << 8];
    const uint8_t old = cell;
    cell = static_cast<uint8_t>(data);
    if (row > last_row || column >= column_limit) return;
    if (column < 32) {
        const uint8_t* pair = vram + (row << 8) + (column & ~1);
        const auto n = [](int v) { return static_cast<uint8_t>((v & 15) * 17); };
        palette_change_color(row * 16 + column / 2, n(pair[0]), n(pair[1] >> 4), n(pair[1]));
        return;
    }
    count_pen(row, old >> 4, (data >> 4) & 15);
    count_pen(row, old & 15, data & 15);
}

int32_t capbowl_video_start() {
    ticket_new_run();  // a dispenser timer of an earlier run is gone with its pool
    vram = new (std::nothrow) uint8_t[0x10000];
    if (!vram) return 1;
    if (tms34061_open(&tms_interface)) {
        delete[] vram;
        vram = nullptr;
        return 1;
    }
    const ClipRect& v = Machine->drv->visible_area;
    last_row = v.max_y;
    column_limit = (v.max_x + 1) / 2 + 32;
    std::memset(vram, 0, 0x10000);
    palette_reset_used_colors();
    std::memset(pen_count, 0, sizeof pen_count);
    std::memset(row_dirty, 1, sizeof row_dirty);
    for (int r = 0; r <= last_row && r < 256; r++) {
        if (colors_in_use) colors_in_use[r * 16] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
        pen_count[r][0] = v.max_x + 1;
    }
    return 0;
}

void capbowl_video_stop() {
    delete[] vram;
    vram = nullptr;
    tms34061_close();
}

void capbowl_draw_screen(Bitmap* bitmap, int32_t full_refresh) {
    if (!vram) return;
    if (full_refresh) std::memset(row_dirty, 1, static_cast<size_t>(last_row + 1));
    if (tms34061_is_blanked()) {
        bitmap_paint_rect(bitmap, transparent_platform_pen, &Machine->drv->visible_area);
        return;
    }
    if (const uint8_t* remapped = palette_apply_changes()) {
        for (int r = 0; r <= last_row; r++) {
            if (row_dirty[r]) continue;
            for (int k = 0; k < 16; k++)
                if (remapped[r * 16 + k]) {
                    row_dirty[r] = 1;
                    break;
                }
        }
    }
    for (int r = 0; r <= last_row; r++) {
        if (!row_dirty[r]) continue;
        row_dirty[r] = 0;
        const uint8_t* src = vram + (r << 8);
        const uint16_t* pens = Machine->pens + r * 16;
        int x = 0;
        for (int c = 32; c < column_limit; c++, x += 2) {
            pixel_plot_current(bitmap, x, r, pens[src[c] >> 4]);
            pixel_plot_current(bitmap, x + 1, r, pens[src[c] & 15]);
        }
    }
}

int32_t capbowl_pen_usage(int row, int pen) { return pen_count[row & 255][pen & 15]; }
