/*
 * Assembles the scene's main and audio programs and copies each into its CPU region at the scene's
 * own origin, so both must fit between there and the region's end.
 */
#include "leprechn_scenes.h"

#include <algorithm>

#include "core/romload.h"

namespace vt {

RegionImages leprechn_images(const GameEntry* game, const LeprechnScene& s) {
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> main = build_m6502_scene(s.main);
    std::copy(main.begin(), main.end(), images[MEMREGION_CPU1].begin() + s.main.origin);
    const std::vector<uint8_t> sound = build_m6502_scene(s.sound);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin() + s.sound.origin);
    return images;
}

}  // namespace vt
