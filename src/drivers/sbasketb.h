// The Super Basketball machine and input list, for the game entry of
// src/drivers/sbasketb.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_sbasketb;
extern const InputPortTemplate input_ports_sbasketb[];

void sbasketb_sound_irq_trigger_w(uint32_t offset, uint32_t data);
