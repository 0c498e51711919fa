// Cyberball video: a scrolling playfield of 16x8 tiles with eight palette
// banks, motion objects of 16x8 tiles that can chain side by side, and an
// alphanumerics layer whose rows carry per-band control words. The
// two-screen board keeps two sets of video RAM and palette and shows one.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory the write maps hand over (host-order words).
extern uint8_t* cyberbal_screen0_pf;   // each screen's 0x4000-byte block starts with its playfield
extern uint8_t* cyberbal_screen1_pf;
extern uint8_t* cyberbal_screen0_palette;
extern uint8_t* cyberbal_screen1_palette;

int32_t cyberbal_video_start();
void cyberbal_video_stop();
void cyberbal_video_update(Bitmap* bitmap, int32_t full_refresh);

// Shows screen 0 or 1: points the current RAM and palette at it, sets all
// 2,048 colours from it and redraws the whole playfield. Reselecting the
// shown screen does nothing.
void cyberbal_set_screen(int32_t screen);
int32_t cyberbal_screen();
// The screen shown is kept across games (for tests).
void cyberbal_screen_reset_for_test();

void cyberbal_screen0_palette_w(uint32_t offset, uint32_t data);
void cyberbal_screen1_palette_w(uint32_t offset, uint32_t data);
uint32_t cyberbal_screen0_palette_r(uint32_t offset);
uint32_t cyberbal_screen1_palette_r(uint32_t offset);
void cyberbal_screen0_pfram_w(uint32_t offset, uint32_t data);
void cyberbal_screen1_pfram_w(uint32_t offset, uint32_t data);

void cyberbal_scanline_update(int32_t scanline);

// A palette word as 8-bit red, green and blue.
void cyberbal_decode_color(uint16_t word, uint8_t* r, uint8_t* g, uint8_t* b);
