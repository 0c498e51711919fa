// Pac-Land video: two 64 x 32 tile layers (background and foreground) with
// per-band horizontal scroll, 128 sprites in three colour groups that put
// them under or over the foreground, and four PROM palettes of 256 colours
// switched at run time.
//
// The frame is built in passes: the background; the foreground over it with
// holes where sprites use colour 127; the sprites; then the foreground tiles
// that carry the priority bit over the sprites, again with holes; and last
// the sprite pens whose colour is 240 or more. Colour 255 is transparent.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void pacland_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t pacland_video_start();
void pacland_video_stop();
void pacland_video_update(Bitmap* bitmap, int32_t full_refresh);

void pacland_scroll0_w(uint32_t offset, uint32_t data);  // foreground, 0x3800-0x3801
void pacland_scroll1_w(uint32_t offset, uint32_t data);  // background, 0x3A00-0x3A01

// Loads palette bank 0-3 from the PROMs when it differs from the current
// one, then sets colour 127 to (8, 8, 8) in every case.
void pacland_palette_bank_set(int bank);
