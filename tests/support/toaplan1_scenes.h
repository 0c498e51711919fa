// Synthetic programs and graphics for the first-generation Toaplan boards,
// shared by their tests and benchmarks. The 68000 (on the board-scene
// writer) sets the scroll registers so that grid cell (row i, column j) of
// every layer is at (8j, 8i), fills layer 0 through the tile ports, places a
// few tiles of layers 1-3 and five sprites, and counts its level-4
// interrupts; the sound Z80 plays a YM3812 tone and counts the chip's timer
// interrupts, copying a byte of its RAM for the 68000 to read back.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::toaplan1 {

// One machine's 68000 addresses.
struct Board {
    const char* game;
    uint32_t ram;        // bank-1 RAM the scene keeps its counters in
    uint32_t int_enable;
    uint32_t sprites;    // sprite ports at +2 (address), +4 (RAM), +6 (size RAM); 0: none
    uint32_t video;      // tile ports at +2 (address), +4/+6 (attribute, code), scroll at +0x10
    uint32_t colours;    // colour RAM 1 at +0x4000, 2 at +0x6000
    uint32_t shared;     // the Z80's RAM, a byte per word; 0: none
    uint32_t offset;     // tile offsets at +0, +2
    uint8_t ym_port;     // the Z80's YM3812 address port (data at +1)
    bool has_z80;
};
const Board& board_of(const char* game);

// The colours the scene gives, as xBGR 5-5-5 words.
constexpr uint16_t TILE0_COLOUR = 0x2108, TILE_COLOUR = 0x03E0, HIGH_COLOUR = 0x7C00, SPRITE_COLOUR = 0x001F;

// Sound-Z80 RAM: the timer interrupts' count, and the byte the 68000 writes
// at SHARED_IN (the 68000's shared word 0x10) copied to SHARED_OUT (word 0x11).
constexpr uint16_t TIMER_COUNTER = 0x8100, SHARED_IN = 0x8010, SHARED_OUT = 0x8011;
constexpr uint8_t SHARED_BYTE = 0x5A;

struct Scene {
    bool picture = true;             // layers and sprites
    bool enable_interrupts = true;   // the interrupt enable word written non-zero
    std::vector<M68kStep> extra;     // more steps after the picture's
    std::vector<uint32_t> reads;     // words copied by every interrupt
};

// The 68000 program of `scene` for the board.
M68kBoardScene main_scene(const Board& b, const Scene& scene);
// Every region of the game: the 68000 program, the Z80's sound program,
// tile codes 1 (solid) and 2 (left half) and sprite codes 1-4 (solid).
RegionImages regions(const char* game, const Scene& scene = {});
RegionImages regions_with(const char* game, const M68kBoardScene& main);

// The tile-port steps that write entry `entry` (layer n at n x 0x1000).
std::vector<M68kStep> tile_steps(const Board& b, uint32_t entry, uint16_t attribute, uint16_t code);

}  // namespace vt::toaplan1
