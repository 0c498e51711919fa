// The resistor-ladder colour PROM byte that many boards share: red on bits
// 0-2 and green on bits 3-5 through the weights 0x21, 0x47, 0x97; blue on
// bits 6-7 through two weights that differ between boards (0x47, 0x97 on
// most).
#pragma once
#include <cstdint>

// One gun from the three bits of v at first, first + 1, first + 2.
constexpr uint8_t prom_gun3(uint32_t v, int first) {
    return static_cast<uint8_t>(0x21 * ((v >> first) & 1) + 0x47 * ((v >> (first + 1)) & 1) +
                                0x97 * ((v >> (first + 2)) & 1));
}

// The colour of PROM byte b into rgb[0..2].
inline void prom_colour_332(uint8_t* rgb, uint8_t b, int blue_low = 0x47, int blue_high = 0x97) {
    rgb[0] = prom_gun3(b, 0);
    rgb[1] = prom_gun3(b, 3);
    rgb[2] = static_cast<uint8_t>(blue_low * ((b >> 6) & 1) + blue_high * ((b >> 7) & 1));
}

// Colours 0..count-1 from PROM bytes 0..count-1.
inline void prom_colours_332(uint8_t* palette, const uint8_t* prom, int count, int blue_low = 0x47,
                             int blue_high = 0x97) {
    for (int i = 0; i < count; i++) prom_colour_332(palette + 3 * i, prom[i], blue_low, blue_high);
}

// A 4-bit colour value (bits 0-3 of v) through the weights 14, 31, 67, 143.
constexpr uint8_t prom_level4(uint32_t v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

// Colours 0..count-1 from three 4-bit PROMs 256 bytes apart: red from the
// first, green from the second, blue from the third.
inline void prom_rgb4_colours(uint8_t* palette, const uint8_t* prom, int count) {
    for (int i = 0; i < count; i++) {
        palette[3 * i + 0] = prom_level4(prom[i]);
        palette[3 * i + 1] = prom_level4(prom[0x100 + i]);
        palette[3 * i + 2] = prom_level4(prom[0x200 + i]);
    }
}
