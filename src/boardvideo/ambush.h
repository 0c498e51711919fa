// Ambush video: a 32 x 32 character layer with a scroll value per column and
// a priority bit per attribute cell, and 8 x 8 or 16 x 16 sprites drawn
// between the two character passes. Everything is redrawn every frame.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* ambush_scrollram;   // 0xC080-0xC09F: one scroll byte per column
extern uint8_t* ambush_colorram;    // 0xC100-0xC1FF: attributes per column and group of four rows
extern uint8_t* ambush_flip_screen; // 0xCC04
extern uint8_t* ambush_colorbank;   // 0xCC05

void ambush_coin_counter_w(uint32_t offset, uint32_t data);
void ambush_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void ambush_video_update(Bitmap* bitmap, int32_t full_refresh);
