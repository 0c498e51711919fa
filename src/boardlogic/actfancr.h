// Act-Fancer and Trio The Punch board logic: the main HuC6280's input
// reads (direct on Act-Fancer, through a selector register on Trio The
// Punch), its vblank interrupt and the idle-loop reads the game inits
// install over the work RAM.
#pragma once
#include <cstdint>

extern uint8_t* actfancr_ram;  // work RAM at 0x1F0000 (base variable of its write row)
extern uint32_t triothep_control_select;

uint32_t actfancr_controls_r(uint32_t offset);
uint32_t actfancr_system_r(uint32_t offset);
void triothep_control_select_w(uint32_t offset, uint32_t data);
uint32_t triothep_control_r(uint32_t offset);
int32_t actfancr_interrupt();

// Reads of 0x1F0026-0x1F0027 that put the CPU to sleep while the program
// waits at its idle loop for the next interrupt.
uint32_t actfancr_idle_r(uint32_t offset);
uint32_t actfancj_idle_r(uint32_t offset);
void actfancr_game_init();
void actfancj_game_init();

// Test hook: the file-level state back to its start values.
void actfancr_reset_state();
