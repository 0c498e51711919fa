// The Kaneko 16-bit boards' machine side: interrupts, switches, the coin
// lockout, the random port, the OKIM6295 banks and the machine and game
// inits of the three boards.
#pragma once
#include <cstdint>

extern uint8_t* kaneko16_io_ram;  // 64 KB of host words, filled by the map
extern uint16_t gtmr_command_latch[4];
extern int gtmr_oki_bank;
extern int gtmr_oki_0_pending;

int32_t berlwall_interrupt();
int32_t gtmr_interrupt();
int32_t shogwarr_interrupt();

uint32_t berlwall_dsw_r(uint32_t offset);
void kaneko16_coin_lockout_w(uint32_t offset, uint32_t data);
uint32_t kaneko16_rnd_r(uint32_t offset);
uint32_t gtmr_wheel_r(uint32_t offset);
uint32_t kaneko16_input_r(uint32_t offset);
void kaneko16_io_ram_w(uint32_t offset, uint32_t data);
void gtmr_command_latch_w(uint32_t offset, uint32_t data);  // offset: latch number x 0x10000

void gtmr_oki_0_data_w(uint32_t offset, uint32_t data);
void gtmr_oki_1_data_w(uint32_t offset, uint32_t data);
void gtmr_oki_0_bank_w(uint32_t offset, uint32_t data);
void gtmr_oki_1_bank_w(uint32_t offset, uint32_t data);
void shogwarr_oki_bank_w(uint32_t offset, uint32_t data);

void berlwall_machine_init();
void gtmr_machine_init();
void shogwarr_machine_init();
void kaneko16_swap_nibbles(uint32_t region);
void kaneko16_game_init();
void shogwarr_game_init();

// Forgets the OKI bank and pending flag, for tests that start from a known board.
void kaneko16_reset_for_test();
