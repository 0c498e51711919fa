// Video of the Orca Espial board: a 32 x 32 character layer in the generic
// temporary bitmap with per-cell attributes (code bits 8-9, flips), copied
// with a scroll per column, and 16 sprites of 16 x 16, some double height.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* espial_attributeram;
extern uint8_t* espial_column_scroll;
extern uint8_t* espial_spriteram_2;  // y bytes, then colours
extern uint8_t* espial_spriteram_3;  // flips

// A changed attribute byte redraws every cell.
void espial_attributeram_w(uint32_t offset, uint32_t data);
void espial_video_update(Bitmap* bitmap, int32_t full_refresh);
