// The Popeye board: machine, input list and the dip-switch handlers, for
// src/drivers/popeye.cpp and tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_popeye;
extern const InputPortTemplate input_ports_popeye[];

// AY-3-8910 port A: input port 3 with bit 7 replaced by bit `select` of
// input port 4; port B write: select = data bits 1-3.
uint32_t popeye_dsw_r(uint32_t offset);
void popeye_dsw_select_w(uint32_t offset, uint32_t data);
// For tests: the select back at 0.
void popeye_board_reset_for_test();
