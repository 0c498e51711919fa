// Shuuz: a 68000 board with an OKIM6295, an EEPROM and a trackball read as
// sum and difference. Video is boardvideo/shuuz.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_shuuz;
extern const InputPortTemplate* const shuuz_input_list;
extern const InputPortTemplate* const shuuz2_input_list;

// The trackball: the first word takes both axes and latches their sum and
// difference (returning the sum); the second returns the latched
// difference. The latch is kept from one game to the next.
uint32_t shuuz_trackball_r(uint32_t offset);
uint32_t shuuz_port0_r(uint32_t offset);
void shuuz_trackball_reset_for_test();
