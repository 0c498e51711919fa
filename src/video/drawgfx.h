// Graphics element drawing: one element of a graphics set into a bitmap, in
// one colour, optionally mirrored, at a position in game coordinates, limited
// to a clip, with one of six transparency modes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"
#include "video/bitmap.h"
#include "video/gfxdecode.h"

// Per-pen draw modes of TRANSPARENCY_PEN_MODES (boards fill it in their video
// start): 0 nothing, 1 the pen's colour, 2 destination through pen_remap_a,
// 3 destination through pen_remap_b.
extern uint8_t pen_draw_mode_table[256];
constexpr uint8_t DRAWMODE_NONE = 0;
constexpr uint8_t DRAWMODE_SOURCE = 1;
constexpr uint8_t DRAWMODE_REMAP_A = 2;
constexpr uint8_t DRAWMODE_REMAP_B = 3;

// Draws element `code` (reduced modulo the element count) in colour `color`
// (reduced modulo the colour-code count). Reports the drawn rectangle to the
// dirty-line bookkeeping.
void drawgfx(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
             int sy, const ClipRect* clip, int transparency, uint32_t transparent_value);

// The clipped drawing for one depth; code and colour already reduced, the
// orientation applied (positions, flips and clip in stored coordinates).
void drawgfx8_core(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx, int flipy,
                   int sx, int sy, const ClipRect* clip, int transparency, uint32_t transparent_value);
void drawgfx16_core(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx, int flipy,
                    int sx, int sy, const ClipRect* clip, int transparency, uint32_t transparent_value);

// Block movers (internal; exposed for the tests). Arguments: source start,
// width, height, source modulo (signed, bytes), destination start,
// destination modulo (pixels), palette (platform pens of the colour), value.
// The "_flipx" movers read each source row backwards from its start. The
// one-colour movers also take the raw colour-table row matching the palette.
#define VORN_DRAWGFX_MOVER(name, T)                                                                          \
    void name(const uint8_t* src, int w, int h, int smod, T* dst, int dmod, const uint16_t* pal, uint32_t value); \
    void name##_flipx(const uint8_t* src, int w, int h, int smod, T* dst, int dmod, const uint16_t* pal,           \
                      uint32_t value);
VORN_DRAWGFX_MOVER(drawgfx8_opaque, uint8_t)
VORN_DRAWGFX_MOVER(drawgfx8_one_pen, uint8_t)
VORN_DRAWGFX_MOVER(drawgfx8_through, uint8_t)
VORN_DRAWGFX_MOVER(drawgfx8_pen_mask, uint8_t)
VORN_DRAWGFX_MOVER(drawgfx8_pen_modes, uint8_t)
VORN_DRAWGFX_MOVER(drawgfx16_opaque, uint16_t)
VORN_DRAWGFX_MOVER(drawgfx16_one_pen, uint16_t)
VORN_DRAWGFX_MOVER(drawgfx16_through, uint16_t)
VORN_DRAWGFX_MOVER(drawgfx16_pen_mask, uint16_t)
VORN_DRAWGFX_MOVER(drawgfx16_pen_modes, uint16_t)
#undef VORN_DRAWGFX_MOVER
void drawgfx8_one_color(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod, const uint16_t* pal,
                        const uint16_t* raw, uint32_t value);
void drawgfx8_one_color_flipx(const uint8_t* src, int w, int h, int smod, uint8_t* dst, int dmod,
                              const uint16_t* pal, const uint16_t* raw, uint32_t value);
void drawgfx16_one_color(const uint8_t* src, int w, int h, int smod, uint16_t* dst, int dmod,
                         const uint16_t* pal, const uint16_t* raw, uint32_t value);
void drawgfx16_one_color_flipx(const uint8_t* src, int w, int h, int smod, uint16_t* dst, int dmod,
                               const uint16_t* pal, const uint16_t* raw, uint32_t value);
