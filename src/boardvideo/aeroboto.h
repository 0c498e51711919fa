// Formation Z board: two 6809s (game, sound) and two AY-3-8910s; two 32 x 32
// character layers from one character set, each row of 8 lines with its
// own horizontal scroll, and 8x16 sprites. The palette is the core's
// default.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* aeroboto_videoram2;  // front layer, 0x1000-0x13FF
extern uint8_t* aeroboto_hscroll2;   // front layer row scrolls, 0x1800-0x181F
extern uint8_t* aeroboto_hscroll;    // back layer row scrolls, 0x1820-0x183F

void aeroboto_3000_w(uint32_t offset, uint32_t data);
uint32_t aeroboto_in0_r(uint32_t offset);
uint32_t aeroboto_201_r(uint32_t offset);
void aeroboto_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the player select, the character bank and the count of 0x3004
// reads (never reset by the board) back to 0.
void aeroboto_reset_state();
