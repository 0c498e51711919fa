/*
 * Turns an ExidyScene into region images by assembling its 6502 programs and copying in its Z80
 * code and sprite bytes, with the sound and Z80 parts skipped on games that lack those regions.
 */
#include "exidy_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

void exidy_solid_sprite(ExidyScene& s, int image) {
    for (int i = 0; i < 32; i++) s.sprites[static_cast<size_t>(32 * image + i)] = 0xFF;
}

RegionImages exidy_images(const GameEntry* game, const ExidyScene& s) {
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> main = build_m6502_scene(s.main);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    std::copy(main.begin(), main.end(), cpu.begin() + 0x8000);
    // Applied after the program, so these bytes can replace parts of it; offsets past the region
    // are dropped.
    for (const auto& [at, value] : s.cpu1_bytes)
        if (at < cpu.size()) cpu[at] = value;
    if (images.count(MEMREGION_CPU2)) {
        const std::vector<uint8_t> sound = build_m6502_scene(s.sound);
        std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin() + 0x7800);
    }
    if (images.count(MEMREGION_CPU3)) {
        std::vector<uint8_t>& z = images[MEMREGION_CPU3];
        for (size_t i = 0; i < s.z80.size() && i < z.size(); i++) z[i] = s.z80[i];
    }
    images[MEMREGION_GFX1] = s.sprites;
    return images;
}

}  // namespace vt
