/*
 * Fills the program, colour PROM and graphics regions for one scene, and ambush_colour gives the
 * RGB value expected from a PROM byte.
 */
#include "ambush_scenes.h"

#include "core/romload.h"

namespace vt {

uint32_t ambush_colour(int i) {
    // Must match the PROM formula in ambush_images. Index 1 gives byte 10, whose bits 1 and 3 make
    // red 71 and green 33, 0x472100.
    const int v = (i * 7 + 3) & 0xFF;
    auto b = [v](int n) { return (v >> n) & 1; };
    return static_cast<uint32_t>(33 * b(0) + 71 * b(1) + 151 * b(2)) << 16 |
           static_cast<uint32_t>(33 * b(3) + 71 * b(4) + 151 * b(5)) << 8 | static_cast<uint32_t>(71 * b(6) + 151 * b(7));
}

RegionImages ambush_images(const GameEntry* game, const AmbushScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(s.main, images[MEMREGION_CPU1]);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 0x400; i++) prom[size_t(i)] = static_cast<uint8_t>(i * 7 + 3);
    encode_gfx_set(images, game, 0, [](int n, int, int) -> uint8_t { return n == 1 ? 1 : n == 40 ? 3 : 0; });
    encode_gfx_set(images, game, 1, [](int n, int, int) -> uint8_t { return n == 5 ? 2 : 0; });
    return images;
}

}  // namespace vt
