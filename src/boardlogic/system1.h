// Sega System 1 board logic: the sound command (latch, NMI and a short hold
// of the main CPU), the sound CPU's RAM, the banked program ROM of the later
// boards and the machine inits.
#pragma once
#include <cstdint>

extern uint8_t* system1_sound_ram;  // 2 KB

void system1_sound_command_w(uint32_t offset, uint32_t data);
uint32_t system1_sound_ram_r(uint32_t offset);
void system1_sound_ram_w(uint32_t offset, uint32_t data);
void system1_bank_w(uint32_t offset, uint32_t data);
void brain_bank_w(uint32_t offset, uint32_t data);
void hvymetal_bank_w(uint32_t offset, uint32_t data);
uint32_t system1_bank_port_r(uint32_t offset);
void system1_machine_init();
void system1_machine_init_sprite_order();
void wbml_machine_init();
void system1_opcodes_high_half_init();

// Test hook: the bank port value back to its start value.
void system1_reset_state();
