// The cached cell overlay: see the header.
#include "video/overlay.h"

#include <algorithm>
#include <cstring>

#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/pixel_row.h"

namespace {

// Every pen of the mask's drawing: all ones (enough for 8-bit elements).
uint16_t mask_pens[256];

// Clears row by row through the line pointers; a 16-bit row of 320 pixels takes 640 bytes.
void clear(Bitmap* b) {
    for (int y = 0; y < b->height; y++)
        std::memset(b->line[y], 0, static_cast<size_t>(b->width) * static_cast<size_t>(b->depth / 8));
}

template <typename P>
void copy_covered(const CellOverlay& o, Bitmap* screen) {
    // P must match the depth of all three bitmaps, and the overlay must be at least as large as
    // the screen, since the screen's size sets the loop. overlay_usable checks both.
    for (int y = 0; y < screen->height; y++)
        copy_row_masked(reinterpret_cast<P*>(screen->line[y]), reinterpret_cast<const P*>(o.pixels->line[y]),
                        reinterpret_cast<const P*>(o.mask->line[y]), screen->width);
}

}  // namespace

bool overlay_start(CellOverlay& o, int cells) {
    // Frees the bitmaps of an earlier start, which would otherwise be lost when the pointers are
    // replaced.
    overlay_stop(o);
    const Bitmap* screen = Machine->scrbitmap;
    const int depth = screen ? screen->depth : Machine->color_depth;
    o.pixels = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    o.mask = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth);
    if (!o.pixels || !o.mask) {
        overlay_stop(o);
        return false;
    }
    // Zero may also be a real key; valid is still false here, so no cell is taken as already
    // drawn.
    o.drawn.assign(static_cast<size_t>(std::max(cells, 0)), 0);
    std::fill(std::begin(mask_pens), std::end(mask_pens), uint16_t{0xFFFF});
    return true;
}

void overlay_stop(CellOverlay& o) {
    host_bitmap_free(o.pixels);
    host_bitmap_free(o.mask);
    o.pixels = o.mask = nullptr;
    o.drawn.clear();
    o.valid = false;
}

void overlay_invalidate(CellOverlay& o) { o.valid = false; }

bool overlay_usable(const CellOverlay& o, const Bitmap* screen) {
    return o.pixels && o.mask && screen && screen->width == o.pixels->width && screen->height == o.pixels->height &&
           screen->depth == o.pixels->depth;
}

void overlay_begin(CellOverlay& o) {
    // Only the mask needs clearing: stale pixels are never copied where it is 0.
    if (!o.valid && o.mask) clear(o.mask);
}

void overlay_draw_cell(CellOverlay& o, int n, uint64_t key, const GraphicsSet* gfx, uint32_t code, uint32_t colour,
                       int x, int y, int w, int h, const ClipRect& clip, uint32_t transparent_pen) {
    if (n < 0 || static_cast<size_t>(n) >= o.drawn.size() || !gfx) return;
    if (o.valid && o.drawn[static_cast<size_t>(n)] == key) return;
    o.drawn[static_cast<size_t>(n)] = key;
    // A single changed cell must lose its old mask first, or pixels the new element leaves
    // transparent would still show the old one. In a stale overlay overlay_begin has cleared the
    // whole mask.
    if (o.valid) {
        // Bounds are inclusive: x 8 and w 8 with clip.min_x 12 gives columns 12 to 15.
        const ClipRect cell = {std::max(x, clip.min_x), std::min(x + w - 1, clip.max_x), std::max(y, clip.min_y),
                               std::min(y + h - 1, clip.max_y)};
        if (cell.min_x <= cell.max_x && cell.min_y <= cell.max_y) bitmap_paint_rect(o.mask, 0, &cell);
    }
    // The copy shares the element data but maps each pen to all ones. Drawn with the same
    // transparent pen, position and clip, it marks the pixels the coloured drawing sets.
    GraphicsSet mask_set = *gfx;
    mask_set.colortable = mask_pens;
    mask_set.total_colors = 1;
    drawgfx(o.pixels, gfx, code, colour, 0, 0, x, y, &clip, TRANSPARENCY_ONE_PEN, transparent_pen);
    drawgfx(o.mask, &mask_set, code, 0, 0, 0, x, y, &clip, TRANSPARENCY_ONE_PEN, transparent_pen);
}

void overlay_copy(CellOverlay& o, Bitmap* screen, const ClipRect& clip) {
    // Must follow the frame's last cell: once valid is set, cells with an unchanged key are
    // skipped.
    o.valid = true;
    // The clip is in game coordinates, while the dirty area is marked in screen coordinates, so it
    // is turned first and then cut to the bitmap.
    const ClipRect shown = orient_clip(Machine->orientation, screen->width, screen->height, clip);
    const int x1 = std::max(shown.min_x, 0), x2 = std::min(shown.max_x, screen->width - 1);
    const int y1 = std::max(shown.min_y, 0), y2 = std::min(shown.max_y, screen->height - 1);
    if (x1 <= x2 && y1 <= y2) host_dirty_mark(x1, y1, x2, y2, 0);
    if (screen->depth == 16)
        copy_covered<uint16_t>(o, screen);
    else
        copy_covered<uint8_t>(o, screen);
}
