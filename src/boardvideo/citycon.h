// City Connection board: a 6809 game CPU and a 6809 sound CPU with two
// YM2203s. One of twelve background images drawn into a four-screen bitmap
// and scrolled at half speed, a four-page character layer coloured per
// screen line and scrolled at full speed below a fixed top band, and
// sprites; in cocktail mode the picture flips and the player inputs swap.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* citycon_charlookup;  // 256 line colours
extern uint8_t* citycon_scroll;      // high, low

uint32_t citycon_in_r(uint32_t offset);
void citycon_background_w(uint32_t offset, uint32_t data);
void citycon_charlookup_w(uint32_t offset, uint32_t data);
int32_t citycon_video_start();
void citycon_video_stop();
void citycon_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: image, flip and the redraw flags back to their power-on
// values; the character cells the last frame redrew.
void citycon_reset_state();
int citycon_cells_redrawn();
