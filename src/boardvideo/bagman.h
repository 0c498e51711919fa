// Video of the Bagman board: a 32 x 32 character layer in the generic
// temporary bitmap (a second character set chosen per cell where the board
// has one), 8 sprites of 16 x 16 kept in the first 32 bytes of colour RAM,
// a 64-colour PROM palette, flip registers and a video-enable byte.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t bagman_flip_x, bagman_flip_y;  // 0 or 1; kept for the program's life
extern uint8_t* bagman_video_enable;          // the byte at 0xA003: 0 blanks the screen

void bagman_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
// Offset 0 the x flip, 1 the y flip; a change redraws every character.
void bagman_flip_w(uint32_t offset, uint32_t data);
void bagman_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the flips back to their program-start state.
void bagman_reset_state();
