// Graphics-layout builders shared by the board files of the Galaxian video
// (the Galaxian and Scramble-class files, internal): 8 x 8 characters and
// 16 x 16 sprites of one byte a row, the 7 x 1 bullet and the colour strip of
// the star gradient.
#pragma once
#include <cstdint>

#include "video/gfxdecode.h"

namespace galaxian_layouts {

// Plane offsets in bits, plane 0 first.
constexpr GraphicsLayout make_char_layout(uint32_t total, uint16_t planes, uint32_t plane0, uint32_t plane1,
                                          uint32_t plane2 = 0) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = planes;
    l.planeoffset[0] = plane0;
    l.planeoffset[1] = plane1;
    l.planeoffset[2] = plane2;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = 64;
    return l;
}

// Four 8 x 8 quarters: top left, top right, bottom left, bottom right.
constexpr GraphicsLayout make_sprite_layout(uint32_t total, uint16_t planes, uint32_t plane0, uint32_t plane1,
                                            uint32_t plane2 = 0) {
    GraphicsLayout l = make_char_layout(total, planes, plane0, plane1, plane2);
    l.width = 16;
    l.height = 16;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[8 + i] = 64 + i;
        l.yoffset[8 + i] = 128 + 8 * i;
    }
    l.charincrement = 256;
    return l;
}

// 7 x 1 bullet: x offsets a, then b for the rest (theend: 2, 2, 2, 2, 0 ...).
constexpr GraphicsLayout make_bullet_layout(bool theend_shape, uint32_t plane, uint32_t y) {
    GraphicsLayout l;
    l.width = 7;
    l.height = 1;
    l.total = 1;
    l.planes = 1;
    l.planeoffset[0] = plane;
    for (int i = 0; i < 7; i++) l.xoffset[i] = theend_shape ? (i < 4 ? 2 : 0) : (i == 0 ? 3 : 0);
    l.yoffset[0] = y;
    l.charincrement = 8;
    return l;
}

constexpr GraphicsLayout make_gradient_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 32;
    l.planes = 7;
    for (uint32_t p = 0; p < 7; p++) l.planeoffset[p] = p + 1;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 64 * i;
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = 512;
    return l;
}

}  // namespace galaxian_layouts
