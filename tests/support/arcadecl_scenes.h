// A synthetic scene for Arcade Classics and Sparkz, shared by the tests and
// the benchmark: the 68000 sets three colours, paints a red block and one
// red/green word into the bitmap, places a 2 x 2 object (blue, with a mark
// in its top-left corner), sets the sample bank and plays phrase 1; its
// scanline interrupt acknowledges.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::arcadecl {

constexpr uint32_t RAM = 0x3E8000;  // above the objects' entries
constexpr uint32_t BITMAP = 0x200000, PALETTE = 0x3C0000, MO_RAM = 0x3E0000;
constexpr uint32_t LATCH = 0x640040, OKI = 0x642000, SCANLINE_ACK = 0x646000;

constexpr int BLOCK_X = 40, BLOCK_Y = 40, BLOCK_W = 32, BLOCK_H = 8;  // colour 1
constexpr int PAIR_X = 100, PAIR_Y = 100;                             // colours 1 (left) and 2
constexpr int OBJECT_X = 200, OBJECT_Y = 150;                         // 2 x 2 tiles, colour 1
constexpr uint32_t RED = 0xFB0000, GREEN = 0x00FB00, BLUE = 0x0000FB, MARK = 0xFBFBFB;

struct Scene {
    uint16_t latch = 0x009F;  // bank 0x40000, full volume
    bool play = true;         // phrase 1 on voice 0
};

M68kBoardScene scene(const Scene& sc = {});
// The images of `game` (arcadecl, sparkz); phrase 1 lies only in the upper
// sample bank.
RegionImages regions(const char* game, const M68kBoardScene& s);
inline RegionImages default_regions(const char* game) { return regions(game, scene()); }

}  // namespace vt::arcadecl
