/*
 * Assembles a 6502 scene and lays it into the CPU region at the addresses the chosen game uses,
 * then draws the few characters and objects the tests need. The scene's reads are added to a copy
 * of its program, so the caller's scene stays as it was.
 */
#include "circus_scenes.h"

#include <cstring>

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

RegionImages circus_images(const GameEntry* game, const CircusScene& s) {
    RegionImages images = blank_regions(game);
    const bool high = std::strcmp(game->name, "robotbwl") == 0;
    M6502BoardScene p = s.program;
    p.origin = high ? 0xF000 : 0x1000;
    for (size_t i = 0; i < s.reads.size(); i++) p.irq_steps.push_back(step_copy(s.reads[i], m6502_copy(p, i)));
    const std::vector<uint8_t> image = build_m6502_scene(p);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    if (high) {
        std::copy(image.begin(), image.end(), cpu.begin() + 0xF000);
    } else {
        // Code in 0x1000-0x1DFF; the last piece (0x1E00) is what the CPU sees at 0xFE00.
        std::copy(image.begin(), image.begin() + 0xE00, cpu.begin() + 0x1000);
        // Anything between the first 0xE00 bytes and the last 0x200 is dropped, so the code must
        // fit in 0xE00 bytes.
        std::copy(image.end() - 0x200, image.end(), cpu.begin() + 0x1E00);
    }
    std::vector<uint8_t>& chars = images[MEMREGION_GFX1];
    for (int y = 0; y < 8; y++) chars[8 + y] = 0xFF, chars[16 + y] = 0xF0;
    std::vector<uint8_t>& objects = images[MEMREGION_GFX2];
    // Image 0 takes the first 32 bytes, which are left blank.
    if (!high)
        for (size_t i = 32; i < objects.size(); i++) objects[i] = 0xFF;
    return images;
}

}  // namespace vt
