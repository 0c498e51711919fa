// The Gals Panic board's video: two 256 x 256 layers of 16-bit words (a
// background of 15-bit colours, kept drawn in the temporary bitmap as it is
// written, and a foreground of pens, 0 transparent) under 16 x 16 sprites
// whose positions may be relative to the previous entry's.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* galpanic_fgvideoram;  // 0x20000 bytes of host words, filled by the map
extern int32_t galpanic_fgvideoram_size;
extern uint8_t* galpanic_bgvideoram;  // 0x20000 bytes of host words, filled by the map

uint32_t galpanic_fgvideoram_r(uint32_t offset);
void galpanic_fgvideoram_w(uint32_t offset, uint32_t data);
uint32_t galpanic_bgvideoram_r(uint32_t offset);
void galpanic_bgvideoram_w(uint32_t offset, uint32_t data);
uint32_t galpanic_palette_ram_r(uint32_t offset);
void galpanic_palette_ram_w(uint32_t offset, uint32_t data);
uint32_t galpanic_spriteram_r(uint32_t offset);
void galpanic_spriteram_w(uint32_t offset, uint32_t data);

void galpanic_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void galpanic_video_update(Bitmap* bitmap, int32_t full_refresh);
