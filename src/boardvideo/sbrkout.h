// Super Breakout, Dominos and Canyon Bomber video: a 32 x 32 playfield of
// 1-bit characters in the generic video RAM (character in bits 0-5, colour
// in bit 7) with each game's few motion objects over it; Super Breakout's
// picture is coloured by an overlay.
#pragma once
#include <cstdint>

struct Bitmap;

// Super Breakout: host pointers of RAM 0x0010-0x0014 and 0x0018-0x001D
// (ball n: horizontal at 0x10 + 2n, vertical at 0x18 + 2n, picture in bit 7
// of 0x19 + 2n).
extern uint8_t* sbrkout_ball_x_ram;
extern uint8_t* sbrkout_ball_y_ram;

void sbrkout_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void dominos_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void canyon_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);

int32_t sbrkout_video_open();
void sbrkout_video_close();
void sbrkout_video_refresh(Bitmap* bitmap, int32_t full_refresh);
void dominos_video_refresh(Bitmap* bitmap, int32_t full_refresh);
// Canyon's motion objects are the generic sprite RAM (16 bytes at 0x0BD0).
void canyon_video_refresh(Bitmap* bitmap, int32_t full_refresh);
