// Bitmaps, the screen orientation, per-pixel access, rectangle fill and
// bitmap copies. Every primitive takes game coordinates and converts them to
// the stored orientation itself through the one helper below.
#pragma once
#include <cstdint>
#include <cstring>

#include "core/gfxtypes.h"

// ---------------------------------------------------------------------------
// Orientation
// ---------------------------------------------------------------------------

// Where an object (element, bitmap, scaled copy) goes: its top-left corner,
// mirroring and scale factors (16.16 fixed point, 0x10000 = 1.0).
struct Placement {
    int x = 0;
    int y = 0;
    int flipx = 0;
    int flipy = 0;
    int32_t scalex = 0x10000;
    int32_t scaley = 0x10000;
};

// Converts a point for the orientation: swap first, then flip x
// (x' = w - 1 - x), then flip y (y' = h - 1 - y); w and h are the stored
// width and height.
constexpr void orient_point(uint32_t orientation, int w, int h, int& x, int& y) {
    if (orientation & ORIENTATION_SWAP_XY) {
        int t = x;
        x = y;
        y = t;
    }
    if (orientation & ORIENTATION_FLIP_X) x = w - 1 - x;
    if (orientation & ORIENTATION_FLIP_Y) y = h - 1 - y;
}

// Converts a clip rectangle (inclusive limits) the same way; the result is a
// new record, the caller's is left alone.
constexpr ClipRect orient_clip(uint32_t orientation, int w, int h, const ClipRect& in) {
    ClipRect c = in;
    if (orientation & ORIENTATION_SWAP_XY) c = ClipRect{in.min_y, in.max_y, in.min_x, in.max_x};
    if (orientation & ORIENTATION_FLIP_X) {
        int mn = w - 1 - c.max_x, mx = w - 1 - c.min_x;
        c.min_x = mn;
        c.max_x = mx;
    }
    if (orientation & ORIENTATION_FLIP_Y) {
        int mn = h - 1 - c.max_y, mx = h - 1 - c.min_y;
        c.min_y = mn;
        c.max_y = mx;
    }
    return c;
}

// A stored bitmap's width and height in game coordinates.
constexpr int game_width(uint32_t orientation, const Bitmap* b) {
    return (orientation & ORIENTATION_SWAP_XY) ? b->height : b->width;
}
constexpr int game_height(uint32_t orientation, const Bitmap* b) {
    return (orientation & ORIENTATION_SWAP_XY) ? b->width : b->height;
}

// A bitmap of the game's top `rows` rows of an unswapped screen (at most its
// height), sharing its memory: stored flipped in y, those are the stored
// bottom rows.
inline Bitmap bitmap_top_rows(uint32_t orientation, Bitmap* b, int rows) {
    rows = rows < 0 ? 0 : rows > b->height ? b->height : rows;
    const int first = (orientation & ORIENTATION_FLIP_Y) ? b->height - rows : 0;
    return Bitmap{b->width, rows, b->depth, nullptr, b->line + first};
}

// Converts an object placement: with swap, x/y, the two flips and the two
// scales are exchanged; with flip x the object's left edge is mirrored
// (x' = w - drawn width - x, the drawn width being the object's stored width
// times the x scale, rounded as ((scale * width + 0x7FFF) >> 16)) and, when
// toggle_flips is set, the flip x argument is inverted; flip y likewise.
// obj_w and obj_h are the object's size as stored (already swapped).
void orient_placement(uint32_t orientation, int w, int h, int obj_w, int obj_h, bool toggle_flips,
                      Placement& p);

// Orients an object placement and its clip (or none) for the destination
// bitmap: p in place, the clip into `oriented`. Returns &oriented, or null
// when there is no clip.
inline const ClipRect* orient_object(uint32_t orientation, const Bitmap* dest, int obj_w, int obj_h,
                                     bool toggle_flips, Placement& p, const ClipRect* clip, ClipRect& oriented) {
    orient_placement(orientation, dest->width, dest->height, obj_w, obj_h, toggle_flips, p);
    if (!clip) return nullptr;
    oriented = orient_clip(orientation, dest->width, dest->height, *clip);
    return &oriented;
}

// The pen a one-colour transparency compares against: the pen of colour
// number `color`. A colour outside the palette has no pen, so no pixel
// matches it (0xFFFFFFFF).
uint32_t transparent_color_pen(uint32_t color);

// ---------------------------------------------------------------------------
// Bitmap helpers
// ---------------------------------------------------------------------------

// Row pitch in pixels (line[1] - line[0]); the width for a one-row bitmap.
inline int bitmap_pitch(const Bitmap* b) {
    if (b->height < 2) return b->width;
    return static_cast<int>(b->line[1] - b->line[0]) / (b->depth / 8);
}
// Row y as 8-bit or 16-bit pixels. Bitmap memory is allocated suitably
// aligned for 16-bit pixels (host_bitmap_alloc).
inline uint8_t* bitmap_line8(const Bitmap* b, int y) { return b->line[y]; }
inline uint16_t* bitmap_line16(const Bitmap* b, int y) {
    return reinterpret_cast<uint16_t*>(b->line[y]);
}

// ---------------------------------------------------------------------------
// Pixel access
// ---------------------------------------------------------------------------

using PixelPlotFn = void (*)(Bitmap* bitmap, int x, int y, uint32_t pen);
using PixelReadFn = uint32_t (*)(Bitmap* bitmap, int x, int y);

// Chosen once per game by pixel_access_select; x and y in game coordinates.
extern PixelPlotFn pixel_plot_current;
extern PixelReadFn pixel_read_current;

// Tables indexed by the orientation value.
extern const PixelPlotFn pixel_plot8_table[8];
extern const PixelPlotFn pixel_plot8_dirty_table[8];
extern const PixelPlotFn pixel_plot16_table[8];
extern const PixelPlotFn pixel_plot16_dirty_table[8];
extern const PixelReadFn pixel_read8_table[8];
extern const PixelReadFn pixel_read16_table[8];

#define VORN_PIXEL_FUNCS(suffix)                                          \
    void pixel_plot8_##suffix(Bitmap* b, int x, int y, uint32_t pen);      \
    void pixel_plot16_##suffix(Bitmap* b, int x, int y, uint32_t pen);     \
    void pixel_plot8_dirty_##suffix(Bitmap* b, int x, int y, uint32_t pen); \
    void pixel_plot16_dirty_##suffix(Bitmap* b, int x, int y, uint32_t pen); \
    uint32_t pixel_read8_##suffix(Bitmap* b, int x, int y);                \
    uint32_t pixel_read16_##suffix(Bitmap* b, int x, int y);
VORN_PIXEL_FUNCS(plain)
VORN_PIXEL_FUNCS(flipx)
VORN_PIXEL_FUNCS(flipy)
VORN_PIXEL_FUNCS(flipxy)
VORN_PIXEL_FUNCS(swapxy)
VORN_PIXEL_FUNCS(swapxy_flipx)
VORN_PIXEL_FUNCS(swapxy_flipy)
VORN_PIXEL_FUNCS(swapxy_flipxy)
#undef VORN_PIXEL_FUNCS

// Picks the pixel functions for the machine's colour depth, orientation and
// dirty-line support.
void pixel_access_select();

// Plots the pen at (x, y) into a, then into b.
void pixel_plot_both(Bitmap* a, Bitmap* b, int x, int y, uint32_t pen);

// ---------------------------------------------------------------------------
// Fill and copy
// ---------------------------------------------------------------------------

// Fills the bitmap inside the clip (null: all of it) with the pen and
// reports the rectangle to the dirty-line bookkeeping.
void bitmap_paint_rect(Bitmap* bitmap, uint32_t pen, const ClipRect* clip);

// Copies the whole source onto dest with its top-left corner at (x, y),
// optionally mirrored, limited to the clip; transparency modes 0-3.
void bitmap_blit(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int x, int y, const ClipRect* clip,
                 int transparency, uint32_t transparent_value);

// The row movers of bitmap_blit (internal; exposed for the tests).
// (source start, width, height, source modulo, destination start,
//  destination modulo, value); modulos in pixels.
void blit8_opaque_flipx(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, uint32_t value);
void blit8_one_pen(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, uint32_t value);
void blit8_one_pen_flipx(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, uint32_t value);
void blit8_through(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, uint32_t value);
void blit8_through_flipx(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, uint32_t value);
void blit16_opaque_flipx(const uint16_t* src, int w, int h, int smod, uint16_t* dst, int dmod, uint32_t value);
void blit16_one_pen(const uint16_t* src, int w, int h, int smod, uint16_t* dst, int dmod, uint32_t value);
void blit16_one_pen_flipx(const uint16_t* src, int w, int h, int smod, uint16_t* dst, int dmod, uint32_t value);
void blit16_through(const uint16_t* src, int w, int h, int smod, uint16_t* dst, int dmod, uint32_t value);
void blit16_through_flipx(const uint16_t* src, int w, int h, int smod, uint16_t* dst, int dmod, uint32_t value);
