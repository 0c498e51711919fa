// Toobin': a 68010 board with the JSA I sound board, drawn by boardvideo/toobin.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_toobin;
extern const InputPortTemplate* const toobin_input_list;
// The 68010's interrupt level the board asks for now (for tests).
int32_t toobin_irq_level();
