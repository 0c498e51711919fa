// Rygar, Silkworm and Gemini Wing board video: a text layer of 8 x 8
// characters drawn each frame, a back and a fore layer of 16 x 16 tiles cached
// in double-width bitmaps and redrawn cell by cell, and 8-byte sprite entries
// of three sizes in four priority classes. The three boards differ in the
// tile attribute format and the sprite code width (the video type).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t tecmo_video_type;  // 0 Rygar, 1 Silkworm, 2 Gemini Wing
extern uint8_t* tecmo_text_codes;
extern uint8_t* tecmo_text_attrs;
extern int32_t tecmo_text_size;
extern uint8_t* tecmo_fore_codes;
extern uint8_t* tecmo_fore_attrs;
extern uint8_t* tecmo_scroll;  // fore x, x bit 8, y; back x, x bit 8, y
extern int32_t tecmo_layer_cells_drawn;  // back and fore cells redrawn since the start (for the tests)

void tecmo_fore_code_w(uint32_t offset, uint32_t data);
void tecmo_fore_attr_w(uint32_t offset, uint32_t data);

int32_t rygar_video_start();
int32_t silkworm_video_start();
int32_t gemini_video_start();
void tecmo_video_stop();
void tecmo_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void tecmo_video_reset_state();
