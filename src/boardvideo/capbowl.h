// Capcom Bowling video: a 256 x 256 video memory of 4-bit pixels behind a
// TMS34061, each row with its own 16 colours held in its first 32 bytes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* capbowl_rowaddress;  // the byte at CPU address 0x4000

int32_t capbowl_video_start();
void capbowl_video_stop();
void capbowl_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void capbowl_pixel_w(int32_t column, int32_t row, int32_t data);
int32_t capbowl_pixel_r(int32_t column, int32_t row);

// Test hook: the usage counter of (row, pen).
int32_t capbowl_pen_usage(int row, int pen);
