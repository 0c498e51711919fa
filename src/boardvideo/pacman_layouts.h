// Graphics layouts of the Pac-Man board family (Pac-Man, Pengo, Jr. Pac-Man):
// the two planes of a pixel lie 4 bits apart in one byte; 8 x 8 characters of
// 16 bytes and 16 x 16 sprites of 64 bytes, drawn in quarter columns.
#pragma once
#include <cstdint>

#include "video/gfxdecode.h"

constexpr GraphicsLayout pacman_char_layout(uint32_t count) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = count;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    const uint32_t xs[8] = {64, 65, 66, 67, 0, 1, 2, 3};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i];
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout pacman_sprite_layout(uint32_t count) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = count;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    const uint32_t quarter[4] = {64, 128, 192, 0};
    for (int q = 0; q < 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = quarter[q] + i;
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i;
    for (int i = 0; i < 8; i++) l.yoffset[8 + i] = 256 + 8u * i;
    l.charincrement = 512;
    return l;
}
