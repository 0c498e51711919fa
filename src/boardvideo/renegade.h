// The Renegade board: its handlers and video. A 64x16 background of 16x16
// tiles from one of eight graphics sets, 96 sprites of 16x16 or 16x32
// pixels from sixteen sets, and a 32x32 text layer on top.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* renegade_textram;
extern int32_t renegade_scrollx;
extern int32_t renegade_flip;
// The bank bit last stored (restarts at 0, bank 1 on the CPU's own memory,
// at every start) and the interrupt toggle (kept for the program's life).
extern int32_t renegade_bank;
extern int32_t renegade_interrupt_toggle;

// Clears the values kept between runs (tests).
void renegade_reset_for_test();

int32_t renegade_interrupt();
void renegade_sound_command_w(uint32_t offset, uint32_t data);
void renegade_ym3526_irq(int32_t state);
void renegade_adpcm_play_w(uint32_t offset, uint32_t data);
void renegade_bankswitch_w(uint32_t offset, uint32_t data);
void renegade_scroll0_w(uint32_t offset, uint32_t data);
void renegade_scroll1_w(uint32_t offset, uint32_t data);
void renegade_flipscreen_w(uint32_t offset, uint32_t data);
void renegade_videoram_w(uint32_t offset, uint32_t data);
void renegade_textram_w(uint32_t offset, uint32_t data);
int32_t renegade_vh_start();
void renegade_video_update(Bitmap* bitmap, int32_t full_refresh);
