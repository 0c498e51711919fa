// Xybots: a 68000 board with the JSA I sound board (YM2151, outputs swapped),
// drawn by boardvideo/xybots.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_xybots;
extern const InputPortTemplate* const xybots_input_list;
// The 68000's interrupt level the board asks for now (for tests).
int32_t xybots_irq_level();
// FFE200: input port 1 with bit 10 flipping on every read.
uint32_t xybots_special_input_r(uint32_t offset);
// The flipping word keeps its value across resets, as on the board; tests
// put it back to its power-on value with this.
void xybots_reset_toggle_for_tests();
