// Video of the Super Qix board: a character layer with a high-priority bit
// per cell, two 4-bit frame buffers of which one is shown (redrawn through
// a dirty rectangle and a flag per byte), and 64 sprites of 16 x 16.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct SuperqixDirtyRect {
    int32_t min_x, max_x, min_y, max_y;  // bytes and lines; empty: min 1000, max -1
};
extern SuperqixDirtyRect superqix_dirty_rect;
extern uint8_t superqix_gfxbank;
extern uint8_t superqix_show_page;  // 0 or 4

int32_t superqix_video_start();
void superqix_video_stop();
void superqix_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void superqix_0410_w(uint32_t offset, uint32_t data);
uint32_t superqix_bitmapram_r(uint32_t offset);
void superqix_bitmapram_w(uint32_t offset, uint32_t data);
uint32_t superqix_bitmapram2_r(uint32_t offset);
void superqix_bitmapram2_w(uint32_t offset, uint32_t data);
// Clears the banks (for tests).
void superqix_video_reset_state();
