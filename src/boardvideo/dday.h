// D-Day video and board handlers: three 32 x 32 layers of two-bit
// characters (background, middle, foreground) under a light mask that
// switches every pixel between its colour and a dark copy of it; a
// per-character priority mask puts parts of the middle layer under the
// background. The board's countdown timer reads as BCD.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* dday_fgvideoram;
extern uint8_t* dday_bgvideoram;

// Board state: the timer is 99 with 60 frames to go at power-on; nothing
// here is reset with the machine.
struct DdayState {
    int32_t timer = 99;
    int32_t timer_frames = 60;
    uint8_t control = 0;
    bool light_enable = false;
    uint8_t light_map = 0;   // which of the eight 512-byte maps
    bool light_flip = false;
    uint32_t ay_resets = 0;  // both AYs reset by the control byte, for tests
};
extern DdayState dday;
void dday_reset_for_test();

void dday_game_init();
void dday_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void dday_video_update(Bitmap* bitmap, int32_t full_refresh);

int32_t dday_interrupt();
uint32_t dday_countdown_timer_r(uint32_t offset);
void dday_control_w(uint32_t offset, uint32_t data);
void dday_light_mask_w(uint32_t offset, uint32_t data);
uint32_t dday_colorram_r(uint32_t offset);
void dday_colorram_w(uint32_t offset, uint32_t data);
