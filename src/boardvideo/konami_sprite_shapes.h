// Sprite shapes several Konami boards build from smaller elements.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"
#include "video/gfxdecode.h"

// A 32 x 32 sprite of four 16 x 16 elements, code to code + 3 in the order
// top left, top right, bottom left, bottom right of the unflipped sprite;
// the flips mirror the square as a whole. Pen 0 is transparent.
void konami_sprite_square32(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx,
                            int flipy, int x, int y, const ClipRect* clip);
// A 16 x 8 sprite of two 8 x 8 elements: the code with bit 0 cleared on the
// left and with bit 0 set on the right, swapped by flip x.
void konami_sprite_pair16x8(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx,
                            int flipy, int x, int y, const ClipRect* clip);
// An 8 x 16 sprite: the code with bit 1 cleared on top and with bit 1 set
// below, swapped by flip y.
void konami_sprite_pair8x16(Bitmap* bitmap, const GraphicsSet* gfx, uint32_t code, uint32_t color, int flipx,
                            int flipy, int x, int y, const ClipRect* clip);
