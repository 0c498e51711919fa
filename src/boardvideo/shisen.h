// Tamtex Shisensho board: the Z80 main CPU's dip reader, coin and bank
// ports, the 256-colour palette RAM and a 64 x 32 character layer with a
// graphics bank, redrawn by dirty cells.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* shisen_paletteram;
extern int32_t shisen_gfxbank;

uint32_t shisen_dsw1_r(uint32_t offset);
void shisen_coin_w(uint32_t offset, uint32_t data);
void shisen_bankswitch_w(uint32_t offset, uint32_t data);
void shisen_palette_w(uint32_t offset, uint32_t data);
void shisen_vh_update(Bitmap* bitmap, int32_t full_refresh);
