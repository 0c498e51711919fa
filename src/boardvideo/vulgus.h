// Video of the Vulgus board: characters over a scrolling background of
// 16 x 16 tiles kept in an off-screen bitmap of twice the screen's size and
// redrawn from dirty flags, with a palette bank; sprites stacked up to four
// tiles high that wrap at the screen's bottom edge.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* vulgus_scroll_low;   // C802-C803: y, x (set by the write map)
extern uint8_t* vulgus_scroll_high;  // C902-C903
extern uint8_t* vulgus_bgvideoram;   // D800-DBFF
extern uint8_t* vulgus_bgcolorram;   // DC00-DFFF
extern int32_t vulgus_bgvideoram_size;
extern uint8_t vulgus_palette_bank;

void vulgus_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t vulgus_video_start();
void vulgus_video_stop();
void vulgus_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void vulgus_bgvideoram_w(uint32_t offset, uint32_t data);
void vulgus_bgcolorram_w(uint32_t offset, uint32_t data);
void vulgus_palette_bank_w(uint32_t offset, uint32_t data);

// Background cells drawn since video start (for tests).
extern int32_t vulgus_tiles_drawn;
// Clears the state kept across games (the palette bank).
void vulgus_reset_state();
