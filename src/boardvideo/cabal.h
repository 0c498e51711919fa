// Cabal: a 68000 with a Z80 sound CPU (YM2151, two ADPCM voices started
// through a table in the sample ROM), a 16 x 16 background cached in the
// temporary bitmap, a 32 x 32 text layer of 2-bit characters and 128 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* cabal_text_ram;  // 0x800 bytes, row-major words
extern uint8_t cabal_latch_a, cabal_latch_b;
extern int32_t cabal_coin_latch;

uint32_t cabal_input_r(uint32_t offset);
uint32_t cabal_coin_r(uint32_t offset);
void cabal_sound_latch_w(uint32_t offset, uint32_t data);
uint32_t cabal_sound_latch_r(uint32_t offset);
void cabal_adpcm_w(uint32_t offset, uint32_t data);
void cabal_play_adpcm(int channel, uint32_t data);
void cabal_sound_init();

uint32_t cabal_background_r(uint32_t offset);
void cabal_background_w(uint32_t offset, uint32_t data);
void cabal_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: the coin flag and the latches as at power-on; the last sample
// range started per voice (-1: none).
void cabal_reset_state();
extern int32_t cabal_last_start[2], cabal_last_length[2];
