// A synthetic scene for Food Fight, shared by the tests and the benchmark:
// the 68000 sets five colours, puts a 4 x 4 block of red tiles, a green tile
// from the upper 256 and the same with bit 14 set on the playfield, and two
// objects (one at x 250, one mirrored); each level-1 interrupt copies the
// switch port, each level-2 one the level-1 count.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::foodf {

constexpr uint32_t RAM = 0x014000;
constexpr uint32_t MO_RAM = 0x01C000, PLAYFIELD = 0x800000, NVRAM = 0x900000;
constexpr uint32_t ANALOG = 0x940000, ANALOG_SELECT = 0x944000, IN4 = 0x948000, PALETTE = 0x950000;
constexpr uint32_t POKEY1 = 0xA40000, POKEY2 = 0xA80000, POKEY3 = 0xAC0000;
constexpr uint32_t LEVEL1_SEEN = RAM + 0x100;  // the level-1 count at the last level-2 interrupt

// Screen positions of a playfield word's tile (the columns are shifted by one).
constexpr int tile_x(int col) { return ((col + 1) & 31) * 8; }
constexpr int tile_y(int row) { return row * 8; }
constexpr uint32_t word_at(int col, int row) { return PLAYFIELD + 2u * uint32_t(col * 32 + row); }

constexpr int BLOCK_COL = 4, BLOCK_ROW = 4;   // tile 1, colour 1 (red)
constexpr int HIGH_COL = 10, HIGH_ROW = 10;   // word 0x8101: tile 257, colour 1 (green)
constexpr int BIT14_COL = 12;                 // word 0xC101 on the same row
constexpr int EDGE_OBJECT_X = 250, EDGE_OBJECT_Y = 100;
constexpr int FLIPPED_OBJECT_X = 120, FLIPPED_OBJECT_Y = 140;
constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00, OBJECT = 0xFFFFDE, MARK = 0x0000DE;

M68kBoardScene scene();
RegionImages regions(const M68kBoardScene& s);
inline RegionImages default_regions() { return regions(scene()); }

}  // namespace vt::foodf
