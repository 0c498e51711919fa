// Got-Ya video: a 64 x 32 playfield of 8 x 8 tiles cached in a 512-pixel-wide
// bitmap and scrolled sideways, six 16 x 16 sprites, and six fixed columns
// of status tiles drawn over both edges of the 288-pixel screen.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board registers: 0 at program start, kept across resets and games.
struct GotyaState {
    uint8_t scroll_bit_8 = 0;
    uint8_t flip = 0;
    uint8_t last_control = 0;
    uint32_t cells_drawn = 0;  // for tests
};
extern GotyaState gotya;
void gotya_reset_for_test();

extern uint8_t* gotya_scroll;     // 0x6006
extern uint8_t* gotya_foreground; // 0xD000-0xD3DF: status tiles
extern uint8_t* gotya_spriteram;  // 0xD3E0-0xD3FF

void gotya_video_control_w(uint32_t offset, uint32_t data);
void gotya_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t gotya_vh_start();
void gotya_video_update(Bitmap* bitmap, int32_t full_refresh);
