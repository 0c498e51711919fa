// Video and shared state of the Battle Lane board: a 512 x 512 background of
// 16 x 16 tiles redrawn every frame and scrolled, 64 sprites of 16 x 16 or
// 16 x 32, and a 256 x 256 layer of 3-bit colour numbers, written a byte (8
// vertical pixels) at a time, laid over everything. The 64 colours are
// rebuilt from the PROM every frame.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t battlane_video_ctrl;
extern uint8_t battlane_cpu_control;
extern uint8_t battlane_scrollx;
extern uint8_t battlane_scrolly;
extern int battlane_flip;
extern uint8_t* battlane_bitmap_ram;
extern int32_t battlane_bitmap_size;

int32_t battlane_vh_start();
void battlane_vh_stop();
void battlane_video_update(Bitmap* bitmap, int32_t full_refresh);

uint32_t battlane_tileram_r(uint32_t offset);
void battlane_tileram_w(uint32_t offset, uint32_t data);
uint32_t battlane_spriteram_r(uint32_t offset);
void battlane_spriteram_w(uint32_t offset, uint32_t data);
uint32_t battlane_bitmap_r(uint32_t offset);
void battlane_bitmap_w(uint32_t offset, uint32_t data);
void battlane_video_ctrl_w(uint32_t offset, uint32_t data);
uint32_t battlane_video_ctrl_r(uint32_t offset);
void battlane_scrollx_w(uint32_t offset, uint32_t data);
void battlane_scrolly_w(uint32_t offset, uint32_t data);
// Receives the CPU control's bit 7 and keeps nothing: the flag stays 0.
void battlane_set_video_flip(int flip);

// The colour mask a bitmap write uses under the video control byte.
int battlane_bitmap_mask(uint8_t video_ctrl);
// The layer's colour number at a line and column (0 outside).
int battlane_layer_pixel(int line, int column);
// Test hooks: sets the flip flag (the game never does) and clears the
// registers kept across games.
void battlane_set_flip_for_test(int flip);
void battlane_reset_state();
