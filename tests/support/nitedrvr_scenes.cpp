/*
 * Assembles a 6502 program from a NitedrvrScene, installs it with its vectors and fills in the
 * character graphics. The reset code writes boxes and cells, then enables interrupts and polls two
 * ports; the interrupt handler animates box 0 in drive scenes.
 */
#include "nitedrvr_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

uint32_t nitedrvr_char_row0(uint32_t code) { return code == 1 ? 0xFF : code & 0xFF; }

RegionImages nitedrvr_images(const NitedrvrScene& scene) {
    const int index = find_game("nitedrvr");
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    // An unknown game yields an empty map, returned before any region is touched.
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    M6502Emitter p(0x9000);
    const auto poke = [&p](uint16_t address, uint8_t value) {
        p.lda_imm(value);
        p.sta_abs(address);
    };
    p.label("reset");
    p.sei();
    p.ldx_imm(0xFF);
    p.txs();
    // The x, y and size tables lie 16 bytes apart, so a seventeenth box would write its x over the
    // first y.
    for (size_t i = 0; i < scene.boxes.size() && i < 16; i++) {
        poke(uint16_t(0x0400 + i), scene.boxes[i].x);
        poke(uint16_t(0x0410 + i), scene.boxes[i].y);
        poke(uint16_t(0x0420 + i), scene.boxes[i].size);
    }
    // Cell numbers wrap at 128: 0x85 writes cell 5.
    for (const auto& [cell, value] : scene.cells) poke(uint16_t(0x0200 + (cell & 0x7F)), value);
    p.cli();
    p.label("loop");
    p.lda_abs(0x0602);  // the shifter
    p.lda_abs(0x0804);  // the track buttons
    p.jmp("loop");
    p.label("irq");
    p.pha();
    if (scene.drive) {
        // The counter byte doubles as box 0's x, so the box moves one step an interrupt and wraps
        // after 255.
        p.inc_abs(0x0010);
        p.lda_abs(0x0010);
        p.sta_abs(0x0400);
        p.lda_abs(0x0603);  // the steering
    }
    p.pla();
    p.rti();
    std::copy(p.image().begin(), p.image().end(), rom.begin() + 0x9000);
    // NMI and IRQ share one handler. Each vector is stored low byte first.
    const uint16_t reset = p.address_of("reset"), irq = p.address_of("irq");
    // The vectors come from the second file, reloaded at 0xF800.
    rom[0x9FFA] = uint8_t(irq), rom[0x9FFB] = uint8_t(irq >> 8);
    rom[0x9FFC] = uint8_t(reset), rom[0x9FFD] = uint8_t(reset >> 8);
    rom[0x9FFE] = uint8_t(irq), rom[0x9FFF] = uint8_t(irq >> 8);
    std::vector<uint8_t>& chars = r[0x89];
    for (uint32_t code = 0; code < 64; code++) chars[code * 8] = uint8_t(nitedrvr_char_row0(code));
    std::fill(chars.begin() + 8, chars.begin() + 16, uint8_t(0xFF));
    return r;
}

}  // namespace vt
