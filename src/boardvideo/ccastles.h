// Crystal Castles video: a 256 x 232 bitmap of 4-bit pixels kept in CPU RAM
// and drawn through a self-stepping pixel port, scrolled both ways, with 64
// motion objects over it. Bit 3 of a pixel marks foreground: objects with
// their priority bit set are hidden there except for their colour-0 pixels.
// A store by the CPU straight into bitmap RAM shows at the next full repaint
// (a palette change or a flip).
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* ccastles_pixel_xy;       // 0x0000-0x0001: X, Y
extern uint8_t* ccastles_bitmap_ram;     // 0x0C00-0x7FFF
extern uint8_t* ccastles_scroll_h;       // 0x9C80
extern uint8_t* ccastles_scroll_v;       // 0x9D00
extern uint8_t* ccastles_step_hold;      // 0x9F00-0x9F01
extern uint8_t* ccastles_step_reverse;   // 0x9F02-0x9F03
extern uint8_t* ccastles_object_page;    // 0x9F07
extern int32_t ccastles_flip;

uint32_t ccastles_pixel_port_r(uint32_t offset);
void ccastles_pixel_port_w(uint32_t offset, uint32_t data);
void ccastles_color_register_w(uint32_t offset, uint32_t data);
void ccastles_flip_w(uint32_t offset, uint32_t data);

int32_t ccastles_video_open();
void ccastles_video_close();
void ccastles_video_refresh(Bitmap* bitmap, int32_t full_refresh);

// Tests: the flip and repaint flags cleared.
void ccastles_video_reset_for_tests();
