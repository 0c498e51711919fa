// Video routines shared by SNK's tile boards of the mid-eighties: the 32x32
// text layer and the two extra text columns on each side of the screen,
// drawn from graphics set 0 (code = bank bit x 256 + byte, colour byte >> 5).
#pragma once
#include <cstdint>

struct Bitmap;

// The 1,024 text bytes from `source` (32 columns of 32 bytes): byte i at
// x = 8 x (i / 32) + 16, y = 8 x (i mod 32) + 8, pen 15 transparent.
void snk_draw_text_layer(Bitmap* bitmap, int bank_bit, const uint8_t* source);
// The side columns from `source` (0x400 bytes): bytes 0x3C0-0x3FF at x 0 and
// 8, bytes 0x00-0x3F at x 272 and 280, 32 rows from y 8, opaque.
void snk_draw_text_columns(Bitmap* bitmap, int bank_bit, const uint8_t* source);
