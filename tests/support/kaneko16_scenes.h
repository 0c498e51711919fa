// Synthetic programs, graphics, pictures and samples for the Kaneko 16-bit
// boards, shared by their tests and benchmark. The 68000 (on the
// board-scene writer) sets up a picture or plays samples; each interrupt
// copies the words named in `reads`.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

struct GameEntry;

namespace vt::kaneko16 {

constexpr uint32_t BERLWALL_RAM = 0x200000, OTHER_RAM = 0x100000;

// The Berlin Wall picture: palette words of the sprite colours (colour 1
// pens 1 and 2, colour 2 pen 1, colour 3 pens 1 and 2) and of the layer 0
// band's tile colour.
constexpr uint16_t WHITE = 0x7FFF, RED = 0x03E0, GREEN = 0x7C00, BLUE = 0x001F, MAGENTA = 0x03FF, YELLOW = 0x7FE0;
// Background picture 5: C1 left of x 128 and C2 right of it on rows 128 and
// down, C3 above; every other picture C0 (15-bit colours).
constexpr uint16_t PICTURE_C0 = 0x0421, PICTURE_C1 = 0x2108, PICTURE_C2 = 0x1CE7, PICTURE_C3 = 0x3DEF;

// A sprite entry in the Berlin Wall layout (16 bytes, the words at 8-15;
// bits 0-1 flips y and x, 2-7 colour, 8-9 priority, 13 relative, 14 keep,
// 15 next code), positions in whole pixels.
struct Sprite {
    uint16_t attr;
    uint16_t code;
    int x, y;           // pixels, times 64 in the word
    int raw_x = -1;     // when >= 0, the x word as it stands
};

// The Berlin Wall scene: background select word `select`, the palette, a
// band of layer 0 tiles and the sprites; the interrupt copies of input
// ports 0-2 and both switch words.
M68kBoardScene berlwall_scene(uint16_t select, const std::vector<Sprite>& sprites);
std::vector<Sprite> berlwall_sprites();
RegionImages berlwall_regions(const M68kBoardScene& main, const GameEntry* game = nullptr);

// A scene that copies `reads` each interrupt, runs `steps` once.
M68kBoardScene plain_scene(uint32_t ram, std::vector<M68kStep> steps, std::vector<uint32_t> reads);

// The 1000 Miles Rally samples: region 0x92 holds sample 0x1F's table entry
// at offset 0 pointing to a loud square wave, and bank 5 (0x50000) a table
// whose entry 0x20 points to another; everything else is silence.
RegionImages gtmr_regions(const M68kBoardScene& main, const GameEntry* game = nullptr);
RegionImages plain_regions(const GameEntry* game, const M68kBoardScene& main);

}  // namespace vt::kaneko16
