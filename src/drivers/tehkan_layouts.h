// Graphics layouts of the Tehkan boards: 8 x 8 characters, and 16 x 16 and
// 32 x 32 elements built of 8 x 8 quarters (columns in groups of 8 at bit
// offsets 0, 64, 256 and 320, rows at 0, 128, 512 and 640), with their planes
// at the given offsets.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "video/gfxdecode.h"

namespace tehkan_layouts {

constexpr GraphicsLayout char_layout(uint32_t count, std::initializer_list<uint32_t> planes) {
    GraphicsLayout l{8, 8, count, static_cast<uint16_t>(planes.size()), {}, {}, {}, 64};
    uint32_t p = 0;
    for (uint32_t o : planes) l.planeoffset[p++] = o;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    return l;
}

constexpr GraphicsLayout quarters_layout(int size, uint32_t count, std::initializer_list<uint32_t> planes) {
    GraphicsLayout l{static_cast<uint16_t>(size), static_cast<uint16_t>(size), count,
                     static_cast<uint16_t>(planes.size()), {}, {}, {}, size == 32 ? 1024u : 256u};
    uint32_t p = 0;
    for (uint32_t o : planes) l.planeoffset[p++] = o;
    constexpr uint32_t x_groups[4] = {0, 64, 256, 320};
    constexpr uint32_t y_groups[4] = {0, 128, 512, 640};
    for (int g = 0; g < size / 8; g++)
        for (uint32_t i = 0; i < 8; i++) {
            l.xoffset[8 * g + i] = x_groups[g] + i;
            l.yoffset[8 * g + i] = y_groups[g] + 8 * i;
        }
    return l;
}

}  // namespace tehkan_layouts
