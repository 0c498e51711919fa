// Pinbo board: a 6502 game CPU and a Z80 sound CPU with two AY-3-8910s; a
// 32 x 32 character layer kept in a bitmap and redrawn per cell, 16x16
// sprites; coins make NMIs on the game CPU.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void pinbo_sound_command_w(uint32_t offset, uint32_t data);
int32_t pinbo_interrupt();
void pinbo_flipscreen_w(uint32_t offset, uint32_t data);
void pinbo_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void pinbo_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the flips back to off; the cells the last frame redrew.
void pinbo_reset_state();
int pinbo_cells_redrawn();
