// Vapor Trail: machine, graphics sets, input ports and the board logic the
// 68000 reads (for tests and test entries built on them).
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

struct GraphicsDecodeEntry;

extern MachineDescription machine_vaportra;
extern const GraphicsDecodeEntry vaportra_gfxdecodeinfo[];
extern const InputPortTemplate input_ports_vaportra[];

extern uint8_t* vaportra_ram;  // work RAM at 0xFFC000 (base of its write row)

// 0x100000-0x10000F: players, system, then the two dip banks.
uint32_t vaportra_controls_r(uint32_t offset);
// The program's wait for the next frame at 0xFFC006.
uint32_t vaportra_idle_r(uint32_t offset);
void vaportra_game_init();
