// Graphics layouts of the Namco boards (the three-Z80 boards and the M6809
// boards after them), built from their offset lists (bit offsets, as the
// decoder takes them).
#pragma once
#include <cstdint>

#include "video/gfxdecode.h"

constexpr GraphicsLayout namco_layout(int w, int h, uint32_t count, int planes, const uint32_t* plane_offsets,
                                      const uint32_t* xs, const uint32_t* ys, uint32_t increment) {
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(w);
    l.height = static_cast<uint16_t>(h);
    l.total = count;
    l.planes = static_cast<uint16_t>(planes);
    for (int i = 0; i < planes; i++) l.planeoffset[i] = plane_offsets[i];
    for (int i = 0; i < w; i++) l.xoffset[i] = xs[i];
    for (int i = 0; i < h; i++) l.yoffset[i] = ys[i];
    l.charincrement = increment;
    return l;
}

// Offsets shared by several layouts.
constexpr uint32_t NAMCO_PLANES_0_4[2] = {0, 4};
constexpr uint32_t NAMCO_ROWS8[16] = {0, 8, 16, 24, 32, 40, 48, 56, 256, 264, 272, 280, 288, 296, 304, 312};
constexpr uint32_t NAMCO_SPLIT_X8[8] = {64, 65, 66, 67, 0, 1, 2, 3};
// 16 x 16 sprite columns in quarter columns, first quarter first.
constexpr uint32_t NAMCO_SPRITE_X16[16] = {0, 1, 2, 3, 64, 65, 66, 67, 128, 129, 130, 131, 192, 193, 194, 195};
// 8 x 8 tiles of two bytes a row, the left half in the first byte.
constexpr uint32_t NAMCO_PAIR_X8[8] = {0, 1, 2, 3, 8, 9, 10, 11};
constexpr uint32_t NAMCO_ROWS16[8] = {0, 16, 32, 48, 64, 80, 96, 112};
// One pixel a bit, rows of 8 bits.
constexpr uint32_t NAMCO_BITS_X8[8] = {0, 1, 2, 3, 4, 5, 6, 7};
// 16 x 16 elements of one 4-bit nibble a pixel, 8 bytes a row.
constexpr uint32_t NAMCO_NIBBLE_PLANES[4] = {0, 1, 2, 3};
constexpr uint32_t NAMCO_NIBBLE_X16[16] = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60};
constexpr uint32_t NAMCO_NIBBLE_Y16[16] = {0,   64,  128, 192, 256, 320, 384, 448,
                                           512, 576, 640, 704, 768, 832, 896, 960};
