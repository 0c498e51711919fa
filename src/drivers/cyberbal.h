// Cyberball: the two-screen board (two 68000s sharing their upper 64 KB, a
// 6502 with a YM2151, the sample player of boardsound/cyberbal) and the
// one-screen board (one 68000, the JSA sound board with an OKIM6295). Video
// is boardvideo/cyberbal.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_cyberbal;
extern MachineDescription machine_cyberb2p;
extern const InputPortTemplate* const cyberbal_input_list;
extern const InputPortTemplate* const cyberb2p_input_list;
