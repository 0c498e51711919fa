// Synthetic programs and ROM images for the Naughty Boy and Pop Flamer
// boards. The program copies the two character RAM images, writes the video
// register, the scroll and the sound latches, then counts vertical blanks by
// polling port 1 bit 7 and copies port 0 (and its pressed bits, sticky) into
// RAM; its NMI routine counts NMIs.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

namespace vt {

// RAM the program fills: vblank count (16 bits), port 0, pressed bits, NMI count (16 bits).
constexpr uint16_t NAUGHTYB_COUNT = 0x4000, NAUGHTYB_PORT0 = 0x4002, NAUGHTYB_PRESSED = 0x4003,
                   NAUGHTYB_NMIS = 0x4004;

struct NaughtybScene {
    std::vector<uint8_t> fg, bg;  // 0x800 bytes each; empty: the standard pattern
    uint8_t videoreg = 0, scroll = 0;
    uint8_t sound_a = 0x0F, sound_b = 0;
};

// Standard pattern: background cell i holds 0x21 + (i + i / 64) % 3, the
// strip cells 0x40 + (i & 3); the foreground is 0 (pen 0) except playfield
// column 9, which holds 0x62.
std::vector<uint8_t> naughtyb_standard_ram(bool foreground);

// Pens of character c (0-511) of both sets: (c + (c >> 8)) & 3, except codes
// 0x10 and 0x110 (markers: top row pen 1, left column pen 2, the rest 0).
uint8_t naughtyb_char_pen(int code, int x, int y);
uint8_t naughtyb_prom(int i);
uint32_t naughtyb_colour_rgb(int colour);
// The colour of pen p of set 0 or 1 for a cell byte under the banks.
uint32_t naughtyb_cell_rgb(int set, int palette_bank, int byte, int pen);
// The screen's colour at (x, y) for the scene's RAMs, scroll and banks.
uint32_t naughtyb_expected_rgb(const NaughtybScene& s, int palette_bank, int char_bank, int x, int y);

RegionImages naughtyb_images(const GameEntry* game, const NaughtybScene& s);

}  // namespace vt
