// Pieces shared by the Namco boards: the 36 x 28 cell placement of a 32 x 32
// video RAM, the 32 x 32 sprite built from four 16 x 16 pieces, the
// resistor-weighted colour PROMs and the star generator.
#pragma once
#include <cstdint>

#include "video/prom_colours.h"

// Screen cell (column 0-35, row 0-27) of video RAM offset 0-1023: rows 0-1 of
// the RAM become columns 34-35, rows 30-31 columns 0-1, the rest column
// mx + 2, row my - 2. Flip screen turns the screen round.
struct NamcoCell {
    int col;
    int row;
};
constexpr NamcoCell namco_36x28_cell(int offs, bool flip) {
    const int mx = offs % 32, my = offs / 32;
    NamcoCell c{mx + 2, my - 2};
    if (my <= 1) c = {my + 34, mx - 2};
    else if (my >= 30) c = {my - 30, mx - 2};
    if (flip) c = {35 - c.col, 27 - c.row};
    return c;
}

// The four codes of a 32 x 32 sprite of base b, for the pieces at (x, y),
// (x + 16, y), (x, y - 16) and (x + 16, y - 16), by the sprite's flips.
struct NamcoPieces {
    int code[4];
};
constexpr NamcoPieces namco_32x32_pieces(int b, bool flipx, bool flipy) {
    if (flipx && flipy) return {{b + 1, b, b + 3, b + 2}};
    if (flipx) return {{b + 3, b + 2, b + 1, b}};
    if (flipy) return {{b, b + 1, b + 2, b + 3}};
    return {{b + 2, b + 3, b, b + 1}};
}
constexpr int NAMCO_PIECE_DX[4] = {0, 16, 0, 16};
constexpr int NAMCO_PIECE_DY[4] = {0, 0, -16, -16};

// Bytes 4-9 of a 16-byte sprite record of the Namco M6809 boards: wide and
// tall (two 16 x 16 pieces across, down), the flips, the code of the first
// piece (a half-size sprite picks its piece by bits 4 of bytes 4 and 8), and
// x from 9 bits before the board's own offsets.
struct NamcoSpriteRecord {
    int wide, tall, fx, fy, code, sx;
};
constexpr NamcoSpriteRecord namco_sprite_record(const uint8_t* b) {
    const int wide = b[4] >> 7, tall = (b[8] >> 2) & 1;
    const int fx = (b[4] >> 5) & 1, fy = b[8] & 1;
    int code = b[5] * 4;
    if (!wide && (b[4] & 0x10)) code += 1;
    if (!tall && (b[8] & 0x10)) code += 2;
    int sx = (b[6] & 1) * 256 + b[7];
    if (sx >= 481) sx -= 512;
    if (!wide && fx) sx -= 16;
    return {wide, tall, fx, fy, code, sx};
}

// A layer's scroll registers on the Namco M6809 boards: offset 0 the high
// byte of x, 1 its low byte, 2 y. False (nothing changed) for other offsets.
inline bool namco_scroll_latch(int& x, int& y, uint32_t offset, uint32_t data) {
    switch (offset) {
        case 0: x = (x & 0xFF) | static_cast<int>((data & 0xFF) << 8); return true;
        case 1: x = (x & 0xFF00) | static_cast<int>(data & 0xFF); return true;
        case 2: y = static_cast<int>(data & 0xFF); return true;
        default: return false;
    }
}

// Colours 0..count-1 from PROM bytes count-1 down to 0: red on bits 0-2
// (0x21, 0x47, 0x97), green on bits 3-5, blue on bits 6-7 (0x47, 0x97).
inline void namco_reversed_prom_colours(uint8_t* palette, const uint8_t* prom, int count) {
    for (int i = 0; i < count; i++) prom_colour_332(palette + 3 * i, prom[count - 1 - i]);
}

// The 64 star colours: red, green and blue from index bits 0-1, 2-3 and 4-5.
inline void namco_star_colours(uint8_t* palette) {
    constexpr uint8_t level[4] = {0x00, 0x88, 0xCC, 0xFF};
    for (int s = 0; s < 64; s++) {
        palette[3 * s + 0] = level[s & 3];
        palette[3 * s + 1] = level[(s >> 2) & 3];
        palette[3 * s + 2] = level[(s >> 4) & 3];
    }
}

// One step of the star generator: shift left, feeding bit 0 from bit 17 of
// NOT g against bit 5 of g.
constexpr uint32_t namco_star_step(uint32_t g) {
    g <<= 1;
    if ((((~g) >> 17) & 1) != ((g >> 5) & 1)) g |= 1;
    return g;
}
// Star colour index 1-63 when the generator marks a star here, else 0.
constexpr int namco_star_colour(uint32_t g) {
    if ((g & 0x10000) != 0 || (g & 0xFF) != 0xFF) return 0;
    return static_cast<int>((~(g >> 8)) & 0x3F);
}

struct NamcoStar {
    uint32_t a, b;  // the two coordinates as each board records them
    uint32_t pen;
    int set;        // 0-3
};
constexpr int NAMCO_MAX_STARS = 250;

// Blink pairs chosen by the two blink bits.
constexpr int NAMCO_BLINK_PAIR[4][2] = {{0, 3}, {0, 1}, {2, 3}, {2, 1}};
