// Graphics element drawing and its block movers.
#include "video/drawgfx.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <functional>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/palette.h"
#include "core/ui_services.h"

uint8_t pen_draw_mode_table[256] = {};

// ---------------------------------------------------------------------------
// Block movers. Row r of the source starts at src + r * smod, row r of the
// destination at dst + r * dmod; backwards movers read src[-i] for pixel i.
// ---------------------------------------------------------------------------

namespace {

template <typename T>
inline T narrow(uint32_t pen) {
    return static_cast<T>(pen);
}

// The per-pixel rule of every mode, used by the movers that need nothing
// faster and for the tails of the fast ones.
template <typename T, int Mode, bool Back>
void mover_generic(const uint8_t* src, int w, int h, int smod, T* dst, int dmod, const uint16_t* pal,
                   const uint16_t* raw, uint32_t value) {
    const uint16_t* remap_a = pen_remap_a;
    const uint16_t* remap_b = pen_remap_b;
    const uint32_t remap_n = remap_a ? static_cast<uint32_t>(pen_remap_entries) : 0;
    for (int r = 0; r < h; r++) {
        const uint8_t* s = src + static_cast<std::ptrdiff_t>(r) * smod;
        T* d = dst + static_cast<std::ptrdiff_t>(r) * dmod;
        for (int i = 0; i < w; i++) {
            const uint8_t p = Back ? s[-i] : s[i];
            if constexpr (Mode == TRANSPARENCY_OPAQUE) {
                d[i] = narrow<T>(pal[p]);
            } else if constexpr (Mode == TRANSPARENCY_ONE_PEN) {
                if (p != value) d[i] = narrow<T>(pal[p]);
            } else if constexpr (Mode == TRANSPARENCY_ONE_COLOR) {
                if (raw[p] != value) d[i] = narrow<T>(pal[p]);
            } else if constexpr (Mode == TRANSPARENCY_THROUGH) {
                if (d[i] == value) d[i] = narrow<T>(pal[p]);
            } else if constexpr (Mode == TRANSPARENCY_PEN_MASK) {
                if (!((value >> (p & 31)) & 1)) d[i] = narrow<T>(pal[p]);
            } else {  // TRANSPARENCY_PEN_MODES
                if (p == value) continue;
                switch (pen_draw_mode_table[p]) {
                    case DRAWMODE_SOURCE:
                        d[i] = narrow<T>(pal[p]);
                        break;
                    case DRAWMODE_REMAP_A:
                        if (d[i] < remap_n) d[i] = narrow<T>(remap_a[d[i]]);
                        break;
                    case DRAWMODE_REMAP_B:
                        if (d[i] < remap_n) d[i] = narrow<T>(remap_b[d[i]]);
                        break;
                    default:
                        break;
                }
            }
        }
    }
}

// Opaque: eight pixels per step, then the rest.
template <typename T, bool Back>
void mover_opaque(const uint8_t* src, int w, int h, int smod, T* dst, int dmod, const uint16_t* pal) {
    constexpr int dir = Back ? -1 : 1;
    for (int r = 0; r < h; r++) {
        const uint8_t* s = src + static_cast<std::ptrdiff_t>(r) * smod;
        T* d = dst + static_cast<std::ptrdiff_t>(r) * dmod;
        int i = 0;
        for (; i + 8 <= w; i += 8) {
            d[i + 0] = narrow<T>(pal[s[dir * (i + 0)]]);
            d[i + 1] = narrow<T>(pal[s[dir * (i + 1)]]);
            d[i + 2] = narrow<T>(pal[s[dir * (i + 2)]]);
            d[i + 3] = narrow<T>(pal[s[dir * (i + 3)]]);
            d[i + 4] = narrow<T>(pal[s[dir * (i + 4)]]);
            d[i + 5] = narrow<T>(pal[s[dir * (i + 5)]]);
            d[i + 6] = narrow<T>(pal[s[dir * (i + 6)]]);
            d[i + 7] = narrow<T>(pal[s[dir * (i + 7)]]);
        }
        for (; i < w; i++) d[i] = narrow<T>(pal[s[dir * i]]);
    }
}

// Four source bytes of a group as one little-endian word. Forwards the group
// is s[i..i+3]; backwards it is s[-i-3..-i], read from its lowest address.
template <bool Back>
inline uint32_t group_word(const uint8_t* s, int i) {
    uint32_t word;
    std::memcpy(&word, Back ? s - i - 3 : s + i, 4);
    return word;
}

template <bool Back>
inline bool group_aligned(const uint8_t* s, int i) {
    return (reinterpret_cast<uintptr_t>(Back ? s - i - 3 : s + i) & 3) == 0;
}

// One transparent pen: groups of four source pixels read at once when the
// group's address is 4-aligned, skipped with one comparison when all four
// are transparent.
template <typename T, bool Back>
void mover_one_pen(const uint8_t* src, int w, int h, int smod, T* dst, int dmod, const uint16_t* pal,
                   uint32_t value) {
    if (value > 0xFF) {  // no source pen can match: every pixel is drawn
        mover_opaque<T, Back>(src, w, h, smod, dst, dmod, pal);
        return;
    }
    constexpr int dir = Back ? -1 : 1;
    const uint8_t v = static_cast<uint8_t>(value);
    const uint32_t vvvv = v * 0x01010101u;
    for (int r = 0; r < h; r++) {
        const uint8_t* s = src + static_cast<std::ptrdiff_t>(r) * smod;
        T* d = dst + static_cast<std::ptrdiff_t>(r) * dmod;
        int i = 0;
        while (i < w && !group_aligned<Back>(s, i)) {
            const uint8_t p = s[dir * i];
            if (p != v) d[i] = narrow<T>(pal[p]);
            i++;
        }
        for (; i + 4 <= w; i += 4) {
            if (group_word<Back>(s, i) == vvvv) continue;
            // Select rather than branch: transparent pixels rewrite what
            // the destination holds, which costs less than a mispredicted
            // branch per pixel.
            for (int k = 0; k < 4; k++) {
                const uint8_t p = s[dir * (i + k)];
                const T keep = d[i + k];
                const T mask = static_cast<T>(-static_cast<int>(p != v));
                d[i + k] = static_cast<T>((narrow<T>(pal[p]) & mask) | (keep & static_cast<T>(~mask)));
            }
        }
        for (; i < w; i++) {
            const uint8_t p = s[dir * i];
            if (p != v) d[i] = narrow<T>(pal[p]);
        }
    }
}

// One transparent pen, eight pixels a step (little-endian words; elsewhere
// the general mover). A group of eight transparent pixels is passed over.
// Into 8 bits, the eight pens are looked up into one word and written through
// a byte mask of the pixels that are not the transparent pen; into 16 bits, a
// group with no transparent pixel is stored without reading the screen and
// the rest pixel by pixel.
template <typename T, bool Back>
void mover_one_pen_wide(const uint8_t* src, int w, int h, int smod, T* dst, int dmod, const uint16_t* pal,
                        uint32_t value) {
    if constexpr (std::endian::native != std::endian::little) {
        mover_one_pen<T, Back>(src, w, h, smod, dst, dmod, pal, value);
        return;
    }
    if (value > 0xFF) {  // no source pen can match: every pixel is drawn
        mover_opaque<T, Back>(src, w, h, smod, dst, dmod, pal);
        return;
    }
    constexpr int dir = Back ? -1 : 1;
    constexpr uint64_t ones = 0x0101010101010101ull, lows = 0x7F7F7F7F7F7F7F7Full;
    const uint8_t v = static_cast<uint8_t>(value);
    const uint64_t v8 = v * ones;
    // Pixels i to i + 7 of a row.
    auto group = [&](const uint8_t* s, T* d, int i) {
        // Pixel i + k's pen in byte k.
        uint64_t word;
        std::memcpy(&word, Back ? s - i - 7 : s + i, 8);
        if constexpr (Back) word = __builtin_bswap64(word);
        const uint64_t x = word ^ v8;  // zero bytes: transparent pixels
        if (x == 0) return;
        // Bit 0 of byte k set for a drawn pixel.
        const uint64_t drawn = (((x & lows) + lows) | x) >> 7 & ones;
        auto colour = [&](int k) { return narrow<T>(pal[s[dir * (i + k)]]); };
        if constexpr (sizeof(T) == 1) {
            uint64_t out = 0;
            for (int k = 0; k < 8; k++) out |= static_cast<uint64_t>(colour(k)) << (8 * k);
            const uint64_t mask = drawn * 0xFF;
            uint64_t old;
            std::memcpy(&old, d + i, 8);
            old ^= (old ^ out) & mask;
            std::memcpy(d + i, &old, 8);
        } else if (drawn == ones) {
            for (int k = 0; k < 8; k++) d[i + k] = colour(k);
        } else {
            for (int k = 0; k < 8; k++)
                if ((drawn >> (8 * k)) & 1) d[i + k] = colour(k);
        }
    };
    if (w == 8) {  // rows of one group: an unclipped 8-pixel-wide element
        for (int r = 0; r < h; r++)
            group(src + static_cast<std::ptrdiff_t>(r) * smod, dst + static_cast<std::ptrdiff_t>(r) * dmod, 0);
        return;
    }
    for (int r = 0; r < h; r++) {
        const uint8_t* s = src + static_cast<std::ptrdiff_t>(r) * smod;
        T* d = dst + static_cast<std::ptrdiff_t>(r) * dmod;
        int i = 0;
        for (; i + 8 <= w; i += 8) group(s, d, i);
        for (; i < w; i++) {
            const uint8_t p = s[dir * i];
            if (p != v) d[i] = narrow<T>(pal[p]);
        }
    }
}

// Pen mask: groups of four source pixels read at once when aligned, each
// byte tested against its mask bit.
template <typename T, bool Back>
void mover_pen_mask(const uint8_t* src, int w, int h, int smod, T* dst, int dmod, const uint16_t* pal,
                    uint32_t value) {
    constexpr int dir = Back ? -1 : 1;
    for (int r = 0; r < h; r++) {
        const uint8_t* s = src + static_cast<std::ptrdiff_t>(r) * smod;
        T* d = dst + static_cast<std::ptrdiff_t>(r) * dmod;
        int i = 0;
        while (i < w && !group_aligned<Back>(s, i)) {
            const uint8_t p = s[dir * i];
            if (!((value >> (p & 31)) & 1)) d[i] = narrow<T>(pal[p]);
            i++;
        }
        for (; i + 4 <= w; i += 4) {
            const uint32_t word = group_word<Back>(s, i);
            for (int k = 0; k < 4; k++) {
                // Byte k of the group in drawing order.
                const uint8_t p = static_cast<uint8_t>(word >> (8 * (Back ? 3 - k : k)));
                if (!((value >> (p & 31)) & 1)) d[i + k] = narrow<T>(pal[p]);
            }
        }
        for (; i < w; i++) {
            const uint8_t p = s[dir * i];
            if (!((value >> (p & 31)) & 1)) d[i] = narrow<T>(pal[p]);
        }
    }
}

}  // namespace

#define VORN_MOVER_PAIR(name, T, body)                                                                           \
    void name(const uint8_t* src, int w, int h, int smod, T* dst, int dmod, const uint16_t* pal, uint32_t value) { \
        constexpr bool Back = false;                                                                             \
        body;                                                                                                    \
    }                                                                                                            \
    void name##_flipx(const uint8_t* src, int w, int h, int smod, T* dst, int dmod, const uint16_t* pal,         \
                      uint32_t value) {                                                                          \
        constexpr bool Back = true;                                                                              \
        body;                                                                                                    \
    }

VORN_MOVER_PAIR(drawgfx8_opaque, uint8_t, ((void)value, mover_opaque<uint8_t, Back>(src, w, h, smod, dst, dmod, pal)))
VORN_MOVER_PAIR(drawgfx16_opaque, uint16_t,
                ((void)value, mover_opaque<uint16_t, Back>(src, w, h, smod, dst, dmod, pal)))
VORN_MOVER_PAIR(drawgfx8_one_pen, uint8_t, (mover_one_pen_wide<uint8_t, Back>(src, w, h, smod, dst, dmod, pal, value)))
VORN_MOVER_PAIR(drawgfx16_one_pen, uint16_t,
                (mover_one_pen_wide<uint16_t, Back>(src, w, h, smod, dst, dmod, pal, value)))
VORN_MOVER_PAIR(drawgfx8_through, uint8_t,
                (mover_generic<uint8_t, TRANSPARENCY_THROUGH, Back>(src, w, h, smod, dst, dmod, pal, nullptr, value)))
VORN_MOVER_PAIR(drawgfx16_through, uint16_t,
                (mover_generic<uint16_t, TRANSPARENCY_THROUGH, Back>(src, w, h, smod, dst, dmod, pal, nullptr,
                                                                     value)))
VORN_MOVER_PAIR(drawgfx8_pen_mask, uint8_t, (mover_pen_mask<uint8_t, Back>(src, w, h, smod, dst, dmod, pal, value)))
VORN_MOVER_PAIR(drawgfx16_pen_mask, uint16_t,
                (mover_pen_mask<uint16_t, Back>(src, w, h, smod, dst, dmod, pal, value)))
VORN_MOVER_PAIR(drawgfx8_pen_modes, uint8_t,
                (mover_generic<uint8_t, TRANSPARENCY_PEN_MODES, Back>(src, w, h, smod, dst, dmod, pal, nullptr,
                                                                      value)))
VORN_MOVER_PAIR(drawgfx16_pen_modes, uint16_t,
                (mover_generic<uint16_t, TRANSPARENCY_PEN_MODES, Back>(src, w, h, smod, dst, dmod, pal, nullptr,
                                                                       value)))
#undef VORN_MOVER_PAIR

void drawgfx8_one_color(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, const uint16_t* pal,
                        const uint16_t* raw, uint32_t value) {
    mover_generic<uint8_t, TRANSPARENCY_ONE_COLOR, false>(src, w, h, smod, dst, dmod, pal, raw, value);
}
void drawgfx8_one_color_flipx(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod,
                              const uint16_t* pal, const uint16_t* raw, uint32_t value) {
    mover_generic<uint8_t, TRANSPARENCY_ONE_COLOR, true>(src, w, h, smod, dst, dmod, pal, raw, value);
}
void drawgfx16_one_color(const uint8_t* src, int w, int h, int smod, uint16_t* dst, int dmod,
                         const uint16_t* pal, const uint16_t* raw, uint32_t value) {
    mover_generic<uint16_t, TRANSPARENCY_ONE_COLOR, false>(src, w, h, smod, dst, dmod, pal, raw, value);
}
void drawgfx16_one_color_flipx(const uint8_t* src, int w, int h, int smod, uint16_t* dst, int dmod,
                               const uint16_t* pal, const uint16_t* raw, uint32_t value) {
    mover_generic<uint16_t, TRANSPARENCY_ONE_COLOR, true>(src, w, h, smod, dst, dmod, pal, raw, value);
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

namespace {

// The game's raw colour numbers matching a palette row: the raw colour table
// at the row's index within the pen colour table. A palette outside that
// table (a set with a colour table of its own) is its own raw row.
const uint16_t* raw_row_for(const uint16_t* pal, int pens_needed) {
    const uint16_t* pen_table = Machine->remapped_colortable;
    const uint16_t* raw = Machine->game_colortable;
    const int len = Machine->drv ? Machine->drv->color_table_len : 0;
    if (pen_table && raw && pen_table != raw && len > 0) {
        std::less_equal<const uint16_t*> le;
        std::less<const uint16_t*> lt;
        if (le(pen_table, pal) && lt(pal, pen_table + len)) {
            const std::ptrdiff_t k = pal - pen_table;
            if (k + pens_needed <= len) return raw + k;
        }
    }
    return pal;
}

// Inlined into each caller: a call per element less on the common path.
template <typename T>
[[gnu::always_inline]] inline void core(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, uint32_t color,
                                        int flipx, int flipy, int sx, int sy, const ClipRect* clip, int mode,
                                        uint32_t value) {
    int ox = std::max(sx, 0), oy = std::max(sy, 0);
    int ex = std::min(sx + gfx->width - 1, dest->width - 1);
    int ey = std::min(sy + gfx->height - 1, dest->height - 1);
    if (clip) {
        ox = std::max(ox, clip->min_x);
        ex = std::min(ex, clip->max_x);
        oy = std::max(oy, clip->min_y);
        ey = std::min(ey, clip->max_y);
    }
    if (ex < ox || ey < oy) return;
    host_dirty_mark(ox, oy, ex, ey, 0);
    const int lm = gfx->line_modulo;
    const uint8_t* s = gfx->gfxdata + static_cast<size_t>(code) * gfx->char_modulo;
    s += flipx ? gfx->width - 1 - (ox - sx) : ox - sx;
    s += static_cast<std::ptrdiff_t>(lm) * (flipy ? gfx->height - 1 - (oy - sy) : oy - sy);
    const int smod = flipy ? -lm : lm;
    T* d;
    if constexpr (sizeof(T) == 1)
        d = bitmap_line8(dest, oy) + ox;
    else
        d = bitmap_line16(dest, oy) + ox;
    // The pitch as bitmap_pitch gives it, the division by the pixel size
    // known here.
    const int dmod = dest->height < 2 || dest->depth != 8 * static_cast<int>(sizeof(T))
                         ? bitmap_pitch(dest)
                         : static_cast<int>((dest->line[1] - dest->line[0]) / static_cast<std::ptrdiff_t>(sizeof(T)));
    const uint16_t* pal = gfx->colortable + static_cast<size_t>(color) * gfx->color_granularity;
    const int w = ex - ox + 1, h = ey - oy + 1;
    constexpr bool eight = sizeof(T) == 1;
    switch (mode) {
        case TRANSPARENCY_OPAQUE:
            if constexpr (eight) (flipx ? drawgfx8_opaque_flipx : drawgfx8_opaque)(s, w, h, smod, d, dmod, pal, value);
            else (flipx ? drawgfx16_opaque_flipx : drawgfx16_opaque)(s, w, h, smod, d, dmod, pal, value);
            break;
        case TRANSPARENCY_ONE_PEN:
            if constexpr (eight) (flipx ? drawgfx8_one_pen_flipx : drawgfx8_one_pen)(s, w, h, smod, d, dmod, pal, value);
            else (flipx ? drawgfx16_one_pen_flipx : drawgfx16_one_pen)(s, w, h, smod, d, dmod, pal, value);
            break;
        case TRANSPARENCY_ONE_COLOR: {
            const uint16_t* raw = raw_row_for(pal, gfx->color_granularity);
            if constexpr (eight)
                (flipx ? drawgfx8_one_color_flipx : drawgfx8_one_color)(s, w, h, smod, d, dmod, pal, raw, value);
            else
                (flipx ? drawgfx16_one_color_flipx : drawgfx16_one_color)(s, w, h, smod, d, dmod, pal, raw, value);
            break;
        }
        case TRANSPARENCY_THROUGH:
            if constexpr (eight) (flipx ? drawgfx8_through_flipx : drawgfx8_through)(s, w, h, smod, d, dmod, pal, value);
            else (flipx ? drawgfx16_through_flipx : drawgfx16_through)(s, w, h, smod, d, dmod, pal, value);
            break;
        case TRANSPARENCY_PEN_MASK:
            if constexpr (eight) (flipx ? drawgfx8_pen_mask_flipx : drawgfx8_pen_mask)(s, w, h, smod, d, dmod, pal, value);
            else (flipx ? drawgfx16_pen_mask_flipx : drawgfx16_pen_mask)(s, w, h, smod, d, dmod, pal, value);
            break;
        case TRANSPARENCY_PEN_MODES:
            if constexpr (eight) (flipx ? drawgfx8_pen_modes_flipx : drawgfx8_pen_modes)(s, w, h, smod, d, dmod, pal, value);
            else (flipx ? drawgfx16_pen_modes_flipx : drawgfx16_pen_modes)(s, w, h, smod, d, dmod, pal, value);
            break;
        default:
            break;
    }
}

}  // namespace

void drawgfx8_core(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx, int flipy,
                   int sx, int sy, const ClipRect* clip, int transparency, uint32_t transparent_value) {
    core<uint8_t>(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_value);
}

void drawgfx16_core(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx, int flipy,
                    int sx, int sy, const ClipRect* clip, int transparency, uint32_t transparent_value) {
    core<uint16_t>(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_value);
}

void drawgfx(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
             int sy, const ClipRect* clip, int transparency, uint32_t transparent_value) {
    if (!gfx) {
        ui_message_printf("drawgfx() gfx == 0");
        return;
    }
    if (!gfx->colortable) {
        ui_message_printf("drawgfx() gfx->colortable == 0");
        return;
    }
    if (!dest || gfx->total_elements <= 0 || transparency < 0 || transparency > TRANSPARENCY_PEN_MODES) return;
    // Reduced only when out of range, which saves a division on most calls.
    if (code >= static_cast<uint32_t>(gfx->total_elements)) code %= static_cast<uint32_t>(gfx->total_elements);
    // A set without colour codes has only colour 0.
    if (gfx->total_colors <= 0)
        color = 0;
    else if (color >= static_cast<uint32_t>(gfx->total_colors))
        color %= static_cast<uint32_t>(gfx->total_colors);

    if (gfx->pen_usage && (transparency == TRANSPARENCY_ONE_PEN || transparency == TRANSPARENCY_PEN_MASK)) {
        const uint32_t m = transparency == TRANSPARENCY_ONE_PEN ? 1u << (transparent_value & 31) : transparent_value;
        const uint32_t u = gfx->pen_usage[code];
        // One-pen values above 31 alias a low pen in the mask; only trust the
        // shortcut when the mask stands for the exact transparent pen.
        const bool exact = transparency == TRANSPARENCY_PEN_MASK || transparent_value < 32;
        if (exact && (u & ~m) == 0) return;  // every pen used is transparent
        if ((u & m) == 0) transparency = TRANSPARENCY_OPAQUE;
    }

    if (Machine->orientation == 0) {  // nothing to orient
        if (dest->depth == 8)
            core<uint8_t>(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_value);
        else
            core<uint16_t>(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_value);
        return;
    }
    Placement p{sx, sy, flipx, flipy};
    ClipRect oc{};
    const ClipRect* c = orient_object(Machine->orientation, dest, gfx->width, gfx->height, true, p, clip, oc);
    if (dest->depth == 8)
        drawgfx8_core(dest, gfx, code, color, p.flipx, p.flipy, p.x, p.y, c, transparency, transparent_value);
    else
        drawgfx16_core(dest, gfx, code, color, p.flipx, p.flipy, p.x, p.y, c, transparency, transparent_value);
}
