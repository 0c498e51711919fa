// Video of the Dig Dug board: 1-bit characters over a background map taken
// from a ROM (four maps, four colour banks) on the 36 x 28 screen, and
// 16 x 16 or 32 x 32 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* digdug_spriteram2;  // 0x9380
extern uint8_t* digdug_spriteram3;  // 0x9B80
extern int32_t digdug_flip_screen;
extern int32_t digdug_map_select, digdug_colour_bank, digdug_background_off, digdug_spare_latch;

void digdug_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t digdug_video_start();
void digdug_video_stop();
void digdug_video_update(Bitmap* bitmap, int32_t full_refresh);
void digdug_video_latch_w(uint32_t offset, uint32_t data);
void digdug_flip_w(uint32_t offset, uint32_t data);
void digdug_sprite_draw(Bitmap* bitmap, int code, int colour, int flipx, int flipy, int x, int y);
// Clears the video latches kept across resets (tests).
void digdug_video_reset_kept_state();
