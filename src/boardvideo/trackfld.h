// Video of the Track & Field board: a 64 x 32 character layer kept whole in
// a bitmap twice the screen's width, scrolled per character row, and 32
// sprites of 16 x 16 that wrap at the left edge. Also the colour-PROM palette
// these Konami boards share.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* trackfld_scroll;   // row scroll low bytes (set by the write map)
extern uint8_t* trackfld_scroll2;  // row scroll bit 8 in bit 0
extern int32_t trackfld_flip;

// The Konami PROM palette: T colours of 3-bit red and green and 2-bit blue
// guns, then the sprite lookup (set 1, colours 0-15) and the character
// lookup (set 0, colours 16-31) from the PROM bytes that follow, sized by
// the machine's decode list.
void trackfld_prom_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);

int32_t trackfld_video_start();
void trackfld_video_stop();
void trackfld_video_update(Bitmap* bitmap, int32_t full_refresh);
void trackfld_flipscreen_w(uint32_t offset, uint32_t data);

// Test hook: the flip back to its program-start state.
void trackfld_video_reset_state();
