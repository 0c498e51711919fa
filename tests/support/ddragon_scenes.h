// Synthetic scenes of the Double Dragon boards: a main HD6309 program (the
// 6809 board scene: palette, text, background and sprite writes, then steps
// of its own; copies made at every NMI), a sub program that reports itself
// idle (shared offset 0) at every interrupt (HD63701, HD6309 or Z80), an
// audio program (HD6309 or Z80, the latter with writes of its own), and
// graphics where element 1 of every set is solid pen 1, element 2 solid pen
// 2, element 3 pen 1 in its four left columns and element 4 solid pen 3;
// character 0 is solid pen 1 as well.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt::ddragon {

struct Sprite {
    uint8_t y, attr, high, low, x;
};

struct Scene {
    const char* game = "ddragonb";
    std::vector<std::pair<int, uint16_t>> colours;     // (colour, 0xRGB)
    std::vector<std::pair<uint16_t, uint8_t>> writes;  // main-CPU writes made first
    std::vector<Sprite> sprites;                       // the list at shared 0x800
    std::vector<M6809Step> steps;                      // after the writes
    std::vector<M6809Step> nmi_steps;                  // at every main NMI
    std::vector<std::pair<uint16_t, uint8_t>> sound_pokes;  // the Z80 audio program's, at reset
    std::vector<M6809Step> sound_steps;  // the HD6309 audio program's (ADPCM form), at reset
};

bool is_dd2(const char* game);
// The sub CPU's interrupt count (its scene's NMI or IRQ count, either CPU).
uint16_t sub_interrupts(const RunResult& r, const char* game);
RegionImages regions(const Scene& s);
inline uint32_t rgb_of(uint16_t c) {
    return uint32_t((c >> 8) & 15) * 17 << 16 | uint32_t((c >> 4) & 15) * 17 << 8 | uint32_t(c & 15) * 17;
}

}  // namespace vt::ddragon
