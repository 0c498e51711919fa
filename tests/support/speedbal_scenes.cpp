/*
 * Turns a Speed Ball scene into ROM images, with one Z80 program per CPU and three sets of plain
 * test graphics.
 */
#include "speedbal_scenes.h"

#include "core/romload.h"

namespace vt {

RegionImages speedbal_images(const GameEntry* game, const SpeedbalScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(s.main, images[MEMREGION_CPU1]);
    build_scene_program(s.sound, images[MEMREGION_CPU2]);
    encode_gfx_set(images, game, 0, [](int n, int, int) -> uint8_t { return n == 1 ? 1 : 0; });
    encode_gfx_set(images, game, 1, [](int n, int x, int) -> uint8_t { return n == 2 ? 2 : n == 3 ? uint8_t(x & 15) : 0; });
    encode_gfx_set(images, game, 2, [](int n, int, int) -> uint8_t { return n == 0x80 ? 3 : n == 0x180 ? 4 : 0; });
    // Done after the sprites are encoded, so that the init's own inversion gives back the pens
    // chosen above.
    for (uint8_t& b : images[0x8B]) b = static_cast<uint8_t>(~b);
    return images;
}

}  // namespace vt
