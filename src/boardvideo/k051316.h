// The 051316 zoom and rotate chip: one 512 x 512 layer of 16x16 tiles
// (32 x 32, codes and colours in 0x800 bytes of RAM) drawn onto the screen
// through a linear mapping given by a start point and two increment vectors,
// with graphics-ROM readback. Up to three instances (0-2) per board.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

using K051316Callback = void (*)(int* code, int* color);

constexpr int K051316_INSTANCES = 3;
constexpr int K051316_RAM_SIZE = 0x800;

// 0, or 1 for a bit depth other than 4 or 7 (logged), a missing or
// non-power-of-two region, a full set table, or a failed decode or allocation.
int K051316_vh_start(int instance, int gfx_region, int bpp, K051316Callback callback);
int K051316_vh_start_0(int gfx_region, int bpp, K051316Callback callback);
int K051316_vh_start_1(int gfx_region, int bpp, K051316Callback callback);
int K051316_vh_start_2(int gfx_region, int bpp, K051316Callback callback);
void K051316_vh_stop(int instance);
void K051316_vh_stop_0();
void K051316_vh_stop_1();
void K051316_vh_stop_2();

int K051316_read(int instance, int offset);
void K051316_write(int instance, int offset, int data);
int K051316_rom_read(int instance, int offset);
void K051316_ctrl_write(int instance, int reg, int data);
int K051316_0_r(int offset);
int K051316_1_r(int offset);
int K051316_2_r(int offset);
void K051316_0_w(int offset, int data);
void K051316_1_w(int offset, int data);
void K051316_2_w(int offset, int data);
int K051316_rom_0_r(int offset);
int K051316_rom_1_r(int offset);
int K051316_rom_2_r(int offset);
void K051316_ctrl_0_w(int offset, int data);
void K051316_ctrl_1_w(int offset, int data);
void K051316_ctrl_2_w(int offset, int data);

void K051316_wraparound_enable(int instance, int on);
void K051316_set_offset(int instance, int x, int y);
void K051316_update(int instance);
void K051316_update_0();
void K051316_update_1();
void K051316_update_2();
void K051316_draw(int instance, Bitmap* bitmap);
void K051316_draw_0(Bitmap* bitmap);
void K051316_draw_1(Bitmap* bitmap);
void K051316_draw_2(Bitmap* bitmap);

struct Tilemap;
Tilemap* K051316_tilemap(int instance);
// Test-only: every draw takes the per-pixel path, so the shortcut paths
// can be compared with it.
void K051316_force_general_path(bool on);
// Test-only: control bytes of every instance back to 0.
void K051316_reset_for_tests();
