// The World Cup 90 machine, its input list, the two main CPUs' banked ROM
// windows and shared RAM.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_wc90;
extern const InputPortTemplate input_ports_wc90[];

extern uint8_t* wc90_shared_ram;

void wc90_main_rom_bank_w(uint32_t offset, uint32_t data);
void wc90_sub_rom_bank_w(uint32_t offset, uint32_t data);
uint32_t wc90_shared_ram_r(uint32_t offset);
void wc90_shared_ram_w(uint32_t offset, uint32_t data);
