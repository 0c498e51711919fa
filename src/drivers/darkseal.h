// Dark Seal: machine, graphics sets, input ports and the board logic the
// 68000 reaches (for tests and test entries built on them).
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

struct GraphicsDecodeEntry;

extern MachineDescription machine_darkseal;
extern const GraphicsDecodeEntry darkseal_gfxdecodeinfo[];
extern const InputPortTemplate input_ports_darkseal[];

extern uint8_t* darkseal_ram;  // work RAM at 0x100000 (base of its write row)

// 0x180000-0x18000F: dip banks, players, system.
uint32_t darkseal_controls_r(uint32_t offset);
// 0x180000: sprite buffer, sound command.
void darkseal_control_w(uint32_t offset, uint32_t data);
// The program's wait for the next frame at 0x100006: while it spins, the
// CPU sleeps and the game's loop counter gets the passes it would have made.
uint32_t darkseal_idle_r(uint32_t offset);
void darkseal_game_init();
