// Mega System 1 board logic: the input registers and the input selector, the
// sound command and reply latches between the main and sound CPUs, the sound
// chips' byte ports on the 16-bit bus, the interrupt generators, the machine
// and game inits, and Peek-a-Boo!'s I/O port with its sample banks.
#pragma once
#include <cstdint>

extern uint16_t megasys1_sound_command;
extern uint16_t megasys1_sound_reply;
extern uint16_t megasys1_input_select;
extern uint32_t megasys1_select_codes[5];  // system, player 1, player 2, dip bank 1, dip bank 2
extern uint32_t peekaboo_io_latch;
extern int peekaboo_sample_bank;

uint32_t megasys1_system_r(uint32_t offset);
uint32_t megasys1_player1_r(uint32_t offset);
uint32_t megasys1_player2_r(uint32_t offset);
uint32_t megasys1_dsw_r(uint32_t offset);
uint32_t megasys1_dsw1_r(uint32_t offset);
uint32_t megasys1_dsw2_r(uint32_t offset);
void megasys1_input_select_w(uint32_t offset, uint32_t data);
uint32_t megasys1_input_select_r(uint32_t offset);

// Masked store of the command word, then sound latch 1.
void megasys1_sound_command_w(uint32_t offset, uint32_t data);
// Masked store of the reply word, then sound latch 2.
void megasys1_sound_reply_w(uint32_t offset, uint32_t data);

// The chips take the low byte; a write that misses it is logged and dropped.
void megasys1_ym2151_register_w(uint32_t offset, uint32_t data);
void megasys1_ym2151_data_w(uint32_t offset, uint32_t data);
void megasys1_oki_0_w(uint32_t offset, uint32_t data);
void megasys1_oki_1_w(uint32_t offset, uint32_t data);
void lomakai_sound_irq(int32_t state);

void peekaboo_io_w(uint32_t offset, uint32_t data);
uint32_t peekaboo_io_r(uint32_t offset);

int32_t megasys1_interrupt_123();
int32_t megasys1_interrupt_214();
int32_t megasys1_sound_interrupt();
int32_t peekaboo_interrupt();

void megasys1_machine_init();
void game_init_64street();
void game_init_avspirit();
void game_init_bigstrik();
void game_init_chimerab();
void game_init_cybattlr();
void game_init_edf();
void game_init_soldamj();
void game_init_rodland();
void game_init_rodlandj();

// Test hook: the selector codes, latches and sample bank back to their load
// values.
void megasys1_logic_reset_state();
