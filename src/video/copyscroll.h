// Scrolled and scaled copies: a wrapping playfield bitmap copied with
// per-band row or column scroll, a scaled bitmap copy and scaled element
// drawing. Game coordinates; the orientation is applied here.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"
#include "video/gfxdecode.h"

// Copies src as a wrapping playfield scrolled per band of rows (rows values
// in game pixels) or per band of columns. With rows and cols both 0 one
// plain copy is made; with both above 1 nothing is drawn.
void bitmap_blit_scrolled(Bitmap* dest, const Bitmap* src, int rows, const int* rowscroll, int cols,
                          const int* colscroll, const ClipRect* clip, int transparency, uint32_t transparent_value);

// Copies src scaled by the two 16.16 factors (0x10000 = 1.0); transparency
// modes 0-2.
void copybitmapzoom(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const ClipRect* clip,
                    int transparency, uint32_t transparent_value, int32_t scalex, int32_t scaley);

// Draws one element scaled; only TRANSPARENCY_ONE_PEN and
// TRANSPARENCY_ONE_COLOR are drawn.
void drawgfx_scaled(Bitmap* dest, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx, int flipy,
                    int sx, int sy, const ClipRect* clip, int transparency, uint32_t transparent_value,
                    int32_t scalex, int32_t scaley);
