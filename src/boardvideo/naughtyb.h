// Video of the Naughty Boy and Pop Flamer boards: background and foreground
// character RAMs of 64 x 28 playfield cells plus a 4-column strip, drawn
// together into a 544-pixel-wide cell bitmap; the playfield scrolls
// horizontally between fixed borders cut from the strip.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* naughtyb_bgram;
extern uint8_t* naughtyb_scrollreg;

void naughtyb_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t naughtyb_video_start();
void naughtyb_video_stop();
void naughtyb_bgram_w(uint32_t offset, uint32_t data);
void naughtyb_videoreg_w(uint32_t offset, uint32_t data);
void popflame_videoreg_w(uint32_t offset, uint32_t data);
void naughtyb_screen_refresh(Bitmap* bitmap, int32_t full_refresh);

// State the tests look at.
extern int32_t naughtyb_palette_bank;
extern int32_t naughtyb_char_bank;
extern int32_t naughtyb_cells_repainted;  // by the last refresh
