// Skull & Crossbones: a 68000 board with the JSA II sound board (YM2151,
// OKIM6295), drawn by boardvideo/skullxbo.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_skullxbo;
extern const InputPortTemplate* const skullxbo_input_list;
// The 68000's interrupt level the board asks for now (for tests).
int32_t skullxbo_irq_level();
void skullxbo_scanline_tick(int32_t scanline);
