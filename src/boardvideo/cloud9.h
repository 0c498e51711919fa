// Cloud 9 video: a 256 x 256 bitmap of 4-bit pixels in two memory planes
// (plane A holds pixels 4k and 4k + 1 of each row, plane B 4k + 2 and
// 4k + 3), reached as memory, where one byte paints two or four pixels by the
// plane latches, and through a pixel port that can step after each write; 20
// motion objects of 16 x 16 over it. A colour-bank latch moves the bitmap
// and the objects to the upper half of the 64 pens.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* cloud9_pixel_xy;            // 0x0000-0x0002: X, Y, last data byte
extern uint8_t* cloud9_color_register_ram;  // 0x5500-0x553F
extern uint8_t* cloud9_x_step_ctl;          // 0x5580
extern uint8_t* cloud9_y_step_ctl;          // 0x5581
extern uint8_t* cloud9_plane_both;          // 0x5584
extern uint8_t* cloud9_plane_sel;           // 0x5586
extern uint8_t* cloud9_pen_bank;            // 0x5587

uint32_t cloud9_pixel_port_r(uint32_t offset);
void cloud9_pixel_port_w(uint32_t offset, uint32_t data);
void cloud9_plane_byte_w(uint32_t offset, uint32_t data);
void cloud9_color_register_w(uint32_t offset, uint32_t data);
void cloud9_video_refresh(Bitmap* bitmap, int32_t full_refresh);
