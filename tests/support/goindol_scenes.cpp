/*
 * Builds Goindol region images from a scene's main program, a stock sound program, solid-pen
 * graphics and a computed colour PROM. goindol_colour predicts the colours that PROM yields, so
 * the two must be changed together.
 */
#include "goindol_scenes.h"

#include "core/romload.h"

namespace vt {

namespace {
// The four weights add up to 255; level 5 is 14 + 67 = 81.
uint32_t goindol_level(int v) {
    return static_cast<uint32_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}
}  // namespace

uint32_t goindol_colour(int i) { return goindol_level(i & 15) << 16 | goindol_level((i >> 4) & 15) << 8; }

RegionImages goindol_images(const GameEntry* game, const GoindolScene& s) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    build_scene_program(s.main, cpu);
    // Marks the first byte of each 16 KB bank, for example 0xB2 at 0x18000, after the program is
    // built so that the markers survive.
    for (int n = 0; n < 4; n++) cpu[size_t(0x10000 + n * 0x4000)] = uint8_t(0xB0 + n);
    SoundProgram p;
    p.ram = 0xC000;
    p.command = 0xD800;
    p.ay_address = 0xA000;
    p.ay_data = 0xA001;
    build_sound_program(p, images[MEMREGION_CPU2]);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // Red comes from the index's low nibble and green from its high one: colour 0x21 is 0x0E1F00.
    for (int i = 0; i < 256; i++) prom[size_t(i)] = uint8_t(i & 15), prom[size_t(256 + i)] = uint8_t(i >> 4);
    // Tile 0x801 has pen 2 only in set 0, which tells the two sets apart.
    auto pens = [](bool front) {
        return [front](int n, int, int) -> uint8_t {
            return n == 1 ? 1 : (front && n == 0x801) ? 2 : n == 6 ? 3 : n == 7 ? 4 : 0;
        };
    };
    encode_gfx_set(images, game, 0, pens(true));
    encode_gfx_set(images, game, 1, pens(false));
    return images;
}

}  // namespace vt
