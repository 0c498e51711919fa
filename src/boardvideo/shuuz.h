// Shuuz video: a non-scrolling playfield of 8x8 tiles in column-major RAM
// with a colour word per tile, motion objects captured band by band, the
// video-control block read from the playfield RAM each frame, and the
// playfield drawn over objects by colour.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory the write map hands over (host-order words).
extern uint8_t* shuuz_pf_ram;
extern int32_t shuuz_pf_ram_size;
extern uint8_t* shuuz_mo_ram;

int32_t shuuz_video_start();
void shuuz_video_stop();
void shuuz_video_update(Bitmap* bitmap, int32_t full_refresh);

void shuuz_pfram_w(uint32_t offset, uint32_t data);
void shuuz_scanline_update(int32_t scanline);
