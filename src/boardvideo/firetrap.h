// Video of the Fire Trap board: two scrolling 512 x 512 layers of 16 x 16
// tiles kept in bitmaps of their own (redrawn where their RAM changes), 96
// sprites of single or double height, and a character layer on top.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* firetrap_bg1videoram;
extern uint8_t* firetrap_bg2videoram;
extern int32_t firetrap_bgvideoram_size;
extern uint8_t* firetrap_fgvideoram;
extern uint8_t* firetrap_fgcolorram;
extern int32_t firetrap_fgvideoram_size;
extern uint8_t* firetrap_bg1_scrollx;
extern uint8_t* firetrap_bg1_scrolly;
extern uint8_t* firetrap_bg2_scrollx;
extern uint8_t* firetrap_bg2_scrolly;

void firetrap_reset_video_state();
void firetrap_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t firetrap_video_start();
void firetrap_video_stop();
void firetrap_bg1videoram_w(uint32_t offset, uint32_t data);
void firetrap_bg2videoram_w(uint32_t offset, uint32_t data);
void firetrap_flipscreen_w(uint32_t offset, uint32_t data);
void firetrap_draw_screen(Bitmap* bitmap, int32_t full_refresh);
