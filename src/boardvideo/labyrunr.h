// Labyrinth Runner video: one K007121 controller with a scrolling 32 x 32
// layer, a fixed strip of 5 x 32 tiles (x 0-39) and the sprites. Tiles use
// the odd palette banks without lookup, sprites the even banks through the
// lookup PROM; controller register 6 bits 4-5 pick the banks.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t *labyrunr_videoram1, *labyrunr_videoram2;
extern Tilemap *labyrunr_layer0, *labyrunr_layer1;

void labyrunr_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void labyrunr_vram1_w(uint32_t offset, uint32_t data);
void labyrunr_vram2_w(uint32_t offset, uint32_t data);
int32_t labyrunr_video_start();
void labyrunr_video_update(Bitmap* bitmap, int32_t full_refresh);
