// Crude Buster: machine, graphics sets, input ports and the board logic the
// 68000 reaches (for tests and test entries built on them).
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

struct GraphicsDecodeEntry;

extern MachineDescription machine_cbuster;
extern const GraphicsDecodeEntry cbuster_gfxdecodeinfo[];
extern const InputPortTemplate input_ports_cbuster[];

// 0x0BC000-0x0BC00F: players, dip banks, system.
uint32_t cbuster_controls_r(uint32_t offset);
// 0x0BC000: sprite buffer, sound command, layer order.
void cbuster_control_w(uint32_t offset, uint32_t data);
// Interleaves the four 64 KB sprite files into the upper part of each half
// of the sprite graphics.
void cbuster_game_init();
