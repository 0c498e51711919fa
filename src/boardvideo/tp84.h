// Video of the Time Pilot '84 board: a scrolling 32 x 32 playfield of
// two-bitplane characters, a second character layer of which only the two
// leftmost and two rightmost columns show (fixed side panels), up to 94
// sprites from the start of the RAM shared by the two main CPUs, a palette
// from three 4-bit colour PROMs and a colour bank register selecting among 8
// banks of character and sprite colours.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* tp84_videoram2;
extern uint8_t* tp84_colorram2;
extern uint8_t* tp84_sharedram;   // 2 KB: CPU A 0x5000-0x57FF, CPU B 0x8000-0x87FF
extern uint8_t* tp84_scroll_x;    // RAM byte 0x3C00
extern uint8_t* tp84_scroll_y;    // RAM byte 0x3E00
extern int32_t tp84_palette_bank;  // kept for the program's life
extern uint8_t* tp84_dirty_cells2;

uint32_t tp84_sharedram_r(uint32_t offset);
void tp84_sharedram_w(uint32_t offset, uint32_t data);
void tp84_palette_bank_w(uint32_t offset, uint32_t data);
void tp84_videoram2_w(uint32_t offset, uint32_t data);
void tp84_colorram2_w(uint32_t offset, uint32_t data);
void tp84_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t tp84_video_start();
void tp84_video_stop();
void tp84_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the colour bank back to its program-start state.
void tp84_reset_state();
