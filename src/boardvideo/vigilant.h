// Irem Vigilante board: the Z80 main CPU's bank, coin and scroll ports and
// the video (a 64 x 32 character layer redrawn by dirty cells into a bitmap
// scrolled as a whole below line 48, a 1,536-pixel-wide rear picture of
// 32 x 1 strips with its own scroll and two palettes of 16 colours taken
// from the palette RAM each frame, 16x16 sprites of 1 to 8 elements, and the
// characters of colours 12-15 drawn again over the sprites), and the Meikyu
// Jima variant without a rear picture.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* vigilant_paletteram;
extern int32_t vigilant_horiz_scroll;
extern int32_t vigilant_rear_horiz_scroll;
extern int32_t vigilant_rear_color;
extern int32_t vigilant_rear_disable;

void vigilant_out2_w(uint32_t offset, uint32_t data);
void kikcubic_coin_w(uint32_t offset, uint32_t data);
void vigilant_bank_select_w(uint32_t offset, uint32_t data);
void vigilant_palette_w(uint32_t offset, uint32_t data);
void vigilant_horiz_scroll_w(uint32_t offset, uint32_t data);
void vigilant_rear_horiz_scroll_w(uint32_t offset, uint32_t data);
void vigilant_rear_color_w(uint32_t offset, uint32_t data);

int32_t vigilant_vh_start();
void vigilant_vh_stop();
void vigilant_vh_update(Bitmap* bitmap, int32_t full_refresh);
void kikcubic_vh_update(Bitmap* bitmap, int32_t full_refresh);

// Selects bank 1 of CPU 1 at region + 0x10000 + bank x 0x4000; a bank past
// the region reads as a page of 0xFF (one error-log line). Shared with the
// Shisensho board.
void irem_z80_select_bank(uint32_t bank);

// Test hook: the scroll and rear registers back to their start values.
void vigilant_reset_state();
