// The Juno First machine, its input list and blitter, for the game entry of
// src/drivers/junofrst.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_junofrst;
extern const InputPortTemplate input_ports_junofrst[];

extern uint8_t junofrst_blitter_regs[4];
// 0x8070-0x8073: stores the register; a write of register 3 runs the blit.
void junofrst_blitter_w(uint32_t offset, uint32_t data);
