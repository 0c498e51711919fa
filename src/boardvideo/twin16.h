// Twin 16 video: a 64 x 64 text layer of decoded 8x8 characters, two 64 x 64
// tile layers drawn pixel by pixel from tile graphics RAM (Final Round: from
// the graphics ROM through four bank nibbles), and up to 512 sprites of 16
// to 128 pixels a side from the graphics ROM or sprite graphics RAM, drawn
// from a table the board builds out of the CPUs' sprite records, in two
// priority classes. 1,024 colours in groups of 16.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint16_t twin16_video_flags, twin16_sprite_x_offset, twin16_sprite_y_offset;
extern uint16_t twin16_scroll_x[2], twin16_scroll_y[2];
extern uint16_t fround_gfx_bank;
extern int twin16_sprite_table_pending;

void twin16_video_register_w(uint32_t offset, uint32_t data);
void fround_gfx_bank_w(uint32_t offset, uint32_t data);
void twin16_build_sprite_table();

int32_t twin16_video_start();
void twin16_video_stop();
void twin16_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void twin16_video_reset_state();
