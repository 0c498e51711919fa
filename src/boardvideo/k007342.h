// The K007342 tile chip: two scrolling layers of 8x8 tiles, each 64 x 32
// built from two 32 x 32 pages, eight control registers and a 0x200-byte
// scroll RAM that serves per-column or per-row scrolling of layer 0. One
// instance; the board supplies a callback that turns a cell's code and
// colour bytes into a tile number and colour code. The registers keep their
// values between runs, as the chip's latches do.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

// layer 0-1, bank = register 1; code and colour in/out.
using K007342Callback = void (*)(int layer, int bank, int* code, int* color);

constexpr int K007342_RAM_SIZE = 0x2000;
constexpr int K007342_SCROLL_RAM_SIZE = 0x200;

// 0, or 1 when a tilemap or a buffer cannot be created. `gfx_index` is an
// entry of the machine's decoded graphics sets.
int K007342_vh_start(int gfx_index, K007342Callback callback);
void K007342_vh_stop();
uint32_t K007342_ram_r(uint32_t offset);
void K007342_ram_w(uint32_t offset, uint32_t data);
uint32_t K007342_scroll_ram_r(uint32_t offset);
void K007342_scroll_ram_w(uint32_t offset, uint32_t data);
void K007342_register_w(uint32_t offset, uint32_t data);
// Sets the scrolls for the frame and fetches both layers' changed tiles.
void K007342_update_layers();
void K007342_layer_enable(int layer, int enable);
// flags: low 4 bits the tile category, 0x10 transparency ignored.
void K007342_draw_layer(Bitmap* bitmap, int layer, int flags);
int K007342_irq_enabled();

// The last value written to register n (0-7); the K007420 reads its flip
// and wrap flags here.
int K007342_register(int n);
Tilemap* K007342_tilemap(int layer);
// The x scroll (9 bits) and y scroll of a layer as last written.
int K007342_scrollx(int layer);
int K007342_scrolly(int layer);
// Test-only: the registers back to their power-on state.
void K007342_reset_for_tests();
