// Battlantis video: a K007342 (only layer 0 shown) and a K007420. Layer 0's
// category-1 tiles are drawn over the sprites, both categories opaque.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// 1,024 x bit 0 of the last sprite-bank write, or-ed into sprite codes.
extern int battlnts_spritebank;
extern int battlnts_layer_colorbase[2];

void battlnts_tile_callback(int layer, int bank, int* code, int* color);
void battlnts_sprite_callback(int* code, int* color);
void battlnts_spritebank_w(uint32_t offset, uint32_t data);
int32_t battlnts_video_start();
void battlnts_video_stop();
void battlnts_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test-only: the sprite bank back to its power-on state.
void battlnts_reset_for_tests();
