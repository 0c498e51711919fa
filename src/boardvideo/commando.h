// Video of the Commando board: characters over a background of 16 x 16 tiles
// kept in a 512 x 512 bitmap, redrawn from dirty flags and scrolled both
// ways, and sprites from three 256-code banks; a flip bit turns it all.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* commando_scroll_x;  // C808-C809, little-endian (set by the write map)
extern uint8_t* commando_scroll_y;  // C80A-C80B
extern uint8_t* commando_bgvideoram;
extern uint8_t* commando_bgcolorram;
extern int32_t commando_bgvideoram_size;
extern uint8_t commando_flipscreen;  // 1 when flipped

void commando_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t commando_video_start();
void commando_video_stop();
void commando_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void commando_bgvideoram_w(uint32_t offset, uint32_t data);
void commando_bgcolorram_w(uint32_t offset, uint32_t data);
void commando_spriteram_w(uint32_t offset, uint32_t data);
// C804: flipped while bit 7 is clear.
void commando_flipscreen_w(uint32_t offset, uint32_t data);

// Game init of commando, commandu and commandj: opcodes come from a decoded
// copy of the program ROM (but 0000-0001, fetched plain), data from the ROM
// as it is.
void commando_init();

// Clears the flip, kept across games (for tests).
void commando_reset_state();
