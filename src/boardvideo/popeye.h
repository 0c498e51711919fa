// Popeye board video: a block-graphics background held in a 4 KB nibble RAM
// (each byte one 8 x 8 block, its low nibble the top four rows' colour and
// its high nibble the bottom four's) scrolled as a whole, a character layer
// of 8 x 8 characters shown doubled, and up to 159 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* popeye_scroll;           // x, y at main-CPU 0x8C00
extern uint8_t* popeye_palette_register; // main-CPU 0x8C03
extern uint8_t* popeye_background_ram;   // main-CPU 0xC000
extern int32_t popeye_background_size;
extern uint8_t* popeye_background_dirty; // one flag per background byte

void popeye_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t popeye_video_start();
void popeye_video_stop();
void popeye_video_update(Bitmap* bitmap, int32_t full_refresh);
void popeye_background_w(uint32_t offset, uint32_t data);
void popeye_palette_reg_w(uint32_t offset, uint32_t data);

// For tests: the remembered scroll values back at -1.
void popeye_video_reset_for_test();
