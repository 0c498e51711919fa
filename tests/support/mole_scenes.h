// Images for the Mole Attack board: a 6502 board scene run from 0xD000
// (placed in the files at 0x5000 that the ROM list loads again there).
// Tile 0 of set 0 is solid pen 1 (red), tile 1 pen 2 (blue), tile 0x101 pen 3
// (magenta); tile 3 of set 1 pen 4 (green).
#pragma once

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

RegionImages mole_images(const M6502BoardScene& s);

}  // namespace vt
