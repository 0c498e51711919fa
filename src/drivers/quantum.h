// Quantum: a 68000 drawing with the colour analog vector generator, two
// POKEYs (their pots read the option switches), a trackball and the 4-bit
// non-volatile RAM.
#pragma once

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_quantum;
extern const InputPortTemplate* const quantum_input_list;
