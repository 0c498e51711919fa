// Bombjack Twin: a 68000 with two OKIM6295s on banked sample ROMs, a 64 x 32
// background of 8x8 tiles with a switchable tile bank, and multi-tile 16x16
// sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* bjtwin_workram;  // bank 2; its first word is the tile bank register
extern uint8_t* bjtwin_mainram;  // bank 1; sprite RAM at +0x8000
extern uint8_t* bjtwin_videoram;
extern int32_t bjtwin_videoram_size;

void bjtwin_oki_bank_w(uint32_t offset, uint32_t data);
uint32_t bjtwin_background_r(uint32_t offset);
void bjtwin_background_w(uint32_t offset, uint32_t data);
void bjtwin_palette_ram_w(uint32_t offset, uint32_t data);
void bjtwin_flipscreen_w(uint32_t offset, uint32_t data);
void bjtwin_game_init();

int32_t bjtwin_vh_start();
void bjtwin_vh_stop();
void bjtwin_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: the flip flag and the last tile bank as at program start; cells
// redrawn since the start.
extern uint32_t bjtwin_cells_drawn;
void bjtwin_reset_state();
