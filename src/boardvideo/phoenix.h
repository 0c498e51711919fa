// Video of the Phoenix and Pleiads boards: two 32 x 26 character layers in
// two banked 4 KB pages (a scrolling background and a fixed foreground whose
// left column is opaque), and a palette bank bit.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void phoenix_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t phoenix_video_start();
void phoenix_video_stop();
uint32_t phoenix_videoram_r(uint32_t offset);
void phoenix_videoram_w(uint32_t offset, uint32_t data);
void phoenix_videoreg_w(uint32_t offset, uint32_t data);
void phoenix_scroll_w(uint32_t offset, uint32_t data);
void phoenix_screen_refresh(Bitmap* bitmap, int32_t full_refresh);

// State the tests look at.
extern int32_t phoenix_bank_bit;     // -1 until the first video register write
extern int32_t phoenix_palette_bank;
extern int32_t phoenix_scroll;
// Background cells redrawn by the last refresh.
extern int32_t phoenix_cells_repainted;
