/*
 * Builds the ROM images of a two-Z80 board whose output can be worked out in advance.
 * docastle_images starts from blank regions, places the main program in CPU1 and the sub program
 * in CPU2, then adds graphics and PROM bytes. The pen functions that feed the encoder can also be
 * called directly, and docastle_colour applies the same PROM formula, so expected pixels come from
 * the same source as the images.
 */
#include "docastle_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

uint8_t docastle_char_pen(int code, int x, int y) {
    if (code == 1) return 3;
    if (code == 2) return 10;
    if (code == 3) return x == 0 && y == 0 ? 11 : y == 0 ? 9 : x == 0 ? 10 : 2;
    if (code == 257) return 12;
    return 0;
}

uint8_t docastle_sprite_pen(int code, int x, int) {
    if (code == 1) return 9;
    if (code == 2) return x < 8 ? 15 : 12;
    if (code == 3) return 3;
    return 0;
}

namespace {

// 128 different PROM bytes, so that the 258 colours fit the 8-bit pens.
uint8_t docastle_prom(int i) { return static_cast<uint8_t>((i * 37 + 11) & 0xFE); }

}  // namespace

// Red and green take three PROM bits each, blue two. Entry 0 holds 11 & 0xFE = 10, binary 1010:
// bit 3 gives green 0x4B, bit 1 gives blue 0x91, so the colour is 0x004B91.
uint32_t docastle_colour(int i) {
    const int b = docastle_prom(i);
    const auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    return (0x23 * bit(5) + 0x4B * bit(6) + 0x91 * bit(7)) << 16 | (0x23 * bit(2) + 0x4B * bit(3) + 0x91 * bit(4)) << 8 |
           (0x4B * bit(0) + 0x91 * bit(1));
}

Z80BoardScene docastle_program(const DocastleScene& s) {
    Z80BoardScene z;
    z.ram = s.dorunrun_map ? 0x2000 : 0x8000;
    z.blocks = {{0xB000, s.video}, {0xB400, s.colour}, {static_cast<uint16_t>(s.dorunrun_map ? 0x3800 : 0x9800), s.sprites}};
    return z;
}

std::vector<uint8_t> docastle_sub_program(const DocastleScene& s) {
    const uint16_t buffers = s.dorunrun_map ? 0xE000 : 0xA000;
    const uint16_t sound = s.dorunrun_map ? 0xA000 : 0xE000;
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8800);
    z.im(1);
    z.jp("main");
    z.org(0x38);
    // The IRQ body does not fit in the 46 bytes between 0x38 and the NMI entry at 0x66, so the
    // vector jumps to 0x80.
    z.jp("irq");
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(DOCASTLE_SUB_NMIS);
    z.inc_hl();
    z.ld_mem_hl(DOCASTLE_SUB_NMIS);
    z.pop_hl();
    z.pop_af();
    z.retn();

    z.org(0x80);
    z.label("irq");
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(DOCASTLE_SUB_IRQS);
    z.inc_hl();
    z.ld_mem_hl(DOCASTLE_SUB_IRQS);
    z.byte(0x7D);  // LD A,L
    z.ld_mem_a(buffers);
    z.ld_a_mem(static_cast<uint16_t>(buffers + 3));
    z.ld_mem_a(DOCASTLE_SUB_B3);
    z.ld_a_mem(0xC003);
    z.ld_mem_a(DOCASTLE_SUB_PORT0);
    z.ld_a_mem(0xC007);
    z.ld_mem_a(DOCASTLE_SUB_PORT2);
    for (auto [count, value] : {std::pair<uint8_t, uint8_t>{40, 0x22}, {80, 0x44}}) {
        z.byte(0x7D);  // LD A,L
        z.cp_n(count);
        // The offset of 5 covers LD A,n (two bytes) and LD (nn),A (three); it must change with the
        // guarded write.
        z.byte(0x20), z.byte(5);  // JR NZ over the write
        z.ld_a_n(value);
        z.ld_mem_a(static_cast<uint16_t>(buffers + 8));
    }
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x100);
    z.label("main");
    z.ld_hl_nn(0);
    z.ld_mem_hl(DOCASTLE_SUB_IRQS);
    z.ld_mem_hl(DOCASTLE_SUB_NMIS);
    // The address carries the flip state, in bit 7; the byte read is dropped, as A is reloaded
    // before its next use.
    z.ld_a_mem(s.flip ? 0xC084 : 0xC004);
    if (s.tone_chip >= 0) {
        const uint16_t chip = static_cast<uint16_t>(sound + 0x400 * s.tone_chip);
        // Latch byte with the low four period bits, data byte with the rest, then attenuation 0.
        // Period 0x100 sends 0x80, 0x10, 0x90; periods must stay below 0x400 to fit ten bits.
        for (uint8_t b : {static_cast<uint8_t>(0x80 | (s.tone_period & 15)), static_cast<uint8_t>(s.tone_period >> 4),
                          static_cast<uint8_t>(0x90)}) {
            z.ld_a_n(b);
            z.ld_mem_a(chip);
        }
    }
    z.ld_a_n(0x11);
    z.ld_mem_a(static_cast<uint16_t>(buffers + 8));
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    return z.image();
}

RegionImages docastle_images(const GameEntry* game, const DocastleScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(docastle_program(s), images[MEMREGION_CPU1]);
    const std::vector<uint8_t> sub = docastle_sub_program(s);
    std::copy(sub.begin(), sub.end(), images[MEMREGION_CPU2].begin());
    encode_gfx_set(images, game, 0, docastle_char_pen);
    encode_gfx_set(images, game, 1, docastle_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) prom[static_cast<size_t>(i)] = docastle_prom(i);
    return images;
}

}  // namespace vt
