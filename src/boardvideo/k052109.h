// The 052109 tile chip of the later Konami boards: three 64 x 32 layers of
// 8x8 tiles (F = 0, A = 1, B = 2) in one 0x6000-byte window that also holds
// the scroll tables and control registers, with graphics-ROM readback through
// the window while the RMRD line is set. One instance per machine; the board
// supplies a callback that turns a cell's code and attribute into a tile
// number and colour code.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// layer 0-2, bank = selected bank value >> 2; code and colour in/out.
using K052109Callback = void (*)(int layer, int bank, int* code, int* color);

constexpr int K052109_RAM_SIZE = 0x6000;

// Returns 0, or 1 when no graphics slot is free, the region is missing or
// not a power of two long, or decoding or allocation fails.
int K052109_vh_start(int gfx_region, int plane0, int plane1, int plane2, int plane3, K052109Callback callback);
void K052109_vh_stop();
int K052109_r(int offset);
void K052109_w(int offset, int data);
void K052109_set_rom_readback(int state);
bool K052109_rom_readback_on();
void K052109_update_layers();
void K052109_draw_layer(Bitmap* bitmap, int layer, int flags);
int K052109_irq_enabled();

// Inspection and the test-only reset of the registers kept across starts.
struct Tilemap;
Tilemap* K052109_tilemap(int layer);
bool K052109_extra_ram_in_use();
int K052109_tile_flip_enable();
int K052109_gfx_slot();
void K052109_reset_for_tests();
