// The Express Raider / Western Express board: a 6502 with a 32 x 32
// character layer, 128 single or double height sprites and a background of
// 16 x 16 tiles read from a tile-map ROM in four pages with split scrolls
// and a priority bit; a 6809 sound CPU with a YM2203 and a YM3526. The game
// inits adapt the program and graphics ROMs at start.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* exprraid_bg_registers;
extern int32_t exprraid_coin_latch;

// Tests: the coin latch back to its start value.
void exprraid_reset_state();
// The ROM patch of the inits: replaces the first two bytes of every complete
// 0x4B 0x00 0x29 0x02 inside rom[0, size) by 0xA5 0xFF.
void exprraid_patch_vblank_reads(uint8_t* rom, uint32_t size);

uint32_t exprraid_vblank_r(uint32_t offset);
uint32_t exprraid_2800_r(uint32_t offset);
uint32_t exprraid_2801_r(uint32_t offset);
void exprraid_sound_command_w(uint32_t offset, uint32_t data);
void exprraid_ym3526_irq(int32_t state);
int32_t exprraid_interrupt();
void exprraid_gfx_expand();
void exprraid_game_init();
void wexpress_game_init();
void wexpresb_game_init();

void exprraid_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void exprraid_draw_screen(Bitmap* bitmap, int32_t full_refresh);
