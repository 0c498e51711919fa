// A synthetic scene for Relief Pitcher, shared by the tests and the
// benchmark. The 68000 sets colours, puts second-playfield tiles (left half
// pen 3, right half pen 9) of colours 0 and 1 over objects with and without
// the word-2 bit 3 flag, reads the EEPROM, keys a YM2413 note on and plays
// an OKIM6295 phrase.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::relief {

constexpr uint32_t RAM = 0xFF9000;
constexpr uint32_t EEPROM_SEEN = RAM + 0x100;
constexpr int TILE_COL = 5, OBJECT_X = 32;  // second playfield (hscroll 4): x 36-43
constexpr int ROW_COVERED = 5, ROW_FLAGGED = 8, ROW_FLAGGED_COLOUR1 = 11;
constexpr uint32_t RED = 0xFB0000, GREEN = 0x00FB00, YELLOW = 0xFBFB00, BLUE = 0x0000FB, MAGENTA = 0xFB00FB;

RegionImages regions(const char* game = "relief");

}  // namespace vt::relief
