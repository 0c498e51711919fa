// Klax: a 68000 board with an OKIM6295 driven by the main CPU, drawn by
// boardvideo/klax.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_klax;
extern const InputPortTemplate* const klax_input_list;
// The 68000's interrupt level the board asks for now (for tests).
int32_t klax_irq_level();
void klax_scanline_tick(int32_t scanline);
void klax_oki_data_w(uint32_t offset, uint32_t data);
// Acknowledges the scanline and the vblank interrupt (360000).
void klax_interrupt_ack_w(uint32_t offset, uint32_t data);
