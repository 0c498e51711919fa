// Solomon's Key board video: a background and a foreground of 8 x 8 tiles,
// each cached in a bitmap and redrawn cell by cell, and 16 x 16 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* solomon_bg_codes;
extern uint8_t* solomon_bg_attrs;
extern int32_t solomon_flip;
extern int32_t solomon_bg_cells_drawn;  // background cells redrawn since the start (for the tests)

void solomon_bg_code_w(uint32_t offset, uint32_t data);
void solomon_bg_attr_w(uint32_t offset, uint32_t data);
void solomon_flip_w(uint32_t offset, uint32_t data);
int32_t solomon_video_start();
void solomon_video_stop();
void solomon_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void solomon_video_reset_state();
