// Bitmap video of the Tutankham and Juno First boards: 32 KB of 4-bit
// pixels (two per byte, 128 bytes per line) drawn into the generic
// temporary bitmap on every write, 16 colours of palette RAM, flip x and
// flip y latches, and a scroll register that moves the picture vertically
// except for a fixed strip of 64 pixel columns.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* tutankhm_scroll;  // the scroll register (a RAM byte of the board's map)
extern int32_t tutankhm_flip[2];  // flip x, flip y; kept for the program's life

// generic_vh_start, and the first update redraws every byte.
int32_t tutankhm_video_start();
void tutankhm_videoram_w(uint32_t offset, uint32_t data);
void tutankhm_plot_byte(uint32_t offset, uint32_t data);
void tutankhm_flipscreen_w(uint32_t offset, uint32_t data);
void tutankhm_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the flip latches back to their program-start state.
void tutankhm_reset_state();
