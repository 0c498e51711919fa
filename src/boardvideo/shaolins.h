// Kicker video: one 32 x 32 character layer in the generic temporary bitmap
// with a palette bank and a vertical scroll for columns 4-31 (columns 0-3
// stay fixed), and 24 sprites of 16 x 16 in 32-byte slots.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* shaolins_nmi_enable;  // the RAM byte at 0x0000; bit 1 enables the NMIs
extern uint8_t* shaolins_scroll;      // the RAM byte at 0x2000
extern uint8_t shaolins_palette_bank;  // kept for the program's life

void shaolins_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void shaolins_palette_bank_w(uint32_t offset, uint32_t data);
void shaolins_video_update(Bitmap* bitmap, int32_t full_refresh);
// Tests only: the palette bank back to its program-start state.
void shaolins_reset_state();
