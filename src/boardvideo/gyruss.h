// Video of the Gyruss board: a character layer in the generic dirty-cell
// bitmap (turned whole by the flip latch) whose attribute bit 4 characters
// are drawn again over the sprites, and two sprite buffers whose records the
// board turns from radius and angle into screen coordinates with tables from
// a ROM no CPU runs.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* gyruss_spritebank;   // 0xA700: non-zero selects the second buffer
extern uint8_t* gyruss_sprite_mode;  // 0xA7FC
extern uint8_t* gyruss_sprite_skip;  // 0xA7FD
extern int32_t gyruss_flip;          // kept for the program's life

// Turns one 4-byte record into screen coordinates; 0 when it is hidden.
int32_t gyruss_sprite_transform(uint8_t* record);
// 0xA702: a write of 1 runs the coordinate pass over the chosen buffer.
void gyruss_sprite_compute_w(uint32_t offset, uint32_t data);
void gyruss_flipscreen_w(uint32_t offset, uint32_t data);
void gyruss_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the flip latch back to its program-start state.
void gyruss_reset_state();
