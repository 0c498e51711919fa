// Batman: a 68000 with an EEPROM, two playfields, motion objects and
// alphanumerics (boardvideo/batman), and the JSA board with a YM2151 and a
// banked OKIM6295.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_batman;
extern const InputPortTemplate* const batman_input_list;
// The latch word: bit 4 lets the sound CPU run, bits 12-14 pick the
// alphanumerics bank when they change.
void batman_latch_w(uint32_t offset, uint32_t data);
