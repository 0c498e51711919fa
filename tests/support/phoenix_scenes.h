// Synthetic programs and ROM images for the Phoenix and Pleiads boards. The
// program copies two page images into character pages B and A, writes the
// video register, the scroll and the two sound latches, then loops: it waits
// for each vertical blank by polling port 1 bit 7, counts it, and copies
// port 0 (and the pressed bits, sticky) into the page's unshown bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

namespace vt {

// Page offsets the loop uses: frame count (16 bits), port 0, pressed bits.
constexpr uint16_t PHOENIX_COUNT = 0x340, PHOENIX_PORT0 = 0x342, PHOENIX_PRESSED = 0x343;

struct PhoenixScene {
    // 0xB40 bytes each (both layers); empty: the standard pattern.
    std::vector<uint8_t> page_a, page_b;
    uint8_t videoreg = 0, scroll = 0;
    uint8_t sound_a = 0x0F, sound_b = 0x0F;  // the dividers stopped
    std::vector<std::pair<uint16_t, uint8_t>> pokes;  // more CPU writes, before the loop
};

// Standard pattern: background cell (c, r) of page A holds 0x21 + (c + r) % 3
// (page B: 0x45 + (c + 2r) % 3), foreground cells hold 0 (all pen 0) except
// column 5, which holds 0x62 (pen 2).
std::vector<uint8_t> phoenix_standard_page(bool b);

// Character pens of both sets: code c is solid pen c & 3, except code 0x10
// (marker: top row pen 1, left column pen 2, the rest pen 0).
uint8_t phoenix_char_pen(int code, int x, int y);
// The PROM images and the colour of a palette entry.
uint8_t phoenix_prom(int i);
uint32_t phoenix_colour_rgb(int colour);
// Colour of pen p of a background (set 0) or foreground (set 1) code.
uint32_t phoenix_cell_rgb(int set, int palette_bank, int code, int pen);

RegionImages phoenix_images(const GameEntry* game, const PhoenixScene& s);

}  // namespace vt
