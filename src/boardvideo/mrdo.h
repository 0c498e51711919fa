// Video of the Mr. Do! board: two 32 x 32 tilemaps of 8 x 8 tiles (a
// background that scrolls and a fixed foreground) whose attribute bit 6 makes
// a tile cover the layer below, pen 0 included, and 64 sprites of 16 x 16 that
// the flip leaves alone.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* mrdo_bgvideoram;  // attributes 0x000-0x3FF, codes 0x400-0x7FF (set by the write map)
extern uint8_t* mrdo_fgvideoram;
extern Tilemap* mrdo_bg_tilemap;
extern Tilemap* mrdo_fg_tilemap;

void mrdo_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t mrdo_video_start();
void mrdo_video_update(Bitmap* bitmap, int32_t full_refresh);

void mrdo_bg_tile_info(int col, int row);
void mrdo_fg_tile_info(int col, int row);

void mrdo_bg_ram_w(uint32_t offset, uint32_t data);
void mrdo_fg_ram_w(uint32_t offset, uint32_t data);
void mrdo_scrollx_w(uint32_t offset, uint32_t data);
void mrdo_scrolly_w(uint32_t offset, uint32_t data);
void mrdo_flip_w(uint32_t offset, uint32_t data);
