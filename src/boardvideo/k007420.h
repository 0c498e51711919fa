// The K007420 sprite chip: 64 sprites of 8 bytes, 8x8 to 32x32 pixels with
// zoom. It takes its screen flip and its vertical wrap flag from the
// K007342's registers, so the two always come together. The board supplies
// a callback that turns an entry's code and colour bytes into the first 8x8
// cell and the colour code.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

using K007420Callback = void (*)(int* code, int* color);

constexpr int K007420_RAM_SIZE = 0x200;

// 0, or 1 when the sprite RAM cannot be allocated.
int K007420_vh_start(int gfx_index, K007420Callback callback);
void K007420_vh_stop();
uint32_t K007420_ram_r(uint32_t offset);
void K007420_ram_w(uint32_t offset, uint32_t data);
// Entries 63 down to 0 (entry 0 lies on top), pen 0 transparent, clipped to
// the visible area.
void K007420_draw_sprites(Bitmap* bitmap);
