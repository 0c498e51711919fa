/*
 * Builds the ROM images for one scene: fixed video blocks go ahead of the scene's own blocks, the
 * assembled 8080 program fills CPU1, and the graphics and PROM regions get computed patterns.
 */
#include "stactics_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

RegionImages stactics_images(const StacticsScene& s) {
    const GameEntry* g = game_list[find_game("stactics")];
    RegionImages im = blank_regions(g);
    I8080Scene m = s.main;
    const std::vector<uint8_t> chars_b(8, 0xFF), chars_d(8, 0xF0), video_b(100, 0x11), video_d(0x400, 1);
    // Characters take eight bytes each: 0xB888 is 0xB800 + 8 * 0x11, and 0xD808 is 0xD800 + 8 * 1.
    m.blocks.insert(m.blocks.begin(), {{0xB888, chars_b}, {0xD808, chars_d}, {0xB000, video_b}, {0xD000, video_d}});
    const std::vector<uint8_t> code = build_i8080_scene(m);
    std::vector<uint8_t>& cpu = im[MEMREGION_CPU1];
    std::copy(code.begin(), code.begin() + std::min<size_t>(code.size(), 0x3000), cpu.begin());
    std::vector<uint8_t>& path = im[MEMREGION_GFX1];
    for (int j = 0; j < 8; j++)
        for (int p = 0; p < 256; p++) path[256 * j + p] = uint8_t(p);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = uint8_t(1 + i % 15);
    return im;
}

}  // namespace vt
