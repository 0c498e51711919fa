// Cop 01 board handlers shared with tests.
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_cop01;
extern int32_t cop01_pulse;  // 1 while the last command read fell in an odd window

void cop01_sound_command_w(uint32_t offset, uint32_t data);
uint32_t cop01_sound_command_r(uint32_t offset);
