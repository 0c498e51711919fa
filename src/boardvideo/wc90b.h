// Euro League board video (the World Cup 90 bootleg): the same back, fore and
// text layers cached in bitmaps, the tiles taken from sixteen banked sets, an
// unscrolled text layer, and 8-byte sprite entries of one 16 x 16 size.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* wc90b_fore_attrs;
extern uint8_t* wc90b_fore_codes;
extern int32_t wc90b_fore_size;
extern uint8_t* wc90b_back_attrs;
extern uint8_t* wc90b_back_codes;
extern int32_t wc90b_back_size;
// The scroll bytes at 0x8076-0x807D: fore x, x high, y, y high; back the same.
extern uint8_t* wc90b_scroll[8];

uint32_t wc90b_fore_attr_r(uint32_t offset);
uint32_t wc90b_fore_code_r(uint32_t offset);
uint32_t wc90b_back_attr_r(uint32_t offset);
uint32_t wc90b_back_code_r(uint32_t offset);
void wc90b_fore_attr_w(uint32_t offset, uint32_t data);
void wc90b_fore_code_w(uint32_t offset, uint32_t data);
void wc90b_back_attr_w(uint32_t offset, uint32_t data);
void wc90b_back_code_w(uint32_t offset, uint32_t data);

int32_t wc90b_video_start();
void wc90b_video_stop();
void wc90b_draw_screen(Bitmap* bitmap, int32_t full_refresh);
