// Super Burger Time and Tumble Pop: machines, graphics sets, input ports and
// the board logic the 68000 reaches (for tests and test entries).
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

struct GraphicsDecodeEntry;

extern MachineDescription machine_supbtime;
extern MachineDescription machine_tumblep;
extern MachineDescription machine_tumblepb;
extern const GraphicsDecodeEntry supbtime_gfxdecodeinfo[];
extern const GraphicsDecodeEntry tumblep_gfxdecodeinfo[];
extern const InputPortTemplate input_ports_supbtime[];
extern const InputPortTemplate input_ports_tumblep[];

extern uint8_t* supbtime_ram;  // work RAM at 0x100000 (base of its write row)

// 0x180000-0x18000F: players, dip banks, system.
uint32_t supbtime_inputs_r(uint32_t offset);
uint32_t tumblep_inputs_r(uint32_t offset);
// The command to the sound CPU; command 1 also ends the 68000's timeslice.
void supbtime_sound_cmd_w(uint32_t offset, uint32_t data);
void tumblep_sound_cmd_w(uint32_t offset, uint32_t data);
// The bootleg's OKIM6295 on the 68000 bus.
void tumblepb_sample_w(uint32_t offset, uint32_t data);
uint32_t tumblepb_sample_r(uint32_t offset);
// The program's wait for the next frame at 0x100000.
uint32_t supbtime_idle_r(uint32_t offset);
void supbtime_game_init();
// Swaps the 16-byte halves of 32-byte groups 1-255 of each GFX1 quarter.
void tumblep_game_init();
