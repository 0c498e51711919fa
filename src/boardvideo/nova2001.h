// Video of the Nova 2001 board: a background character layer cached in the
// generic off-screen bitmap and copied scrolled by the values the first
// AY-3-8910's ports hold, 16 x 16 sprites, and a foreground character layer
// drawn over everything. The palette initialiser is shared with Penguin-Kun
// Wars.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int nova2001_scroll_x;
extern int nova2001_scroll_y;
extern int nova2001_flip;
extern uint8_t* nova2001_fg_videoram;
extern int32_t nova2001_fg_videoram_size;
extern uint8_t* nova2001_fg_colorram;

// 32 colours from one PROM byte each (bits 0-1 shared by the three guns) and
// a colour table in which pen 1 takes the code's own colour.
void nova2001_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void nova2001_video_update(Bitmap* bitmap, int32_t full_refresh);
// AY chip 0's port writes.
void nova2001_scroll_x_w(uint32_t offset, uint32_t data);
void nova2001_scroll_y_w(uint32_t offset, uint32_t data);
// A cleared bit 0 flips the screen; a change redraws the background.
void nova2001_flipscreen_w(uint32_t offset, uint32_t data);
// Clears the scrolls and the flip, kept across games (for tests).
void nova2001_reset_state();
