// Millipede and Qwak video: colour registers written one byte per pen with
// three weighted bits per gun (all active low), a 32-column playfield of 8x8
// characters drawn straight into the screen bitmap from the generic video RAM
// (one dirty flag per cell) and 16 motion objects of 8x16 pixels over it,
// each marking the cells beneath it for the next frame.
#pragma once
#include <cstdint>

struct Bitmap;

// The colour registers (published by the write map).
extern uint8_t* milliped_color_register_ram;

void milliped_color_register_w(uint32_t offset, uint32_t data);
void qwakprot_color_register_w(uint32_t offset, uint32_t data);
void milliped_video_refresh(Bitmap* bitmap, int32_t full_refresh);
void qwakprot_video_refresh(Bitmap* bitmap, int32_t full_refresh);

void milliped_video_reset_for_tests();
