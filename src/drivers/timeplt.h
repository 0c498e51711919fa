// The Time Pilot machine, its input lists and game inits, for the game
// entries of src/drivers/timeplt.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_timeplt;
extern const InputPortTemplate input_ports_timeplt[];
extern const InputPortTemplate input_ports_psurge[];

void timeplt_game_init();
void psurge_game_init();
uint32_t timeplt_6004_r(uint32_t offset);
void timeplt_coin_counter_w(uint32_t offset, uint32_t data);
