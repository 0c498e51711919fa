// A synthetic scene for Batman, shared by the tests and the benchmark. The
// 68000 sets colours, puts first-playfield tiles of priorities 3 and 1 (left
// half pen 3, right half pen 9) under a priority-0 object, a priority-3 tile
// under a priority-3 object, and optionally a column of tiles scrolled by
// one alphanumerics row's scroll pair; it writes the latch word. The JSA
// 6502 counts in its RAM and programs a YM2151 tone.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::batman {

constexpr uint32_t RAM = 0x100000;
constexpr uint16_t SOUND_COUNTER = 0x0200;  // in the 6502's RAM

// Screen positions (8 x 8 tiles, no scroll).
constexpr int TILE_ROW = 5, HIGH_COL = 5, MIDDLE_COL = 6, LOW_COL = 7;  // priorities 3, none, 1
constexpr int COVER_ROW = 8;          // a priority-3 tile under a priority-3 object
constexpr int COLUMN_X = 160;         // the scrolled column (tile 1, colour 18)
constexpr int SCROLL_ROW = 10, SCROLL_PAIR = 2, SCROLL = 16;
constexpr uint32_t RED = 0xFB0000, GREEN = 0x00FB00, BLUE = 0x0000FB, YELLOW = 0xFBFB00;

struct Scene {
    uint16_t latch = 0x0010;  // the sound CPU running
    bool row_scroll = false;
};

M68kBoardScene scene(const Scene& sc = {});
RegionImages regions(const Scene& sc = {});

}  // namespace vt::batman
