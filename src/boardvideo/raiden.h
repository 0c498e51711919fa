// Raiden board: two V30s sharing 4 KB of RAM, the Seibu sound board, three
// tilemaps (16x16 background and foreground, 8x8 text) and 512 sprites over
// a 2048-colour palette RAM. The alternate hardware (raidena, raidenk) keeps
// its text layer row by row and its scroll registers in a wider block.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Bases recorded by the map rows.
extern uint8_t* raiden_shared_ram;  // CPU 0's RAM at the shared window (4 KB)
extern uint8_t* raiden_back_data;   // background RAM, 1024 little-endian words
extern uint8_t* raiden_fore_data;   // foreground RAM
extern uint8_t* raiden_text_ram;    // 2 KB
extern uint8_t* raiden_scroll_ram;  // 8 bytes (standard) or 0x36 (alternate)
// Bit 1 of the last control write at offset 6; the alternate-hardware flag.
extern int32_t raiden_flip;
extern int32_t raiden_alternate;
// Set after a coin was returned at offset 4 with the sound off; cleared when
// the coins read 0.
extern int32_t raiden_coin_latch;

int32_t raiden_interrupt();
uint32_t raiden_shared_r(uint32_t offset);
void raiden_shared_w(uint32_t offset, uint32_t data);
uint32_t raiden_sound_r(uint32_t offset);
void raiden_control_w(uint32_t offset, uint32_t data);
uint32_t raiden_bg_r(uint32_t offset);
uint32_t raiden_fg_r(uint32_t offset);
void raiden_bg_w(uint32_t offset, uint32_t data);
void raiden_fg_w(uint32_t offset, uint32_t data);
void raiden_text_w(uint32_t offset, uint32_t data);
void raidena_text_w(uint32_t offset, uint32_t data);
uint32_t raiden_sub_speedup_r(uint32_t offset);
uint32_t raidena_sub_speedup_r(uint32_t offset);

void raiden_init();
void raidena_init();
void raidenk_init();

void raiden_eof();
int32_t raiden_video_start();
void raiden_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: the state kept for the program's life (the coin latch, the flip).
void raiden_reset_state();
