/*
 * Assembles a 6502 program and hand-written graphics and PROM bytes into the regions of the
 * warlord game, or returns an empty set when that game is not listed. The program applies the
 * scene's pokes with interrupts masked, then idles while its IRQ handler copies the pots and
 * optionally restarts the scan and moves things.
 */
#include "warlord_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

RegionImages warlord_images(const WarlordScene& scene) {
    const int index = find_game("warlord");
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    M6502Emitter p(0x5000);
    const auto poke = [&p](uint16_t address, uint8_t value) {
        p.lda_imm(value);
        p.sta_abs(address);
    };
    p.label("reset");
    p.sei();
    p.ldx_imm(0xFF);
    p.txs();
    poke(0x100F, 0x03);  // the POKEY out of its reset
    for (const auto& [address, value] : scene.pokes) poke(address, value);
    p.cli();
    p.label("loop");
    poke(0x4000, 0);
    p.jmp("loop");
    p.label("irq");
    // The loop's poke uses A, so the handler saves it; X and Y are left alone.
    p.pha();
    for (uint16_t k = 0; k < 4; k++) {
        p.lda_abs(uint16_t(0x1000 + k));
        p.sta_abs(uint16_t(WARLORD_POTS + k));
    }
    // Comes after the four copies, so the finished scan is read before a new one starts.
    if (scene.potgo) p.sta_abs(0x100B);  // POTGO
    if (scene.moving) {
        p.inc_abs(0x00F0);
        p.lda_abs(0x00F0);
        p.sta_abs(0x07E0);
        p.sta_abs(0x07D0);
        p.sta_abs(0x0400 + 100);
    }
    p.pla();
    p.rti();
    std::copy(p.image().begin(), p.image().end(), rom.begin() + 0x5000);
    const uint16_t reset = p.address_of("reset"), irq = p.address_of("irq");
    rom[0x7FFA] = uint8_t(irq), rom[0x7FFB] = uint8_t(irq >> 8);
    rom[0x7FFC] = uint8_t(reset), rom[0x7FFD] = uint8_t(reset >> 8);
    rom[0x7FFE] = uint8_t(irq), rom[0x7FFF] = uint8_t(irq >> 8);
    std::vector<uint8_t>& gfx = r[0x89];
    // Setting the same bits in both planes gives value 3.
    for (uint32_t plane : {0x000u, 0x400u}) {
        std::fill(gfx.begin() + plane + 8, gfx.begin() + plane + 16, uint8_t(0xFF));
        for (int row = 0; row < 8; row++) gfx[plane + 16 + row] = 0x01;  // stored right to left
        std::fill(gfx.begin() + plane + 0x200 + 8, gfx.begin() + plane + 0x200 + 16, uint8_t(0xFF));
    }
    for (int q = 0; q < 8; q++) r[0x91][16 * q + 3] = 0x07;  // pen 3 of every colour white
    // Bytes 35 and 115 are pen 3 of q = 2 and q = 7, so these must follow the loop.
    r[0x91][35] = r[0x91][115] = 0x05;
    r[0x91][28] = 0x03;  // pen 3 of objects of colour 1 (upper right): cyan
    return r;
}

}  // namespace vt
