// Bitmaps: orientation conversion, per-pixel access, rectangle fill and the
// bitmap copy with its row movers.
#include "video/bitmap.h"
#include "video/pixel_row.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"

// The swap must come first: both mirror steps work on the already swapped x, y and scales, so w,
// h, obj_w and obj_h have to be sizes along the stored axes, not the game's. With toggle_flips
// false only the position is mirrored and the flip flags keep their (possibly swapped) values.
void orient_placement(uint32_t orientation, int w, int h, int obj_w, int obj_h, bool toggle_flips, Placement& p) {
    if (orientation & ORIENTATION_SWAP_XY) {
        std::swap(p.x, p.y);
        std::swap(p.flipx, p.flipy);
        std::swap(p.scalex, p.scaley);
    }
    if (orientation & ORIENTATION_FLIP_X) {
        // Drawn size from a 16.16 scale, where an exact half rounds down: scale 0x8000 on 5 pixels
        // gives 0x2FFFF >> 16 = 2. The 64-bit product keeps large scales from overflowing.
        int drawn = static_cast<int>((static_cast<int64_t>(p.scalex) * obj_w + 0x7FFF) >> 16);
        // The mirrored left edge is where the right edge used to be, counted from the far side.
        // With w = 256 and 16 pixels drawn, x = 10 covers 10 to 25 and becomes 256 - 16 - 10 =
        // 230, covering 230 to 245.
        p.x = w - drawn - p.x;
        if (toggle_flips) p.flipx = !p.flipx;
    }
    if (orientation & ORIENTATION_FLIP_Y) {
        int drawn = static_cast<int>((static_cast<int64_t>(p.scaley) * obj_h + 0x7FFF) >> 16);
        p.y = h - drawn - p.y;
        if (toggle_flips) p.flipy = !p.flipy;
    }
}

// Turns a colour number into the pen that pixels hold. Without a pen table or driver, or for a
// number beyond the driver's colours, it returns a value wider than any 8- or 16-bit pixel, which
// the one-pen movers take to mean that no pixel is transparent.
uint32_t transparent_color_pen(uint32_t color) {
    const int n = Machine->drv ? Machine->drv->total_colors : 0;
    return (Machine->pens && color < static_cast<uint32_t>(n)) ? Machine->pens[color] : 0xFFFFFFFFu;
}

// ---------------------------------------------------------------------------
// Pixel access
// ---------------------------------------------------------------------------

PixelPlotFn pixel_plot_current = nullptr;
// Both current pointers stay null until pixel_access_select runs, so it has to be called before
// anything plots or reads through them.
PixelReadFn pixel_read_current = nullptr;

namespace {

// Game position to stored position, in place. The orientation is a template argument, so each
// instance is built for one fixed case, and the bitmap's width and height are its stored ones.
template <uint32_t O>
inline void to_stored(const Bitmap* b, int& x, int& y) {
    orient_point(O, b->width, b->height, x, y);
}

// No bounds check is made, so the caller must keep the point inside the bitmap. The pen is cut
// down to the pixel size.
template <uint32_t O, int Depth, bool Dirty>
void plot(Bitmap* b, int x, int y, uint32_t pen) {
    to_stored<O>(b, x, y);
    if constexpr (Depth == 8)
        bitmap_line8(b, y)[x] = static_cast<uint8_t>(pen);
    else
        bitmap_line16(b, y)[x] = static_cast<uint16_t>(pen);
    // By now x and y are stored coordinates, the same kind bitmap_paint_rect passes when it marks
    // its rectangle.
    if constexpr (Dirty) host_dirty_mark(x, y, x, y, 0);
}

template <uint32_t O, int Depth>
uint32_t read(Bitmap* b, int x, int y) {
    to_stored<O>(b, x, y);
    if constexpr (Depth == 8)
        return bitmap_line8(b, y)[x];
    else
        return bitmap_line16(b, y)[x];
}

}  // namespace

// Defines the six plain functions of one orientation, so that their addresses can be put in
// tables. Depth and dirty marking are fixed in each, which leaves no test to make per pixel.
#define VORN_PIXEL_DEFS(suffix, O)                                                                            \
    void pixel_plot8_##suffix(Bitmap* b, int x, int y, uint32_t pen) { plot<O, 8, false>(b, x, y, pen); }     \
    void pixel_plot16_##suffix(Bitmap* b, int x, int y, uint32_t pen) { plot<O, 16, false>(b, x, y, pen); }   \
    void pixel_plot8_dirty_##suffix(Bitmap* b, int x, int y, uint32_t pen) { plot<O, 8, true>(b, x, y, pen); } \
    void pixel_plot16_dirty_##suffix(Bitmap* b, int x, int y, uint32_t pen) {                                  \
        plot<O, 16, true>(b, x, y, pen);                                                                       \
    }                                                                                                          \
    uint32_t pixel_read8_##suffix(Bitmap* b, int x, int y) { return read<O, 8>(b, x, y); }                    \
    uint32_t pixel_read16_##suffix(Bitmap* b, int x, int y) { return read<O, 16>(b, x, y); }
// The number is the orientation bit pattern: 1 mirrors x, 2 mirrors y and 4 swaps the axes, so 5
// is swapxy_flipx. The names in the tables below must stay in this same order.
VORN_PIXEL_DEFS(plain, 0)
VORN_PIXEL_DEFS(flipx, 1)
VORN_PIXEL_DEFS(flipy, 2)
VORN_PIXEL_DEFS(flipxy, 3)
VORN_PIXEL_DEFS(swapxy, 4)
VORN_PIXEL_DEFS(swapxy_flipx, 5)
VORN_PIXEL_DEFS(swapxy_flipy, 6)
VORN_PIXEL_DEFS(swapxy_flipxy, 7)
#undef VORN_PIXEL_DEFS

#define VORN_PIXEL_TABLE(prefix)                                                                    \
    {                                                                                               \
        prefix##plain, prefix##flipx, prefix##flipy, prefix##flipxy, prefix##swapxy, prefix##swapxy_flipx, \
            prefix##swapxy_flipy, prefix##swapxy_flipxy                                             \
    }
const PixelPlotFn pixel_plot8_table[8] = VORN_PIXEL_TABLE(pixel_plot8_);
// Same index order as the plain table. Keeping the dirty plotters in tables of their own lets
// current_row_span tell them apart by address.
const PixelPlotFn pixel_plot8_dirty_table[8] = VORN_PIXEL_TABLE(pixel_plot8_dirty_);
const PixelPlotFn pixel_plot16_table[8] = VORN_PIXEL_TABLE(pixel_plot16_);
const PixelPlotFn pixel_plot16_dirty_table[8] = VORN_PIXEL_TABLE(pixel_plot16_dirty_);
const PixelReadFn pixel_read8_table[8] = VORN_PIXEL_TABLE(pixel_read8_);
const PixelReadFn pixel_read16_table[8] = VORN_PIXEL_TABLE(pixel_read16_);
#undef VORN_PIXEL_TABLE

// Chooses the plotter and reader from the machine's orientation, colour depth and dirty-line
// attribute, so it must run again when one of these changes. The choice follows the machine's
// depth, not a bitmap's: a bitmap used through these pointers must have that depth. Depths other
// than 16 count as 8.
void pixel_access_select() {
    const uint32_t o = Machine->orientation & ORIENTATION_MASK;
    const bool dirty = Machine->drv && (Machine->drv->video_attributes & VIDEO_DIRTY_LINES);
    if (Machine->color_depth == 16) {
        pixel_read_current = pixel_read16_table[o];
        pixel_plot_current = dirty ? pixel_plot16_dirty_table[o] : pixel_plot16_table[o];
    } else {
        pixel_read_current = pixel_read8_table[o];
        pixel_plot_current = dirty ? pixel_plot8_dirty_table[o] : pixel_plot8_table[o];
    }
}

namespace {

// Finds the byte address of a pixel and the byte distance to its right-hand neighbour in game
// terms, by orienting both points and taking the difference. If they land in columns 245 and 244
// of one 16-bit row, the step is -2; with the axes swapped it is plus or minus one whole row.
PixelRowSpan row_span(Bitmap* bitmap, uint32_t orientation, int depth, int x, int y) {
    int x0 = x, y0 = y, x1 = x + 1, y1 = y;
    orient_point(orientation, bitmap->width, bitmap->height, x0, y0);
    orient_point(orientation, bitmap->width, bitmap->height, x1, y1);
    PixelRowSpan s;
    s.depth = depth;
    const int bytes = s.depth / 8;
    // One step along the game row moves by one stored pixel or one stored row.
    s.step = (y1 - y0) * (bitmap->height > 1 ? bitmap->line[1] - bitmap->line[0] : 0) + (x1 - x0) * bytes;
    // Only the first point is used to index the row table. The second may lie outside the bitmap,
    // as it serves the subtraction alone. Using one row distance for all steps relies on evenly
    // spaced rows.
    s.first = bitmap->line[y0] + static_cast<std::ptrdiff_t>(x0) * bytes;
    return s;
}

}  // namespace

// Takes the depth from the bitmap itself and the orientation from the caller, so it does not
// depend on which plotter is selected. Writing through the span marks nothing dirty.
PixelRowSpan oriented_row_span(Bitmap* bitmap, uint32_t orientation, int x, int y) {
    return row_span(bitmap, orientation, bitmap->depth == 16 ? 16 : 8, x, y);
}

// On false the span is left untouched. That is the result for the dirty plotters, whose marking
// would be lost if pixels were written directly. Depth comes from the matching table, not from the
// bitmap.
bool current_row_span(Bitmap* bitmap, int x, int y, PixelRowSpan& span) {
    // The plain (not dirty-marking) plotters know their orientation and
    // depth; any other plotter is called for each pixel.
    for (uint32_t k = 0; k < 8; k++) {
        if (pixel_plot_current == pixel_plot8_table[k]) {
            span = row_span(bitmap, k, 8, x, y);
            return true;
        }
        if (pixel_plot_current == pixel_plot16_table[k]) {
            span = row_span(bitmap, k, 16, x, y);
            return true;
        }
    }
    return false;
}

// Draws n pixels rightwards in game terms, leaving the destination alone wherever the pen is
// PEN_SKIP. The row must lie inside the bitmap, since nothing is clipped here.
void pixel_plot_row(Bitmap* bitmap, int x, int y, const uint32_t* pens, int n) {
    if (n <= 0) return;
    PixelRowSpan s;
    // A single pixel goes straight to the plotter, as a span would need up to sixteen table
    // comparisons first.
    if (n == 1 || !current_row_span(bitmap, x, y, s)) {
        for (int i = 0; i < n; i++)
            if (pens[i] != PEN_SKIP) pixel_plot_current(bitmap, x + i, y, pens[i]);
        return;
    }
    for (int i = 0; i < n; i++) {
        if (pens[i] == PEN_SKIP) continue;
        // The step is signed and in bytes, so the same loop walks right, left, up or down in
        // storage.
        uint8_t* at = s.first + i * s.step;
        if (s.depth == 8)
            *at = static_cast<uint8_t>(pens[i]);
        else
            *reinterpret_cast<uint16_t*>(at) = static_cast<uint16_t>(pens[i]);
    }
}

// The position is oriented separately for each bitmap, by its own size. A dirty plotter marks the
// point once per call, so twice here.
void pixel_plot_both(Bitmap* a, Bitmap* b, int x, int y, uint32_t pen) {
    pixel_plot_current(a, x, y, pen);
    pixel_plot_current(b, x, y, pen);
}

// ---------------------------------------------------------------------------
// Fill
// ---------------------------------------------------------------------------

void bitmap_paint_rect(Bitmap* bitmap, uint32_t pen, const ClipRect* clip) {
    const int w = bitmap->width, h = bitmap->height;
    int sx = 0, ex = w - 1, sy = 0, ey = h - 1;
    if (clip) {
        // The clip arrives in game coordinates and is turned to stored ones before being limited
        // to the bitmap. Without a clip the whole bitmap is painted and no turning is needed.
        ClipRect c = orient_clip(Machine->orientation, w, h, *clip);
        sx = std::max(0, c.min_x);
        ex = std::min(w - 1, c.max_x);
        sy = std::max(0, c.min_y);
        ey = std::min(h - 1, c.max_y);
    }
    // An empty rectangle must leave before the marking and before the width is made unsigned,
    // where a negative count would become huge.
    if (ex < sx || ey < sy) return;
    host_dirty_mark(sx, sy, ex, ey, 0);
    const size_t n = static_cast<size_t>(ex - sx + 1);
    if (bitmap->depth == 8) {
        for (int y = sy; y <= ey; y++) std::memset(bitmap_line8(bitmap, y) + sx, static_cast<uint8_t>(pen), n);
        return;
    }
    const uint16_t p16 = static_cast<uint16_t>(pen);
    // A pen with two equal bytes, such as 0x0707, can be filled bytewise with memset; 0x0102
    // cannot and takes the path below.
    if ((p16 & 0xFF) == (p16 >> 8)) {
        for (int y = sy; y <= ey; y++)
            std::memset(bitmap_line16(bitmap, y) + sx, p16 & 0xFF, n * sizeof(uint16_t));
        return;
    }
    // The first row is filled pixel by pixel and then serves as the pattern copied to the other
    // rows.
    uint16_t* first = bitmap_line16(bitmap, sy) + sx;
    std::fill(first, first + n, p16);
    for (int y = sy + 1; y <= ey; y++) std::memcpy(bitmap_line16(bitmap, y) + sx, first, n * sizeof(uint16_t));
}

// ---------------------------------------------------------------------------
// Copy row movers. Each processes h rows of w pixels; row r of the source
// starts at src + r * smod (smod negative when mirrored in y), row r of the
// destination at dst + r * dmod. The _flipx movers read a source row from
// its start towards lower addresses.
// ---------------------------------------------------------------------------

namespace {

// smod and dmod count pixels of type T, not bytes. Since memcpy is used, source and destination
// rows must not overlap.
template <typename T>
void blit_opaque(const T* src, int w, int h, int smod, T* dst, int dmod) {
    for (int r = 0; r < h; r++)
        std::memcpy(dst + static_cast<std::ptrdiff_t>(r) * dmod, src + static_cast<std::ptrdiff_t>(r) * smod, w * sizeof(T));
}

// src points at the rightmost source pixel wanted, and column i of the destination takes s[-i].
template <typename T>
void blit_opaque_back(const T* src, int w, int h, int smod, T* dst, int dmod) {
    for (int r = 0; r < h; r++) {
        const T* s = src + static_cast<std::ptrdiff_t>(r) * smod;
        T* d = dst + static_cast<std::ptrdiff_t>(r) * dmod;
        int i = 0;
        // Eight pixels per step, then the rest.
        for (; i + 8 <= w; i += 8) {
            d[i + 0] = s[-i - 0];
            d[i + 1] = s[-i - 1];
            d[i + 2] = s[-i - 2];
            d[i + 3] = s[-i - 3];
            d[i + 4] = s[-i - 4];
            d[i + 5] = s[-i - 5];
            d[i + 6] = s[-i - 6];
            d[i + 7] = s[-i - 7];
        }
        // Takes the last w % 8 pixels: for w = 10 the loop above handles 0 to 7 and this one 8 and
        // 9.
        for (; i < w; i++) d[i] = s[-i];
    }
}

template <typename T, bool Back>
void blit_one_pen_plain(const T* src, int w, int h, int smod, T* dst, int dmod, uint32_t value) {
    const T v = static_cast<T>(value);
    // True when the value does not fit in a pixel. Without this test 0x105 would be cut to 5 in an
    // 8-bit copy and pen 5 would wrongly be skipped.
    const bool never = value > static_cast<uint32_t>(static_cast<T>(~T(0)));
    for (int r = 0; r < h; r++) {
        const T* s = src + static_cast<std::ptrdiff_t>(r) * smod;
        T* d = dst + static_cast<std::ptrdiff_t>(r) * dmod;
        for (int i = 0; i < w; i++) {
            T p = Back ? s[-i] : s[i];
            if (never || p != v) d[i] = p;
        }
    }
}

// Here the destination is tested, not the source: a pixel is written only where the destination
// still holds the value. The comparison uses the full 32-bit value, so one too wide for a pixel
// matches nothing and copies nothing, the reverse of the one-pen movers.
template <typename T, bool Back>
void blit_through(const T* src, int w, int h, int smod, T* dst, int dmod, uint32_t value) {
    for (int r = 0; r < h; r++) {
        const T* s = src + static_cast<std::ptrdiff_t>(r) * smod;
        T* d = dst + static_cast<std::ptrdiff_t>(r) * dmod;
        for (int i = 0; i < w; i++)
            if (d[i] == value) d[i] = Back ? s[-i] : s[i];
    }
}

// Rows copied forwards skipping one pen, many pixels at a time; a value no
// pixel can hold copies everything.
template <typename T>
void blit_one_pen_rows(const T* src, int w, int h, int smod, T* dst, int dmod, uint32_t value) {
    if (value > static_cast<T>(~T{0})) {
        blit_opaque(src, w, h, smod, dst, dmod);
        return;
    }
    for (int r = 0; r < h; r++)
        copy_row_skipping(dst + static_cast<std::ptrdiff_t>(r) * dmod, src + static_cast<std::ptrdiff_t>(r) * smod, w,
                          static_cast<T>(value));
}

}  // namespace

// The unused last parameter gives this mover the same signature as the transparent ones.
void blit8_opaque_flipx(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, uint32_t) {
    blit_opaque_back(src, w, h, smod, dst, dmod);
}

// Forward one-pen movers: rows copied sixteen bytes at a time.
void blit8_one_pen(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, uint32_t value) {
    blit_one_pen_rows(src, w, h, smod, dst, dmod, value);
}

// The row helper used for forward copies only reads upwards, so mirrored rows take the
// pixel-by-pixel loop.
void blit8_one_pen_flipx(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, uint32_t value) {
    blit_one_pen_plain<uint8_t, true>(src, w, h, smod, dst, dmod, value);
}
void blit8_through(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, uint32_t value) {
    blit_through<uint8_t, false>(src, w, h, smod, dst, dmod, value);
}
void blit8_through_flipx(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, uint32_t value) {
    blit_through<uint8_t, true>(src, w, h, smod, dst, dmod, value);
}
void blit16_opaque_flipx(const uint16_t* src, int w, int h, int smod, uint16_t* dst, int dmod, uint32_t) {
    blit_opaque_back(src, w, h, smod, dst, dmod);
}
void blit16_one_pen(const uint16_t* src, int w, int h, int smod, uint16_t* dst, int dmod, uint32_t value) {
    blit_one_pen_rows(src, w, h, smod, dst, dmod, value);
}
void blit16_one_pen_flipx(const uint16_t* src, int w, int h, int smod, uint16_t* dst, int dmod, uint32_t value) {
    blit_one_pen_plain<uint16_t, true>(src, w, h, smod, dst, dmod, value);
}
void blit16_through(const uint16_t* src, int w, int h, int smod, uint16_t* dst, int dmod, uint32_t value) {
    blit_through<uint16_t, false>(src, w, h, smod, dst, dmod, value);
}
void blit16_through_flipx(const uint16_t* src, int w, int h, int smod, uint16_t* dst, int dmod, uint32_t value) {
    blit_through<uint16_t, true>(src, w, h, smod, dst, dmod, value);
}

// ---------------------------------------------------------------------------
// Copy
// ---------------------------------------------------------------------------

namespace {

// Works wholly in stored coordinates: position, flips and clip must already be oriented. It cuts
// the target rectangle to both bitmap and clip, finds the source pixel belonging to its top left
// corner, and hands the rest to a row mover.
template <typename T>
void blit_depth(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int x, int y, const ClipRect* clip, int mode,
                uint32_t value) {
    int ox = std::max(x, 0), oy = std::max(y, 0);
    int ex = std::min(x + src->width - 1, dest->width - 1);
    int ey = std::min(y + src->height - 1, dest->height - 1);
    if (clip) {
        ox = std::max(ox, clip->min_x);
        oy = std::max(oy, clip->min_y);
        ex = std::min(ex, clip->max_x);
        ey = std::min(ey, clip->max_y);
    }
    // Nothing visible is left. Leaving here also keeps the row lookups below from using positions
    // outside the bitmaps.
    if (ex < ox || ey < oy) return;
    const int w = ex - ox + 1, h = ey - oy + 1;
    // Pixels cut off at the top or left are skipped in the source, counted from the far end when
    // flipped. A 16-wide source at x = -3 starts at ox = 0: column 3 unflipped, or 15 - 3 = 12
    // with flipx.
    const int srow = flipy ? src->height - 1 - (oy - y) : oy - y;
    const int scol = flipx ? src->width - 1 - (ox - x) : ox - x;
    const int sp = bitmap_pitch(src), dp = bitmap_pitch(dest);
    // With flipy the first row is the lower one, so the source is walked upwards through memory.
    const int smod = flipy ? -sp : sp;
    const T* s;
    T* d;
    if constexpr (sizeof(T) == 1) {
        s = bitmap_line8(src, srow) + scol;
        d = bitmap_line8(dest, oy) + ox;
    } else {
        s = bitmap_line16(src, srow) + scol;
        d = bitmap_line16(dest, oy) + ox;
    }
    switch (mode) {
        case TRANSPARENCY_OPAQUE:
            if (flipx) {
                if constexpr (sizeof(T) == 1)
                    blit8_opaque_flipx(s, w, h, smod, d, dp, value);
                else
                    blit16_opaque_flipx(s, w, h, smod, d, dp, value);
            } else {
                blit_opaque(s, w, h, smod, d, dp);
            }
            break;
        // Both cases can share the movers because bitmap_blit has already replaced the colour
        // number with its pen.
        case TRANSPARENCY_ONE_PEN:
        case TRANSPARENCY_ONE_COLOR:
            if constexpr (sizeof(T) == 1)
                (flipx ? blit8_one_pen_flipx : blit8_one_pen)(s, w, h, smod, d, dp, value);
            else
                (flipx ? blit16_one_pen_flipx : blit16_one_pen)(s, w, h, smod, d, dp, value);
            break;
        case TRANSPARENCY_THROUGH:
            if constexpr (sizeof(T) == 1)
                (flipx ? blit8_through_flipx : blit8_through)(s, w, h, smod, d, dp, value);
            else
                (flipx ? blit16_through_flipx : blit16_through)(s, w, h, smod, d, dp, value);
            break;
        // Other transparency modes draw nothing.
        default:
            break;
    }
}

}  // namespace

// Copies src with its top left corner at (x, y) in game coordinates. A null bitmap or differing
// depths make it do nothing, since the movers never convert between pixel sizes.
void bitmap_blit(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int x, int y, const ClipRect* clip,
                 int transparency, uint32_t transparent_value) {
    if (!dest || !src || dest->depth != src->depth) return;
    // The value is a colour number; compare against its pen.
    if (transparency == TRANSPARENCY_ONE_COLOR) transparent_value = transparent_color_pen(transparent_value);
    Placement p{x, y, flipx, flipy};
    ClipRect oc{};
    // The source's own width and height are passed unswapped, and the flips used below come back
    // through p, so the original flipx, flipy, x and y must not be used after this.
    const ClipRect* c = orient_object(Machine->orientation, dest, src->width, src->height, false, p, clip, oc);
    if (dest->depth == 8)
        blit_depth<uint8_t>(dest, src, p.flipx, p.flipy, p.x, p.y, c, transparency, transparent_value);
    else
        blit_depth<uint16_t>(dest, src, p.flipx, p.flipy, p.x, p.y, c, transparency, transparent_value);
}
