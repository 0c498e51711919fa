// Video of the Cheeky Mouse board: a 32 x 32 character layer over eight
// sprites held in port registers, with a block of the layer (the man area)
// that scrolls vertically by a few pixels on its own.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board control state: zero when the program starts, kept across games.
extern int32_t cheekyms_sprite_regs[32];
extern int32_t cheekyms_scroll;        // man-area scroll, 0-7
extern int32_t cheekyms_char_palette;  // 0 or 16
extern int32_t cheekyms_flipscreen;
extern int32_t cheekyms_man_changed;
extern int32_t cheekyms_last_dac;

void cheekyms_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void cheekyms_video_update(Bitmap* bitmap, int32_t full_refresh);
void cheekyms_sprite_w(uint32_t offset, uint32_t data);
void cheekyms_control_w(uint32_t offset, uint32_t data);
void cheekyms_dac_w(uint32_t offset, uint32_t data);

// Test hook: the control state back to its program-start values.
void cheekyms_reset_for_test();
