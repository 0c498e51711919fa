// The three machines of the Loco-Motion board family and their input lists,
// for the game entries of src/drivers/locomotn.cpp and for tests that build
// entries of their own around them.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_locomotn;
extern MachineDescription machine_jungler;
extern MachineDescription machine_commsega;

extern const InputPortTemplate input_ports_locomotn[];
extern const InputPortTemplate input_ports_jungler[];
extern const InputPortTemplate input_ports_commsega[];

void locomotn_coin_meter1_w(uint32_t offset, uint32_t data);
void locomotn_coin_meter2_w(uint32_t offset, uint32_t data);
