// Video of the Bogey Manor board: a 16 x 16 background of 16 x 16 tiles from
// four tile sets cached in the generic off-screen bitmap, sprites of 16 x 16
// or 16 x 32, and 8 x 8 foreground characters whose colour follows their
// code. Colours 0-15 live in palette RAM (stored inverted), 16-271 come from
// two PROMs. Nothing is flipped.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* bogeyman_videoram;  // tile codes at 0x000-0x0FF, attributes at 0x100-0x1FF

void bogeyman_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t bogeyman_vh_start();
void bogeyman_vh_stop();
void bogeyman_video_update(Bitmap* bitmap, int32_t full_refresh);
uint32_t bogeyman_videoram_r(uint32_t offset);
// Stores the byte and marks its tile, even when the byte is unchanged.
void bogeyman_videoram_w(uint32_t offset, uint32_t data);
void bogeyman_palette_ram_w(uint32_t offset, uint32_t data);
// The colour (0 or 1) of a full foreground code (0-1023).
int bogeyman_fg_colour(int code);
