// Scrolled and scaled copies.
#include "video/copyscroll.h"

#include <algorithm>
#include <cstddef>

#include "core/driver.h"
#include "core/machine.h"
#include "core/ui_services.h"
#include "video/bitmap.h"

namespace {

// A scroll value against a size n, into 1..n for negative values and 0..n-1
// otherwise (a negative multiple of n gives n; both copies of a band still
// cover it).
int normalise(int s, int n) {
    const int64_t v = s;
    if (v < 0) return static_cast<int>(n - ((-v) % n));
    return static_cast<int>(v % n);
}

void copy(Bitmap* dest, const Bitmap* src, int x, int y, const ClipRect& clip, int mode, uint32_t value) {
    bitmap_blit(dest, src, 0, 0, x, y, &clip, mode, value);
}

// Length of the run of equal values starting at i.
int run_length(const int* values, int i, int count) {
    int k = 1;
    while (i + k < count && values[i + k] == values[i]) k++;
    return k;
}

}  // namespace

void bitmap_blit_scrolled(Bitmap* dest, const Bitmap* src, int rows, const int* rowscroll, int cols,
                          const int* colscroll, const ClipRect* clip, int mode, uint32_t value) {
    if (!dest || !src) return;
    const bool swap = (Machine->orientation & ORIENTATION_SWAP_XY) != 0;
    const int srcW = swap ? src->height : src->width, srcH = swap ? src->width : src->height;
    const int destW = swap ? dest->height : dest->width, destH = swap ? dest->width : dest->height;
    // Without a clip the whole destination (in game coordinates) is taken.
    const ClipRect whole{0, destW - 1, 0, destH - 1};
    const ClipRect& c = clip ? *clip : whole;

    if (rows == 0 && cols == 0) {
        bitmap_blit(dest, src, 0, 0, 0, 0, clip, mode, value);
        return;
    }
    if ((rows > 0 && !rowscroll) || (cols > 0 && !colscroll) || rows < 0 || cols < 0) return;

    if (rows == 0) {  // column scroll
        const int width = srcW / cols;
        for (int col = 0; col < cols;) {
            const int k = run_length(colscroll, col, cols);
            const int scroll = normalise(colscroll[col], srcH);
            ClipRect band{std::max(col * width, c.min_x), std::min((col + k) * width - 1, c.max_x), c.min_y, c.max_y};
            copy(dest, src, 0, scroll, band, mode, value);
            copy(dest, src, 0, scroll - srcH, band, mode, value);
            col += k;
        }
        return;
    }
    if (cols == 0) {  // row scroll
        const int height = srcH / rows;
        for (int row = 0; row < rows;) {
            const int k = run_length(rowscroll, row, rows);
            const int scroll = normalise(rowscroll[row], srcW);
            ClipRect band{c.min_x, c.max_x, std::max(row * height, c.min_y), std::min((row + k) * height - 1, c.max_y)};
            copy(dest, src, scroll, 0, band, mode, value);
            copy(dest, src, scroll - srcW, 0, band, mode, value);
            row += k;
        }
        return;
    }
    if (rows == 1 && cols == 1) {
        const int scrollx = normalise(rowscroll[0], srcW);
        const int scrolly = normalise(colscroll[0], srcH);
        for (int sx = scrollx - srcW; sx < destW; sx += srcW)
            for (int sy = scrolly - srcH; sy < destH; sy += srcH) copy(dest, src, sx, sy, c, mode, value);
        return;
    }
    if (rows == 1) {  // one horizontal scroll, columns scrolled vertically
        const int scrollx = normalise(rowscroll[0], srcW);
        const int width = srcW / cols;
        for (int col = 0; col < cols;) {
            const int k = run_length(colscroll, col, cols);
            const int scrolly = normalise(colscroll[col], srcH);
            ClipRect band{std::max(scrollx + col * width, c.min_x),
                          std::min(scrollx + (col + k) * width - 1, c.max_x), c.min_y, c.max_y};
            copy(dest, src, scrollx, scrolly, band, mode, value);
            copy(dest, src, scrollx, scrolly - srcH, band, mode, value);
            band.min_x = std::max(scrollx + col * width - srcW, c.min_x);
            band.max_x = std::min(scrollx + (col + k) * width - 1 - srcW, c.max_x);
            copy(dest, src, scrollx - srcW, scrolly, band, mode, value);
            copy(dest, src, scrollx - srcW, scrolly - srcH, band, mode, value);
            col += k;
        }
        return;
    }
    if (cols == 1) {  // one vertical scroll, rows scrolled horizontally
        const int scrolly = normalise(colscroll[0], srcH);
        const int height = srcH / rows;
        for (int row = 0; row < rows;) {
            const int k = run_length(rowscroll, row, rows);
            const int scrollx = normalise(rowscroll[row], srcW);
            ClipRect band{c.min_x, c.max_x, std::max(scrolly + row * height, c.min_y),
                          std::min(scrolly + (row + k) * height - 1, c.max_y)};
            copy(dest, src, scrollx, scrolly, band, mode, value);
            copy(dest, src, scrollx - srcW, scrolly, band, mode, value);
            band.min_y = std::max(scrolly + row * height - srcH, c.min_y);
            band.max_y = std::min(scrolly + (row + k) * height - 1 - srcH, c.max_y);
            copy(dest, src, scrollx, scrolly - srcH, band, mode, value);
            copy(dest, src, scrollx - srcW, scrolly - srcH, band, mode, value);
            row += k;
        }
        return;
    }
    // Both scrolled in bands: not supported, nothing drawn.
}

namespace {

// The stepping of a scaled copy along one axis: drawn span [start, end),
// source position (16.16) of the first drawn pixel and its step.
struct Span {
    int start, end;
    int64_t pos, step;
};

// Sets up one axis; false when nothing is drawn (a scale rounding the drawn
// size to 0, or the span clipped away). lo and hi are the inclusive limits
// of the clip, already limited to the bitmap.
bool scaled_span(int at, int src_size, int32_t scale, int flip, int lo, int hi, Span& s) {
    const int64_t drawn = (static_cast<int64_t>(scale) * src_size + 0x8000) >> 16;
    if (drawn <= 0 || drawn > 0x100000) return false;
    const int64_t step = (static_cast<int64_t>(src_size) << 16) / drawn;
    s.pos = flip ? step * (drawn - 1) : 0;
    s.step = flip ? -step : step;
    int64_t start = at, end = at + drawn;
    if (start < lo) {
        s.pos += (lo - start) * s.step;
        start = lo;
    }
    end = std::min<int64_t>(end, static_cast<int64_t>(hi) + 1);
    if (start >= end) return false;
    s.start = static_cast<int>(start);
    s.end = static_cast<int>(end);
    return true;
}

ClipRect limit_to(const Bitmap* b, const ClipRect* clip) {
    ClipRect c{0, b->width - 1, 0, b->height - 1};
    if (clip) {
        c.min_x = std::max(c.min_x, clip->min_x);
        c.max_x = std::min(c.max_x, clip->max_x);
        c.min_y = std::max(c.min_y, clip->min_y);
        c.max_y = std::min(c.max_y, clip->max_y);
    }
    return c;
}

template <typename T>
T* row_of(const Bitmap* b, int y) {
    if constexpr (sizeof(T) == 1)
        return bitmap_line8(b, y);
    else
        return bitmap_line16(b, y);
}

template <typename T>
void zoom_copy(Bitmap* dest, const Bitmap* src, const Span& xs, const Span& ys, bool transparent, uint32_t value) {
    int64_t ypos = ys.pos;
    for (int y = ys.start; y < ys.end; y++, ypos += ys.step) {
        const T* s = row_of<T>(src, static_cast<int>(ypos >> 16));
        T* d = row_of<T>(dest, y);
        int64_t xpos = xs.pos;
        for (int x = xs.start; x < xs.end; x++, xpos += xs.step) {
            const T p = s[xpos >> 16];
            if (!transparent || p != value) d[x] = p;
        }
    }
}

template <typename T>
void zoom_element(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, const uint16_t* pal, const Span& xs,
                  const Span& ys, int mode, uint32_t value) {
    int64_t ypos = ys.pos;
    for (int y = ys.start; y < ys.end; y++, ypos += ys.step) {
        const uint8_t* s = gfx->gfxdata +
                           (static_cast<size_t>(code) * gfx->height + static_cast<size_t>(ypos >> 16)) * gfx->line_modulo;
        T* d = row_of<T>(dest, y);
        int64_t xpos = xs.pos;
        for (int x = xs.start; x < xs.end; x++, xpos += xs.step) {
            const uint8_t pen = s[xpos >> 16];
            if (mode == TRANSPARENCY_ONE_PEN) {
                if (pen != value) d[x] = static_cast<T>(pal[pen]);
            } else {
                const uint16_t v = pal[pen];
                if (v != value) d[x] = static_cast<T>(v);
            }
        }
    }
}

}  // namespace

void copybitmapzoom(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const ClipRect* clip,
                    int mode, uint32_t value, int32_t scalex, int32_t scaley) {
    if (!dest || !src || dest->depth != src->depth) return;
    if (mode == TRANSPARENCY_THROUGH) {
        ui_message_printf("copybitmapzoom() TRANSPARENCY_THROUGH");
        return;
    }
    if (mode != TRANSPARENCY_OPAQUE && mode != TRANSPARENCY_ONE_PEN && mode != TRANSPARENCY_ONE_COLOR) return;
    if (mode == TRANSPARENCY_ONE_COLOR) {
        // A colour outside the palette has no pen: no pixel matches it.
        const int n = Machine->drv ? Machine->drv->total_colors : 0;
        value = (Machine->pens && value < static_cast<uint32_t>(n)) ? Machine->pens[value] : 0xFFFFFFFFu;
    }
    const uint32_t o = Machine->orientation;
    Placement p;
    p.x = sx;
    p.y = sy;
    p.flipx = flipx;
    p.flipy = flipy;
    p.scalex = scalex;
    p.scaley = scaley;
    orient_placement(o, dest->width, dest->height, src->width, src->height, false, p);
    ClipRect oc{};
    if (clip) oc = orient_clip(o, dest->width, dest->height, *clip);
    const ClipRect c = limit_to(dest, clip ? &oc : nullptr);
    Span xs, ys;
    if (!scaled_span(p.x, src->width, p.scalex, p.flipx, c.min_x, c.max_x, xs)) return;
    if (!scaled_span(p.y, src->height, p.scaley, p.flipy, c.min_y, c.max_y, ys)) return;
    const bool transparent = mode != TRANSPARENCY_OPAQUE;
    if (dest->depth == 8)
        zoom_copy<uint8_t>(dest, src, xs, ys, transparent, value);
    else
        zoom_copy<uint16_t>(dest, src, xs, ys, transparent, value);
}

void drawgfx_scaled(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx, int flipy,
                    int sx, int sy, const ClipRect* clip, int mode, uint32_t value, int32_t scalex, int32_t scaley) {
    if (mode != TRANSPARENCY_ONE_PEN && mode != TRANSPARENCY_ONE_COLOR) return;
    if (!dest || !gfx || !gfx->colortable || gfx->total_elements <= 0) return;
    if (mode == TRANSPARENCY_ONE_COLOR) {
        // A colour outside the palette has no pen: no pixel matches it.
        const int n = Machine->drv ? Machine->drv->total_colors : 0;
        value = (Machine->pens && value < static_cast<uint32_t>(n)) ? Machine->pens[value] : 0xFFFFFFFFu;
    }
    const uint32_t o = Machine->orientation;
    Placement p;
    p.x = sx;
    p.y = sy;
    p.flipx = flipx;
    p.flipy = flipy;
    p.scalex = scalex;
    p.scaley = scaley;
    orient_placement(o, dest->width, dest->height, gfx->width, gfx->height, true, p);
    ClipRect oc{};
    if (clip) oc = orient_clip(o, dest->width, dest->height, *clip);
    const ClipRect c = limit_to(dest, clip ? &oc : nullptr);
    color = gfx->total_colors > 0 ? color % static_cast<uint32_t>(gfx->total_colors) : 0;
    code %= static_cast<uint32_t>(gfx->total_elements);
    const uint16_t* pal = gfx->colortable + static_cast<size_t>(color) * gfx->color_granularity;
    Span xs, ys;
    if (!scaled_span(p.x, gfx->width, p.scalex, p.flipx, c.min_x, c.max_x, xs)) return;
    if (!scaled_span(p.y, gfx->height, p.scaley, p.flipy, c.min_y, c.max_y, ys)) return;
    if (dest->depth == 8)
        zoom_element<uint8_t>(dest, gfx, code, pal, xs, ys, mode, value);
    else
        zoom_element<uint16_t>(dest, gfx, code, pal, xs, ys, mode, value);
}
