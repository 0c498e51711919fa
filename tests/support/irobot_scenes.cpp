/*
 * Fills the ROM regions for an I, Robot test, starting from blank ones: the scene assembled into
 * 6809 code, the microcode encoded into the second CPU region, one graphics set and the PROM
 * bytes.
 */
#include "irobot_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

void irobot_poly_word(std::vector<M6809Step>& steps, int word, uint16_t value) {
    steps.push_back(step_write(uint16_t(0x2000 + 2 * word), uint8_t(value >> 8)));
    // Word 3 with value 0x1234 puts 0x12 at 0x2006 and 0x34 at 0x2007.
    steps.push_back(step_write(uint16_t(0x2001 + 2 * word), uint8_t(value)));
}

RegionImages irobot_images(const M6809BoardScene& scene, const std::vector<MbOp>& microcode) {
    const int index = find_game("irobot");
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    M6809BoardScene s = scene;
    s.origin = 0x8000;
    // Goes ahead of the caller's IRQ steps, in a copy of the scene, so the acknowledge is the
    // first of them to run.
    s.irq_steps.insert(s.irq_steps.begin(), step_write(0x1100, 0));
    const std::vector<uint8_t> program = build_m6809_scene(s);
    auto& rom = r[MEMREGION_CPU1];
    std::copy(program.begin(), program.end(), rom.begin() + 0x8000);
    auto& mb = r[MEMREGION_CPU2];
    for (size_t i = 0; i < microcode.size(); i++) mb_encode(mb, int(i), microcode[i]);
    mb.resize(0x14000, 0);
    if (entry && entry->drv->gfxdecodeinfo)
        encode_graphics_set(r[MEMREGION_GFX1], entry->drv->gfxdecodeinfo[0],
                            [](int n, int, int) { return uint8_t(n == 1 ? 1 : 0); });
    std::fill(r[MEMREGION_PROMS].begin(), r[MEMREGION_PROMS].end(), uint8_t(0xFF));
    return r;
}

}  // namespace vt
