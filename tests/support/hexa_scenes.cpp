/*
 * Builds the program, colour PROMs and characters of a Hexa scene, and gives the RGB value the
 * PROMs should produce for a colour.
 */
#include "hexa_scenes.h"

#include "core/romload.h"

namespace vt {

namespace {

// Weights the four bits as a resistor network; they add up to 255. Level 5 is 14 + 67 = 81, so
// colour 0x25 is 0x511F00.
uint8_t level(int v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

}  // namespace

uint32_t hexa_colour(int i) { return static_cast<uint32_t>(level(i & 15)) << 16 | level(i >> 4) << 8; }

RegionImages hexa_images(const GameEntry* game, const HexaScene& s) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    build_scene_program(s.main, cpu);
    cpu[0x10000] = 0xB0;
    cpu[0x14000] = 0xB4;
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) prom[i] = static_cast<uint8_t>(i & 15), prom[256 + i] = static_cast<uint8_t>(i >> 4);
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t {
        return code == 1 || code == 0x700 ? 1 : code == 2 + 2048 ? 2 : 0;
    });
    return images;
}

}  // namespace vt
