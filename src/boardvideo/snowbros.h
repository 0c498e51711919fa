// The Snow Bros board's video: every object on the screen, backgrounds
// included, is a 16 x 16 sprite of a 480-record list whose positions may be
// relative to the previous record's.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* snowbros_spriteram;  // 0x1E00 bytes of host words, filled by the map

uint32_t snowbros_spriteram_r(uint32_t offset);
void snowbros_spriteram_w(uint32_t offset, uint32_t data);
void snowbros_draw_screen(Bitmap* bitmap, int32_t full_refresh);
