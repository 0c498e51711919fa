// The 053247 sprite chip (256 entries of eight 16-bit words, drawn in the
// order of an 8-bit priority code with 255 first: cells of 16x16 grouped
// 1x1 to 8x8, zoom, flips, mirroring, shadows) and its 053246 control chip
// (display offsets, screen flips, graphics-ROM readback). One instance.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

using K053247Callback = void (*)(int* code, int* color, int* priority);

constexpr int K053247_RAM_SIZE = 0x1000;  // bytes

int K053247_vh_start(int gfx_region, int plane0, int plane1, int plane2, int plane3, K053247Callback callback);
void K053247_vh_stop();
int K053247_word_r(int offset);
void K053247_word_w(int offset, uint32_t data);  // keep-mask in bits 16-31
int K053247_r(int offset);
void K053247_w(int offset, int data);
int K053246_r(int offset);
int K053246_rom_word_r(int offset);
void K053246_w(int offset, int data);
void K053246_word_w(int offset, uint32_t data);
void K053246_set_rom_readback(int state);
int K053246_control_bit_4();
void K053247_draw_sprites(Bitmap* bitmap, int min_priority, int max_priority);
void K053247_mark_sprite_colors();

// Test-only: the 053246 registers back to 0.
void K053247_reset_for_tests();
