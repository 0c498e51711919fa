// Qix video: a 256 x 256 frame buffer of one pen byte per pixel owned by the
// video CPU, plotted into the screen as it is written, and a palette RAM of
// four banks of 256 RRGGBBII colours.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* qix_videoaddress;  // the video CPU's address latch: y, x
extern uint8_t* qix_palettebank;

int32_t qix_video_start();
void qix_video_stop();
void qix_draw_screen(Bitmap* bitmap, int32_t full_refresh);
uint32_t qix_videoram_r(uint32_t offset);
void qix_videoram_w(uint32_t offset, uint32_t data);
uint32_t qix_addresslatch_r(uint32_t offset);
void qix_addresslatch_w(uint32_t offset, uint32_t data);
void qix_palette_ram_w(uint32_t offset, uint32_t data);
void qix_palettebank_w(uint32_t offset, uint32_t data);
// The frame buffer (null outside a run), for tests.
const uint8_t* qix_framebuffer();
