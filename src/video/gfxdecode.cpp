// Graphics decoding: bit planes in ROM to one pen index per pixel.
#include "video/gfxdecode.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/gfxtypes.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/video_services.h"

namespace {

// Turns planar bit images into sets holding one pen byte per pixel. gfx_decode_list walks a
// machine's list; for each entry gfx_decode_entry resolves the layout's fractions into plain bit
// offsets, then gfx_set_decode sizes the set and has gfx_set_decode_element fill it element by
// element. Machine->orientation is read both when a set is sized and whenever an element is
// decoded, so it must stay the same for the life of the set. Machine->remapped_colortable must
// exist before the list is decoded, or the sets get no colour table.
uint32_t resolve_offset(uint32_t v, uint32_t region_bits) {
    if (!gfx_is_fraction(v)) return v;
    const uint32_t num = (v >> 27) & 15, den = (v >> 23) & 15, base = v & 0x7FFFFF;
    if (den == 0) return base;  // degenerate fraction: the base alone
    return base + (region_bits * num) / den;
}

bool swapped() { return (Machine->orientation & ORIENTATION_SWAP_XY) != 0; }

// Bit b of the source (counted from the most significant bit of byte 0);
// bits past the source's end read as 0.
inline int source_bit(const uint8_t* src, uint64_t b, uint64_t length_bits) {
    if (b >= length_bits) return 0;
    // Bit 10 is in byte 1 (10 >> 3) and is shifted down by 5 (7 - 2).
    return (src[b >> 3] >> (7 - (b & 7))) & 1;
}

bool layout_usable(const GraphicsLayout* l) {
    // These limits keep the offset tables and the fixed pixel arrays in gfx_set_decode_element
    // within bounds, and a pen within one byte.
    return l && l->width > 0 && l->width <= MAX_GFX_SIZE && l->height > 0 && l->height <= MAX_GFX_SIZE &&
           l->planes >= 1 && l->planes <= MAX_GFX_PLANES;
}

}  // namespace

void gfx_layout_resolve_fractions(GraphicsLayout* l, uint32_t region_bits) {
    // Whole elements are counted first, then scaled: a region of 65536 bits with a charincrement
    // of 128 holds 512 elements, and a fraction of 1/2 makes the total 256. The base bits play no
    // part here.
    if (gfx_is_fraction(l->total)) {
        const uint32_t num = (l->total >> 27) & 15, den = (l->total >> 23) & 15;
        const int32_t inc = static_cast<int32_t>(l->charincrement & 0xFFFF);
        if (den == 0 || inc == 0)
            l->total = 0;
        else
            l->total = static_cast<uint32_t>(static_cast<int32_t>(region_bits) / inc) * num / den;
    }
    for (auto& p : l->planeoffset) p = resolve_offset(p, region_bits);
    for (auto& x : l->xoffset) x = resolve_offset(x, region_bits);
    for (auto& y : l->yoffset) y = resolve_offset(y, region_bits);
}

void gfx_set_decode_element(GraphicsSet* set, int n, const uint8_t* source, const GraphicsLayout* l,
                            uint32_t source_length) {
    // Width and height are taken from the set but index the layout's offset tables, so the layout
    // must have the dimensions the set was built with.
    if (!set || !source || !layout_usable(l) || n < 0 || n >= set->total_elements) return;
    const bool swap = swapped();
    const int planes = l->planes;
    const int w = set->width, h = set->height;
    const uint64_t length_bits = static_cast<uint64_t>(source_length) * 8;
    const uint64_t elem_base = static_cast<uint64_t>(n) * (l->charincrement & 0xFFFF);
    // Bit offset of every pixel inside a plane, in the set's stored order,
    // and the furthest bit the element reads.
    uint64_t pixel_off[MAX_GFX_SIZE * MAX_GFX_SIZE];
    uint64_t last = 0;
    for (int i = 0; i < h; i++)
        for (int j = 0; j < w; j++) {
            // When swapped, the stored row selects the source x and the stored column the source
            // y: an 8x16 layout is stored 16 wide and 8 high, and stored column 10 of row 3 comes
            // from x 3, y 10.
            const uint64_t o = swap ? uint64_t{l->xoffset[i]} + l->yoffset[j] : uint64_t{l->xoffset[j]} + l->yoffset[i];
            pixel_off[i * w + j] = o;
            if (o > last) last = o;
        }
    uint32_t plane_last = 0;
    for (int k = 0; k < planes; k++)
        if (l->planeoffset[k] > plane_last) plane_last = l->planeoffset[k];
    const int count = w * h;
    uint8_t pens[MAX_GFX_SIZE * MAX_GFX_SIZE] = {};
    // The largest plane and pixel offsets add up to the furthest bit read, so this one comparison
    // covers every access of the unchecked loop.
    if (elem_base + plane_last + last < length_bits) {
        // The whole element lies inside the source: one plane at a time,
        // with no check per bit.
        for (int k = 0; k < planes; k++) {
            const uint64_t base = elem_base + l->planeoffset[k];
            // Plane 0 supplies the highest pen bit: with 4 planes, a pixel set in planes 0 and 2
            // gets pen 8 + 2 = 10.
            const int shift = planes - 1 - k;
            for (int p = 0; p < count; p++) {
                const uint64_t b = base + pixel_off[p];
                pens[p] = static_cast<uint8_t>(pens[p] | (((source[b >> 3] >> (7 - (b & 7))) & 1) << shift));
            }
        }
    } else {
        for (int k = 0; k < planes; k++) {
            const uint64_t base = elem_base + l->planeoffset[k];
            const int shift = planes - 1 - k;
            for (int p = 0; p < count; p++)
                pens[p] = static_cast<uint8_t>(pens[p] | (source_bit(source, base + pixel_off[p], length_bits) << shift));
        }
    }
    uint8_t* dp = set->gfxdata + static_cast<size_t>(n) * set->char_modulo;
    uint32_t usage = 0;
    for (int i = 0; i < h; i++) {
        std::memcpy(dp + i * set->line_modulo, pens + i * w, static_cast<size_t>(w));
        // Pens 32 apart would share a bit, but the mask is kept only for sets of at most 32 pens,
        // where it is exact. An element using pens 0 and 3 gives 9.
        for (int j = 0; j < w; j++) usage |= 1u << (pens[i * w + j] & 31);
    }
    if (set->pen_usage) set->pen_usage[n] = usage;
}

GraphicsSet* gfx_set_decode(const uint8_t* source, const GraphicsLayout* l, uint32_t source_length) {
    if (!layout_usable(l)) return nullptr;
    auto* set = new (std::nothrow) GraphicsSet{};
    if (!set) return nullptr;
    const bool swap = swapped();
    set->width = swap ? l->height : l->width;
    set->height = swap ? l->width : l->height;
    set->line_modulo = set->width;
    set->char_modulo = set->width * set->height;
    // Bound the element count by what can be addressed; a layout asking for
    // more than 16M elements is not a real board's.
    set->total_elements = static_cast<int>(l->total > 0xFFFFFFu ? 0xFFFFFFu : l->total);
    set->color_granularity = 1 << l->planes;
    const size_t bytes = static_cast<size_t>(set->total_elements) * set->char_modulo;
    // An empty set still gets one byte, so that a null result can only mean a failed allocation.
    set->gfxdata = static_cast<uint8_t*>(std::calloc(bytes ? bytes : 1, 1));
    if (!set->gfxdata) {
        delete set;
        return nullptr;
    }
    // If this allocation fails the set is still returned; gfx_pen_usage then reports 0 for it.
    if (set->color_granularity <= 32 && set->total_elements > 0)
        set->pen_usage = static_cast<uint32_t*>(std::calloc(set->total_elements, sizeof(uint32_t)));
    for (int n = 0; n < set->total_elements; n++) gfx_set_decode_element(set, n, source, l, source_length);
    return set;
}

void gfx_set_free(GraphicsSet* set) {
    if (!set) return;
    // The colour table is not freed, since gfx_decode_list points it into the table shared by the
    // whole machine.
    std::free(set->pen_usage);
    std::free(set->gfxdata);
    delete set;
}

GraphicsSet* gfx_decode_entry(const GraphicsDecodeEntry* entry, const uint8_t* region_base, uint32_t region_length) {
    if (!entry || !entry->layout || !region_base || entry->start < 0 ||
        static_cast<uint32_t>(entry->start) > region_length)
        return nullptr;
    // Resolving works in place, so a copy leaves the entry's layout reusable for regions of other
    // sizes.
    GraphicsLayout copy = *entry->layout;
    // Fractions are taken of the whole region, yet the offsets count from start: in a 0x4000-byte
    // region with start 0x1000, an offset of 1/2 is 0x2000 bytes and lands at 0x3000.
    gfx_layout_resolve_fractions(&copy, region_length * 8u);
    return gfx_set_decode(region_base + entry->start, &copy, region_length - static_cast<uint32_t>(entry->start));
}

int32_t gfx_decode_list(const GraphicsDecodeEntry* list) {
    if (!list) return 0;
    for (int i = 0; i < MAX_GFX_ELEMENTS && list[i].region != -1; i++) {
        const GraphicsDecodeEntry& e = list[i];
        const uint32_t region = static_cast<uint32_t>(e.region);
        const int32_t length = memory_region_size(region);
        GraphicsSet* set = gfx_decode_entry(&e, memory_region_base(region), length > 0 ? static_cast<uint32_t>(length) : 0);
        // Sets decoded before the failure stay in Machine->gfx and are not freed here.
        if (!set) return 1;
        Machine->gfx[i] = set;
        set->total_colors = e.total_color_codes;
        if (Machine->remapped_colortable) {
            set->colortable = Machine->remapped_colortable + e.color_codes_start;
            // A set declaring more colour codes than the colour table holds
            // from its start keeps only those that fit, so that a colour taken
            // modulo the count never reads past the table.
            const int table = Machine->drv ? Machine->drv->color_table_len : 0;
            if (table > 0 && set->color_granularity > 0) {
                // With a table of 1024 entries, a start of 768 and 16 pens per code, 16 codes fit,
                // so a declared 32 becomes 16. A start at or past the end leaves 0.
                const int room = e.color_codes_start < table ? (table - e.color_codes_start) / set->color_granularity : 0;
                if (set->total_colors > room) set->total_colors = room;
            }
        }
    }
    return 0;
}
