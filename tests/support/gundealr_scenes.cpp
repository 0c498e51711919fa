/*
 * Fills a game's blank regions with the scene's Z80 program and the two test tile sets.
 */
#include "gundealr_scenes.h"

#include "core/romload.h"

namespace vt {

RegionImages gundealr_images(const GameEntry* game, const GundealrScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(s.main, images[MEMREGION_CPU1]);
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    // Foreground tile 2 needs no case, as pen 0 is the default.
    encode_gfx_set(images, game, 1, [](int code, int x, int) -> uint8_t {
        return code == 1 ? (x < 8 ? 15 : 2) : 0;
    });
    return images;
}

}  // namespace vt
