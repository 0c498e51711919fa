// A synthetic scene for Xybots, shared by the tests and the benchmark. The
// 68000 sets colours, puts two playfield columns of tiles (colour 1 and
// colour 5) side by side, one object of priority `priority` straddling
// them, two alpha cells, copies two words of the 008000 window, sends a
// sound command and writes the EEPROM. Level 1 acknowledges vblank and keeps
// the status word, level 2 reads the answer. The JSA 6502 answers every
// command and, when asked, plays a YM2151 tone.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::xybots {

constexpr uint32_t RAM = 0xFF9000;
constexpr uint32_t STATUS = RAM + 0x100;       // FFE200 at each vblank
constexpr uint32_t EEPROM_SEEN = RAM + 0x104;  // the EEPROM word before the write
constexpr uint32_t ANSWER = RAM + 0x106;       // FFE000 in the sound interrupt
constexpr uint32_t WINDOW_0 = RAM + 0x108;     // 008000 at start
constexpr uint32_t WINDOW_1 = RAM + 0x10A;     // 00A000 at start
constexpr uint16_t SOUND_COMMAND = 0x42, EEPROM_VALUE = 0x5A;
// The word at the start of each 8 KB bank of the window.
constexpr uint16_t bank_marker(int bank) { return uint16_t(0xB000 + bank); }

constexpr int LOW_X = 80, HIGH_X = 88, FIELD_Y = 80;  // colour 1 at column 10, colour 5 at 11, rows 10-11
constexpr int OBJECT_X = 84, OBJECT_Y = 80;           // one tile wide, two high
// Colours (0xRRGGBB).
constexpr uint32_t LOW = 0x00FF00;
constexpr uint32_t HIGH = 0x00FFFF;
constexpr uint32_t OBJECT = 0xFF00FF;
constexpr uint32_t ALPHA = 0xFFFFFF;
constexpr uint32_t ALPHA_ZERO = 0x0000FF;

struct Scene {
    int priority = 3;
    int object_x = OBJECT_X;
    bool ym2151 = false;
};

RegionImages regions(const Scene& scene = {});

}  // namespace vt::xybots
