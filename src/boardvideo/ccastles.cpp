// Crystal Castles video: see the header.
#include "boardvideo/ccastles.h"

#include <cstddef>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Keeps the picture twice: as packed pixels in CPU RAM, and as pens in the temporary bitmap with a
// foreground mask beside it. A write through the pixel port changes RAM and then repaints the
// affected pair in both bitmaps, so a normal refresh only has to scroll the finished picture to
// the screen and draw the objects over it. A palette or flip change makes the cached pens or
// positions stale, and the next refresh then rebuilds both bitmaps from RAM through the same port
// functions. The port, the repaint and the refresh share the latches and the flip flag, and
// nothing is painted until the open function has allocated the bitmaps.
uint8_t* ccastles_pixel_xy = nullptr;
uint8_t* ccastles_bitmap_ram = nullptr;
uint8_t* ccastles_scroll_h = nullptr;
uint8_t* ccastles_scroll_v = nullptr;
uint8_t* ccastles_step_hold = nullptr;
uint8_t* ccastles_step_reverse = nullptr;
uint8_t* ccastles_object_page = nullptr;
int32_t ccastles_flip = 0;

namespace {

constexpr uint32_t BITMAP_START = 0x0C00;  // CPU address of row 24's first byte
constexpr int ROWS = 232;

// Set by a flip change and consumed by the next refresh, so several flips between two frames cost
// one repaint.
int32_t ccastles_repaint_due = 0;
// Non-zero where a pixel has its foreground bit set. It is unscrolled and flipped like the
// picture, so one pair of coordinates fits both.
Bitmap* ccastles_foreground_mask = nullptr;
Bitmap* ccastles_object_scratch = nullptr;

// Moves each latch by one unless its hold byte is non-zero. The axes are independent: X going from
// 255 to 0 wraps in the cast and carries nothing into Y.
void step() {
    if (!ccastles_step_hold || !ccastles_step_reverse) return;
    if (!ccastles_step_hold[0])
        ccastles_pixel_xy[0] = static_cast<uint8_t>(ccastles_pixel_xy[0] + (ccastles_step_reverse[0] ? -1 : 1));
    if (!ccastles_step_hold[1])
        ccastles_pixel_xy[1] = static_cast<uint8_t>(ccastles_pixel_xy[1] + (ccastles_step_reverse[1] ? -1 : 1));
}

// CPU address of the latched pixel's byte (Y x 128 + X / 2, at most 0x7FFF).
uint32_t latched_address() { return ccastles_pixel_xy[1] * 128u + ccastles_pixel_xy[0] / 2u; }

// Repaints the pixel pair of bitmap byte `n` (a CPU address at or above the
// bitmap's start) into the picture and the foreground mask.
void paint_pair(uint32_t n) {
    if (!video_temp_bitmap || !ccastles_foreground_mask || !Machine->pens || !pixel_plot_current) return;
    const uint8_t byte = ccastles_bitmap_ram[n - BITMAP_START];
    const int x0 = static_cast<int>((n % 128) * 2);
    // The high nibble is the left pixel. Byte 0x0C00 gives x0 = 0 and row 0; byte 0x7FFF gives x0
    // = 254 and row 231.
    const int e = static_cast<int>(n / 128) - 24;
    if (e < 0 || e >= ROWS) return;
    // The picture uses pens 16 to 31, the upper half of the 32 entries that the colour register
    // can set.
    const uint32_t hi = Machine->pens[16 + (byte >> 4)], lo = Machine->pens[16 + (byte & 0x0F)];
    // Flipping mirrors the pair as well as its place: with x0 = 10 the high nibble goes to 245 and
    // the low one to 244.
    const int xa = ccastles_flip ? 255 - x0 : x0, xb = ccastles_flip ? 254 - x0 : x0 + 1;
    const int row = ccastles_flip ? ROWS - 1 - e : e;
    pixel_plot_current(video_temp_bitmap, xa, row, hi);
    pixel_plot_current(video_temp_bitmap, xb, row, lo);
    // Bits 7 and 3 of the byte are the top bits of its two pixels. The mask holds these raw flags,
    // not pens.
    pixel_plot_current(ccastles_foreground_mask, xa, row, byte & 0x80);
    pixel_plot_current(ccastles_foreground_mask, xb, row, byte & 0x08);
}

// Every pixel read and written back through the port, stepping held.
void repaint_all() {
    if (!ccastles_pixel_xy || !ccastles_step_hold) return;
    // The port works through the CPU's own latches, so they are saved here and put back at the
    // end; otherwise the program would lose its drawing position.
    const uint8_t saved[4] = {ccastles_pixel_xy[0], ccastles_pixel_xy[1], ccastles_step_hold[0], ccastles_step_hold[1]};
    ccastles_step_hold[0] = ccastles_step_hold[1] = 1;
    for (int y = 0; y < 256; y++)
        for (int x = 0; x < 256; x++) {
            ccastles_pixel_xy[0] = static_cast<uint8_t>(x);
            ccastles_pixel_xy[1] = static_cast<uint8_t>(y);
            // The read returns the pixel in the high nibble, where the write expects it, so RAM
            // keeps its contents and only the painting has an effect. Rows 0 to 23 lie below the
            // bitmap and paint nothing.
            ccastles_pixel_port_w(0, ccastles_pixel_port_r(0));
        }
    ccastles_pixel_xy[0] = saved[0];
    ccastles_pixel_xy[1] = saved[1];
    ccastles_step_hold[0] = saved[2];
    ccastles_step_hold[1] = saved[3];
}

// The remainder taken non-negative: flipped scroll values can be negative.
int positive_mod(int v, int m) { return ((v % m) + m) % m; }

void free_bitmaps() {
    generic_vh_shutdown_temp_bitmap();
    host_bitmap_free(ccastles_foreground_mask);
    host_bitmap_free(ccastles_object_scratch);
    ccastles_foreground_mask = ccastles_object_scratch = nullptr;
}

}  // namespace

uint32_t ccastles_pixel_port_r(uint32_t) {
    if (!ccastles_pixel_xy || !ccastles_bitmap_ram) return 0;
    const uint32_t n = latched_address();
    // Below the bitmap a read leaves the latches where they are, while a write there still steps
    // them.
    if (n < BITMAP_START) return 0;
    const uint8_t byte = ccastles_bitmap_ram[n - BITMAP_START];
    const uint32_t pixel = (ccastles_pixel_xy[0] & 1) ? (byte & 0x0F) : (byte >> 4);
    step();
    return pixel << 4;
}

void ccastles_pixel_port_w(uint32_t, uint32_t data) {
    if (!ccastles_pixel_xy || !ccastles_bitmap_ram) return;
    const uint32_t n = latched_address();
    if (n >= BITMAP_START) {
        uint8_t& byte = ccastles_bitmap_ram[n - BITMAP_START];
        if (ccastles_pixel_xy[0] & 1)
            byte = static_cast<uint8_t>((byte & 0xF0) | ((data >> 4) & 0x0F));
        else
            byte = static_cast<uint8_t>((byte & 0x0F) | (data & 0xF0));
        // Both pixels of the byte are repainted from RAM, which must already hold the new value.
        paint_pair(n);
    }
    step();
}

void ccastles_color_register_w(uint32_t offset, uint32_t data) {
    offset &= 0x3F;
    // Each weight counts when its bit is 0.
    auto w = [](uint32_t bits, int weight) { return (bits & 1) ? 0 : weight; };
    // Red's heaviest weight comes from address bit 5, not from the data. The weights add up to
    // 255: data 0xC0 at offset 0x25 sets pen 5 to red 0, green 255, blue 255.
    const int red = w(data >> 6, 33) + w(data >> 7, 71) + w(offset >> 5, 151);
    const int green = w(data, 33) + w(data >> 1, 71) + w(data >> 2, 151);
    const int blue = w(data >> 3, 33) + w(data >> 4, 71) + w(data >> 5, 151);
    palette_change_color(static_cast<int>(offset & 0x1F), static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                         static_cast<uint8_t>(blue));
}

void ccastles_flip_w(uint32_t, uint32_t data) {
    const int32_t f = static_cast<int32_t>(data & 1);
    if (f == ccastles_flip) return;
    ccastles_flip = f;
    ccastles_repaint_due = 1;
}

int32_t ccastles_video_open() {
    // The mask and work area take the screen's depth because the same pixel functions and blits
    // are used on all of them.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    if (generic_vh_start_temp_bitmap() != 0) return 1;
    ccastles_foreground_mask = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    ccastles_object_scratch = host_bitmap_alloc(16, 16, depth);
    if (!ccastles_foreground_mask || !ccastles_object_scratch) {
        free_bitmaps();
        return 1;
    }
    return 0;
}

void ccastles_video_close() { free_bitmaps(); }

void ccastles_video_refresh(Bitmap* bitmap, int32_t) {
    const GraphicsSet* objects = Machine->gfx[0];
    if (!bitmap || !video_temp_bitmap || !ccastles_foreground_mask || !ccastles_object_scratch || !objects ||
        !objects->colortable || !ccastles_scroll_h || !ccastles_scroll_v || !pixel_read_current)
        return;
    palette_reset_used_colors();
    // The picture may hold any pen, so the whole palette is marked as in use before changes are
    // applied.
    if (colors_in_use)
        std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, size_t(Machine->drv->total_colors));
    // Must come before the blit: a true result means that pens already painted into the picture
    // may no longer match their colours.
    if (palette_apply_changes() || ccastles_repaint_due) {
        repaint_all();
        ccastles_repaint_due = 0;
    }

    int sx = 255 - *ccastles_scroll_h, sy = 255 - *ccastles_scroll_v;
    // With the flip on, these can drop to -1 and -24, hence the non-negative remainder in the mask
    // lookup below.
    if (ccastles_flip) sx = *ccastles_scroll_h - 1, sy = *ccastles_scroll_v - 24;
    const ClipRect& visible = Machine->drv->visible_area;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);

    if (!spriteram) return;
    // A page is 64 objects of 4 bytes, 0x100 bytes in all.
    const uint8_t* bank = spriteram + ((ccastles_object_page && *ccastles_object_page) ? 0x100 : 0);
    // The work area holds mapped pens, not colour numbers, so comparisons and clearing there need
    // the mapped values of colours 0 and 7.
    const uint32_t pen0 = objects->colortable[0], pen7 = objects->colortable[7];
    const int flip = ccastles_flip ? 1 : 0;
    for (int k = 0; k < 64; k++) {
        const uint8_t* o = bank + 4 * k;
        const uint32_t code = o[0];
        const int x = o[3], y = 216 - o[1];
        if (!(o[2] & 0x80)) {
            drawgfx(bitmap, objects, code, 0, flip, flip, x, y, &visible, TRANSPARENCY_ONE_PEN, 7);
            continue;
        }
        // Behind the foreground: the picture in a work area, its pixels
        // other than colour 0 cleared where foreground lies beneath.
        bitmap_paint_rect(ccastles_object_scratch, pen7, nullptr);
        drawgfx(ccastles_object_scratch, objects, code, 0, flip, flip, 0, 0, nullptr, TRANSPARENCY_ONE_PEN, 7);
        for (int i = 0; i < 16; i++) {
            // Y can be as low as 216 - 255 = -39; rows above the screen need no masking.
            if (y + i < 0) continue;
            for (int j = 0; j < 8; j++) {
                // The mask wraps at the bitmap's size, 256 by 232: a sum of -1 reads column 255 or
                // row 231.
                const int mx = positive_mod(x + sx + j, 256), my = positive_mod(y + sy + i, ROWS);
                if (pixel_read_current(ccastles_foreground_mask, mx, my) &&
                    pixel_read_current(ccastles_object_scratch, j, i) != pen0)
                    pixel_plot_current(ccastles_object_scratch, j, i, pen7);
            }
        }
        // Pen 7 is transparent here, so the object's own gaps and the pixels cleared above both
        // leave the picture showing.
        bitmap_blit(bitmap, ccastles_object_scratch, 0, 0, x, y, &visible, TRANSPARENCY_ONE_PEN, pen7);
    }
}

void ccastles_video_reset_for_tests() {
    ccastles_flip = 0;
    ccastles_repaint_due = 0;
}
