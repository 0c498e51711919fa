// Video of the Super Space Invaders '91 board: 832 sprite records of 16 x 16
// tiles, chained into larger objects that share the first record's colour
// and place each tile from the one before.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Filled by the memory map.
extern uint8_t* ssi_videoram;
extern int32_t ssi_videoram_size;

uint32_t ssi_videoram_r(uint32_t offset);
void ssi_videoram_w(uint32_t offset, uint32_t data);
int32_t ssi_video_start();
void ssi_video_stop();
void ssi_draw_screen(Bitmap* bitmap, int32_t full_refresh);
