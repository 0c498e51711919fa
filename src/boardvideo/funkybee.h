// Video of the Orca Funky Bee board: a character layer of 32 x 32 visible
// cells (256 bytes a row in a 0x2000-byte video RAM) in the generic
// temporary bitmap with a scroll for rows 0-27, 16 sprites of 8 x 32, two
// vertical character columns at programmable x, and a graphics bank.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t funkybee_gfx_bank;  // 0 or 1; kept for the program's life
extern uint8_t* funkybee_scroll;

void funkybee_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void funkybee_gfx_bank_w(uint32_t offset, uint32_t data);
// Kicks the watchdog and reads input port 0.
uint32_t funkybee_input_port_0_r(uint32_t offset);
void funkybee_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the bank back to its program-start state.
void funkybee_reset_state();
