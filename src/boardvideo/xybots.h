// Xybots video: a fixed 64 x 32 playfield of 8 x 8 tiles whose colour is also
// its priority, 64 unlinked motion objects one tile wide that playfield
// tiles of lower colour than their priority show through, a fixed alpha
// layer and a 1,024-colour IRGB palette.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory the write map hands over (host-order words).
extern uint8_t* xybots_pf_ram;
extern uint8_t* xybots_mo_ram;
extern uint8_t* xybots_alpha_ram;

int32_t xybots_video_start();
void xybots_video_stop();
void xybots_video_update(Bitmap* bitmap, int32_t full_refresh);

void xybots_pf_ram_w(uint32_t offset, uint32_t data);
void xybots_scanline_tick(int32_t scanline);

// An object's left x and top y from its words 2 and 3 (for tests).
void xybots_mo_position(const uint16_t* words, int32_t* x, int32_t* y);
// An object's palette colour (0-7 or 32-39) from its word 3.
int32_t xybots_mo_colour(uint16_t word3);
