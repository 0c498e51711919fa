// Food Fight: a 68000 raster board (playfield, motion objects, RAM palette)
// with three POKEYs, four analog stick channels and the 4-bit NVRAM.
#pragma once

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_foodf;
extern const InputPortTemplate* const foodf_input_list;
