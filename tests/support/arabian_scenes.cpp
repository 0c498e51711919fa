/*
 * Assembles a Z80 program that writes a scene, then sleeps while its interrupt handler counts and
 * copies memory for the tests, and packs pixel groups into graphics ROM. arabian_images calls
 * arabian_program itself, so a caller needs only the scene.
 */
#include "arabian_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

std::vector<uint8_t> arabian_program(const ArabianScene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xD700);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(ARABIAN_IRQS);
    z.inc_hl();
    z.ld_mem_hl(ARABIAN_IRQS);
    for (size_t i = 0; i < s.reads.size(); i++) {
        z.ld_a_mem(s.reads[i]);
        z.ld_mem_a(static_cast<uint16_t>(ARABIAN_COPIES + i));
    }
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(ARABIAN_IRQS);
    const SceneTables tables = emit_scene_writes(z, 0x4000, s.blocks, s.pokes, {});
    for (const auto& [reg, value] : s.ay) {
        z.ld_bc_nn(0xC800);
        z.ld_a_n(reg);
        // The port address needs all of BC; OUT (n),A would put A on the upper half.
        z.byte(0xED), z.byte(0x79);  // OUT (C),A
        z.ld_bc_nn(0xCA00);
        z.ld_a_n(value);
        z.byte(0xED), z.byte(0x79);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x8000);
    place_scene_tables(tables, rom);
    return rom;
}

RegionImages arabian_images(const GameEntry* game, const ArabianScene& s) {
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> rom = arabian_program(s);
    std::copy(rom.begin(), rom.end(), images[MEMREGION_CPU1].begin());
    std::vector<uint8_t>& gfx = images[MEMREGION_GFX1];
    // Groups from 0x4000 on are dropped, since the ROM's second half starts there.
    for (size_t g = 0; g < s.groups.size() && g < 0x4000; g++) {
        uint8_t a = 0, b = 0;
        for (int k = 0; k < 4; k++) {
            const uint8_t v = s.groups[g][static_cast<size_t>(k)];
            // Pixel k takes bit k for one plane and bit k + 4 for the next, two planes per byte.
            // Values 1, 2, 4, 8 give a = 0x21 and b = 0x84.
            a = static_cast<uint8_t>(a | (v & 1) << k | ((v >> 1) & 1) << (k + 4));
            b = static_cast<uint8_t>(b | ((v >> 2) & 1) << k | ((v >> 3) & 1) << (k + 4));
        }
        gfx[g] = a, gfx[g + 0x4000] = b;
    }
    return images;
}

}  // namespace vt
