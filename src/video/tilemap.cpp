// Tilemaps: creation, setters, dirty tracking, the per-frame fetch and paint
// steps, and the scrolled copy into a bitmap.
#include "video/tilemap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Keeps each tilemap as a cached picture in screen orientation and copies it, scrolled, into a
// bitmap. Per frame, fetching marks the tiles in view and asks the board's callback about those
// that are dirty, painting draws them into the pixmap and sorts them into transparent, masked or
// opaque, and copying uses that sorting to move whole runs of tiles. The callback answers through
// this one shared record. Setters translate game terms into stored, oriented terms and flag what
// the next fetch must redo. Marking and copying share the same scroll walk and its state, so the
// tiles prepared are those that get shown.
TileInfo tile_info;

// For use by tile callbacks. Code and colour wrap around instead of running past the tables: with
// 256 elements, code 300 selects 44. Both totals must be non-zero. Flags, priority and mask data
// are left for the callback to set.
void tile_info_set(const GraphicsSet* gfx, uint32_t code, uint32_t colour) {
    code %= static_cast<uint32_t>(gfx->total_elements);
    colour %= static_cast<uint32_t>(gfx->total_colors);
    tile_info.pen_data = gfx->gfxdata + static_cast<size_t>(code) * gfx->char_modulo;
    tile_info.pal_data = gfx->colortable + static_cast<size_t>(colour) * gfx->color_granularity;
    // A usage of 0 stands for not known and makes the colour counting look at the pixels
    // themselves.
    tile_info.pen_usage = gfx->pen_usage ? gfx->pen_usage[code] : 0;
}

namespace {

Tilemap* first_tilemap = nullptr;
int screen_width = 0;
int screen_height = 0;
// Each byte with its bits in reverse order, for mirroring one-bit-per-pixel mask data.
uint8_t flip_bit_table[256];

// What the drawing and marking routines work on during one walk. Clip
// right and bottom are exclusive.
struct TilemapBlitState {
    int clip_left = 0, clip_top = 0, clip_right = 0, clip_bottom = 0;
    int source_width = 0, source_height = 0;
    Bitmap* dest = nullptr;
    Bitmap* pixmap = nullptr;
    Bitmap* mask = nullptr;
    uint8_t** mask_code_rows = nullptr;
    uint8_t** priority_rows = nullptr;
    uint8_t** visible_rows = nullptr;
    uint8_t wanted_priority = 0;
};
// Shared by marking and copying, so each of them resets it before its walk; nothing in it is meant
// to last beyond that.
TilemapBlitState blit;

// ---------------------------------------------------------------------------
// Drawing routines
// ---------------------------------------------------------------------------

template <typename P>
P* line_of(Bitmap* b, int y) {
    return reinterpret_cast<P*>(b->line[y]);
}

// Copies pixels [start, end) of one map line through the line's mask bits;
// whole 8-pixel groups go through the group copy, the ragged ends pixel by
// pixel, so nothing outside the run is written.
template <typename P>
void copy_masked_run(P* dst, const P* src, const uint8_t* mask, int start, int end) {
    // A run from 5 to 30 copies pixels 5 to 7 singly, 8 to 23 as two groups, and 24 to 29 singly.
    // The highest bit of a mask byte belongs to the leftmost pixel.
    int u = start;
    while (u < end && (u & 7)) {
        if (mask[u >> 3] & (0x80 >> (u & 7))) dst[u] = src[u];
        u++;
    }
    const int groups = (end - u) >> 3;
    if (groups > 0) {
        if constexpr (sizeof(P) == 1)
            copy_masked_groups8(dst + u, src + u, mask + (u >> 3), groups);
        else
            copy_masked_groups16(dst + u, src + u, mask + (u >> 3), groups);
        u += groups << 3;
    }
    for (; u < end; u++)
        if (mask[u >> 3] & (0x80 >> (u & 7))) dst[u] = src[u];
}

// The part of the map placed at (x, y) that lies inside the clip, in map
// coordinates: [x1, x2) by [y1, y2). False when nothing does.
inline bool clipped_part(int x, int y, int& x1, int& x2, int& y1, int& y2) {
    // A map 64 wide placed at x = -20 with a clip of 0 to 32 yields 20 to 52.
    x1 = std::max(x, blit.clip_left) - x;
    x2 = std::min(x + blit.source_width, blit.clip_right) - x;
    y1 = std::max(y, blit.clip_top) - y;
    y2 = std::min(y + blit.source_height, blit.clip_bottom) - y;
    return x1 < x2 && y1 < y2;
}

// Copies the tiles of the wanted priority, one tile row at a time, joining neighbours with the
// same code into one run so that a long stretch costs a single copy per line. The unmasked form
// treats each tile of that priority as opaque and never looks at the codes.
template <int T, typename P, bool Masked>
void blit_tiles(int x, int y) {
    int x1, x2, y1, y2;
    if (!clipped_part(x, y, x1, x2, y1, y2)) return;
    const int k1 = x1 / T;
    // Exclusive and rounded up so that a partly visible last tile is included: for x1 = 20, x2 =
    // 52 and T = 8 the tiles are 2 to 6.
    const int k2 = (x2 + T - 1) / T;
    int ys = y1;
    while (ys < y2) {
        const int r = ys / T;
        // The band ends with the tile row or with the clip, whichever comes first, so r stays
        // right for each line in it.
        const int ye = std::min(r * T + T, y2);
        const uint8_t* prio = blit.priority_rows[r];
        const uint8_t* codes = Masked ? blit.mask_code_rows[r] : nullptr;
        int prev = 0;
        int start = x1;
        // Goes one step beyond the last tile. There the code is forced to 0, which closes and
        // draws the final run without reading prio[k2].
        for (int k = k1; k <= k2; k++) {
            int code = 0;
            if (k != k2 && prio[k] == blit.wanted_priority) code = Masked ? codes[k] : TILE_CODE_OPAQUE;
            if (code == prev) continue;
            // Tile edges are pulled into the clipped range: with x1 = 20, x2 = 52 and T = 8, the
            // start of tile 2 at 16 becomes 20 and the closing edge at 56 becomes 52.
            const int xn = std::clamp(k * T, x1, x2);
            if (prev == TILE_CODE_MASKED) {
                for (int v = ys; v < ye; v++)
                    copy_masked_run(line_of<P>(blit.dest, y + v) + x, line_of<P>(blit.pixmap, v),
                                    blit.mask->line[v], start, xn);
            } else if (prev != 0) {
                for (int v = ys; v < ye; v++)
                    std::memcpy(line_of<P>(blit.dest, y + v) + x + start, line_of<P>(blit.pixmap, v) + start,
                                sizeof(P) * static_cast<size_t>(xn - start));
            }
            start = xn;
            prev = code;
        }
        ys = ye;
    }
}

// Has the same parameters as the copy routines so that scroll_walk can drive either. It sets the
// visible flag of each tile touched, even by one pixel, and never clears one; fetching does that
// beforehand.
template <int T>
void mark_tiles(int x, int y) {
    int x1, x2, y1, y2;
    if (!clipped_part(x, y, x1, x2, y1, y2)) return;
    const int c1 = x1 / T, c2 = (x2 + T - 1) / T;
    for (int r = y1 / T; r < (y2 + T - 1) / T; r++) std::memset(blit.visible_rows[r] + c1, 1, c2 - c1);
}

// ---------------------------------------------------------------------------
// Scroll walks
// ---------------------------------------------------------------------------

// s reduced modulo n: s mod n for s >= 0, n - ((-s) mod n) below (so a
// negative multiple of n gives n).
int scroll_reduce(int s, int n) {
    // Widened first, because negating the smallest int would overflow. With n = 256, -3 gives 253
    // and -256 gives 256, so results run from 0 to n inclusive.
    const int64_t v = s;
    if (v >= 0) return static_cast<int>(v % n);
    return static_cast<int>(n - ((-v) % n));
}

// Draws (or marks) the map at every place its scroll values
// put it, one clip per group of equal scroll values.
void scroll_walk(const Tilemap* t, TilemapDrawFn fn, int L, int R, int T, int B) {
    const int W = t->width, H = t->height;
    const int rows = t->scroll_rows, cols = t->scroll_cols;
    // No scroll values on either axis: the map is placed once at the origin and does not wrap.
    if (rows == 0 && cols == 0) {
        blit.clip_left = L;
        blit.clip_right = R;
        blit.clip_top = T;
        blit.clip_bottom = B;
        fn(0, 0);
        return;
    }
    // Rows and columns cannot both be scrolled separately; such a map draws and marks nothing.
    if (rows > 1 && cols > 1) return;
    // Groups of equal scroll values along one axis (u): columns, each scrolled
    // in y, or rows, each scrolled in x (v). With one scroll value on the other
    // axis the whole map is also shifted along u, and drawn again one map
    // length before.
    auto walk_groups = [&](bool columns) {
        const int count = columns ? cols : rows;
        const int* scroll = columns ? t->colscroll : t->rowscroll;
        const int U = columns ? W : H, V = columns ? H : W;
        const int u_lo = columns ? L : T, u_hi = columns ? R : B, v_hi = columns ? B : R;
        int& clip_u_lo = columns ? blit.clip_left : blit.clip_top;
        int& clip_u_hi = columns ? blit.clip_right : blit.clip_bottom;
        // Only a single value on the other axis shifts the map along u. With none there, one
        // unshifted pass is enough.
        const bool shifted = (columns ? rows : cols) == 1;
        const int su = shifted ? scroll_reduce((columns ? t->rowscroll : t->colscroll)[0], U) : 0;
        // Lines or columns per scroll value: a map 256 high with 32 scroll rows moves in bands of
        // 8 lines.
        const int size = U / count;
        if (columns) {
            blit.clip_top = T;
            blit.clip_bottom = B;
        } else {
            blit.clip_left = L;
            blit.clip_right = R;
        }
        // The walk thinks in (u, v) but the routines take (x, y), so the arguments change places
        // for rows.
        auto draw = [&](int u, int v) {
            if (columns)
                fn(u, v);
            else
                fn(v, u);
        };
        for (int i = 0; i < count;) {
            const int value = scroll[i];
            int n = 1;
            while (i + n < count && scroll[i + n] == value) n++;
            // A group with the disabled marker is left out altogether, both in drawing and in
            // marking.
            if (value != TILEMAP_SCROLL_DISABLED) {
                const int sv = scroll_reduce(value, V);
                for (int pass = 0; pass < (shifted ? 2 : 1); pass++) {
                    const int u = su - pass * U;
                    // The clip follows the band to its shifted place. With U = 256, su = 100 and
                    // bands of 8, the first band is cut to 100..108 in the first pass and to
                    // -156..-148 in the second; clipped_part turns away whatever falls outside the
                    // screen.
                    clip_u_lo = std::max(u + i * size, u_lo);
                    clip_u_hi = std::min(u + (i + n) * size, u_hi);
                    // Every copy that reaches the clip, marking too: a screen
                    // wider than the map shows some tiles twice.
                    for (int v = sv - V; v < v_hi; v += V) draw(u, v);
                }
            }
            i += n;
        }
    };
    // Separate column values, with at most one row value for the whole map.
    if (rows == 0 || (rows == 1 && cols > 1)) {
        walk_groups(true);
        return;
    }
    if (cols == 0 || (cols == 1 && rows > 1)) {
        walk_groups(false);
        return;
    }
    // One scroll row and one scroll column: the map wraps in both directions.
    const int sx = scroll_reduce(t->rowscroll[0], W);
    const int sy = scroll_reduce(t->colscroll[0], H);
    blit.clip_left = L;
    blit.clip_right = R;
    blit.clip_top = T;
    blit.clip_bottom = B;
    // Both reduced values lie between 0 and the map size, so starting one size earlier covers the
    // screen from its edge. With W = 512, sx = 100 and R = 320, copies go at -412 and 100.
    for (int y = sy - H; y < B; y += H)
        for (int x = sx - W; x < R; x += W) fn(x, y);
}

// ---------------------------------------------------------------------------
// Colours held by cached tiles
// ---------------------------------------------------------------------------

bool color_base_of(const uint16_t* pal, int& base) {
    // A palette pointer that starts before the remapped table has no index in it, so such tiles
    // take no part in the counting.
    if (!colors_in_use || !pal || !Machine->remapped_colortable || pal < Machine->remapped_colortable) return false;
    base = static_cast<int>(pal - Machine->remapped_colortable);
    return true;
}

// Takes back exactly what tile_colors_acquire counted, so it must run while the tile still holds
// the same palette, usage and pen data; after those are overwritten the counts would drift.
void tile_colors_release(const Tilemap* t, int i) {
    int base;
    if (!color_base_of(t->paldata[i], base)) return;
    if (t->pen_usage[i])
        palette_usage_decrease_mask(base, t->pen_usage[i], 3);
    else if (t->pendata[i])
        palette_usage_decrease_pixels(base, t->tile_width * t->tile_height, t->pendata[i], 3);
}

// Counts by the usage mask when it is known and otherwise by the tile's pixels, the same choice as
// in the release.
void tile_colors_acquire(const Tilemap* t, int i) {
    int base;
    if (!color_base_of(t->paldata[i], base)) return;
    if (t->pen_usage[i])
        palette_usage_increase_mask(base, t->pen_usage[i], 3);
    else if (t->pendata[i])
        palette_usage_increase_pixels(base, t->tile_width * t->tile_height, t->pendata[i], 3);
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------

template <typename P>
void paint_pixels(Tilemap* t, int col, int row, const uint8_t* pen, const uint16_t* pal, uint8_t flags) {
    const int tw = t->tile_width, th = t->tile_height;
    const int x0 = col * tw, y0 = row * th;
    for (int v = 0; v < th; v++) {
        // The source is read top to bottom and the flip is applied to the destination line.
        // build_mask and copy_bitmask do the same, so picture and mask stay aligned.
        const int dy = (flags & TILE_FLIPY) ? th - 1 - v : v;
        P* dst = line_of<P>(t->pixmap, y0 + dy) + x0;
        // A tile without pens or palette is filled with 0, so that the previous tile's picture
        // does not stay in the cell.
        if (!pen || !pal) {
            std::fill(dst, dst + tw, P(0));
            continue;
        }
        // Source lines follow each other with no gap, one byte per pixel.
        const uint8_t* src = pen + static_cast<size_t>(v) * tw;
        if (flags & TILE_FLIPX)
            for (int u = 0; u < tw; u++) dst[tw - 1 - u] = static_cast<P>(pal[src[u]]);
        else
            for (int u = 0; u < tw; u++) dst[u] = static_cast<P>(pal[src[u]]);
    }
}

// Writes a tile's cell of a mask: bit set where the pen's bit in k is clear.
void build_mask(Tilemap* t, Bitmap* mask, int col, int row, const uint8_t* pen, uint32_t k, uint8_t flags) {
    const int tw = t->tile_width, th = t->tile_height;
    // Tile widths are multiples of 8, so each cell begins on a whole mask byte and can be written
    // without disturbing its neighbours.
    const int bx = col * tw / 8, y0 = row * th;
    for (int v = 0; v < th; v++) {
        const int dy = (flags & TILE_FLIPY) ? th - 1 - v : v;
        uint8_t* dst = mask->line[y0 + dy] + bx;
        // Cleared first, because the loop below only adds bits.
        std::memset(dst, 0, tw / 8);
        if (!pen) continue;
        const uint8_t* src = pen + static_cast<size_t>(v) * tw;
        for (int u = 0; u < tw; u++) {
            // Pens from 32 up share the bits of the lower 32. With k = 1, a pixel of pen 0 stays
            // clear in the mask and one of pen 5 is set.
            if (k & (1u << (src[u] & 31))) continue;
            const int pos = (flags & TILE_FLIPX) ? tw - 1 - u : u;
            dst[pos >> 3] |= static_cast<uint8_t>(0x80 >> (pos & 7));
        }
    }
}

// Copies a bit-mask layer's own mask data into the front mask; returns the code.
uint8_t copy_bitmask(Tilemap* t, int col, int row, const uint8_t* data, uint8_t flags) {
    // For this and the opaque marker the mask bits are left as they were; the returned code keeps
    // the masked copy from consulting them.
    if (!data) return TILE_CODE_TRANSPARENT;
    // The marker is compared as an address and never read as mask data.
    if (data == TILEMAP_BITMASK_OPAQUE) return TILE_CODE_OPAQUE;
    const int bytes = t->tile_width / 8, th = t->tile_height;
    const int bx = col * bytes, y0 = row * th;
    bool all0 = true, all1 = true;
    for (int v = 0; v < th; v++) {
        const int dy = (flags & TILE_FLIPY) ? th - 1 - v : v;
        uint8_t* dst = t->fg.bitmap->line[y0 + dy] + bx;
        const uint8_t* src = data + static_cast<size_t>(v) * bytes;
        for (int b = 0; b < bytes; b++) {
            // Mirroring needs the bits reversed within each byte and the bytes in reverse order:
            // C0 00 becomes 00 03.
            const uint8_t m = (flags & TILE_FLIPX) ? flip_bit_table[src[b]] : src[b];
            dst[(flags & TILE_FLIPX) ? bytes - 1 - b : b] = m;
            if (m != 0) all0 = false;
            if (m != 0xFF) all1 = false;
        }
    }
    // A mask that turns out empty or full is reported as such, which lets the copy skip the tile
    // or move it whole.
    return all0 ? TILE_CODE_TRANSPARENT : all1 ? TILE_CODE_OPAQUE : TILE_CODE_MASKED;
}

// Draws the tile's pixels, then settles how the copy may treat it in each layer. A mask is built
// only where a layer shows some of the pixels but not all, as the other codes never lead to the
// mask.
void paint_tile(Tilemap* t, int i) {
    const int row = i / t->num_cols, col = i % t->num_cols;
    const uint8_t* pen = t->pendata[i];
    const uint16_t* pal = t->paldata[i];
    const uint8_t f = t->flags[i];
    if (t->pixmap->depth == 16)
        paint_pixels<uint16_t>(t, col, row, pen, pal, f);
    else
        paint_pixels<uint8_t>(t, col, row, pen, pal, f);

    const uint32_t u = t->pen_usage[i];
    uint8_t& front = t->fg.code_rows[row][col];
    if (t->type & TILEMAP_BITMASK) {
        front = copy_bitmask(t, col, row, t->maskdata[i], f);
    } else if (t->type & TILEMAP_SPLIT) {
        // One bit for the transparent pen, or none when the pen is negative.
        const uint32_t penmask = t->transparent_pen < 0 ? 0 : 1u << (t->transparent_pen & 31);
        // Two bits of the tile flags choose one of four pen sets: those that the front layer
        // leaves out.
        const uint32_t m = t->transmask[(f >> 2) & 3];
        // The pens the back layer leaves out: all that the front shows, plus the transparent pen.
        // With transparent pen 0 and m = 0xFF, the front shows pens 8 and up and the back shows
        // pens 1 to 7.
        const uint32_t b = ~m | penmask;
        uint8_t& back = t->bg.code_rows[row][col];
        if (f & TILE_IGNORE_TRANSPARENCY) {
            front = back = TILE_CODE_OPAQUE;
        } else if (u == penmask) {
            front = back = TILE_CODE_TRANSPARENT;
        } else if ((u & m) == 0) {
            front = TILE_CODE_OPAQUE;
            back = TILE_CODE_TRANSPARENT;
        } else if ((u & b) == 0) {
            front = TILE_CODE_TRANSPARENT;
            back = TILE_CODE_OPAQUE;
        } else if ((u & ~b) == 0) {
            build_mask(t, t->fg.bitmap, col, row, pen, m, f);
            front = TILE_CODE_MASKED;
            back = TILE_CODE_TRANSPARENT;
        } else if ((u & ~m) == 0) {
            build_mask(t, t->bg.bitmap, col, row, pen, b, f);
            front = TILE_CODE_TRANSPARENT;
            back = TILE_CODE_MASKED;
        } else {
            build_mask(t, t->fg.bitmap, col, row, pen, m, f);
            build_mask(t, t->bg.bitmap, col, row, pen, b, f);
            front = back = TILE_CODE_MASKED;
        }
    } else if (t->type == TILEMAP_TRANSPARENT) {
        // As a bit for the transparent pen. With pen 0 and k = 1, a usage of 1 is transparent, 5
        // is masked and 6 is opaque.
        const uint32_t k = (f & TILE_IGNORE_TRANSPARENCY) ? 0 : 1u << (t->transparent_pen & 31);
        if (u == k) {
            front = TILE_CODE_TRANSPARENT;
        } else if (u & k) {
            build_mask(t, t->fg.bitmap, col, row, pen, k, f);
            front = TILE_CODE_MASKED;
        } else {
            front = TILE_CODE_OPAQUE;
        }
    } else {
        front = TILE_CODE_OPAQUE;
    }
}

// ---------------------------------------------------------------------------
// Allocation
// ---------------------------------------------------------------------------

// Bitmaps come out at the given size in screen orientation: the platform
// exchanges the sizes itself when the axes are swapped.
Bitmap* alloc_screen_oriented(int w, int h, int depth) {
    if (Machine->orientation & ORIENTATION_SWAP_XY) return host_bitmap_alloc(h, w, depth);
    return host_bitmap_alloc(w, h, depth);
}

template <typename T>
T* alloc_array(size_t n) {
    // Asks for at least one element, since calloc may return null for a size of zero and that
    // would look like a failure. The zeroed memory also means no tile holds a palette before its
    // first fetch.
    return static_cast<T*>(std::calloc(n ? n : 1, sizeof(T)));
}

void mask_free(TilemapMask& m) {
    std::free(m.codes);
    std::free(m.code_rows);
    host_bitmap_free(m.bitmap);
    // Clearing the record drops the freed pointers, so the cleanup in tilemap_destroy does not
    // free them again after a failed mask_create.
    m = TilemapMask{};
}

// Either everything is allocated or the record is left empty.
bool mask_create(TilemapMask& m, const Tilemap* t) {
    m.codes = alloc_array<uint8_t>(t->num_tiles);
    m.code_rows = alloc_array<uint8_t*>(t->num_rows);
    // An 8-bit bitmap in which each byte holds the mask bits of eight pixels, hence the width
    // divided by 8.
    m.bitmap = alloc_screen_oriented((t->width + 7) / 8, t->height, 8);
    if (!m.codes || !m.code_rows || !m.bitmap) {
        mask_free(m);
        return false;
    }
    for (int r = 0; r < t->num_rows; r++) m.code_rows[r] = m.codes + static_cast<size_t>(r) * t->num_cols;
    // The distance between lines is measured, as a bitmap's lines may lie further apart than its
    // width; a single line offers nothing to measure.
    m.line_offset = m.bitmap->height > 1 ? static_cast<int>(m.bitmap->line[1] - m.bitmap->line[0]) : m.bitmap->width;
    return true;
}

// Also used for maps that were only partly built: the record starts zeroed, so arrays never
// allocated are null, which free accepts. It does not touch the chain of maps; tilemap_free takes
// a map out first.
void tilemap_destroy(Tilemap* t) {
    std::free(t->pendata);
    std::free(t->maskdata);
    std::free(t->paldata);
    std::free(t->pen_usage);
    std::free(t->priority);
    std::free(t->visible);
    std::free(t->dirty_vram);
    std::free(t->dirty_pixels);
    std::free(t->flags);
    std::free(t->rowscroll);
    std::free(t->colscroll);
    std::free(t->priority_row);
    std::free(t->visible_row);
    mask_free(t->bg);
    mask_free(t->fg);
    host_bitmap_free(t->pixmap);
    delete t;
}

// The bitmap decides when there is one. Without it, any configured depth other than 16 counts as
// 8.
int screen_depth() {
    if (Machine->scrbitmap) return Machine->scrbitmap->depth;
    return Machine->color_depth == 16 ? 16 : 8;
}

}  // namespace

// ---------------------------------------------------------------------------
// Routine instances
// ---------------------------------------------------------------------------

#define VORN_TILEMAP_DEFINE(t)                                                                        \
    void tilemap_blit_masked_t##t##_d8(int x, int y) { blit_tiles<t, uint8_t, true>(x, y); }         \
    void tilemap_blit_opaque_t##t##_d8(int x, int y) { blit_tiles<t, uint8_t, false>(x, y); }        \
    void tilemap_mark_visible_t##t##_d8(int x, int y) { mark_tiles<t>(x, y); }                       \
    void tilemap_blit_masked_t##t##_d16(int x, int y) { blit_tiles<t, uint16_t, true>(x, y); }       \
    void tilemap_blit_opaque_t##t##_d16(int x, int y) { blit_tiles<t, uint16_t, false>(x, y); }      \
    void tilemap_mark_visible_t##t##_d16(int x, int y) { mark_tiles<t>(x, y); }
// Each use defines six functions of one shape, so that a map can hold them as plain pointers.
// Marking does not depend on pixel size; its two versions do the same work.
VORN_TILEMAP_DEFINE(8)
VORN_TILEMAP_DEFINE(16)
VORN_TILEMAP_DEFINE(32)
#undef VORN_TILEMAP_DEFINE

void copy_masked_groups8(uint8_t* dest, const uint8_t* source, const uint8_t* mask, int n) {
    // Source and destination must both stand at the first pixel of a group, since the highest mask
    // bit is applied to dest[0].
    for (int g = 0; g < n; g++, dest += 8, source += 8) {
        const uint8_t m = mask[g];
        // A full group is the common case inside a shape and is moved in one go.
        if (m == 0xFF) {
            std::memcpy(dest, source, 8);
            continue;
        }
        for (int i = 0; i < 8; i++)
            if (m & (0x80 >> i)) dest[i] = source[i];
    }
}

void copy_masked_groups16(uint16_t* dest, const uint16_t* source, const uint8_t* mask, int n) {
    for (int g = 0; g < n; g++, dest += 8, source += 8) {
        const uint8_t m = mask[g];
        if (m == 0xFF) {
            // Eight pixels of two bytes each.
            std::memcpy(dest, source, 16);
            continue;
        }
        for (int i = 0; i < 8; i++)
            if (m & (0x80 >> i)) dest[i] = source[i];
    }
}

// ---------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------

void tilemap_startup() {
    for (int i = 0; i < 256; i++) {
        int r = 0;
        for (int b = 0; b < 8; b++)
            if (i & (1 << b)) r |= 0x80 >> b;
        flip_bit_table[i] = static_cast<uint8_t>(r);
    }
    // The bitmap is already in screen orientation, while the driver's sizes are in game
    // orientation and need the swap. New maps take their target size from here, so start-up must
    // run before any is created.
    if (Machine->scrbitmap) {
        screen_width = Machine->scrbitmap->width;
        screen_height = Machine->scrbitmap->height;
    } else if (Machine->drv) {
        screen_width = Machine->drv->screen_width;
        screen_height = Machine->drv->screen_height;
        if (Machine->orientation & ORIENTATION_SWAP_XY) std::swap(screen_width, screen_height);
    } else {
        screen_width = screen_height = 0;
    }
    first_tilemap = nullptr;
}

// Ends because tilemap_free takes each map out of the chain before destroying it.
void tilemap_free_all() {
    while (first_tilemap) tilemap_free(first_tilemap);
}

namespace {
// The scroll values a map holds until the board sets them: scroll 0 in the
// game's terms, mirrored for the orientation's flips.
void set_unscrolled(Tilemap* t) {
    // With a target 320 wide and a map of 512, a flipped map starts at -192, which puts its right
    // edge on the screen's right edge. The whole table is filled, not just the entries in use, so
    // a later rise in the scroll count finds proper values.
    std::fill_n(t->rowscroll, t->height, (t->orientation & ORIENTATION_FLIP_X) ? t->target_width - t->width : 0);
    std::fill_n(t->colscroll, t->width, (t->orientation & ORIENTATION_FLIP_Y) ? t->target_height - t->height : 0);
}
}  // namespace

// Builds a map with sizes in stored terms, after any swap of the axes. Returns null for
// unsupported sizes or when memory runs out, with nothing left allocated. The board sets pens,
// scroll counts and offsets afterwards.
Tilemap* tilemap_new(TileInfoCallback tile_get_info, int type, int tile_width, int tile_height, int num_cols,
                     int num_rows) {
    auto* t = new (std::nothrow) Tilemap{};
    if (!t) return nullptr;
    t->orientation = Machine->orientation;
    if (t->orientation & ORIENTATION_SWAP_XY) {
        std::swap(tile_width, tile_height);
        std::swap(num_cols, num_rows);
    }
    logerror("cached tilemap info:\n");
    logerror("tilewidth,tileheight:%d,%d\n", tile_width, tile_height);
    logerror("cols,rows:%d,%d\n", num_cols, num_rows);

    const bool d16 = screen_depth() == 16;
    // Only square tiles are taken. The limit of 2048 either way keeps the tile count and the pixel
    // sizes well inside an int.
    if (tile_width != tile_height || num_cols <= 0 || num_rows <= 0 || num_cols > 2048 || num_rows > 2048) {
        delete t;
        return nullptr;
    }
    // The routines are chosen by tile size and depth together; the pixmap below is allocated at
    // the same depth, which they rely on to step through its pixels.
    switch (tile_width) {
#define VORN_TILEMAP_PICK(n)                                                              \
    case n:                                                                               \
        t->mark_visible = d16 ? tilemap_mark_visible_t##n##_d16 : tilemap_mark_visible_t##n##_d8; \
        t->draw = d16 ? tilemap_blit_masked_t##n##_d16 : tilemap_blit_masked_t##n##_d8;  \
        t->draw_opaque = d16 ? tilemap_blit_opaque_t##n##_d16 : tilemap_blit_opaque_t##n##_d8; \
        break;
        VORN_TILEMAP_PICK(8)
        VORN_TILEMAP_PICK(16)
        VORN_TILEMAP_PICK(32)
#undef VORN_TILEMAP_PICK
        default:
            delete t;
            return nullptr;
    }
    t->enable = 1;
    t->tile_get_info = tile_get_info;
    t->type = type;
    t->tile_width = tile_width;
    t->tile_height = tile_height;
    t->num_cols = num_cols;
    t->num_rows = num_rows;
    t->num_tiles = num_cols * num_rows;
    t->width = tile_width * num_cols;
    t->height = tile_height * num_rows;
    t->scroll_rows = t->scroll_cols = 1;
    // Makes the first fetch work out which tiles are visible.
    t->scrolled = 1;
    t->transparent_pen = -1;
    t->target_width = screen_width;
    t->target_height = screen_height;
    // Comes after the orientation, map size and target size, because the clip is computed from
    // them.
    tilemap_change_clip(t, Machine->drv ? &Machine->drv->visible_area : nullptr);

    const size_t n = static_cast<size_t>(t->num_tiles);
    bool ok = (t->pixmap = alloc_screen_oriented(t->width, t->height, d16 ? 16 : 8)) != nullptr;
    if (ok)
        t->pixmap_line_offset = t->pixmap->height > 1 ? static_cast<int>(t->pixmap->line[1] - t->pixmap->line[0])
                                                       : t->pixmap->width * (t->pixmap->depth / 8);
    ok = ok && mask_create(t->fg, t);
    // Only split maps get a back mask; without one, a request for the back layer is answered with
    // the front.
    ok = ok && (!(type & TILEMAP_SPLIT) || mask_create(t->bg, t));
    if (ok) {
        t->pendata = alloc_array<const uint8_t*>(n);
        t->maskdata = alloc_array<const uint8_t*>(n);
        t->paldata = alloc_array<const uint16_t*>(n);
        t->pen_usage = alloc_array<uint32_t>(n);
        t->priority = alloc_array<uint8_t>(n);
        t->visible = alloc_array<uint8_t>(n);
        t->dirty_vram = alloc_array<uint8_t>(n);
        t->dirty_pixels = alloc_array<uint8_t>(n);
        t->flags = alloc_array<uint8_t>(n);
        t->rowscroll = alloc_array<int>(t->height);
        t->colscroll = alloc_array<int>(t->width);
        t->priority_row = alloc_array<uint8_t*>(t->num_rows);
        t->visible_row = alloc_array<uint8_t*>(t->num_rows);
        ok = t->pendata && t->maskdata && t->paldata && t->pen_usage && t->priority && t->visible &&
             t->dirty_vram && t->dirty_pixels && t->flags && t->rowscroll && t->colscroll && t->priority_row &&
             t->visible_row;
    }
    if (!ok) {
        tilemap_destroy(t);
        return nullptr;
    }
    // Nothing has been fetched or painted yet, so each tile starts out needing both.
    std::memset(t->dirty_vram, 1, n);
    std::memset(t->dirty_pixels, 1, n);
    set_unscrolled(t);
    for (int r = 0; r < t->num_rows; r++) {
        // Row pointers into the flat arrays save the walks a multiplication per row.
        t->priority_row[r] = t->priority + static_cast<size_t>(r) * t->num_cols;
        t->visible_row[r] = t->visible + static_cast<size_t>(r) * t->num_cols;
    }
    // Linked in only when complete, so the calls that go over all maps never meet a half-built
    // one.
    t->next = first_tilemap;
    first_tilemap = t;
    return t;
}

void tilemap_free(Tilemap* tilemap) {
    if (!tilemap) return;
    // Walks the links rather than the maps, so the first map needs no special case.
    for (Tilemap** p = &first_tilemap; *p; p = &(*p)->next)
        if (*p == tilemap) {
            *p = tilemap->next;
            break;
        }
    tilemap_destroy(tilemap);
}

// ---------------------------------------------------------------------------
// Setters
// ---------------------------------------------------------------------------

void tilemap_change_enable(Tilemap* tilemap, int enable) { tilemap->enable = enable; }

// A null map applies the flip to all of them. Scroll values already stored are not converted; the
// new mirroring and offsets act on values set after this call.
void tilemap_change_flip(Tilemap* tilemap, int attributes) {
    if (!tilemap) {
        for (Tilemap* t = first_tilemap; t; t = t->next) tilemap_change_flip(t, attributes);
        return;
    }
    // Returning early spares a full refetch when a board sets the same flip every frame.
    if (tilemap->attributes == attributes) return;
    tilemap->attributes = attributes;
    // Started again from the machine's orientation, so that repeated changes do not pile up.
    tilemap->orientation = Machine->orientation;
    if (attributes & TILEMAP_FLIPY) {
        tilemap->orientation ^= ORIENTATION_FLIP_Y;
        tilemap->scrolldy = tilemap->dy_if_flipped;
    } else {
        tilemap->scrolldy = tilemap->dy;
    }
    if (attributes & TILEMAP_FLIPX) {
        tilemap->orientation ^= ORIENTATION_FLIP_X;
        tilemap->scrolldx = tilemap->dx_if_flipped;
    } else {
        tilemap->scrolldx = tilemap->dx;
    }
    // A flip changes which game tile each stored cell shows, so each cell has to be fetched again.
    tilemap_invalidate_all_tiles(tilemap);
}

// Turns a clip in game terms with inclusive maxima into stored terms with exclusive ones: swapped
// first, then mirrored about the target size.
void tilemap_change_clip(Tilemap* tilemap, const ClipRect* clip) {
    int left, top, right, bottom;
    if (clip) {
        left = clip->min_x;
        top = clip->min_y;
        right = clip->max_x + 1;
        bottom = clip->max_y + 1;
        if (tilemap->orientation & ORIENTATION_SWAP_XY) {
            std::swap(left, top);
            std::swap(right, bottom);
        }
        if (tilemap->orientation & ORIENTATION_FLIP_X) {
            // With a target 320 wide, 8 to 256 becomes 64 to 312; the edges change roles as they
            // are mirrored.
            const int l = tilemap->target_width - right, r = tilemap->target_width - left;
            left = l;
            right = r;
        }
        if (tilemap->orientation & ORIENTATION_FLIP_Y) {
            const int t = tilemap->target_height - bottom, b = tilemap->target_height - top;
            top = t;
            bottom = b;
        }
    } else {
        // The map's own sizes are already in stored terms, so nothing is converted here.
        left = 0;
        right = tilemap->width;
        top = 0;
        bottom = tilemap->height;
    }
    tilemap->clip_left = left;
    tilemap->clip_right = right;
    tilemap->clip_top = top;
    tilemap->clip_bottom = bottom;
    logerror("clip: %d,%d,%d,%d\n", left, top, right, bottom);
}

// Takes the size in game terms. It resets the whole scroll table, so boards must set their scroll
// values after this call.
void tilemap_change_target(Tilemap* tilemap, int width, int height) {
    if (tilemap->orientation & ORIENTATION_SWAP_XY) std::swap(width, height);
    tilemap->target_width = width;
    tilemap->target_height = height;
    set_unscrolled(tilemap);
    tilemap->scrolled = 1;
}

namespace {
// Counts are limited to the entries that exist (one per pixel line or column).
void set_scroll_count(Tilemap* t, int& field, int count, int limit) {
    count = std::clamp(count, 0, limit);
    // The visible tiles are worked out again only on a real change, so setting the same scroll
    // every frame costs almost nothing.
    if (field != count) {
        field = count;
        t->scrolled = 1;
    }
}
void set_scroll_entry(Tilemap* t, int* entries, int size, int which, int value) {
    // Checked against the table, not against the count in use: an entry beyond the count is stored
    // but has no effect until the count is raised.
    if (which < 0 || which >= size) return;
    if (entries[which] != value) {
        entries[which] = value;
        t->scrolled = 1;
    }
}

// The scroll tables are kept in stored (oriented) terms: row scroll moves
// bands of the map along the stored x, column scroll along the stored y.
// `stored_x` picks which of the two a game-axis call lands in.

void set_stored_scroll_count(Tilemap* tilemap, bool stored_x, int count) {
    if (stored_x)
        set_scroll_count(tilemap, tilemap->scroll_rows, count, tilemap->height);
    else
        set_scroll_count(tilemap, tilemap->scroll_cols, count, tilemap->width);
}

// v is the scroll value in game terms, mirrored here for the stored flips.
void set_stored_scroll(Tilemap* tilemap, bool stored_x, int which, int v) {
    const uint32_t o = tilemap->orientation;
    if (stored_x) {
        // Mirrored within the current count, so the count has to be set before the values: with 32
        // rows, row 0 is stored as 31.
        if (o & ORIENTATION_FLIP_Y) which = tilemap->scroll_rows - 1 - which;
        // Measures from the opposite edge: with a target of 320, a map of 512 and v = -10, the
        // stored value is -182. The disabled marker must not be changed, or the walk would no
        // longer recognise it.
        if ((o & ORIENTATION_FLIP_X) && v != TILEMAP_SCROLL_DISABLED) v = tilemap->target_width - tilemap->width - v;
        set_scroll_entry(tilemap, tilemap->rowscroll, tilemap->height, which, v);
    } else {
        if (o & ORIENTATION_FLIP_X) which = tilemap->scroll_cols - 1 - which;
        if ((o & ORIENTATION_FLIP_Y) && v != TILEMAP_SCROLL_DISABLED) v = tilemap->target_height - tilemap->height - v;
        set_scroll_entry(tilemap, tilemap->colscroll, tilemap->width, which, v);
    }
}

bool swapped(const Tilemap* tilemap) { return (tilemap->orientation & ORIENTATION_SWAP_XY) != 0; }
}  // namespace

void tilemap_change_scroll_rows(Tilemap* tilemap, int scroll_rows) {
    // When the axes are swapped, the game's rows are stored columns, so the count goes to the
    // other table.
    set_stored_scroll_count(tilemap, !swapped(tilemap), scroll_rows);
}

void tilemap_change_scroll_cols(Tilemap* tilemap, int scroll_cols) {
    set_stored_scroll_count(tilemap, swapped(tilemap), scroll_cols);
}

void tilemap_change_scrollx(Tilemap* tilemap, int which, int value) {
    // A disabled row or column keeps its marker whatever the offsets.
    set_stored_scroll(tilemap, !swapped(tilemap), which,
                      value == TILEMAP_SCROLL_DISABLED ? value : tilemap->scrolldx - value);
}

void tilemap_change_scrolly(Tilemap* tilemap, int which, int value) {
    set_stored_scroll(tilemap, swapped(tilemap), which,
                      value == TILEMAP_SCROLL_DISABLED ? value : tilemap->scrolldy - value);
}

// Only keeps the offsets and picks the one for the current flip. Scroll values already set keep
// the old offset until they are set again.
void tilemap_change_scroll_offset_x(Tilemap* tilemap, int dx, int dx_if_flipped) {
    tilemap->dx = dx;
    tilemap->dx_if_flipped = dx_if_flipped;
    tilemap->scrolldx = (tilemap->attributes & TILEMAP_FLIPX) ? dx_if_flipped : dx;
}

void tilemap_change_scroll_offset_y(Tilemap* tilemap, int dy, int dy_if_flipped) {
    tilemap->dy = dy;
    tilemap->dy_if_flipped = dy_if_flipped;
    tilemap->scrolldy = (tilemap->attributes & TILEMAP_FLIPY) ? dy_if_flipped : dy;
}

// ---------------------------------------------------------------------------
// Invalidation
// ---------------------------------------------------------------------------

void tilemap_invalidate_tile(Tilemap* tilemap, int col, int row) {
    const uint32_t o = tilemap->orientation;
    // Swapped first and then mirrored. Fetching undoes these steps in reverse to get back to the
    // game's column and row.
    if (o & ORIENTATION_SWAP_XY) std::swap(col, row);
    if (o & ORIENTATION_FLIP_X) col = tilemap->num_cols - 1 - col;
    if (o & ORIENTATION_FLIP_Y) row = tilemap->num_rows - 1 - row;
    // Checked after the conversion, against the stored sizes; positions outside the map are
    // ignored.
    if (col < 0 || col >= tilemap->num_cols || row < 0 || row >= tilemap->num_rows) return;
    // Only the fetch flag is set, as fetching flags the pixels in turn.
    tilemap->dirty_vram[row * tilemap->num_cols + col] = 1;
}

void tilemap_invalidate_all_tiles(Tilemap* tilemap) {
    if (!tilemap) {
        for (Tilemap* t = first_tilemap; t; t = t->next) tilemap_invalidate_all_tiles(t);
        return;
    }
    // Tiles out of view are flagged too and keep the flag until scrolling brings them in, so the
    // cost is spread over later frames.
    std::memset(tilemap->dirty_vram, 1, tilemap->num_tiles);
}

// For when the pixel values behind the palettes have changed. Visible tiles keep their data and
// are only painted again, while hidden ones give up their colours and are fetched afresh when they
// come into view.
void tilemap_invalidate_all_pixels(Tilemap* tilemap) {
    if (!tilemap) {
        for (Tilemap* t = first_tilemap; t; t = t->next) tilemap_invalidate_all_pixels(t);
        return;
    }
    for (int i = 0; i < tilemap->num_tiles; i++) {
        if (tilemap->visible[i]) continue;
        if (tilemap->paldata[i]) {
            tile_colors_release(tilemap, i);
            // Marks the colours as given back, so that the next fetch does not release them a
            // second time.
            tilemap->paldata[i] = nullptr;
        }
        tilemap->dirty_vram[i] = 1;
    }
    std::memset(tilemap->dirty_pixels, 1, tilemap->num_tiles);
}

// ---------------------------------------------------------------------------
// Per-frame steps
// ---------------------------------------------------------------------------

namespace {

// The first tile from `i` on whose flags are set in both `a` and `b`, or `n`.
// The big maps hold tens of thousands of tiles of which a screenful is
// visible: eight flags are passed over at a time while either set is clear.
int next_tile_flagged(const uint8_t* a, const uint8_t* b, int i, int n) {
    while (i < n) {
        if (i + 8 <= n) {
            uint64_t x, y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            // A word of zero in either set means that none of these eight tiles can have both
            // flags.
            if (!x || !y) {
                i += 8;
                continue;
            }
            for (const int end = i + 8; i < end; ++i)
                if (a[i] && b[i]) return i;
            // Both words held flags but not for the same tile; the loop above has already moved i
            // on by eight.
            continue;
        }
        if (a[i] && b[i]) return i;
        ++i;
    }
    return n;
}

}  // namespace

// The first per-frame step, to be followed by painting. A null map means all of them.
void tilemap_fetch_tiles(Tilemap* tilemap) {
    if (!tilemap) {
        for (Tilemap* t = first_tilemap; t; t = t->next) tilemap_fetch_tiles(t);
        return;
    }
    Tilemap* t = tilemap;
    // A disabled map keeps its flags and its pending scroll change, and catches up once it is
    // enabled again.
    if (!t->enable) return;
    if (t->scrolled) {
        // Marking only ever sets flags, so tiles that have scrolled out must be cleared first.
        std::memset(t->visible, 0, t->num_tiles);
        blit = TilemapBlitState{};
        blit.source_width = t->width;
        blit.source_height = t->height;
        blit.visible_rows = t->visible_row;
        scroll_walk(t, t->mark_visible, t->clip_left, t->clip_right, t->clip_top, t->clip_bottom);
        t->scrolled = 0;
    }
    const uint32_t mo = Machine->orientation;
    int tflip = t->attributes & 3;
    if (mo & ORIENTATION_SWAP_XY) {
        // The flags are still in game terms here, and the swap further down exchanges their two
        // lowest bits. A screen x flip is therefore entered as a y flip, so that it comes out as
        // x.
        if (mo & ORIENTATION_FLIP_X) tflip ^= TILE_FLIPY;
        if (mo & ORIENTATION_FLIP_Y) tflip ^= TILE_FLIPX;
    } else {
        if (mo & ORIENTATION_FLIP_X) tflip ^= TILE_FLIPX;
        if (mo & ORIENTATION_FLIP_Y) tflip ^= TILE_FLIPY;
    }
    // Cleared once per fetch, not for each tile: a callback that sets flags or a priority for some
    // tiles has to set them for the others as well, or they carry over.
    tile_info.flags = 0;
    tile_info.priority = 0;
    for (int i = next_tile_flagged(t->visible, t->dirty_vram, 0, t->num_tiles); i < t->num_tiles;
         i = next_tile_flagged(t->visible, t->dirty_vram, i + 1, t->num_tiles)) {
        int row = i / t->num_cols, col = i % t->num_cols;
        // Back from the stored cell to the game's own tile position, the one the callback knows.
        if (t->orientation & ORIENTATION_FLIP_Y) row = t->num_rows - 1 - row;
        if (t->orientation & ORIENTATION_FLIP_X) col = t->num_cols - 1 - col;
        // Must come before the fields below are overwritten, because the release reads them to
        // undo the earlier count.
        if (t->paldata[i]) tile_colors_release(t, i);
        if (t->tile_get_info) {
            if (t->orientation & ORIENTATION_SWAP_XY)
                t->tile_get_info(row, col);
            else
                t->tile_get_info(col, row);
        }
        t->pen_usage[i] = tile_info.pen_usage;
        t->pendata[i] = tile_info.pen_data;
        t->paldata[i] = tile_info.pal_data;
        t->maskdata[i] = tile_info.mask_data;
        // Combined by exclusive or, so a flipped tile on a flipped map comes out unflipped.
        uint8_t f = static_cast<uint8_t>(tile_info.flags ^ tflip);
        if (t->orientation & ORIENTATION_SWAP_XY)
            f = static_cast<uint8_t>((f & 0xFC) | ((f & 1) << 1) | ((f >> 1) & 1));
        t->flags[i] = f;
        t->priority[i] = tile_info.priority;
        // Only after usage, pens and palette are all in place, as the counting reads all three.
        tile_colors_acquire(t, i);
        t->dirty_pixels[i] = 1;
        t->dirty_vram[i] = 0;
    }
}

// Runs after fetching, and after the palette has settled: the pixmap receives the values found
// behind the palette pointers at this moment, so later changes to them show only when the tile is
// painted again.
void tilemap_paint_tiles(Tilemap* tilemap) {
    if (!tilemap) {
        for (Tilemap* t = first_tilemap; t; t = t->next) tilemap_paint_tiles(t);
        return;
    }
    if (!tilemap->enable) return;
    const int n = tilemap->num_tiles;
    for (int i = next_tile_flagged(tilemap->visible, tilemap->dirty_pixels, 0, n); i < n;
         i = next_tile_flagged(tilemap->visible, tilemap->dirty_pixels, i + 1, n)) {
        paint_tile(tilemap, i);
        // Cleared only for tiles painted now; hidden ones keep the flag until they are in view.
        tilemap->dirty_pixels[i] = 0;
    }
}

// Copies the tiles of one priority and one layer, so a board calls it several times to put sprites
// in between. It relies on the fetch and paint steps having brought the visible tiles up to date.
void tilemap_copy_to_bitmap(Bitmap* dest, Tilemap* tilemap, int flags) {
    if (!dest || !tilemap || !tilemap->enable) return;
    // The pixmap is at the screen depth; another destination depth cannot take it.
    if (dest->depth != tilemap->pixmap->depth) return;
    blit = TilemapBlitState{};
    blit.dest = dest;
    blit.pixmap = tilemap->pixmap;
    blit.source_width = tilemap->width;
    blit.source_height = tilemap->height;
    blit.priority_rows = tilemap->priority_row;
    // The low four bits of the flags name the one priority to draw; tiles of other priorities are
    // passed over.
    blit.wanted_priority = static_cast<uint8_t>(flags & 0x0F);
    TilemapDrawFn fn;
    // On this path the masks and codes are never looked at, which is why they stay unset in the
    // state.
    if (tilemap->type == TILEMAP_OPAQUE || (flags & TILEMAP_IGNORE_TRANSPARENCY)) {
        fn = tilemap->draw_opaque;
    } else {
        // Without a back mask the request falls through to the front layer.
        const bool back = (flags & TILEMAP_BACK) && tilemap->bg.bitmap;
        const TilemapMask& m = back ? tilemap->bg : tilemap->fg;
        blit.mask = m.bitmap;
        blit.mask_code_rows = m.code_rows;
        fn = tilemap->draw;
    }
    // The map's clip, kept inside the destination so nothing outside it is written.
    const int L = std::max(tilemap->clip_left, 0), R = std::min(tilemap->clip_right, dest->width);
    const int T = std::max(tilemap->clip_top, 0), B = std::min(tilemap->clip_bottom, dest->height);
    // The same walk as in the marking, with the destination's limits added to the clip.
    scroll_walk(tilemap, fn, L, R, T, B);
}
