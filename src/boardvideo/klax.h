// Klax video: a fixed 64 x 32 playfield of 8 x 8 tiles whose colour-15 tiles
// cover the motion objects, linked motion objects of up to 8 x 8 tiles
// captured every 8 lines, and a 512-colour palette of word pairs.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory the write map hands over (host-order words).
extern uint8_t* klax_pf_ram;
extern uint8_t* klax_mo_ram;

int32_t klax_video_start();
void klax_video_stop();
void klax_video_update(Bitmap* bitmap, int32_t full_refresh);

void klax_pf_ram_w(uint32_t offset, uint32_t data);
// Captures the objects of the band starting at `scanline` (every 8 lines).
void klax_mo_capture(int32_t scanline);

// An object's top-left corner from its words 2 and 3 (for tests).
void klax_mo_position(const uint16_t* words, int32_t* x, int32_t* y);
// Whether a tile's dirty byte is set (for tests).
bool klax_tile_dirty(int32_t index);
