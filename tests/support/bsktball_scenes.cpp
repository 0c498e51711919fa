/*
 * Assembles a 6502 program into the CPU region and draws two one-plane shapes in the graphics
 * region. Reset makes the scene's writes and idles; the NMI and IRQ routines then do the counting
 * and the repeated writes. A game missing from the list gives an empty image set.
 */
#include "bsktball_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

RegionImages bsktball_images(const BsktballScene& scene) {
    const int index = find_game("bsktball");
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    M6502Emitter p(0x2000);
    const auto poke = [&p](uint16_t address, uint8_t value) {
        p.lda_imm(value);
        p.sta_abs(address);
    };
    p.label("reset");
    // Masks IRQs until the writes below are done, so that no irq_pokes land among them.
    p.sei();
    p.ldx_imm(0xFF);
    p.txs();
    for (const auto& [address, value] : scene.pokes) poke(address, value);
    p.cli();
    p.label("loop");
    p.jmp("loop");
    p.label("nmi");
    p.inc_abs(BSKTBALL_NMI_COUNT);
    p.rti();
    p.label("irq");
    // The pokes below load A, so it is saved here; the NMI routine uses INC alone and needs no
    // save.
    p.pha();
    p.inc_abs(BSKTBALL_IRQ_COUNT);
    for (const auto& [address, value] : scene.irq_pokes) poke(address, value);
    if (scene.moving) {
        p.lda_abs(BSKTBALL_IRQ_COUNT);
        p.sta_abs(0x1BC2);
        p.sta_abs(0x1BC1);
        p.sta_abs(0x1800 + 5 * 32 + 5);
        p.lda_abs(0x0800);
    }
    p.pla();
    p.rti();
    std::copy(p.image().begin(), p.image().end(), rom.begin() + 0x2000);
    const uint16_t reset = p.address_of("reset"), nmi = p.address_of("nmi"), irq = p.address_of("irq");
    // The vectors come from the last file, reloaded at 0xF800.
    rom[0x3FFA] = uint8_t(nmi), rom[0x3FFB] = uint8_t(nmi >> 8);
    rom[0x3FFC] = uint8_t(reset), rom[0x3FFD] = uint8_t(reset >> 8);
    rom[0x3FFE] = uint8_t(irq), rom[0x3FFF] = uint8_t(irq >> 8);
    // The first plane is the first 2 KB: characters from 0x600, objects from 0.
    std::vector<uint8_t>& gfx = r[0x89];
    // Eight bytes make a character, so 0x608 is the top row of character 1, and 0x80 is its
    // leftmost pixel.
    for (int row = 0; row < 8; row++) gfx[0x600 + 8 + row] = 0x80;
    for (int row = 0; row < 32; row++) gfx[row] = 0x80;
    return r;
}

}  // namespace vt
