// A synthetic scene for Bad Lands, shared by the tests and the benchmark.
// The 68000 sets colours, puts a high-pen and a low-pen playfield tile side
// by side with one object of priority `priority` over both, fills a column
// with banked tiles (switching to bank 1 first when asked), sends a sound
// command and writes the EEPROM. Level 1 acknowledges vblank, level 2 reads
// the answer. The 6502 answers every command, counts its timed IRQs at 0100
// and, when asked, plays a YM2151 tone.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::badlands {

constexpr uint32_t RAM = 0xFFF800;
constexpr uint32_t EEPROM_SEEN = RAM + 0x104;
constexpr uint32_t ANSWER = RAM + 0x106;  // FEA000 in the sound interrupt
constexpr uint16_t IRQ_COUNT = 0x0100;    // 6502 RAM
constexpr uint16_t SOUND_COMMAND = 0x42, EEPROM_VALUE = 0x5A;
constexpr uint8_t bank_marker(int bank) { return uint8_t(0xA0 + bank); }

constexpr int HIGH_X = 80, LOW_X = 88, FIELD_Y = 80;  // rows 10-11
constexpr int OBJECT_X = 84, OBJECT_Y = 80;           // 16 x 16
constexpr int BANK_X = 160;                           // a column of banked tiles
// Palette words (atari_rgb666 form).
constexpr uint16_t FIELD_LOW = 0x001F, FIELD_HIGH = 0x03E0, BANK1 = 0x7FE0, OBJECT = 0x7C1F;

struct Scene {
    int priority = 0;
    bool bank1 = false;
    bool ym2151 = false;
};

RegionImages regions(const Scene& scene = {});

}  // namespace vt::badlands
