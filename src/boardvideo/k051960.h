// The 051960 sprite chip (128 entries of 8 bytes: 16x16 cells grouped into
// sprites of 1x1 to 8x8 cells, zoom, shadows, a priority code per entry) and
// its 051937 control port, plus the combined window through which most
// boards map them with the 052109 tile chip. One instance per machine; the
// board's callback turns an entry's code and colour byte into a cell number,
// a colour code and a priority.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

using K051960Callback = void (*)(int* code, int* color, int* priority);

constexpr int K051960_RAM_SIZE = 0x400;

// 0, or 1 when no graphics slot is free, the region is missing or not a
// power of two long, or decoding or allocation fails.
int K051960_vh_start(int gfx_region, int plane0, int plane1, int plane2, int plane3, K051960Callback callback);
void K051960_vh_stop();
int K051960_r(int offset);
void K051960_w(int offset, int data);
int K051960_word_r(int offset);
void K051960_word_w(int offset, uint32_t data);  // keep-mask in bits 16-31
int K051937_r(int offset);
void K051937_w(int offset, int data);
int K051937_word_r(int offset);
void K051937_word_w(int offset, uint32_t data);
void K051960_draw_sprites(Bitmap* bitmap, int min_priority, int max_priority);
void K051960_mark_sprite_colors();
int K051960_irq_enabled();
int K051960_nmi_enabled();
int K051960_screen_flipped();

// The 0x4000-byte window shared with the 052109.
int K052109_051960_r(int offset);
void K052109_051960_w(int offset, int data);

int K051960_gfx_slot();
// Test-only: the 051937 registers and pulse counter back to their power-on state.
void K051960_reset_for_tests();
