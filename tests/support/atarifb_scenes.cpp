/*
 * Builds a tiny 6502 program and solid test graphics into blank ROM regions for one game. The
 * reset code writes scene.pokes once and then idles; each interrupt writes scene.irq_pokes and,
 * with scene.moving set, also feeds a running counter to two board addresses. An unknown game name
 * gives an empty map.
 */
#include "atarifb_scenes.h"

#include <algorithm>
#include <cstring>

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

RegionImages atarifb_images(const char* game, const AtarifbScene& scene) {
    const int index = find_game(game);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    const bool soccer = std::strcmp(game, "soccer") == 0;
    const uint16_t base = soccer ? 0x2000 : 0x6000;
    std::vector<uint8_t>& rom = r[0x81];
    M6502Emitter p(base);
    const auto poke = [&p](uint16_t address, uint8_t value) {
        p.lda_imm(value);
        p.sta_abs(address);
    };
    p.label("reset");
    p.sei();
    p.ldx_imm(0xFF);
    p.txs();
    for (const auto& [address, value] : scene.pokes) poke(address, value);
    p.cli();
    p.label("loop");
    p.jmp("loop");
    p.label("irq");
    p.pha();
    for (const auto& [address, value] : scene.irq_pokes) poke(address, value);
    if (scene.moving) {
        // The counter byte wraps from 0xFF to 0, so the motion repeats every 256 interrupts, or 64
        // frames at four a frame.
        p.inc_abs(0x00F0);
        p.lda_abs(0x00F0);
        p.sta_abs(soccer ? 0x1000 : 0x2000);
        p.sta_abs(soccer ? 0x0BE0 : 0x13E0);
        p.lda_abs(soccer ? 0x1800 : 0x4000);
    }
    p.pla();
    p.rti();
    std::copy(p.image().begin(), p.image().end(), rom.begin() + base);
    const uint16_t reset = p.address_of("reset"), irq = p.address_of("irq");
    // The vectors come from the last file (pair), reloaded at the top.
    const uint32_t top = base + 0x1FFA;
    // The 6502 order is NMI, reset, IRQ, so both interrupts share one handler. Soccer's vectors
    // start at 0x3FFA, the other games' at 0x7FFA.
    rom[top] = uint8_t(irq), rom[top + 1] = uint8_t(irq >> 8);
    rom[top + 2] = uint8_t(reset), rom[top + 3] = uint8_t(reset >> 8);
    rom[top + 4] = uint8_t(irq), rom[top + 5] = uint8_t(irq >> 8);
    // Panel character 1: low nibbles of two bytes a row.
    std::fill(r[0x89].begin() + 16, r[0x89].begin() + 32, uint8_t(0x0F));
    if (soccer) {
        std::vector<uint8_t>& objects = r[0x8A];
        for (int row = 0; row < 16; row++) objects[16 + row] = 0xF0;
        std::vector<uint8_t>& g3 = r[0x8B];
        std::fill(g3.begin() + 16, g3.begin() + 32, uint8_t(0xFF));
        std::fill(g3.begin() + 0x400 + 8, g3.begin() + 0x400 + 16, uint8_t(0xFF));
    } else {
        // At eight bytes a picture, 0x88 up to 0x98 covers pictures 0x11 and 0x12.
        std::fill(r[0x8A].begin() + 0x11 * 8, r[0x8A].begin() + 0x13 * 8, uint8_t(0xFF));
    }
    return r;
}

}  // namespace vt
