// A synthetic scene for the Cyberball boards, shared by the tests and the
// benchmark. CPU 0 sets one colour in each screen's palette, fills a block
// of playfield tiles on each screen, sets the alphanumerics rows' scroll
// words so that the map shows unscrolled, puts two chained objects on
// screen 0, writes the shared RAM (a word other CPUs may read and one they
// may not), copies the EEPROM's cell 16, writes the EEPROM, sends a sound
// command (the answer is read in the sound interrupt) and releases CPU 2, which copies the shared words and acknowledges its vblank. The
// 6502 answers commands and, when asked, plays a YM2151 tone and starts a
// sample-player effect. On the one-screen board the JSA 6502 does the same
// with its OKIM6295.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::cyberbal {

constexpr uint32_t RAM0 = 0xFFC000;  // CPU 0's counters (CPU 2 cannot write there)
constexpr uint32_t RAM2 = 0xFFA400;  // CPU 2's counters (CPU 0 cannot write there)
constexpr uint32_t RAM_B2P = 0xFF8000;
constexpr uint32_t SHARED_WORD = 0xFF8800, DROPPED_WORD = 0xFFA000;
constexpr uint16_t SHARED_VALUE = 0x1234, DROPPED_VALUE = 0x5678;
constexpr uint32_t SHARED_SEEN = RAM2 + 0x100, DROPPED_SEEN = RAM2 + 0x102;  // CPU 2's copies
constexpr uint32_t EEPROM_SEEN = 0x100, EEPROM_VALUE = 0x5A;                 // offset from CPU 0's RAM
constexpr uint32_t ANSWER = 0x104;  // the 6502's answer, offset from CPU 0's RAM

constexpr int BLOCK_X = 80, BLOCK_Y = 80, BLOCK_W = 64, BLOCK_H = 32;
constexpr int OBJECT_X = 200, OBJECT_Y = 160, CHAINED_X = 216;
constexpr uint16_t SCREEN0_RGB = 0x83E0, SCREEN1_RGB = 0x801F, OBJECT_RGB = 0xFC00, BANK1_RGB = 0xFFE0;

struct Scene {
    bool release = true;  // CPU 0 writes the release register
    bool ym2151 = false;
    bool samples = false;  // a sample-player effect (two-screen) or an OKIM6295 sample (one-screen)
};

RegionImages regions(const char* game, const Scene& scene = {});

}  // namespace vt::cyberbal
