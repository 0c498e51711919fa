// Champion Baseball video: one character layer from either of two graphics
// banks and eight 16 x 16 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* champbas_spriteram2;  // sprite positions, 0xA060

void champbas_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t champbas_video_start();
void champbas_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void champbas_gfxbank_w(uint32_t offset, uint32_t data);
// Cells drawn by the last refresh, for tests.
int champbas_cells_drawn();
