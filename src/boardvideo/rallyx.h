// Video of the Rally-X board, shared with the Loco-Motion, Jungler and
// Commando boards: a 256 x 256 scrolling playfield of 8 x 8 tiles kept in an
// off-screen bitmap, a fixed 64-pixel side panel of tiles (score and radar)
// kept in the generic temporary bitmap, 16 x 16 sprites and 4 x 4 radar dots.
// Cells are repainted only when their dirty flag is set.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board memory (set by the write maps). The panel pages are `videoram` and
// `colorram`; the sprites are `spriteram` and `spriteram2`.
extern uint8_t* rallyx_field_videoram;  // 32 x 32 field tile codes
extern uint8_t* rallyx_field_colorram;  // field attributes
extern uint8_t* rallyx_radarx;          // dot x bits 0-7
extern uint8_t* rallyx_radary;          // dot y
extern uint8_t* rallyx_radarattr;       // dot shape and x bit 8 (inverted)
extern int32_t rallyx_radarram_size;    // the dot count
extern uint8_t* rallyx_scrollx;
extern uint8_t* rallyx_scrolly;

// Video state.
extern int32_t rallyx_flipscreen;       // not reset by a start
extern uint8_t* rallyx_field_dirty;     // one flag per field cell
extern Bitmap* rallyx_field_bitmap;     // 256 x 256

void rallyx_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t rallyx_video_start();
void rallyx_video_stop();
void rallyx_screen_refresh(Bitmap* bitmap, int32_t full_refresh);

void rallyx_field_tile_w(uint32_t offset, uint32_t data);
void rallyx_field_attr_w(uint32_t offset, uint32_t data);
void rallyx_screen_flip_w(uint32_t offset, uint32_t data);

// Loco-Motion, Jungler and Commando.
void locomotn_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void locomotn_screen_refresh(Bitmap* bitmap, int32_t full_refresh);
void jungler_screen_refresh(Bitmap* bitmap, int32_t full_refresh);
void commsega_screen_refresh(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the flip back to its program-start state.
void rallyx_reset_flip();
