#include "liberatr_scenes.h"

#include <algorithm>
#include <cstring>

#include "core/driver.h"

namespace vt {

namespace {

bool set2(const char* game) { return std::strcmp(game, "liberat2") == 0; }

}  // namespace

M6502BoardScene liberatr_scene(const char* game) {
    M6502BoardScene s;
    s.origin = set2(game) ? 0xB000 : 0xE000;
    s.ram = 0x0200;  // bitmap RAM above the visible lines
    s.irq_steps = {step_write(set2(game) ? 0x4A00 : 0x6A00, 0)};
    return s;
}

std::vector<uint8_t> liberatr_planet_rom() {
    std::vector<uint8_t> rom(0x4000, 0);
    // Sector words (high byte at 0x0000, low byte at 0x1000) of row 64.
    auto sector = [&](int s, uint16_t w) {
        rom[size_t(0x800 + s)] = uint8_t(w >> 8);
        rom[size_t(0x1800 + s)] = uint8_t(w);
    };
    sector(0, 0x81FF);  // colour 1, at the back: the row's start
    sector(1, 0x0260);  // colour 2, ends at x 175
    sector(2, 0x0310);  // colour 3, ends at x 11: a run back past 255
    for (int s = 3; s < 32; s++) sector(s, 0x0D80);  // colour 13 to the edge
    return rom;
}

RegionImages liberatr_images(const char* game, const M6502BoardScene& scene, const std::vector<uint8_t>& planet) {
    const int index = find_game(game);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    const std::vector<uint8_t> program = build_m6502_scene(scene);
    std::copy(program.begin(), program.end(), rom.begin() + scene.origin);
    // The vectors where the top file lies again at 0xF000.
    std::copy(rom.begin() + 0xFFFA, rom.begin() + 0x10000, rom.begin() + (scene.origin + 0x0FFA));
    std::copy(planet.begin(), planet.end(), r[0x89].begin());
    return r;
}

RegionImages liberatr_default_images(const char* game) {
    M6502BoardScene s = liberatr_scene(game);
    const bool two = set2(game);
    // Planet 1 at rotation 0, a base colour, and a square drawn over it.
    s.steps = {step_write(two ? 0x4C07 : 0x6C07, 0x10), step_write(two ? 0x4008 : 0x6008, 0x0A),
               step_write(0x2019, 0xE0), step_write(0x2059, 0xE0), step_write(0x2099, 0xE0)};
    return liberatr_images(game, s, liberatr_planet_rom());
}

}  // namespace vt
