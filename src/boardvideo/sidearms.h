// Side Arms and Turtle Ship boards: the main Z80's bank, coin, flip and
// layer registers, the Turtle Ship input packer, the sound CPU's interrupt
// from the first YM2203, and the video: a background of 32x32 tiles from a
// ROM map drawn through a bitmap redrawn only when its tile position
// changes, sprites and characters, with the colours in use marked each frame.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* sidearms_scroll_x;
extern uint8_t* sidearms_scroll_y;
extern uint8_t* sidearms_c805;
extern uint8_t* sidearms_c806;
extern uint8_t sidearms_flipscreen;
extern uint8_t sidearms_sprites_on;
extern uint8_t sidearms_background_on;
extern int32_t sidearms_background_redraws;  // since the program started

void sidearms_bankswitch_w(uint32_t offset, uint32_t data);
void sidearms_c804_w(uint32_t offset, uint32_t data);
void sidearms_gfxctrl_w(uint32_t offset, uint32_t data);
uint32_t turtship_inputs_r(uint32_t offset);
void sidearms_ym2203_irq(int32_t level);
int32_t sidearms_video_start();
void sidearms_video_stop();
void sidearms_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void sidearms_reset_state();
