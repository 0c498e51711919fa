// Bad Lands video: a fixed 64 x 32 playfield of 8 x 8 tiles with a one-bit
// tile bank that can change mid-screen, 32 unlinked motion objects one
// 16-pixel tile wide with one priority bit (priority 0 lies under the
// playfield's pens 8-15), a 256-colour palette of word pairs.
#pragma once
#include <cstdint>

#include "boardlogic/atari_support.h"
#include "core/gfxtypes.h"

// Memory the write map hands over (host-order words).
extern uint8_t* badlands_pf_ram;
extern uint8_t* badlands_mo_ram;

int32_t badlands_video_start();
void badlands_video_stop();
void badlands_video_update(Bitmap* bitmap, int32_t full_refresh);

void badlands_pfram_w(uint32_t offset, uint32_t data);
void badlands_tile_bank_w(uint32_t offset, uint32_t data);
// Captures the frame's objects at line 0.
void badlands_mo_scanline_update(int32_t scanline);

// For tests: the current state and an object's position from words 1 and 3.
const AtariPlayfieldState& badlands_pf_state();
void badlands_mo_position(const uint16_t* words, int32_t* x, int32_t* y);
