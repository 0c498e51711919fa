// Stadium Hero machine, input ports and main-CPU handlers (for tests).
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_stadhero;
extern const GameEntry driver_stadhero;
extern const InputPortTemplate input_ports_stadhero[];

uint32_t stadhero_controls_r(uint32_t offset);
void stadhero_control_w(uint32_t offset, uint32_t data);
