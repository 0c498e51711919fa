// Video of the Astro Fighter board: a 1-bit-per-pixel bitmap of 8 KB whose
// bytes are plotted at write time in a colour taken from a latch, a colour
// PROM read through a bank, and a bit that turns every colour full red.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* astrof_colour_latch;
extern int astrof_flip_screen;
extern int astrof_palette_bank;
extern int astrof_red_on;

// Clears the state kept between games (tests start each game afresh).
void astrof_reset_state();

void astrof_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t astrof_video_start();
void astrof_video_stop();
void astrof_videoram_w(uint32_t offset, uint32_t data);
void tomahawk_videoram_w(uint32_t offset, uint32_t data);
void astrof_video_control1_w(uint32_t offset, uint32_t data);
void astrof_video_control2_w(uint32_t offset, uint32_t data);
void tomahawk_video_control2_w(uint32_t offset, uint32_t data);
void astrof_draw_screen(Bitmap* bitmap, int32_t full_refresh);
