// The Battle Lane board: see battlane.cpp.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern const InputPortTemplate input_ports_battlane[];
extern MachineDescription machine_battlane;

// Copies the first 16 KB of the second CPU's ROM to 0x4000-0x7FFF of the
// first CPU's.
void battlane_init();
uint32_t battlane_shared_ram_r(uint32_t offset);
void battlane_shared_ram_w(uint32_t offset, uint32_t data);
// CPU control: bit 0 scroll y high bit, bit 2 clear holds CPU 0's IRQ, bit 1
// clear holds CPU 1's, bit 3 set skips the frame's second interrupt.
void battlane_cpu_command_w(uint32_t offset, uint32_t data);
int32_t battlane_cpu1_interrupt();
int32_t battlane_cpu2_interrupt();
