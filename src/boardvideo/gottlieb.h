// Gottlieb video: a 32 x 30 layer of 8 x 8 characters (from ROM, or from a
// character RAM the game writes), 62 sprites of 16 x 16, a 16-colour palette
// RAM of 4-bit guns, screen flips and a background-priority bit that puts the
// sprites behind everything but colour 0.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Character RAM (the 8086's 0x4000-0x4FFF), handed over by its map row.
extern uint8_t* gottlieb_charram;
extern int32_t gottlieb_charram_size;
extern uint8_t gottlieb_paletteram[32];  // colour n: bytes 2n (G high, B low nibble), 2n + 1 (R low nibble)

// Board state, in the family's own namespace (other boards use the same names).
namespace gottlieb {

extern uint8_t* char_dirty;  // 256 flags, 1 = decode again

extern int32_t background_priority;
extern int32_t flip_x;
extern int32_t flip_y;
extern int32_t sprite_bank;
extern int32_t video_control;  // last value of the control write

}  // namespace gottlieb

// One gun of a palette entry: the 4-bit value through the 16/33/70/136
// resistor weights.
uint8_t gottlieb_gun(uint32_t v);

int32_t gottlieb_vh_start();
// The video control latch back to 0 (priority, flips, sprite bank), as at
// power-on; the video start does it for each game.
void gottlieb_video_control_reset();
void gottlieb_vh_stop();
void gottlieb_vh_update(Bitmap* bitmap, int32_t full_refresh);

void gottlieb_palette_w(uint32_t offset, uint32_t data);
void gottlieb_charram_w(uint32_t offset, uint32_t data);
void gottlieb_video_control_w(uint32_t offset, uint32_t data);
void usvsthem_video_control_w(uint32_t offset, uint32_t data);
