// Cop 01 video: a 64 x 32 tile background scrolled horizontally across a
// 512-pixel bitmap, 64 sprites of 16 x 16 with a sprite bank, and a fixed
// 32 x 32 character layer drawn over everything every frame.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* cop01_charram;
extern int32_t cop01_charram_size;
extern uint8_t cop01_scroll[2];  // low, high
extern int32_t cop01_gfxbank;
extern int32_t cop01_flipscreen;  // 0 or 4
extern int32_t cop01_spritebank;

void cop01_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t cop01_video_start();
void cop01_video_stop();
void cop01_screen_refresh(Bitmap* bitmap, int32_t full_refresh);
void cop01_gfxbank_w(uint32_t offset, uint32_t data);
void cop01_scroll_w(uint32_t offset, uint32_t data);
