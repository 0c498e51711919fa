// Black Tiger board: the main CPU's video ports, the sound CPU's interrupt
// from the first YM2203, and the video (a 16 KB background RAM seen through a
// 4 KB window and drawn into one of two cached bitmaps by layout, sprites,
// characters; the colours in use are marked every frame).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* blktiger_window_base;  // filled by the memory map; nothing reads it
extern int32_t blktiger_window_size;

void blktiger_bankswitch_w(uint32_t offset, uint32_t data);
void blktiger_ym2203_irq(int32_t level);
void blktiger_bgvideoram_bank_w(uint32_t offset, uint32_t data);
void blktiger_bgvideoram_w(uint32_t offset, uint32_t data);
uint32_t blktiger_bgvideoram_r(uint32_t offset);
void blktiger_scrolly_w(uint32_t offset, uint32_t data);
void blktiger_scrollx_w(uint32_t offset, uint32_t data);
void blktiger_video_control_w(uint32_t offset, uint32_t data);
void blktiger_video_enable_w(uint32_t offset, uint32_t data);
void blktiger_screen_layout_w(uint32_t offset, uint32_t data);
int32_t blktiger_video_start();
void blktiger_video_stop();
void blktiger_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the kept state back to its load values; the cells the last
// frame drew into the background bitmap.
void blktiger_reset_state();
int blktiger_cells_drawn();
