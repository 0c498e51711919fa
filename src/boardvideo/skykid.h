// Sky Kid and Dragon Buster video: a PROM palette of 256 colours, a scrolling
// 64 x 32 background of 2-bit tiles, a fixed 36 x 28 text layer in the Namco
// cell arrangement and 64 sprites of one to four 16 x 16 cells. The two games
// differ in their scroll formulas, sprite placement and drawing order.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* skykid_videoram;  // main CPU 0x2000-0x2FFF
extern uint8_t* skykid_textram;   // main CPU 0x4000-0x47FF
extern uint8_t* skykid_spriteram; // main CPU 0x4800-0x5FFF

// Where text RAM entry i (0-1023) is drawn, in pixels: rows 2-29 of the RAM
// are screen columns 2-33, rows 0-1 columns 34-35 and rows 30-31 columns 0-1
// (the Namco 36 x 28 arrangement). False for entry 0 and for the corner
// entries that would fall outside screen rows 0-27: those are never drawn.
bool skykid_text_position(int entry, int* x, int* y);

void skykid_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t skykid_video_start();
int32_t drgnbstr_video_start();
void skykid_video_update(Bitmap* bitmap, int32_t full_refresh);
void drgnbstr_video_update(Bitmap* bitmap, int32_t full_refresh);

uint32_t skykid_videoram_r(uint32_t offset);
void skykid_videoram_w(uint32_t offset, uint32_t data);
void skykid_scroll_x_w(uint32_t offset, uint32_t data);  // 0x6200-0x63FF: the offset is the value
void skykid_scroll_y_w(uint32_t offset, uint32_t data);  // 0x6000-0x60FF
