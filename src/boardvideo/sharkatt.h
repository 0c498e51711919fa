// Shark Attack board: inputs read through the board's own 8255 handlers, and
// a one-bit bitmap whose set pixels take the colour register of the moment
// they were written, over 16 colours the game sets.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board registers: 0 at program start, kept across resets and games.
struct SharkattState {
    uint8_t latch[3] = {};  // 8255 ports A, B and C
    uint8_t color_register = 0;
};
extern SharkattState sharkatt;
void sharkatt_reset_for_test();

int32_t sharkatt_interrupt();
uint32_t sharkatt_8255_r(uint32_t offset);
void sharkatt_8255_w(uint32_t offset, uint32_t data);
void sharkatt_color_plane_w(uint32_t offset, uint32_t data);
void sharkatt_color_map_w(uint32_t offset, uint32_t data);
void sharkatt_videoram_w(uint32_t offset, uint32_t data);
void sharkatt_video_update(Bitmap* bitmap, int32_t full_refresh);
