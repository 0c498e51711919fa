// Rock 'n Rage video: a K007342 with two layers and a K007420.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int rockrage_vreg;
extern int rockrage_layer_colorbase[2];

void rockrage_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t rockrage_video_start();
void rockrage_video_stop();
void rockrage_video_update(Bitmap* bitmap, int32_t full_refresh);
void rockrage_vreg_w(uint32_t offset, uint32_t data);
void rockrage_tile_callback(int layer, int bank, int* code, int* color);
void rockrage_sprite_callback(int* code, int* color);
// Test-only: the video register back to its power-on 0.
void rockrage_reset_for_tests();
