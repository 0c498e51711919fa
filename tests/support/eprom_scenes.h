// A synthetic scene for Escape, shared by the tests and the benchmark. The
// first 68000 sets colours, puts four playfield columns (colour fields 13,
// 14, 15 and 0) side by side, a four-tile-wide object of priority
// `priority` over them linked to a second object it overlaps, two alpha
// cells, sends a sound command and writes the EEPROM; level 4 acknowledges
// vblank, level 6 reads the answer. The second 68000 marks shared RAM and
// copies one shared word to another, its interrupts masked. The JSA 6502
// answers every command and, when asked, plays a YM2151 tone or speaks.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::eprom {

constexpr uint32_t RAM = 0x3F5000;              // the first 68000's scene RAM
constexpr uint32_t EXTRA_RAM = 0x168000;        // the second one's, in shared RAM
constexpr uint32_t EEPROM_SEEN = RAM + 0x104;   // the EEPROM word before the write
constexpr uint32_t ANSWER = RAM + 0x106;        // 260030 in the sound interrupt
constexpr uint32_t MARK_SEEN = RAM + 0x108;     // EXTRA_MARK at each vblank
constexpr uint32_t EXTRA_MARK = 0x160100;       // 0xC1C1 once the second 68000 has run
constexpr uint32_t EXTRA_FROM = 0x160102, EXTRA_TO = 0x160104;  // its copy at start
constexpr uint16_t SOUND_COMMAND = 0x42, EEPROM_VALUE = 0x5A;

constexpr int FIELD_X = 80, FIELD_Y = 80;  // columns 10-13 (fields 13, 14, 15, 0), rows 10-11
constexpr int OBJECT_X = 80, OBJECT_Y = 80;   // 32 x 16
constexpr int SECOND_X = 72, SECOND_Y = 80;   // 16 x 8, under the first
// Colours (0xRRGGBB).
constexpr uint32_t F13 = 0x00FF00, F14 = 0x00FFFF, F15 = 0xFFFF00, F0 = 0x0000FF;
constexpr uint32_t OBJECT = 0xFF00FF, SECOND = 0xFFFFFF;

struct Scene {
    int priority = 3;
    bool ym2151 = false;
    bool speech = false;
};

RegionImages regions(const char* name = "eprom", const Scene& scene = {});

}  // namespace vt::eprom
