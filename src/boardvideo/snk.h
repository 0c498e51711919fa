// Video routines of SNK's two-Z80 tile boards of the mid-eighties. The text
// layer and side columns serve the ASO and HAL21 board; the rest (palette
// initialisers, a video start and stop, and screen updates for four register
// layouts) let a board of this generation be described by data alone. The
// updates read the main CPU's memory region directly at fixed addresses.
#pragma once
#include <cstdint>

struct Bitmap;

// The 1,024 text bytes from `source` (32 columns of 32 bytes): byte i at
// x = 8 x (i / 32) + 16, y = 8 x (i mod 32) + 8, pen 15 transparent; code
// bank bit x 256 + byte, colour byte >> 5, from set 0.
void snk_draw_text_layer(Bitmap* bitmap, int bank_bit, const uint8_t* source);
// The side columns from `source` (0x400 bytes): bytes 0x3C0-0x3FF at x 0 and
// 8, bytes 0x00-0x3F at x 272 and 280, 32 rows from y 8, opaque.
void snk_draw_text_columns(Bitmap* bitmap, int bank_bit, const uint8_t* source);

// Sprite transparency phase: 1 after the start, inverted by each update of
// layouts B and C (0: the shadow pen is transparent too).
extern int snk_shadow_phase;
extern const int snk_sprite_count;  // layout A's sprites

// 1,024 colours from three PROMs 0x400 apart (red, green, blue nibbles).
void snk_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
// The same, with pen 6 of the first 32 groups of 8 a dark shadow grey.
void snk_palette_init_shadow(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t snk_video_start();
void snk_video_stop();

// Layout A: 8x8 background bitmap, 50 sprites, the text layer and columns.
void snk_layout_a_update(Bitmap* bitmap, int32_t full_refresh);
// Layout B: 16x16 background, 16x16 and 32x32 sprites, text and columns.
void snk_layout_b_update(Bitmap* bitmap, int32_t full_refresh);
// Layout C with its first and second constant sets.
void snk_layout_c_update(Bitmap* bitmap, int32_t full_refresh);
void snk_layout_c2_update(Bitmap* bitmap, int32_t full_refresh);
// Layout D: two sprite sizes whose order a priority bit swaps.
void snk_layout_d_update(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the background cells the last update redrew; layout D's
// register variant (0, or 2 for the alternative addresses) and layout B's
// background RAM offset in the CPU region (0 at program start).
int snk_cells_redrawn();
void snk_set_register_set(int variant);
void snk_set_bg_offset(uint32_t offset);
