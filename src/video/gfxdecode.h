// Graphics decoding: turns the bit-plane images of a board's graphics ROM
// into graphics sets of one byte per pixel (a pen index), already turned for
// the screen's swap orientation, with a pen-usage mask per element.
#pragma once
#include <cstdint>

// A fractional layout value: bit 31 marks it; bits 27-30 a numerator, bits
// 23-26 a denominator and bits 0-22 a base offset (in bits). It stands for
// (region bits x numerator / denominator) + base for offsets, and for
// (region bits / element bits) x numerator / denominator for the total.
constexpr uint32_t gfx_fraction(uint32_t numerator, uint32_t denominator, uint32_t base = 0) {
    return 0x80000000u | ((numerator & 15u) << 27) | ((denominator & 15u) << 23) | (base & 0x7FFFFFu);
}
constexpr bool gfx_is_fraction(uint32_t v) { return (v & 0x80000000u) != 0; }

constexpr int MAX_GFX_PLANES = 8;
constexpr int MAX_GFX_SIZE = 64;

// How one kind of element is laid out in ROM, bit by bit. Offsets count bits
// from the most significant bit of the first byte.
struct GraphicsLayout {
    uint16_t width = 0;                     // pixels per row
    uint16_t height = 0;                    // rows per element
    uint32_t total = 0;                     // elements, or a fraction of the region
    uint16_t planes = 0;                    // bits per pixel, 1-8
    uint32_t planeoffset[MAX_GFX_PLANES] = {};
    uint32_t xoffset[MAX_GFX_SIZE] = {};
    uint32_t yoffset[MAX_GFX_SIZE] = {};
    uint32_t charincrement = 0;             // bits from one element to the next (low 16 bits used)
};

// One entry of a machine's graphics decode list (ended by region -1).
struct GraphicsDecodeEntry {
    int region = -1;                         // memory region code
    int start = 0;                           // byte offset of the first element
    const GraphicsLayout* layout = nullptr;
    int color_codes_start = 0;               // first entry of the pen colour table used
    int total_color_codes = 0;               // colour codes the set may be drawn with
};

// A decoded set of elements.
struct GraphicsSet {
    int width = 0;                  // element width as stored
    int height = 0;                 // element height as stored
    int total_elements = 0;
    int color_granularity = 0;      // pens per colour code (1 << planes)
    uint16_t* colortable = nullptr;  // platform pens; set by the caller after decoding
    int total_colors = 0;           // colour codes
    uint32_t* pen_usage = nullptr;  // one mask per element, only with 32 pens or fewer
    uint8_t* gfxdata = nullptr;     // total_elements x width x height pen indexes
    int line_modulo = 0;            // bytes per row (= width)
    int char_modulo = 0;            // bytes per element (= width x height)
};

// The pens element `code` (modulo the set's count) uses, as a mask; 0 for a
// set without pen usage.
inline uint32_t gfx_pen_usage(const GraphicsSet* gfx, uint32_t code) {
    if (!gfx || !gfx->pen_usage || gfx->total_elements <= 0) return 0;
    return gfx->pen_usage[code % uint32_t(gfx->total_elements)];
}

// Resolves the fractional values of a layout in place for a region of
// region_bits bits (8 x its length): the total, then the plane, x and y
// offsets. A zero denominator or element size leaves the value 0.
void gfx_layout_resolve_fractions(GraphicsLayout* layout, uint32_t region_bits);

// Builds a set from the source bytes (fractions already resolved). The
// source is source_length bytes long; bits past it decode as 0. Returns null
// when memory runs out (nothing left allocated) or the layout is unusable
// (zero or oversized width or height, planes outside 1-8).
GraphicsSet* gfx_set_decode(const uint8_t* source, const GraphicsLayout* layout,
                            uint32_t source_length = 0xFFFFFFFFu);

// Decodes element n again from the source (boards with graphics RAM) and
// recomputes its pen usage. Elements outside the set are ignored.
void gfx_set_decode_element(GraphicsSet* set, int n, const uint8_t* source, const GraphicsLayout* layout,
                            uint32_t source_length = 0xFFFFFFFFu);

// Frees a set; null is ignored.
void gfx_set_free(GraphicsSet* set);

// Decodes one decode-list entry from its region (base and length): copies
// the layout, resolves its fractions against the region, decodes from
// base + start. Null when the region is missing, the start lies outside it
// or memory runs out. The caller sets the colour table and colour codes.
GraphicsSet* gfx_decode_entry(const GraphicsDecodeEntry* entry, const uint8_t* region_base,
                              uint32_t region_length);
