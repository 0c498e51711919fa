// Video of the Syusse Oozumou board: a 256 x 512 background of 16 x 16 tiles
// cached in the generic off-screen bitmap and scrolled vertically, an 8 x 8
// text layer, and sprites over both. Colours 0-63 come from the PROMs,
// 64-79 from palette RAM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* ssozumo_videoram2;
extern int32_t ssozumo_videoram2_size;
extern uint8_t* ssozumo_colorram2;
extern uint8_t* ssozumo_scroll;

void ssozumo_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t ssozumo_vh_start();
void ssozumo_vh_stop();
void ssozumo_video_update(Bitmap* bitmap, int32_t full_refresh);
// Stores the byte; colour 64 + (offset AND 15) takes red, green and blue
// from bytes n, n + 16 and n + 32.
void ssozumo_palette_ram_w(uint32_t offset, uint32_t data);
