/*
 * Assembles a 6502 program that stores the scene's pokes and then idles while its NMI handler
 * counts, and splits each program byte into two nibbles for the CPU region.
 */
#include "avalnche_scenes.h"

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

std::vector<uint8_t> avalnche_program(const AvalncheScene& scene) {
    M6502Emitter p(AVALNCHE_ORIGIN);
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
    // SEI does not hold off an NMI, so in a moving scene one landing between a poke's load and
    // store would change the stored value if A were not kept.
    p.pha();
    p.inc_abs(AVALNCHE_NMI_COUNT);
    if (scene.moving) {
        p.lda_abs(AVALNCHE_NMI_COUNT);
        p.op16(0x8D, 0x1000);  // a byte of row 128
        p.lda_abs(0x2000);
    }
    p.pla();
    p.rti();
    std::vector<uint8_t> bytes = p.image();
    // Padding to 0x17FA puts the NMI, reset and IRQ vectors at 0xFFFA-0xFFFF of the mirror, hence
    // the labels rebased from 0x6800 to 0xE800.
    bytes.resize(0x1800 - 6, 0);
    const uint16_t reset = uint16_t(0xE800 + (p.address_of("reset") - AVALNCHE_ORIGIN));
    const uint16_t nmi = uint16_t(0xE800 + (p.address_of("nmi") - AVALNCHE_ORIGIN));
    for (uint16_t v : {nmi, reset, nmi}) bytes.push_back(uint8_t(v)), bytes.push_back(uint8_t(v >> 8));
    return bytes;
}

RegionImages avalnche_images(const AvalncheScene& scene) {
    const int index = find_game("avalnche");
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    const std::vector<uint8_t> program = avalnche_program(scene);
    for (size_t i = 0; i < program.size(); i++) {
        // The opening SEI, 0x78, becomes 0x07 at 0x8800 and 0x08 at 0xA800.
        rom[0x8800 + i] = program[i] >> 4;
        rom[0xA800 + i] = program[i] & 0x0F;
    }
    return r;
}

}  // namespace vt
