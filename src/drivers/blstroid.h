// Blasteroids: a 68000 board with the JSA I sound board (YM2151), drawn by
// boardvideo/blstroid.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_blstroid;
extern const InputPortTemplate* const blstroid_input_list;
// The 68000's interrupt level the board asks for now (for tests).
int32_t blstroid_irq_level();
void blstroid_scanline_tick(int32_t scanline);
