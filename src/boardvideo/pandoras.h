// Video of the Pandora's Palace board: one 32 x 32 tilemap with a vertical
// scroll whose attribute bit 5 puts a tile under the sprites, and 64 sprites
// read from the RAM the two 6809s share.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern Tilemap* pandoras_layer;
extern uint8_t* pandoras_sharedram;  // 4 KB; the sprite list at 0x800

uint32_t pandoras_videoram_r(uint32_t offset);
uint32_t pandoras_colorram_r(uint32_t offset);
void pandoras_videoram_w(uint32_t offset, uint32_t data);
void pandoras_colorram_w(uint32_t offset, uint32_t data);
void pandoras_scrolly_w(uint32_t offset, uint32_t data);

void pandoras_tile_info(int col, int row);
int32_t pandoras_video_start();
void pandoras_video_update(Bitmap* bitmap, int32_t full_refresh);
