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

    // Bands of equal scroll values along one axis (u): columns, each scrolled
    // vertically, or rows, each scrolled horizontally (v). With one scroll
    // value on the other axis the whole picture is also shifted along u, and
    // drawn again one source length before.
    auto bands = [&](bool columns) {
        const int count = columns ? cols : rows;
        const int* scroll = columns ? colscroll : rowscroll;
        const int U = columns ? srcW : srcH, V = columns ? srcH : srcW;
        const int u_min = columns ? c.min_x : c.min_y, u_max = columns ? c.max_x : c.max_y;
        const bool shifted = (columns ? rows : cols) == 1;
        const int su = shifted ? normalise((columns ? rowscroll : colscroll)[0], U) : 0;
        const int size = U / count;
        for (int i = 0; i < count;) {
            const int k = run_length(scroll, i, count);
            const int sv = normalise(scroll[i], V);
            for (int pass = 0; pass < (shifted ? 2 : 1); pass++) {
                const int u = su - pass * U;
                const int lo = std::max(u + i * size, u_min), hi = std::min(u + (i + k) * size - 1, u_max);
                const ClipRect band = columns ? ClipRect{lo, hi, c.min_y, c.max_y} : ClipRect{c.min_x, c.max_x, lo, hi};
                for (int v : {sv, sv - V}) {
                    if (columns)
                        copy(dest, src, u, v, band, mode, value);
                    else
                        copy(dest, src, v, u, band, mode, value);
                }
            }
            i += k;
        }
    };
    if (rows == 0 || (rows == 1 && cols > 1)) {  // column scroll; with one row, also shifted horizontally
        bands(true);
        return;
    }
    if (cols == 0 || (cols == 1 && rows > 1)) {  // row scroll; with one column, also shifted vertically
        bands(false);
        return;
    }
    if (rows == 1 && cols == 1) {
        const int scrollx = normalise(rowscroll[0], srcW);
        const int scrolly = normalise(colscroll[0], srcH);
        for (int sx = scrollx - srcW; sx < destW; sx += srcW)
            for (int sy = scrolly - srcH; sy < destH; sy += srcH) copy(dest, src, sx, sy, c, mode, value);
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

// Sets up both spans of a scaled copy of a w x h source placed (already
// oriented) at p, inside the clip and the destination; false when nothing is
// drawn.
bool scaled_spans(const Bitmap* dest, const Placement& p, int w, int h, const ClipRect* clip, Span& xs, Span& ys) {
    const ClipRect c = limit_to(dest, clip);
    return scaled_span(p.x, w, p.scalex, p.flipx, c.min_x, c.max_x, xs) &&
           scaled_span(p.y, h, p.scaley, p.flipy, c.min_y, c.max_y, ys);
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
    if (mode == TRANSPARENCY_ONE_COLOR) value = transparent_color_pen(value);
    Placement p{sx, sy, flipx, flipy, scalex, scaley};
    ClipRect oc{};
    const ClipRect* c = orient_object(Machine->orientation, dest, src->width, src->height, false, p, clip, oc);
    Span xs, ys;
    if (!scaled_spans(dest, p, src->width, src->height, c, xs, ys)) return;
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
    if (mode == TRANSPARENCY_ONE_COLOR) value = transparent_color_pen(value);
    Placement p{sx, sy, flipx, flipy, scalex, scaley};
    ClipRect oc{};
    const ClipRect* c = orient_object(Machine->orientation, dest, gfx->width, gfx->height, true, p, clip, oc);
    color = gfx->total_colors > 0 ? color % static_cast<uint32_t>(gfx->total_colors) : 0;
    code %= static_cast<uint32_t>(gfx->total_elements);
    const uint16_t* pal = gfx->colortable + static_cast<size_t>(color) * gfx->color_granularity;
    Span xs, ys;
    if (!scaled_spans(dest, p, gfx->width, gfx->height, c, xs, ys)) return;
    if (dest->depth == 8)
        zoom_element<uint8_t>(dest, gfx, code, pal, xs, ys, mode, value);
    else
        zoom_element<uint16_t>(dest, gfx, code, pal, xs, ys, mode, value);
}
