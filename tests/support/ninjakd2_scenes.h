// Synthetic scenes of the Ninja-Kid II and Mutant Night boards: a main Z80
// program (the Z80 board scene: pokes, late pokes at a chosen interrupt,
// copies into RAM), an audio program that stores one marker, bank markers,
// and graphics where element 1 of every set is solid pen 1, element 2 solid
// pen 2, element 3 pen 1 in its four left columns (pen 15, clear for sprites
// and foreground, elsewhere) and every other element pen 0. Colours 0 and 15
// are set black before the scene's own.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt::ninjakd2 {

struct Sprite {
    uint8_t y, x, attr, code, colour;
};

struct Scene {
    const char* game = "ninjak2a";
    std::vector<std::pair<int, uint16_t>> colours;  // (colour, 0xRGB)
    std::vector<std::pair<uint16_t, uint8_t>> pokes;  // after the colours
    std::vector<Sprite> sprites;                      // entries from the start of sprite RAM
    std::vector<std::pair<uint16_t, uint8_t>> late_pokes;
    uint8_t late_frame = 3;
    std::vector<uint16_t> reads;
};

bool is_mnight(const char* game);
// Where the main program keeps its counters and copies.
uint16_t scene_ram(const char* game);
// The register block (0xC200 or 0xFA00), palette RAM, foreground, background
// and sprite RAM of the game's board.
uint16_t regs(const char* game);
uint16_t palette(const char* game);
uint16_t fg(const char* game);
uint16_t bg(const char* game);
uint16_t sprites(const char* game);
// The byte the audio program stores at 0xC100: 0x0F when it runs its
// opcodes from the upper half of its region, 0x11 from the lower.
constexpr uint16_t AUDIO_MARK = 0xC100;

RegionImages regions(const Scene& s);
inline uint32_t rgb_of(uint16_t c) {
    return uint32_t((c >> 8) & 15) * 17 << 16 | uint32_t((c >> 4) & 15) * 17 << 8 | uint32_t(c & 15) * 17;
}

}  // namespace vt::ninjakd2
