// Graphics layouts of the Namco three-Z80 boards, built from their offset
// lists (bit offsets, as the decoder takes them).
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
