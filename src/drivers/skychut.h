// The Sky Chuter machine, its interrupt generator and input list, for the
// game entry of src/drivers/skychut.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_skychut;
extern const InputPortTemplate input_ports_skychut[];

// The NMI on a frame whose coin input is set, the IRQ on every other frame.
int32_t skychut_interrupt();
