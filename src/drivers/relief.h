// Relief Pitcher (relief, relief2): a 68000 that drives an OKIM6295 with
// eight sample banks and a YM2413 itself, an EEPROM read in the upper byte,
// and the two-playfield video of boardvideo/relief.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_relief;
extern const InputPortTemplate* const relief_input_list;
void relief_audio_control_w(uint32_t offset, uint32_t data);
void relief_volume_w(uint32_t offset, uint32_t data);
// The sound state (tests): the YM2413 level (0-15), the master volume
// (0-127), the sample bank's byte offset and the YM2413's volume in percent.
int32_t relief_ym2413_level();
int32_t relief_master_volume();
int32_t relief_oki_bank();
int32_t relief_ym2413_percent();
