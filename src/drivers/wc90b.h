// The Euro League machine (the World Cup 90 bootleg), its input list, game
// init and the two main CPUs' banked ROM windows and shared RAM.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_wc90b;
extern const InputPortTemplate input_ports_wc90b[];

extern uint8_t* wc90b_shared_ram;

// The sprite ROM is stored complemented.
void wc90b_game_init();
void wc90b_main_rom_bank_w(uint32_t offset, uint32_t data);
void wc90b_sub_rom_bank_w(uint32_t offset, uint32_t data);
