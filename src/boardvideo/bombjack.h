// Bomb Jack board video: a character layer cached in the temporary bitmap
// over one of eight background pictures kept in ROM, and 16 x 16 and
// 32 x 32 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t bombjack_background;  // bit 4 shows picture bits 0-2
extern int32_t bombjack_flip;
extern int32_t bombjack_cells_drawn;  // cells redrawn since the start (for the tests)

void bombjack_background_select_w(uint32_t offset, uint32_t data);
void bombjack_flip_w(uint32_t offset, uint32_t data);
void bombjack_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void bombjack_video_reset_state();
