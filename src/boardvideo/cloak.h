// Cloak & Dagger video: a character layer, a double-buffered 256 x 256
// bitmap of 3-bit pixels drawn by the graphics CPU through a pixel port whose
// address steps by the port offset, and 64 motion objects. The screen shows
// the characters, the shown bitmap page over them (its colour 16
// transparent), then the objects.
#pragma once
#include <cstdint>

struct Bitmap;

extern int32_t cloak_page;  // 0: page B written, page A shown; 1: the reverse

uint32_t cloak_pixel_port_r(uint32_t offset);
void cloak_pixel_port_w(uint32_t offset, uint32_t data);
void cloak_page_control_w(uint32_t offset, uint32_t data);
void cloak_color_register_w(uint32_t offset, uint32_t data);

int32_t cloak_video_open();
void cloak_video_close();
void cloak_video_refresh(Bitmap* bitmap, int32_t full_refresh);

// Tests: a page store's pixel (page 0 = A, 1 = B), and the page and pixel
// address back to zero.
uint8_t cloak_store_pixel(int page, int x, int y);
void cloak_video_reset_for_tests();
