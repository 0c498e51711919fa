// 10-Yard Fight video: a 64 x 32 character playfield scrolled both ways,
// sprites of two 16 x 16 tiles stacked, and the score panel the main CPU
// plots four pixels at a time into a bitmap of its own.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t yard_flip_screen;
// The single RAM bytes the refresh reads (from the map's base outputs).
extern uint8_t* yard_scroll_x_low;
extern uint8_t* yard_scroll_x_high;
extern uint8_t* yard_scroll_y;
extern uint8_t* yard_panel_off;
extern Bitmap* yard_panel_bitmap;

void yard_flipscreen_w(uint32_t offset, uint32_t data);
void yard_scroll_panel_w(uint32_t offset, uint32_t data);
void yard_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t yard_video_start();
void yard_video_stop();
void yard_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its program-start values.
void yard_reset_state();
