// Video of the Z80 MCR boards: a background of 16 x 16 tiles (8 x 8 source
// pixels shown doubled) redrawn where a cell is dirty, and 32 x 32 sprites.
//
// mcr1: one byte per cell, split palette RAM, sprites drawn straight onto the
// screen, which marks the cells under them for the next frame. mcr2: two
// bytes per cell (bank bit, flips, colour), its own palette RAM and screen
// flip; pens 0 and 8 of a sprite are transparent. mcr3 (and journey's
// sprites): the background is kept in the temporary bitmap, and where a
// sprite draws its pen 8 the background shows through.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int16_t mcr1_sprite_xoffset;
extern uint8_t mcr2_sprite_color;
extern uint16_t mcr3_tile_code_mask;
extern uint16_t mcr3_sprite_code_mask;

void mcr1_video_update(Bitmap* bitmap, int32_t full_refresh);
void mcr2_video_update(Bitmap* bitmap, int32_t full_refresh);
void journey_video_update(Bitmap* bitmap, int32_t full_refresh);
void mcr3_video_update(Bitmap* bitmap, int32_t full_refresh);
void mcr3_mono_video_update(Bitmap* bitmap, int32_t full_refresh);

void mcr2_videoram_w(uint32_t offset, uint32_t data);
void mcr2_palette_w(uint32_t offset, uint32_t data);
void mcr3_videoram_w(uint32_t offset, uint32_t data);
void mcr3_palette_w(uint32_t offset, uint32_t data);

void mcr2_draw_background(Bitmap* bitmap);
void mcr2_draw_sprites(Bitmap* bitmap);
void mcr3_draw_background(Bitmap* bitmap, uint32_t color_xor);
void mcr3_draw_sprites(Bitmap* bitmap, uint32_t color_mask, uint32_t code_xor, int dx, int dy);

// A colour gun of the mcr2 and mcr3 palettes: 3 bits widened to 8.
constexpr uint8_t mcr_gun(uint32_t v) { return static_cast<uint8_t>(v * 32 + v * 4 + v / 2); }

// Video variables back to the values of a program start (for tests).
void mcr_video_reset_file_state();
