// A synthetic scene for the Gauntlet board (Gauntlet, Gauntlet II,
// Vindicators Part II), shared by the tests and the benchmark. The 68010
// sets colours, fills a 4 x 4 block of playfield tiles, puts one object half
// pen 5 and half pen 1 (the shadow pen) over it, three alpha cells, sends a
// sound command and writes the EEPROM; its vblank routine acknowledges and
// keeps the status word and a word of the program-ROM window. The 6502 acks
// and counts its IRQs, counts its loop, and plays what the scene asks for.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::gauntlet {

constexpr uint32_t RAM = 0x800000;
constexpr uint32_t STATUS = RAM + 0x100;       // 0x803008 at each vblank
constexpr uint32_t WINDOW = RAM + 0x102;       // 0x03A002 at each vblank
constexpr uint32_t EEPROM_SEEN = RAM + 0x104;  // the EEPROM word before the write
constexpr uint32_t WINDOW_LAST = RAM + 0x106;  // 0x03FFFE at each vblank
constexpr uint16_t SOUND_COMMAND = 0x33, EEPROM_VALUE = 0xA5;
// The 6502 keeps its IRQ count, its loop count (16 bits) and its audio status.
constexpr uint16_t SOUND_IRQS = 0x0201, SOUND_LOOPS = 0x0202, SOUND_STATUS = 0x0200;
// The word at offset 2 of each 8 KB bank of the window: 0x1000 + bank; the
// last word of each bank: 0x2000 + bank.
constexpr uint16_t window_word(int bank) { return uint16_t(0x1000 + bank); }

constexpr int OBJECT_X = 88, OBJECT_Y = 88;  // one tile: pen 5 left half, pen 1 right half
// Playfield tiles (element 2, pen 2) fill 80-111 x 80-111.
constexpr uint32_t FIELD = 0x00FF00;      // colour 24 pen 2 (Vindicators: colour 16, CYAN)
constexpr uint32_t SHADOW = 0x00FFFF;     // colour 16 pen 2
constexpr uint32_t OBJECT = 0xFF00FF;     // object colour 1 (or 0) pen 5
constexpr uint32_t ALPHA = 0xFFFFFF;      // alpha char 1 at (80, 8)
constexpr uint32_t ALPHA_ZERO = 0x0000FF;  // alpha code 0, opaque, at (96, 8)

// With `poll`, the program ends in a loop that reads 0x904002 twice (1), or
// twice with a write of 0 before each read (2), counting its rounds.
constexpr uint32_t POLL_ROUNDS = RAM + 0x10A;

struct Scene {
    int object_colour = 1;
    int poll = 0;
    bool ym2151 = false;
    bool pokey = false;
    bool speech = false;
};

RegionImages regions(const char* game, const Scene& scene = {});

}  // namespace vt::gauntlet
