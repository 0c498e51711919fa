// Missile Command video: a 256 x 231 bitmap of 3-bit pixels kept one byte per
// pixel address (0x1900-0xFFFF shown), drawn into the screen as written.
#pragma once
#include <cstdint>

struct Bitmap;

// Pixel memory, one byte per address 0x0000-0xFFFF (colour in bits 5-7);
// null outside a run.
extern uint8_t* missile_videoram;
// 1 while the picture is upside down (64 from video start until the first
// control write).
extern int32_t missile_flipscreen;

int32_t missile_video_start();
void missile_video_stop();
void missile_video_update(Bitmap* bitmap, int32_t full_refresh);

// Draws pixel address `address` from its byte.
void missile_plot(uint32_t address);
// The whole picture is drawn again at the next update.
void missile_redraw_request();

// One pixel (colour bits of data); bit 5 of pixels from 0xF800 is kept and
// mirrored into the third-bit RAM.
void missile_video_w(uint32_t address, uint32_t data);
// The pixel's byte, colour bits only.
uint32_t missile_video_r(uint32_t address);
// Four pixels from 4 x address.
void missile_video_4_w(uint32_t address, uint32_t data);
// 0x5000-0xFFFF writes: offset from 0x5000.
void missile_video_high_w(uint32_t offset, uint32_t data);
// Third-bit RAM 0x0400-0x05FF: offset from 0x0400.
void missile_3rd_bit_w(uint32_t offset, uint32_t data);
