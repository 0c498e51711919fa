// Baraduke and Metro-Cross video: a PROM palette of 2,048 colours, two
// scrolling 64 x 32 layers of 3-bit tiles from four tile sets, 127 sprites
// of 16 or 32 pixels a side with two priorities, and a fixed text layer in
// the Namco 36 x 28 arrangement. The games differ in which layer is at the
// back.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* baraduke_videoram;   // main CPU 0x2000-0x3FFF
extern uint8_t* baraduke_textram;    // main CPU 0x4800-0x4FFF
extern uint8_t* baraduke_spriteram;  // main CPU 0x1800-0x1FFF

void baraduke_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t baraduke_video_start();
void baraduke_video_update(Bitmap* bitmap, int32_t full_refresh);
void metrocrs_video_update(Bitmap* bitmap, int32_t full_refresh);

uint32_t baraduke_videoram_r(uint32_t offset);
void baraduke_videoram_w(uint32_t offset, uint32_t data);
// Offset 0 x high byte, 1 x low byte, 2 y.
void baraduke_scroll0_w(uint32_t offset, uint32_t data);
void baraduke_scroll1_w(uint32_t offset, uint32_t data);
