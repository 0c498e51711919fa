/*
 * Builds the images for a board with two Z80s: the main program comes from the scene's pokes, the
 * sound program from its AY register lists. The sound program writes those lists once, with
 * interrupts off, and then loops while its IRQ and NMI routines count in RAM.
 */
#include "blueprnt_scenes.h"

#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

std::vector<uint8_t> sound_program(const BlueprntScene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    // An eight-bit count, so it wraps from 255 to 0.
    z.ld_a_mem(BLUEPRNT_SOUND_IRQS);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(BLUEPRNT_SOUND_IRQS);
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.ld_a_mem(BLUEPRNT_SOUND_NMIS);
    z.byte(0x3C);
    z.ld_mem_a(BLUEPRNT_SOUND_NMIS);
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    // An AY takes the register number at one address and the value at the next, so the order of
    // each pair matters.
    for (const auto& [reg, value] : s.ay0) z.ld_a_n(reg), z.ld_mem_a(0x6000), z.ld_a_n(value), z.ld_mem_a(0x6001);
    for (const auto& [reg, value] : s.ay1) z.ld_a_n(reg), z.ld_mem_a(0x8000), z.ld_a_n(value), z.ld_mem_a(0x8001);
    z.ei();
    z.label("loop");
    if (s.copy_dips) {
        // Register 14 is port A. The value read is parked at 0x4010 because A is needed to select
        // the same register on the other AY.
        z.ld_a_n(14), z.ld_mem_a(0x8000), z.ld_a_mem(0x8002), z.ld_mem_a(0x4010);
        z.ld_a_n(14), z.ld_mem_a(0x6000), z.ld_a_mem(0x4010), z.ld_mem_a(0x6001);
    }
    z.jp("loop");
    return z.image();
}

}  // namespace

RegionImages blueprnt_images(const GameEntry* game, const BlueprntScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(s.main, images[MEMREGION_CPU1]);
    const std::vector<uint8_t> sound = sound_program(s);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin());
    encode_gfx_set(images, game, 0, [](int code, int x, int) -> uint8_t {
        return code == 1 ? 1 : code == 2 && x < 4 ? 3 : 0;
    });
    encode_gfx_set(images, game, 1, [](int code, int, int y) -> uint8_t { return code == 1 || (code == 2 && y < 8) ? 5 : 0; });
    return images;
}

}  // namespace vt
