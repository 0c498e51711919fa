// Video of the Mat Mania and Mania Challenge boards (a screen turned 270
// degrees): two 256x512 background pages of 16x16 tiles kept in bitmaps and
// redrawn cell by cell as they change, one shown at a time and scrolled
// vertically; sprites; a 32x32 text layer; 64 colours from PROMs and 16 from
// palette RAM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* matmania_videoram2;
extern int32_t matmania_videoram2_size;
extern uint8_t* matmania_colorram2;
extern uint8_t* matmania_videoram3;
extern int32_t matmania_videoram3_size;
extern uint8_t* matmania_colorram3;
extern uint8_t* matmania_scroll;
extern uint8_t* matmania_pageselect;

void matmania_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void matmania_palette_ram_w(uint32_t offset, uint32_t data);
void matmania_videoram3_w(uint32_t offset, uint32_t data);
void matmania_colorram3_w(uint32_t offset, uint32_t data);
int32_t matmania_vh_start();
void matmania_vh_stop();
void matmania_video_update(Bitmap* bitmap, int32_t full_refresh);
void maniach_video_update(Bitmap* bitmap, int32_t full_refresh);
