// 1943 board: the main CPU's control writes, the PROM palette and the video
// (two backgrounds whose tile maps are ROM, each kept in a bitmap of 32 x 32
// tiles redrawn only where the map's byte pair changed; sprites in two
// priority groups; characters).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* c1943_scroll_x;    // 2 bytes, low first
extern uint8_t* c1943_scroll_y;    // 1 byte
extern uint8_t* c1943_bg2_scroll;  // 2 bytes, low first

void c1943_c804_w(uint32_t offset, uint32_t data);
void c1943_d806_w(uint32_t offset, uint32_t data);
void c1943_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t c1943_video_start();
void c1943_video_stop();
void c1943_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the layer flags back to their load values, and how many tiles
// the last frame drew into the two background bitmaps.
void c1943_reset_state();
int c1943_tiles_drawn(int layer);
