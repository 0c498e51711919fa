// Video of the Orca Marine Boy board and its relatives: a 32 x 32 character
// layer of two-bit tiles in the generic temporary bitmap, copied with one
// scroll for a block of columns, and a few 16 x 16 and 32 x 32 sprites kept
// in unused corners of video and colour RAM, placed by five refresh variants.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board state kept for the program's life.
extern int32_t marineb_palette_bank;  // 0-3
extern int32_t marineb_flipscreen_x, marineb_flipscreen_y;
extern int32_t marineb_active_low_flipscreen;  // 1 on Springer
extern uint8_t* marineb_column_scroll;

void marineb_machine_init();
void springer_machine_init();
void marineb_palette_bank_0_w(uint32_t offset, uint32_t data);
void marineb_palette_bank_1_w(uint32_t offset, uint32_t data);
void marineb_flipscreen_x_w(uint32_t offset, uint32_t data);
void marineb_flipscreen_y_w(uint32_t offset, uint32_t data);
void marineb_video_update(Bitmap* bitmap, int32_t full_refresh);
void changes_video_update(Bitmap* bitmap, int32_t full_refresh);
void springer_video_update(Bitmap* bitmap, int32_t full_refresh);
void hoccer_video_update(Bitmap* bitmap, int32_t full_refresh);
void hopprobo_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the bank and flips back to their program-start state.
void marineb_reset_state();
