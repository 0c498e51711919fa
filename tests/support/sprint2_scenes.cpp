/*
 * Assembles a 6502 program from a Sprint scene and places it, its vectors and simple graphics in
 * blank ROM images. The reset code writes the cars and pokes and then idles, leaving all later
 * work to the interrupt routine.
 */
#include "sprint2_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

uint32_t sprint2_char_row0(uint32_t code) { return code == 1 ? 0xFF : code & 0xFF; }

RegionImages sprint2_images(const char* game, const Sprint2Scene& scene) {
    const int index = find_game(game);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    // An unknown game name yields an empty set of images.
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    M6502Emitter p(0x2000);
    const auto poke = [&p](uint16_t address, uint8_t value) {
        p.lda_imm(value);
        p.sta_abs(address);
    };
    p.label("reset");
    p.sei();
    p.ldx_imm(0xFF);
    p.txs();
    for (int car = 0; car < 4; car++) {
        poke(uint16_t(0x10 + car), uint8_t(240 - scene.car_x[car]));
        poke(uint16_t(0x18 + 2 * car), uint8_t(248 - scene.car_y[car]));
        poke(uint16_t(0x19 + 2 * car), uint8_t(scene.car_code[car] << 3));
    }
    for (const auto& [address, value] : scene.pokes) poke(address, value);
    // Interrupts open only once the cars and pokes are in place, so the routine does not run on a
    // half-written scene.
    p.cli();
    p.label("loop");
    p.jmp("loop");
    p.label("irq");
    p.pha();
    p.lda_abs(0x1000);
    p.sta_abs(SPRINT2_CRASH0_COPY);
    p.lda_abs(0x1400);
    p.sta_abs(SPRINT2_CRASH1_COPY);
    if (scene.drive) {
        // The stored values are 240 - x and 248 - y, so adding one moves car 0 a pixel towards
        // smaller x and y.
        p.inc_abs(0x0010);
        p.inc_abs(0x0018);
        p.lda_abs(0x0880);  // the steering and the switches, as a game polls them
        p.lda_abs(0x0818);
        p.lda_abs(0x0C00);
    }
    p.pla();
    p.rti();
    std::copy(p.image().begin(), p.image().end(), rom.begin() + 0x2000);
    const uint16_t reset = p.address_of("reset"), irq = p.address_of("irq");
    // The vectors come from the last file, reloaded at 0xF800.
    rom[0x3FFA] = uint8_t(irq), rom[0x3FFB] = uint8_t(irq >> 8);
    // Low byte first, as the 6502 reads its vectors; the NMI and IRQ vectors share one routine.
    rom[0x3FFC] = uint8_t(reset), rom[0x3FFD] = uint8_t(reset >> 8);
    rom[0x3FFE] = uint8_t(irq), rom[0x3FFF] = uint8_t(irq >> 8);
    std::vector<uint8_t>& chars = r[0x89];
    for (uint32_t code = 0; code < 64; code++) chars[code * 8] = uint8_t(sprint2_char_row0(code));
    // The loop above set only the top row of character 1, so this fills all eight.
    std::fill(chars.begin() + 8, chars.begin() + 16, uint8_t(0xFF));
    std::vector<uint8_t>& cars = r[0x8A];
    for (int row = 0; row < 8; row++) cars[16 + 2 * row] = 0xFF;
    return r;
}

}  // namespace vt
