// The Block Out board: inputs, the sound command, and the video: a 320 x 256
// framebuffer of two 8-bit planes (the back plane shows where the front is
// 0) composed into a bitmap as it is written, and a one-bit overlay drawn
// over it in its own colour.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* blockout_videoram;
extern uint8_t* blockout_frontvideoram;
extern Bitmap* blockout_temp_bitmap;

int32_t blockout_interrupt();
uint32_t blockout_input_r(uint32_t offset);
void blockout_sound_command_w(uint32_t offset, uint32_t data);
void blockout_ym2151_irq(int32_t state);
uint32_t blockout_videoram_r(uint32_t offset);
void blockout_videoram_w(uint32_t offset, uint32_t data);
uint32_t blockout_frontvideoram_r(uint32_t offset);
void blockout_frontvideoram_w(uint32_t offset, uint32_t data);
void blockout_palette_ram_w(uint32_t offset, uint32_t data);
void blockout_frontcolor_w(uint32_t offset, uint32_t data);
void blockout_set_color(int n, uint16_t word);

int32_t blockout_vh_start();
void blockout_vh_stop();
void blockout_video_update(Bitmap* bitmap, int32_t full_refresh);
