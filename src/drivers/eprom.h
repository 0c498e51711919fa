// Escape from the Planet of the Robot Monsters: two 68000s sharing RAM and
// the JSA I sound board (YM2151, TMS5220), drawn by boardvideo/eprom.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_eprom;
extern const InputPortTemplate* const eprom_input_list;
// The first 68000's interrupt level the board asks for now (for tests).
int32_t eprom_irq_level();
uint32_t eprom_adc_r(uint32_t offset);
void eprom_cpu1_reset_w(uint32_t offset, uint32_t data);
void eprom_sync_w(uint32_t offset, uint32_t data);
// Slices ended by synchronisation-word writes since the program started.
int32_t eprom_sync_holds();
// The converter's channel select keeps its value across resets, as on the
// board; tests put it back to its power-on value with this.
void eprom_reset_adc_for_tests();
