// Return of the Jedi video: three layers drawn as raw pixel values (2-bit
// characters over the generic video RAM, a 4-bit 512 x 512 background of
// 16 x 16 tiles, 48 motion objects of 8 x 16 or 8 x 32) and combined pixel
// by pixel into a 10-bit index into a 1,024-colour palette, so that the
// palette's contents decide priority and mixing.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* jedi_backdrop_ram;       // 0x2000-0x27FF
extern int32_t jedi_backdrop_ram_size;
extern uint8_t* jedi_color_register_ram;  // 0x2800-0x2FFF
extern int32_t jedi_scroll_v, jedi_scroll_h;
extern int32_t jedi_text_page;            // 0 or 256

void jedi_text_page_w(uint32_t offset, uint32_t data);
void jedi_backdrop_ram_w(uint32_t offset, uint32_t data);
void jedi_color_ram_w(uint32_t offset, uint32_t data);
void jedi_scroll_v_w(uint32_t offset, uint32_t data);
void jedi_scroll_h_w(uint32_t offset, uint32_t data);

int32_t jedi_video_open();
void jedi_video_close();
void jedi_video_refresh(Bitmap* bitmap, int32_t full_refresh);

// Tests: the background tile's dirty flag, and the scrolls and text page
// back to zero.
int jedi_backdrop_dirty_flag(int offset);
void jedi_video_reset_for_tests();
