// The tile passes the Atari 68000 boards' video shares: the walk over a
// playfield's tiles band by band (colour usage, redrawing the cached
// playfield and copying it scrolled, drawing chosen tiles back over an
// object), the rectangles of 8-pixel-high object tiles with the silhouette
// and overrender pass, the colour-use marking and the banked alphanumerics
// layer; and the frame of the boards with two latched playfields (Batman,
// ThunderJaws, Relief Pitcher): their start, scrolls and object bands.
//
// Every pass works on the running machine's playfields (atari_pf_* for
// playfield 0, atari_pf2_* for playfield 1) and Machine->gfx.
#pragma once
#include <cstdint>

#include "boardlogic/atari_support.h"
#include "core/gfxtypes.h"

struct GraphicsSet;

// How a board lays out one playfield's tiles. A tile's index is column x
// column_stride + row x row_stride; its word gives the code (code_mask) and,
// with flips, the horizontal flip in bit 15; its colour word lies
// colour_offset bytes past index x 2 in `colours` (which may be `codes`).
struct AtariTileLayer {
    int which = 0;  // 0: the first playfield, 1: the second
    const uint8_t* codes = nullptr;
    const uint8_t* colours = nullptr;
    uint32_t colour_offset = 0;
    int colour_shift = 0;  // raw colour: (colour word >> colour_shift) & colour_mask
    uint32_t colour_mask = 15;
    uint32_t colour_base = 0;  // the colour drawn: colour_base + raw colour
    uint32_t code_mask = 0x7FFF;
    bool flips = true;
    int gfx = 0;  // Machine->gfx index
    int32_t tile_width = 8, tile_height = 8;
    int32_t column_stride = 64, row_stride = 1;
    int32_t column_mask = 63, row_mask = 63;
    bool scrolled = true;  // false: a screen-sized playfield drawn where it lies
    bool visits = true;    // keep visit marks (for tiles that come back into view)
};

// Starts the first playfield and the objects with every dirty byte set to
// `dirty`; non-zero, with nothing kept, when either cannot be had.
int32_t atari_layer_start(const AtariPlayfieldDesc* pf, const AtariMotionObjectDesc* mo, uint8_t dirty);
// A keep-mask store into a playfield RAM of `bytes` bytes (a power of two);
// a changed word marks tile (offset / 2) & tile_mask of the first playfield.
// Offsets past the RAM are dropped.
void atari_pf_word_store(uint8_t* ram, uint32_t bytes, uint32_t offset, uint32_t data, uint32_t tile_mask);

// Over the visible area: usage[raw colour] gains the pens of each tile; with
// a non-zero `stale`, tiles the last frame did not show are marked with it.
void atari_layer_scan_colors(const AtariTileLayer& layer, uint32_t* usage, uint8_t stale);

// How the cached playfield is redrawn before it is copied.
enum class AtariRedraw {
    dirty,   // tiles whose dirty mark is set (cleared once drawn)
    colour,  // tiles whose dirty byte is not their raw colour (it becomes the colour)
};
// Called for each band after it is copied (the band's clip and state).
using AtariBandDone = void (*)(const ClipRect* clip, const AtariPlayfieldState* state);

// Clears the visit marks, redraws the tiles of every band, marks them
// visited (for a layer that keeps visit marks) and copies the cache to `dest` at the band's scroll: opaque, or
// with `transparent` leaving the transparent pen out.
void atari_layer_render(const AtariTileLayer& layer, Bitmap* dest, AtariRedraw redraw, bool transparent,
                        AtariBandDone band_done = nullptr);

// Tiles drawn back over an object. A tile is drawn when bit `key` of `keys`
// is set, key = (colour word >> key_shift) & key_mask; with the key's own
// value from `value_by_key` when given.
struct AtariTileCover {
    uint32_t keys = 0;
    int key_shift = 0;
    uint32_t key_mask = 15;
    Bitmap* dest = nullptr;   // null: the overrender bitmap
    bool clipped = true;      // clip to the band, else draw whole tiles
    int transparency = 0;
    uint32_t value = 0;
    const uint16_t* value_by_key = nullptr;
    int32_t width = 0, height = 0;  // the screen a scrolled tile wraps into
};
// Draws the chosen tiles of `rect`'s bands.
void atari_layer_cover(const AtariTileLayer& layer, const AtariTileCover& cover, const ClipRect* rect);
// True when a chosen tile of `rect`'s bands uses any of `pens`.
bool atari_layer_covers(const AtariTileLayer& layer, const AtariTileCover& cover, const ClipRect* rect,
                        uint32_t pens);

// ---------------------------------------------------------------------------
// Motion objects made of w x h tiles, each tile_width x 8, codes counting
// along the rows; a flipped object runs its columns right to left.

struct AtariMoShape {
    int32_t x = 0, y = 0;
    int32_t w = 1, h = 1;
    int32_t tile_width = 8;
    uint32_t code = 0;
    int flip = 0;
};

// The common layout of the object words: width - 1 in word 3 bits 4-6,
// height - 1 in word 3 bits 0-2, x in word 2 and y in word 3 from bit 7,
// scrolled and wrapped into a screen of width x lines. Code and flip are the
// caller's.
AtariMoShape atari_mo_shape(const uint16_t* words, int32_t xscroll, int32_t yscroll, int32_t width, int32_t lines);
// The shape's rectangle inside `clip` (empty: min above max).
ClipRect atari_mo_shape_rect(const AtariMoShape& shape, const ClipRect* clip);
bool atari_rect_empty(const ClipRect& rect);
// Draws the shape's tiles that reach `clip`.
void atari_mo_shape_draw(Bitmap* dest, const GraphicsSet* gfx, const AtariMoShape& shape, uint32_t colour,
                         const ClipRect* clip, int transparency);
// Cuts the shape into `dest` as the transparent pen (by default where the
// object's pen is not 0).
void atari_mo_shape_cut(Bitmap* dest, const GraphicsSet* gfx, const AtariMoShape& shape, const ClipRect* clip,
                        int transparency = TRANSPARENCY_ONE_PEN, uint32_t value = 0);
// Copies the overrender bitmap back where `dest` holds the transparent pen.
void atari_mo_overrender_copy(Bitmap* dest, const ClipRect* rect);

// A motion-object callback adding each object's pens to usage[word 2 & 15]:
// the w x h tiles from word 1 & code_mask of Machine->gfx[gfx].
struct AtariMoUsage {
    uint32_t* usage;
    int gfx;
    uint32_t code_mask = 0x7FFF;
    uint32_t height_mask = 7;  // height - 1 in word 3
};
void atari_mo_scan_colors(const uint16_t* words, const ClipRect* clip, void* param);

// ---------------------------------------------------------------------------
// Colour use.

// Marks `count` colours of `pens` pens from colors_in_use[base] as used
// where usage[colour] has the pen; with a non-zero `first`, pen 0 of every
// colour in use is marked `first` instead.
void atari_mark_colors(int32_t base, const uint32_t* usage, int32_t count, int32_t pens, uint8_t first);
constexpr uint8_t ATARI_COLOR_USED = 1 | 2;             // visible and cached
constexpr uint8_t ATARI_COLOR_TRANSPARENT = 1 | 2 | 4;  // the same, as the transparent pen

// ---------------------------------------------------------------------------
// A 42 x 30 alphanumerics layer of 8 x 8 characters: a word's code_mask bits
// are the code, bank_bit (if any) adds `bank`, the four bits from
// colour_shift are the colour (with colour_high, bit 14 adds 32), bit 15
// draws it opaque; a word with neither code nor bit 15 is not drawn.

struct AtariAlphaLayout {
    uint32_t code_mask;
    uint32_t bank_bit;
    int32_t bank;
    int colour_shift;
    bool colour_high;
    int gfx;
};
void atari_alpha_scan_colors(const uint8_t* ram, const AtariAlphaLayout& layout, uint32_t* usage);
void atari_alpha_draw(Bitmap* bitmap, const uint8_t* ram, const AtariAlphaLayout& layout);

// ---------------------------------------------------------------------------
// The boards with two latched playfields of 64 x 64 8 x 8 tiles.

// Starts both playfields and the objects; non-zero, with nothing kept, when
// any cannot be had.
int32_t atari_dual_pf_start(const AtariMotionObjectDesc* mo);
void atari_dual_pf_stop();
// At line 0: applies the control words at alpha RAM 0xF00 and records both
// scrolls. False when the alpha RAM is missing or short.
bool atari_dual_pf_frame_top(const uint8_t* alpha_ram, int32_t alpha_ram_size, int32_t scanline);
// Records both playfields' scrolls from the control block from `scanline` on.
void atari_dual_pf_scroll(int32_t scanline);
// Captures the band's objects through the link table at alpha RAM 0xF80.
void atari_dual_pf_mo_band(const uint8_t* mo_ram, const uint8_t* alpha_ram, int32_t scanline);
// Both playfields' tiles (column-major, colours from the shared colour RAM:
// the first playfield's low byte, the second's high byte).
AtariTileLayer atari_dual_pf_layer(int which, const uint8_t* ram, const uint8_t* colorram, uint32_t colour_base);
// Redraws both playfields (every tile when `remapped`) onto `bitmap`, the
// second over the first.
void atari_dual_pf_render(Bitmap* bitmap, const AtariTileLayer& first, const AtariTileLayer& second, bool remapped);
