// Video of the Arkanoid boards: a 32 x 32 character playfield cached in the
// temporary bitmap and 16 two-tile sprites, both turned by the screen flips,
// with a graphics bank and a palette bank of 256 colours.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t arkanoid_flipscreen_x;
extern uint8_t arkanoid_flipscreen_y;
extern uint8_t arkanoid_gfxbank;
extern uint8_t arkanoid_palettebank;

void arkanoid_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void arkanoid_draw_screen(Bitmap* bitmap, int32_t full_refresh);
// D008: flips, paddle select, coin lock-outs, graphics and palette banks.
void arkanoid_d008_w(uint32_t offset, uint32_t data);
// Clears the flips and banks, which a reset keeps (for tests).
void arkanoid_video_reset_state();
