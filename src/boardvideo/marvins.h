// The three-Z80 board of Marvin's Maze, Mad Crasher and Vanguard II: two main
// Z80s sharing the video and work RAM, each woken by an NMI once both halves
// of its rendezvous happened; an audio Z80 with two AY-3-8910s and a
// one-voice wavetable; three 8x8 tilemaps, 25 sprites, four side text
// columns and two switchable 16-colour palette banks.
#pragma once
#include <cstdint>

struct Bitmap;

// Board state (kept for the program's life; marvins_reset_state puts back
// the program start's values).
extern uint8_t marvins_sound_command;
extern int marvins_sound_fetched;
extern int marvins_sound_idle;
extern uint8_t marvins_sound_busy_bit;
extern int marvins_sync_a;
extern int marvins_sync_b;
extern int marvins_palette_bank_hi;
extern int marvins_palette_bank_lo;
extern int marvins_sprite_x_max;
extern uint32_t marvins_register_offset;

// CPU A.
uint32_t marvins_input0_r(uint32_t offset);
void marvins_sound_command_w(uint32_t offset, uint32_t data);
void marvins_cpu_a_sync_w(uint32_t offset, uint32_t data);
uint32_t marvins_cpu_a_sync_r(uint32_t offset);
void marvins_palette_banks_w(uint32_t offset, uint32_t data);
// CPU B.
uint32_t marvins_cpu_b_sync_r(uint32_t offset);
void marvins_cpu_b_sync_w(uint32_t offset, uint32_t data);
// The shared video area, reached from both main CPUs.
uint32_t marvins_sprite_ram_r(uint32_t offset);
void marvins_sprite_ram_w(uint32_t offset, uint32_t data);
uint32_t marvins_bg_ram_r(uint32_t offset);
void marvins_bg_ram_w(uint32_t offset, uint32_t data);
uint32_t marvins_fg_ram_r(uint32_t offset);
void marvins_fg_ram_w(uint32_t offset, uint32_t data);
uint32_t marvins_tx_ram_r(uint32_t offset);
void marvins_tx_ram_w(uint32_t offset, uint32_t data);
// The sound CPU.
uint32_t marvins_sound_command_r(uint32_t offset);
uint32_t marvins_sound_ack_r(uint32_t offset);

void marvins_game_init();
void madcrash_game_init();
void vangrd2_game_init();

// Converts `count` PROM entries from `prom_offset` into colours from `first`.
void marvins_prom_colors(int prom_offset, int first, int count);
int32_t marvins_video_start();
void marvins_video_update(Bitmap* bitmap, int32_t full_refresh);
void madcrash_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the program start's board state.
void marvins_reset_state();
