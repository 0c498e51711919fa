// Video of the Super Basketball board: a 32 x 32 character layer whose
// columns scroll together except six fixed ones, and 64 sprites from one
// of two halves of the sprite RAM with a selectable colour bank; the palette
// from three 4-bit colour PROMs.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* sbasketb_scroll;            // 0x3F80 (set by the write map)
extern uint8_t* sbasketb_palette_select;    // 0x3C20
extern uint8_t* sbasketb_spriteram_select;  // 0x3C85
extern int32_t sbasketb_flip;

void sbasketb_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void sbasketb_video_update(Bitmap* bitmap, int32_t full_refresh);
void sbasketb_flipscreen_w(uint32_t offset, uint32_t data);

// Test hook: the flip back to its program-start state.
void sbasketb_video_reset_state();
