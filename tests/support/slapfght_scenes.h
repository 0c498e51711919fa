// Synthetic sets for the Slap Fight and Tiger Heli boards: both CPUs run the
// Z80 board scene program (main RAM at 0xC000, the sub CPU's at 0xC900); the
// main one releases the sub CPU and enables its interrupt through its ports,
// the sub one sets tone A of AY 0 and leaves AY 0's port A selected.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

Z80BoardScene slapfght_main_scene(bool release_sub = true);
Z80BoardScene slapfght_sub_scene(bool nmi_enable, uint16_t period = 100);
// CPU1 holds 0x11 at 0x10000 and 0x22 at 0x14000 (the two banks of Slap Fight).
RegionImages slapfght_images(const GameEntry* game, const Z80BoardScene& main, const Z80BoardScene& sub);
uint32_t slapfght_rgb(int i);

}  // namespace vt
