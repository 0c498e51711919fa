// Tropical Angel video: a 32 x 32 character playfield whose lower part
// scrolls line by line from a scroll RAM, and 16 x 32 sprites from four
// sprite sets.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t troangel_flip_screen;
extern uint8_t* troangel_scroll;  // 0x200 bytes (the map's base output)

void troangel_flipscreen_w(uint32_t offset, uint32_t data);
void troangel_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void troangel_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its program-start values.
void troangel_reset_state();
