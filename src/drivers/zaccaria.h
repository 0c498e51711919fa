// The Zaccaria board: see zaccaria.cpp.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern const InputPortTemplate input_ports_monymony[];
extern const InputPortTemplate input_ports_jackrabt[];
extern MachineDescription machine_zaccaria;

void zaccaria_machine_init();
// 0xE0, 0xD0 and 0xB0 select dip port 0, 1 and 2; other values keep the choice.
void zaccaria_dsw_sel_w(uint32_t offset, uint32_t data);
uint32_t zaccaria_dsw_r(uint32_t offset);
uint32_t zaccaria_port6_r(uint32_t offset);
// Selects dip port 0 again, kept across games (for tests).
void zaccaria_reset_state();
