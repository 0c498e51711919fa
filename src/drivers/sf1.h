// The Street Fighter board: its machines, input lists and the board
// handlers that the tests reach.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_sf1;
extern MachineDescription machine_sf1us;
extern MachineDescription machine_sf1jp;
extern const InputPortTemplate input_ports_sf1[];
extern const InputPortTemplate input_ports_sf1us[];
extern const InputPortTemplate input_ports_sf1jp[];

uint32_t sf1_buttons_1_3_r(uint32_t offset);
uint32_t sf1_buttons_4_6_r(uint32_t offset);
uint32_t sf1_dummy_r(uint32_t offset);
void sf1_soundcmd_w(uint32_t offset, uint32_t data);
void sf1_work_ram_w(uint32_t offset, uint32_t data);
void sf1_ym2151_irq(int32_t state);
void sf1_msm5205_w(uint32_t port, uint32_t data);
void sf1_sound2_bank_w(uint32_t port, uint32_t data);

// Tests: the graphics control back to its power-on value.
void sf1_reset_persistent_state();
