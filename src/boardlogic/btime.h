// Board logic of the Burger Time family: the main CPUs' whole-space write
// routers, the sound command, the coin interrupts (one per insertion), the
// audio CPU's gated NMI and the per-game start-up patches.
#pragma once
#include <cstdint>

void btime_mem_w(uint32_t offset, uint32_t data);
void zoar_mem_w(uint32_t offset, uint32_t data);
void lnc_mem_w(uint32_t offset, uint32_t data);
void mmonkey_mem_w(uint32_t offset, uint32_t data);
void disco_mem_w(uint32_t offset, uint32_t data);

void btime_sound_command_w(uint32_t offset, uint32_t data);

int32_t btime_interrupt();
int32_t btime_nmi_interrupt();
int32_t zoar_interrupt();
int32_t lnc_sound_interrupt();

void lnc_machine_init();
void wtennis_game_init();
void zoar_game_init();
uint32_t wtennis_rom_patch_r(uint32_t offset);
uint32_t decocass_random_r(uint32_t offset);

// Clears the coin latch kept between games (tests start each game afresh).
void btime_reset_board_state();
