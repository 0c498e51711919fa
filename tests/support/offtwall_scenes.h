// A synthetic scene for Off the Wall, shared by the tests and the benchmark.
// The 68000 sets colours, puts a 4 x 4 block of playfield tiles and a 2 x 2
// object, stores a 32-bit value at 3FD210 and an object list of four
// entries, picks window rotation 2 and reads the window; then it calls two
// routines placed at the addresses the board answers specially: one at
// 0x99F8 reading the list's count and the status word, one at 0x37100
// reading the 32-bit reply. The JSA 6502 programs a YM2151 tone.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::offtwall {

constexpr uint32_t RAM = 0x3F8000;
constexpr uint32_t COUNT_SEEN_EARLY = RAM + 0x100;   // the count read from the origin code
constexpr uint32_t STATUS_SEEN_EARLY = RAM + 0x102;
constexpr uint32_t COUNT_SEEN = RAM + 0x104;         // read at 0x99F8
constexpr uint32_t STATUS_SEEN = RAM + 0x106;
constexpr uint32_t REPLY_SEEN = RAM + 0x108;         // a long read at 0x37100
constexpr uint32_t WINDOW_EARLY = RAM + 0x10C;       // window offset 0x6000 read from the origin code
constexpr uint32_t WINDOW_0 = RAM + 0x10E, WINDOW_5000 = RAM + 0x110;
constexpr uint32_t LIST = 0x3FDC42, COUNT = 0x3FDE42, STATUS = 0x3FDF1E, REPLY_VALUE_AT = 0x3FD210;
constexpr uint32_t REPLY_VALUE = 0x12345678;
constexpr uint16_t MARK_3C000 = 0xC3C0, MARK_39000 = 0x9390, MARK_3E000 = 0xE3E0;

constexpr int BLOCK_COL = 4, BLOCK_ROW = 4;  // tile 1, colour 1: red
constexpr int OBJECT_X = 150, OBJECT_Y = 150;  // 2 x 2, colour 1: blue, pen-2 mark top-left
constexpr uint32_t RED = 0xFB0000, BLUE = 0x0000FB, MARK = 0xFBFBFB;

struct Scene {
    std::vector<uint16_t> heights = {8, 8, 8, 6};  // the list's entries (sum 30)
    bool ym2151 = true;
};

M68kBoardScene scene(const Scene& sc = {});
RegionImages regions(const char* game, const Scene& sc = {});

}  // namespace vt::offtwall
