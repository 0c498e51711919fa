/*
 * Assembles a 6502 program from the scene's byte writes, places it with its vectors in blank ROM
 * images, and draws a few solid shapes in the graphics regions.
 */
#include "subs_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

RegionImages subs_images(const SubsScene& scene) {
    const int index = find_game("subs");
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    M6502Emitter p(0x2800);
    const auto poke = [&p](uint16_t address, uint8_t value) {
        p.lda_imm(value);
        p.sta_abs(address);
    };
    p.label("reset");
    p.sei();
    p.ldx_imm(0xFF);
    p.txs();
    for (const auto& [address, value] : scene.pokes) poke(address, value);
    p.label("loop");
    p.jmp("loop");
    p.label("nmi");
    // An NMI can land between a poke's LDA and STA, so A must survive; X and Y stay untouched.
    p.pha();
    p.inc_abs(SUBS_NMI_COUNT);
    if (scene.moving) {
        p.lda_abs(SUBS_NMI_COUNT);
        p.sta_abs(0x0094);
        p.sta_abs(0x0800 + 100);
        p.lda_abs(0x0004);
    }
    p.pla();
    p.rti();
    std::copy(p.image().begin(), p.image().end(), rom.begin() + 0x2800);
    const uint16_t reset = p.address_of("reset"), nmi = p.address_of("nmi");
    rom[0x3FFA] = uint8_t(nmi), rom[0x3FFB] = uint8_t(nmi >> 8);
    rom[0x3FFC] = uint8_t(reset), rom[0x3FFD] = uint8_t(reset >> 8);
    rom[0x3FFE] = uint8_t(nmi), rom[0x3FFF] = uint8_t(nmi >> 8);
    // Each PROM holds one nibble in its low bits: 0x0A here, 0x05 in the next.
    rom[0x8000] = SUBS_MERGED_BYTE >> 4;
    rom[0x9000] = SUBS_MERGED_BYTE & 0x0F;
    std::fill(r[0x89].begin() + 5 * 8, r[0x89].begin() + 6 * 8, uint8_t(0xFF));
    r[0x89][0x85 * 8] = 0xFF;
    // Sixteen bytes an object, so object 1 starts at 16; the second fill repeats it 0x400 further
    // on.
    std::fill(r[0x8A].begin() + 16, r[0x8A].begin() + 32, uint8_t(0xFF));
    std::fill(r[0x8A].begin() + 0x400 + 16, r[0x8A].begin() + 0x400 + 32, uint8_t(0xFF));
    return r;
}

}  // namespace vt
