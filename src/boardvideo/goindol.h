// Goindol board: a banked main program, a static back layer and a scrolling
// front layer of 8 x 8 tiles each cached in a bitmap of its own, and two
// banks of 16 sprites made of two stacked 8 x 8 elements.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board registers: 0 at program start, kept across resets and games.
struct GoindolState {
    uint8_t char_bank = 0;     // 0 or 0x10
    uint32_t cells_drawn = 0;  // cells of both layers redrawn, for tests
};
extern GoindolState goindol;
void goindol_reset_for_test();

extern uint8_t* goindol_bg_videoram;  // 0xD800: the back layer
extern int32_t goindol_bg_videoram_size;
extern uint8_t* goindol_fg_videoram;  // 0xE800: the front layer
extern int32_t goindol_fg_videoram_size;
extern uint8_t* goindol_fg_scrollx;   // 0xC820
extern uint8_t* goindol_fg_scrolly;   // 0xC830
extern uint8_t* goindol_spriteram1;   // 0xD000
extern int32_t goindol_spriteram_size;
extern uint8_t* goindol_spriteram2;   // 0xE000

void goindol_bankswitch_w(uint32_t offset, uint32_t data);
void goindol_layer_d800_w(uint32_t offset, uint32_t data);
void goindol_layer_e800_w(uint32_t offset, uint32_t data);
void goindol_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t goindol_vh_start();
void goindol_vh_stop();
void goindol_video_update(Bitmap* bitmap, int32_t full_refresh);
