// Graphics layouts shared by the early Capcom Z80 boards: the 8 x 8 two-plane
// characters and the 16 x 16 four-plane tiles and sprites whose upper two
// planes lie in the region's second half.
#pragma once
#include <cstdint>

#include "video/gfxdecode.h"

namespace capcom_layouts {

// 8 x 8, 2 planes at 4 and 0, nibble pairs per row, 128 bits per element.
constexpr GraphicsLayout char_layout(uint32_t total) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 2;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = i, l.xoffset[4 + i] = 8 + i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}

// 16 x 16, 4 planes at half + 4, half, 4 and 0 (half in bits), 512 bits
// per element.
constexpr GraphicsLayout sprite_layout(uint32_t total, uint32_t half) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    l.planeoffset[0] = half + 4;
    l.planeoffset[1] = half;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    for (uint32_t i = 0; i < 4; i++)
        l.xoffset[i] = i, l.xoffset[4 + i] = 8 + i, l.xoffset[8 + i] = 256 + i, l.xoffset[12 + i] = 264 + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 16 * i;
    l.charincrement = 512;
    return l;
}

// 16 x 16, 3 planes, one per third of the region (third in bits), a byte per
// half row, 256 bits per element.
constexpr GraphicsLayout tile3_layout(uint32_t total, uint32_t third) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 3;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = third;
    l.planeoffset[2] = 2 * third;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 128 + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

}  // namespace capcom_layouts
