// The K007121 tile and sprite controller of the Contra-generation Konami
// boards. Each board keeps its own tile RAM and tilemaps; the controller
// gives eight control registers (scroll, colour bank, sprite-list format,
// flip), a sprite-list drawer and a colour marker. Up to two controllers;
// chip n draws its sprites with the machine's graphics set n. The boards
// read the registers directly. The registers keep their values for the
// life of the program, as the chip's latches do across a game change.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t K007121_registers[2][8];
extern int K007121_flip_screen[2];

// Register 6 with changed bits 4-5 re-fetches every tile of every map;
// register 7 sets the flip; the byte is stored last.
void K007121_register_w(int chip, int offset, int data);
void K007121_register_0_w(uint32_t offset, uint32_t data);
void K007121_register_1_w(uint32_t offset, uint32_t data);

// Draws a 2,048-byte sprite list (format A or B by register 6 bit 2) with
// graphics set `chip`, clipped to the visible area.
void K007121_draw_sprites(int chip, Bitmap* bitmap, const uint8_t* source, int base_color, int global_x_offset,
                          int bank_base);
// Marks the 16 pens of every colour code the list names as visible.
void K007121_mark_sprite_colors(int chip, const uint8_t* source, int base_color);

// The tile-bank rule of the K007121 boards: attribute bit 7 is bank bit 0,
// register 5's four fields pick which attribute bits 3-6 give bank bits
// 1-4 (a zero last field gives bit 4 = 0). K007121_BANK_R3 adds register 3
// bit 0 as bank bit 5; K007121_BANK_FORCE replaces bank bits 1-4 under the
// mask of register 4's high nibble by register 4's low nibble, taken from
// `force_r4` when it is 0-255 (the Contra background takes them from the
// other controller).
constexpr int K007121_BANK_R3 = 1;
constexpr int K007121_BANK_FORCE = 2;
int K007121_tile_bank(int attribute, const uint8_t* registers, int options, int force_r4 = -1);

// Test-only: the registers back to their power-on state.
void K007121_reset_for_tests();
