// The HigeMaru machine, its input list and its interrupt generator.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_higemaru;
extern const InputPortTemplate input_ports_higemaru[];

// RST 10h on the first of the frame's two calls, RST 08h on the last.
int32_t higemaru_interrupt();
