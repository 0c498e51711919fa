// The Psychic 5 board's machine, input list and the 4-bit packed-nibble
// layouts (8x8, and 16x16 of four 8x8 quarters: left-top, left-bottom,
// right-top, right-bottom) other boards reuse.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

struct GraphicsLayout;

extern MachineDescription machine_psychic5;
extern const InputPortTemplate input_ports_psychic5[];
extern const GraphicsLayout layout_8x8x4_packed;
extern const GraphicsLayout layout_16x16x4_quarters_tb;
