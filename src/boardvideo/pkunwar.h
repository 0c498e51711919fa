// Video of the Penguin-Kun Wars board: one character layer cached in the
// generic off-screen bitmap, 16 x 16 sprites, and the cells whose colour byte
// has bit 3 set drawn again over the sprites. The palette is Nova 2001's.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int pkunwar_flip_x;
extern int pkunwar_flip_y;

void pkunwar_video_update(Bitmap* bitmap, int32_t full_refresh);
// Port 0: flip x from bit 0, flip y from bit 1; a change redraws the layer.
void pkunwar_flipscreen_w(uint32_t offset, uint32_t data);
// Clears the flips, kept across games (for tests).
void pkunwar_reset_state();
