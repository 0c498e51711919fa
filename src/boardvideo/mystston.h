// Video of the Mysterious Stones board: a 256 x 512 background of 16 x 16
// tiles cached in the generic off-screen bitmap and scrolled vertically,
// sprites, and an 8 x 8 text layer in one of four colours over everything.
// Colours 0-23 live in palette RAM, 24-55 come from a PROM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* mystston_videoram2;
extern int32_t mystston_videoram2_size;
extern uint8_t* mystston_colorram2;
extern uint8_t* mystston_scroll;
extern int mystston_textcolor;
extern int mystston_flip;

void mystston_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t mystston_vh_start();
void mystston_vh_stop();
void mystston_video_update(Bitmap* bitmap, int32_t full_refresh);
// 0x2000: text colour from bits 0-1 (exchanged), coin counters from bits 4
// and 5, the flip from bit 7.
void mystston_2000_w(uint32_t offset, uint32_t data);
// Clears the text colour and the flip, kept across games (for tests).
void mystston_reset_video_state();
