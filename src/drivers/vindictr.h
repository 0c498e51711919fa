// Vindicators: a 68010 board with the JSA I sound board, drawn by
// boardvideo/vindictr.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_vindictr;
extern const InputPortTemplate* const vindictr_input_list;
// The tread bits (12-15) of a tread word driven by a single stick (bits 0 up,
// 1 down, 2 left, 3 right), and the interrupt level asked for (for tests).
uint32_t vindictr_tread_value(uint32_t tread, uint32_t stick);
int32_t vindictr_irq_level();
