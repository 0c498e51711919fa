// The Alpha 68000 boards (Kyros, Paddle Mania, Time Soldiers, Sky Adventure):
// the input handlers (rotary joysticks on the Time Soldiers board), the
// sound command, the Z80's ROM window, the idle-loop reads, and the video:
// colour PROMs or palette RAM, a banked 8 x 8 character layer and the
// sprite drawers of the four generations.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* alpha68k_work_ram;
extern int alpha68k_char_bank;  // 0-15: bits 8-11 of the character code
extern int alpha68k_latch_28, alpha68k_latch_60, alpha68k_latch_68;

uint32_t alpha68k_controls_r(uint32_t offset);
uint32_t kyros_coins_r(uint32_t offset);
uint32_t alpha68k_dsw_r(uint32_t offset);
uint32_t timesold_dsw_rotary_r(uint32_t offset);
uint32_t alpha68k_rotary_p2_r(uint32_t offset);
uint32_t alpha68k_rotary_low_r(uint32_t offset);
void alpha68k_sound_command_w(uint32_t offset, uint32_t data);
void skyadvnt_sound_w(uint32_t offset, uint32_t data);
uint32_t alpha68k_textram_r(uint32_t offset);
void alpha68k_textram_w(uint32_t offset, uint32_t data);
void alpha68k_z80_bank_w(uint32_t offset, uint32_t data);
int32_t kyros_vblank_irq();

uint32_t timesold_idle_r(uint32_t offset);
uint32_t skysoldr_idle_r(uint32_t offset);
uint32_t gangwars_idle_r(uint32_t offset);

void alpha68k_palette_w(uint32_t offset, uint32_t data);
void kyros_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void timesold_char_bank_w(uint32_t offset, uint32_t data);
void alpha68k_set_char_bank(int value);

void kyros_video_update(Bitmap* bitmap, int32_t full_refresh);
void paddlema_video_update(Bitmap* bitmap, int32_t full_refresh);
void timesold_video_update(Bitmap* bitmap, int32_t full_refresh);
void skyadvnt_video_update(Bitmap* bitmap, int32_t full_refresh);
void sbasebal_video_update(Bitmap* bitmap, int32_t full_refresh);
// Attached to no machine: no colour marking, whole-word character codes.
void alpha68k_unmarked_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the character bank and its latches back to their load values.
void alpha68k_reset_state();
