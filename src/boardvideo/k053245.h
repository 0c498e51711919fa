// The 053245 sprite chip (128 entries of eight 16-bit words: cells of 16x16
// grouped 1x1 to 8x8, x and y zoom, flips, mirroring, shadows, a priority
// code per entry) and its 053244 control chip (display offsets, screen
// flips, graphics-ROM readback). One instance per machine.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

using K053245Callback = void (*)(int* code, int* color, int* priority);

constexpr int K053245_RAM_SIZE = 0x800;  // bytes

int K053245_vh_start(int gfx_region, int plane0, int plane1, int plane2, int plane3, K053245Callback callback);
void K053245_vh_stop();
int K053245_word_r(int offset);
void K053245_word_w(int offset, uint32_t data);  // keep-mask in bits 16-31
int K053245_r(int offset);
void K053245_w(int offset, int data);
int K053244_r(int offset);
void K053244_w(int offset, int data);
void K053244_set_rom_bank(int bank);
void K053245_draw_sprites(Bitmap* bitmap, int min_priority, int max_priority);
void K053245_mark_sprite_colors();

// Test-only: the 053244 registers back to 0.
void K053245_reset_for_tests();
