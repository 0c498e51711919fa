// Blades of Steel video: a K007342 and a K007420. Layer 1 lies at the back
// (its category-1 tiles over the sprites), layer 0 in front, transparent.
// Tiles use colours 0-31 directly; sprites go through the lookup PROM to
// colours 32-47.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// (data AND 0x80) x 8 of the last bank write: 0 or 0x400.
extern int bladestl_spritebank;
extern int bladestl_layer_colorbase[2];

void bladestl_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void bladestl_tile_callback(int layer, int bank, int* code, int* color);
void bladestl_sprite_callback(int* code, int* color);
int32_t bladestl_video_start();
void bladestl_video_stop();
void bladestl_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test-only: the sprite bank back to its power-on state.
void bladestl_video_reset_for_tests();
