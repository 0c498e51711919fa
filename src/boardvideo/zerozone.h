// Zero Zone: a 68000 with a Z80 and an OKIM6295; one 48 x 32 layer of 8x8
// tiles drawn straight into the screen bitmap where cells change.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* zerozone_videoram;
extern int32_t zerozone_videoram_size;

uint32_t zerozone_input_r(uint32_t offset);
void zerozone_sound_w(uint32_t offset, uint32_t data);
uint32_t zerozone_videoram_r(uint32_t offset);
void zerozone_videoram_w(uint32_t offset, uint32_t data);

int32_t zerozone_vh_start();
void zerozone_vh_stop();
void zerozone_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: cells drawn since the start.
extern uint32_t zerozone_cells_drawn;
