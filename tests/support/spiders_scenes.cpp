/*
 * Turns a Spiders scene into a 6809 program and ROM images, with the 6845 set up before the
 * scene's own steps run.
 */
#include "spiders_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

M6809BoardScene spiders_main(const SpidersScene& s) {
    M6809BoardScene m;
    m.origin = 0xC100;
    m.ram = 0x3000;
    const uint8_t regs[][2] = {{1, s.h}, {6, s.v}, {12, uint8_t(s.start >> 8)}, {13, uint8_t(s.start)}};
    // Each pair selects a 6845 register at 0xC000, then writes its value at 0xC001.
    for (const auto& rv : regs) m.steps.push_back(step_write(0xC000, rv[0])), m.steps.push_back(step_write(0xC001, rv[1]));
    m.steps.insert(m.steps.end(), s.steps.begin(), s.steps.end());
    m.irq_steps = s.irq_steps;
    return m;
}

RegionImages spiders_images(const char* game, const SpidersScene& s) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    const std::vector<uint8_t> code = build_m6809_scene(spiders_main(s));
    std::copy(code.begin(), code.end(), im[MEMREGION_CPU1].begin() + 0xC100);
    std::vector<uint8_t>& rom = im[MEMREGION_GFX1];
    // The product is cut to a byte: n = 14 gives 0xFF and n = 15 gives 0x10.
    for (int n = 0; n < 16; n++) rom[n] = uint8_t(0x11 * (n + 1));
    return im;
}

}  // namespace vt
