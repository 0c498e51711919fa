// Video of the 1942 board: characters over a background of 16 x 16 tiles kept
// in an off-screen bitmap of twice the screen's width and redrawn from dirty
// flags, with a palette bank and a flip-screen bit; sprites that stack up to
// four tiles vertically.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* c1942_scroll;      // two bytes, C802-C803 (set by the write map)
extern uint8_t* c1942_bgvideoram;  // D800-DBFF
extern int32_t c1942_bgvideoram_size;
extern uint8_t c1942_palette_bank;
extern uint8_t c1942_flipscreen;   // 0 or 0x80

void c1942_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t c1942_video_start();
void c1942_video_stop();
void c1942_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void c1942_bgvideoram_w(uint32_t offset, uint32_t data);
void c1942_palette_bank_w(uint32_t offset, uint32_t data);
void c1942_flipscreen_w(uint32_t offset, uint32_t data);

// Background cells drawn since video start (for tests).
extern int32_t c1942_tiles_drawn;
// Clears the state kept across games (palette bank, flip).
void c1942_reset_state();
