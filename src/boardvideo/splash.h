// Splash: a 68000 that paints a 512 x 256 pixel bitmap word by word, a
// 16x16 tile layer, 256 sprites and an 8x8 tile layer on top; a Z80 with a
// YM3812 takes its commands.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* splash_pixelram;  // 0x40000 bytes, 512 x 256 words
extern uint8_t* splash_videoram;  // 0x1800 bytes
extern uint8_t* splash_vregs;     // two words
extern uint8_t* splash_spriteram; // 0x1000 bytes

uint32_t splash_pixelram_r(uint32_t offset);
void splash_pixelram_w(uint32_t offset, uint32_t data);
uint32_t splash_videoram_r(uint32_t offset);
void splash_videoram_w(uint32_t offset, uint32_t data);
void splash_sh_irqtrigger_w(uint32_t offset, uint32_t data);
void splash_palette_ram_w(uint32_t offset, uint32_t data);

int32_t splash_vh_start();
void splash_vh_stop();
void splash_video_update(Bitmap* bitmap, int32_t full_refresh);
