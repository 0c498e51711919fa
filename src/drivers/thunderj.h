// ThunderJaws: two 68000s sharing RAM and the I/O block (the first owns the
// video of boardvideo/thunderj and holds the second in reset through a
// latch), the JSA board with a YM2151 and an OKIM6295, an EEPROM.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_thunderj;
extern const InputPortTemplate* const thunderj_input_list;
