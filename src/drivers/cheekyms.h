// The Cheeky Mouse machine, its interrupt generator and input list, for the
// game entry of src/drivers/cheekyms.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_cheekyms;
extern const InputPortTemplate input_ports_cheekyms[];

// The coin gives the NMI; every other frame the IRQ.
int32_t cheekyms_interrupt();
