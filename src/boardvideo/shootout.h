// The Shoot Out board: a 6502 with a banked ROM, a 32 x 32 background of
// 8 x 8 tiles kept in a bitmap, a 32 x 32 text layer and 128 sprites drawn
// by the sprite manager in two priorities around the text; a YM2203 on an
// audio 6502 (US set) or on the main CPU, whose port A then picks the bank.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* shootout_textram;
extern int32_t shootout_coin_latch;

// Tests: the coin latch back to its start value.
void shootout_reset_state();

uint32_t shootout_input_r(uint32_t offset);
void shootout_bankswitch_w(uint32_t offset, uint32_t data);
void shootout_sound_command_w(uint32_t offset, uint32_t data);
void shootout_sound_irq(int32_t state);
void shootouj_irq(int32_t state);
int32_t shootout_interrupt();
void shootout_init_machine();

// The board's colour PROM: red bits 0-2, green bits 3-5, blue bits 6-7.
void shootout_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t shootout_video_start();
void shootout_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void shootouj_draw_screen(Bitmap* bitmap, int32_t full_refresh);
