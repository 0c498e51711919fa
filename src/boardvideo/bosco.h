// Video of the Bosconian board: a scrolling 32 x 32 playfield over the left
// 224 columns, a fixed radar panel of 8 columns, six sprites, twelve radar
// dots and a scrolling, blinking starfield.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* bosco_videoram2;   // playfield codes (0x8400)
extern uint8_t* bosco_colorram2;   // playfield attributes (0x8C00)
extern uint8_t* bosco_radarx;      // 0x83F4
extern uint8_t* bosco_radary;      // 0x8BF4
extern uint8_t* bosco_radarattr;   // 0x9804
extern int32_t bosco_radar_count;
extern uint8_t* bosco_staronoff;   // 0x9840
extern uint8_t* bosco_starblink;   // CPU 1's 0x9874-0x9875
extern uint8_t* bosco_spriteram2;  // 0x8BD4
extern int32_t bosco_flip_screen;
extern uint8_t bosco_scroll_x, bosco_scroll_y, bosco_star_control;
extern uint32_t bosco_star_counter[2];

void bosco_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t bosco_video_start();
void bosco_video_stop();
void bosco_video_update(Bitmap* bitmap, int32_t full_refresh);

void bosco_playfield_videoram_w(uint32_t offset, uint32_t data);
void bosco_playfield_colorram_w(uint32_t offset, uint32_t data);
void bosco_flip_w(uint32_t offset, uint32_t data);
void bosco_scroll_x_w(uint32_t offset, uint32_t data);
void bosco_scroll_y_w(uint32_t offset, uint32_t data);
void bosco_star_control_w(uint32_t offset, uint32_t data);
void bosco_stars_scroll();
// Clears the video latches kept across runs (tests).
void bosco_video_reset_kept_state();
