// Exerion board: one Z80 with two AY-3-8910s, a 64 x 32 character layer
// over pen 0, sprites of 16x16 or pixel-doubled 32x32, each one or two
// tiles tall; graphics ROMs regrouped at start; a coin makes an NMI.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

int32_t exerion_interrupt();
void exerion_videoreg_w(uint32_t offset, uint32_t data);
void exerion_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void exerion_unpack_tiles(uint8_t* region, uint8_t* copy, int32_t length);
void exerion_unpack_graphics();
int32_t exerion_video_start();
void exerion_video_stop();
void exerion_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the video registers back to their power-on values.
void exerion_reset_state();
