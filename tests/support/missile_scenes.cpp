#include "missile_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

RegionImages missile_images(const char* game, const MissileScene& scene) {
    const int index = find_game(game);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    M6502Emitter p(0x5000);
    const auto poke = [&p](uint16_t address, uint8_t value) {
        p.lda_imm(value);
        p.sta_abs(address);
    };
    // Pointer at zero page 0x10 for the (zp,X) forms, X = 0.
    const auto pointer = [&poke](uint16_t address) {
        poke(0x0010, uint8_t(address));
        poke(0x0011, uint8_t(address >> 8));
    };
    p.label("reset");
    p.sei();
    p.ldx_imm(0xFF);
    p.txs();
    // Colours: bit 3 clear red, bit 2 clear green, bit 1 clear blue.
    poke(0x4B00, 0x0E);
    poke(0x4B01, 0x0A);
    poke(0x4B06, 0x06);
    poke(0x4B07, 0x00);
    // Bands of four-pixel writes: red over lines 119-122, white (bit 5 from
    // the bottom area) over lines 224-226.
    const auto band = [&p](uint16_t first, uint8_t count, uint8_t value, const char* name) {
        p.ldx_imm(0x00);
        p.lda_imm(value);
        p.label(name);
        p.op16(0x9D, first);  // STA abs,X
        p.inx();
        p.op8(0xE0, count);  // CPX #
        p.bne(name);
    };
    band(0x2400, 0x00, 0xC8, "red");
    band(0x3E40, 0xC0, 0x88, "white");
    p.ldx_imm(0x00);
    // One pixel at 0x2000 (line 7): STA (zp,X), then read it both ways.
    pointer(0x2000);
    p.lda_imm(0xE0);
    p.op8(0x81, 0x10);
    p.lda_abs(0x2000);
    p.sta_abs(MISSILE_PLAIN_READ);
    p.op8(0xA1, 0x10);
    p.sta_abs(MISSILE_PIXEL_READ);
    // Four pixels 0x8000-0x8003 (line 103) from a plain write to 0x2000.
    poke(0x2000, 0xC8);
    // Four pixels from 0xF800 (line 223) always take bit 5.
    poke(0x3E00, 0x00);
    // Third-bit byte 0: pixels 0xF7FC-0xF803, bits 0 and 7 set.
    poke(0x0400, 0x81);
    // Pixel 0xF810 with bit 5: the pixel keeps its own bit 5, RAM takes it.
    pointer(0xF810);
    p.lda_imm(0xE0);
    p.op8(0x81, 0x10);
    // Two frames of IRQs drawn upside down, then the control writes.
    // Trackballs: the first player upright, the second flipped, then the switches.
    p.cli();
    p.label("wait");
    p.lda_abs(MISSILE_IRQ_COUNT);
    p.op8(0xC9, 8);  // CMP #
    p.bcc("wait");
    if (scene.control) {
        poke(0x4800, 0x41);
        p.lda_abs(0x4800);
        p.sta_abs(MISSILE_BALL_P1);
        poke(0x4800, 0x01);
        p.lda_abs(0x4800);
        p.sta_abs(MISSILE_BALL_P2);
        poke(0x4800, 0x44);  // upright, switches, LED 0 on, LED 1 off
        p.lda_abs(0x4800);
        p.sta_abs(MISSILE_SWITCHES);
    }
    // POKEY: out of its reset, channel 1 a pure tone at full volume.
    poke(0x400F, 0x03);
    poke(0x4000, MISSILE_TONE_DIVISOR);
    poke(0x4001, 0xAF);
    p.label("loop");
    poke(0x4C00, 0x00);  // the watchdog
    if (scene.draw_loop) {
        // A line of single pixels across line 120, colour changing each pass.
        p.inc_abs(0x0020);
        pointer(0x9100);
        p.ldy_imm(0x00);
        p.label("pixels");
        p.sty_abs(0x0010);
        p.lda_abs(0x0020);
        p.op8(0x81, 0x10);
        p.iny();
        p.bne("pixels");
    }
    p.jmp("loop");
    p.label("irq");
    p.inc_abs(MISSILE_IRQ_COUNT);
    p.rti();
    std::copy(p.image().begin(), p.image().end(), rom.begin() + 0x5000);
    const uint16_t reset = p.address_of("reset"), irq = p.address_of("irq");
    // The vectors come from the second file, reloaded at 0xF800.
    rom[0x7FFA] = uint8_t(irq), rom[0x7FFB] = uint8_t(irq >> 8);
    rom[0x7FFC] = uint8_t(reset), rom[0x7FFD] = uint8_t(reset >> 8);
    rom[0x7FFE] = uint8_t(irq), rom[0x7FFF] = uint8_t(irq >> 8);
    return r;
}

}  // namespace vt
