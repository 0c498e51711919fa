// Video of the Superman board: a sprite chip with 512 free 16 x 16 sprites
// and a background of 16 columns of 2 x 16 sprite tiles, each column
// scrolled by its own pair of words. Colours are marked each frame from the
// background entries and the sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Filled by the memory map.
extern uint8_t* superman_spritey_ram;
extern int32_t superman_spritey_size;
extern uint8_t* superman_spritecode_ram;
extern int32_t superman_spritecode_size;

uint32_t superman_spritey_r(uint32_t offset);
void superman_spritey_w(uint32_t offset, uint32_t data);
uint32_t superman_spritecode_r(uint32_t offset);
void superman_spritecode_w(uint32_t offset, uint32_t data);
int32_t superman_video_start();
void superman_video_stop();
void superman_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: colour code `code`'s pen mask from the last frame's marking.
uint32_t superman_colour_mask(int code);
