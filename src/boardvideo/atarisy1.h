// Atari System 1 video: a scrolling 64 x 64 playfield of 8 x 8 tiles,
// motion objects that are columns of 8 x 8 tiles in eight RAM banks, and a
// fixed 42 x 30 alphanumeric layer. Tiles and objects pick their graphics
// bank, bit depth (4, 5 or 6 planes) and colour through two lookup PROMs;
// the graphics sets of the banks in use are decoded at video start. Hidden
// objects whose second word is 0xFFFF act as scanline interrupt timers.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

int32_t atarisy1_video_start();
void atarisy1_video_stop();
void atarisy1_video_update(Bitmap* bitmap, int32_t full_refresh);

// Main-CPU handlers (keep-mask data above bit 15 on writes).
void atarisy1_hscroll_w(uint32_t offset, uint32_t data);
void atarisy1_vscroll_w(uint32_t offset, uint32_t data);
void atarisy1_bankselect_w(uint32_t offset, uint32_t data);
void atarisy1_priority_w(uint32_t offset, uint32_t data);
uint32_t atarisy1_priority_r(uint32_t offset);
void atarisy1_playfieldram_w(uint32_t offset, uint32_t data);
uint32_t atarisy1_playfieldram_r(uint32_t offset);
void atarisy1_moram_w(uint32_t offset, uint32_t data);
uint32_t atarisy1_moram_r(uint32_t offset);
void atarisy1_alpharam_w(uint32_t offset, uint32_t data);
uint32_t atarisy1_alpharam_r(uint32_t offset);
uint32_t atarisy1_int_state_r(uint32_t offset);

// Called every 8 lines by the Atari scanline timer.
void atarisy1_scanline_update(int32_t line);
// Machine start: releases the per-line timers (with the end-of-interrupt
// timer) and clears the video registers' words.
void atarisy1_video_reset();

// For tests: the playfield state's vscroll and lookup offset now, the
// line-timer count and the bank-select word.
int32_t atarisy1_pf_vscroll();
int32_t atarisy1_pf_lookup_offset();
int32_t atarisy1_line_timer_count();
uint16_t atarisy1_bankselect_word();
// A lookup entry (which 0 playfield, 1 objects) unpacked: depth (4-6), the
// graphics-set slot (-1 none), colour and code bits 8-11.
struct Atarisy1Lookup {
    int32_t depth;
    int32_t set;
    int32_t colour;
    int32_t code_high;
};
Atarisy1Lookup atarisy1_lookup(int32_t which, int32_t index);
// The 6-bit depth and bank a PROM byte and flag byte select (bank 0: no graphics).
void atarisy1_decode_prom(uint8_t b, uint8_t f, int32_t* depth, int32_t* bank);
