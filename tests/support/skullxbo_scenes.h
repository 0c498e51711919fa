// A synthetic scene for Skull & Crossbones, shared by the tests and the
// benchmark. The 68000 sets colours, writes three playfield columns through
// the colour latch (colour 12 with a high-pen tile, colour 12 with a
// low-pen tile, colour 4 with a high-pen tile), a three-tile-wide object of
// priority `priority` over them, two alpha cells and an interrupt command in
// alpha row 12, sends a sound command and writes the EEPROM. Level 1
// acknowledges the scanline interrupt, level 2 vblank, level 4 reads the
// answer. The JSA II 6502 answers every command and, when asked, starts an
// OKIM6295 sample.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::skullxbo {

constexpr uint32_t RAM = 0xFFE000;
constexpr uint32_t EEPROM_SEEN = RAM + 0x104;
constexpr uint32_t ANSWER = RAM + 0x106;
constexpr uint16_t SOUND_COMMAND = 0x42, EEPROM_VALUE = 0x5A;

constexpr int HIGH12_X = 80, LOW12_X = 96, HIGH4_X = 112, FIELD_Y = 80;  // rows 10-11
constexpr int OBJECT_X = 80, OBJECT_Y = 80;                               // 48 x 16
// Palette words (atari_rgb666 form).
constexpr uint16_t PF_HIGH12 = 0x03E0, PF_LOW12 = 0x001F, PF_HIGH4 = 0x7FE0, OBJECT = 0x7C1F, ALPHA = 0x7FFF;

struct Scene {
    int priority = 0;
    bool oki = false;
};

RegionImages regions(const char* name = "skullxbo", const Scene& scene = {});

}  // namespace vt::skullxbo
