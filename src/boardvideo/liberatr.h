// Liberator's video: a 256 x 256 bitmap of 3-bit pixels the CPU writes four
// at a time or one through x/y registers, over a rotating planet the
// hardware draws from two planet descriptions in ROM, with run-time colours.
#pragma once
#include <cstdint>

struct Bitmap;

// Filled by the board's write map: the bitmap RAM (its first two bytes the
// x and y registers), the 16 base colours, the planet frame, the planet
// select and the control select.
extern uint8_t* liberatr_bitmapram;
extern uint8_t* liberatr_base_ram;
extern uint8_t* liberatr_planet_frame;
extern uint8_t* liberatr_planet_select;
extern uint8_t* liberatr_control;

void liberatr_bitmap_w(uint32_t offset, uint32_t data);
uint32_t liberatr_bitmap_xy_r(uint32_t offset);
void liberatr_bitmap_xy_w(uint32_t offset, uint32_t data);
void liberatr_colorram_w(uint32_t offset, uint32_t data);

int32_t liberatr_video_start();
void liberatr_video_stop();
void liberatr_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: the pixel store at (x, y), and planet p's list for rotation f as
// bytes (per row: segment count, start x, then colour and length pairs).
uint8_t liberatr_pixel_store(int x, int y);
const uint8_t* liberatr_planet_list(int p, int f, int32_t* length);
