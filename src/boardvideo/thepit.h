// Video and sound latches of The Pit board: a Galaxian-style character
// layer with per-column scroll whose cells each set their own background
// (pen 0) to one of 8 primaries, a second pass that paints marked cells'
// backgrounds over the low-priority sprites, and 8 sprites of 16 x 16 in two
// priorities. The sound enable gates the writes to both AY-3-8910s.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board state kept for the program's life.
extern int32_t thepit_flip_x, thepit_flip_y;  // 0 or 1
extern int32_t thepit_graphics_bank;          // 0 or 2
extern int32_t thepit_sound_enable;

void thepit_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void intrepid_graphics_bank_w(uint32_t offset, uint32_t data);
void thepit_flip_x_w(uint32_t offset, uint32_t data);
void thepit_flip_y_w(uint32_t offset, uint32_t data);
uint32_t thepit_input_port_0_r(uint32_t offset);
void thepit_sound_enable_w(uint32_t offset, uint32_t data);
void thepit_ay0_w(uint32_t offset, uint32_t data);
void thepit_ay1_w(uint32_t offset, uint32_t data);
int32_t thepit_vh_start();
void thepit_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the flips, bank and sound enable back to their program-start state.
void thepit_reset_state();
