/*
 * Builds ROM sets for a board with two main Z80s and a sound Z80. marvins_images assembles the two
 * board scenes and the sound program into their CPU regions, then adds tiles, sprites and colour
 * PROMs, whose contents marvins_rgb turns into the expected colours. build_marvins_late_writer
 * stands apart: marvins_images does not call it, so a test places its output itself. The sound
 * builder and the late writer both assemble at address 0 and copy the result over the start of the
 * region they are given.
 */
#include "marvins_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

Z80BoardScene marvins_a_scene() {
    Z80BoardScene s;
    s.ram = MARVINS_A_RAM;
    return s;
}

Z80BoardScene marvins_b_scene(const char* game) {
    Z80BoardScene s;
    // Mad Crasher's CPU B sees CPU A's 0xD000 area at 0xF000.
    s.ram = std::string(game) == "marvins" ? MARVINS_B_RAM : uint16_t(MARVINS_B_RAM + 0x2000);
    s.table_base = 0x1000;
    return s;
}

void build_marvins_late_writer(uint16_t address, uint8_t value, uint8_t irqs, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    const uint16_t nmi = MARVINS_A_RAM, irq = uint16_t(MARVINS_A_RAM + 2);
    z.di();
    z.ld_sp_nn(uint16_t(MARVINS_A_RAM + 0x400));
    z.jp("main");
    z.org(0x38);
    z.push_af(), z.push_hl();
    // HL is stored low byte first, so the count's low byte is at the counter's own address; the
    // wait loop below compares just that byte.
    z.ld_hl_mem(irq), z.inc_hl(), z.ld_mem_hl(irq);
    z.pop_hl(), z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af(), z.push_hl();
    z.ld_hl_mem(nmi), z.inc_hl(), z.ld_mem_hl(nmi);
    z.pop_hl(), z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    // Both counters are cleared before EI, so an IRQ that comes at once is counted from 0.
    z.ld_hl_nn(0);
    z.ld_mem_hl(nmi);
    z.ld_mem_hl(irq);
    z.ei();
    z.label("wait");
    // HALT also ends on an NMI, so the IRQ count is loaded and compared again after each wake-up.
    // With irqs = 3, the loop is left once the count reads exactly 3.
    z.halt();
    z.ld_a_mem(irq);
    z.cp_n(irqs);
    z.jp_nz("wait");
    z.ld_a_n(value);
    z.ld_mem_a(address);
    z.label("idle");
    z.halt();
    z.jr("idle");
    const std::vector<uint8_t> code = z.image();
    // The region grows when it is too short but is never cut, and bytes behind the program keep
    // their values.
    if (rom.size() < code.size()) rom.resize(code.size());
    for (size_t i = 0; i < code.size(); i++) rom[i] = code[i];
}

void build_marvins_sound(const MarvinsSound& s, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    // The jump fills bytes 0-2 and the first handler starts at 0x38, which leaves bytes 3-15 free
    // for the waveform written at the end.
    z.jp("main");
    z.org(0x38);  // IRQ (a command): counted at ram + 2
    z.push_af(), z.push_hl();
    z.ld_hl_mem(MARVINS_SOUND_RAM + 2), z.inc_hl(), z.ld_mem_hl(MARVINS_SOUND_RAM + 2);
    z.pop_hl(), z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);  // NMI: counted at ram
    z.push_af(), z.push_hl();
    z.ld_hl_mem(MARVINS_SOUND_RAM), z.inc_hl(), z.ld_mem_hl(MARVINS_SOUND_RAM);
    z.pop_hl(), z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.di();
    z.ld_sp_nn(uint16_t(MARVINS_SOUND_RAM + 0x200));
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(MARVINS_SOUND_RAM);
    z.ld_mem_hl(MARVINS_SOUND_RAM + 2);
    if (s.wave) {
        z.ld_a_n(s.divisor), z.ld_mem_a(0x8002);
        z.ld_a_n(s.data), z.ld_mem_a(0x8003);
    }
    for (int chip = 0; chip < 2; chip++) {
        // A zero period skips the chip altogether: its registers are not written, not even the
        // volume.
        if (!s.ay_period[chip]) continue;
        const uint16_t address = chip ? 0x8008 : 0x8000;
        // The period is split over registers 0 and 1, so 0x0123 is sent as 0x23 then 0x01. Mixer
        // value 0x3E opens tone A alone, and 0x0F is full volume.
        const uint8_t regs[][2] = {{0, uint8_t(s.ay_period[chip])}, {1, uint8_t(s.ay_period[chip] >> 8)}, {7, 0x3E}, {8, 0x0F}};
        for (const auto& r : regs) {
            z.ld_a_n(r[0]), z.ld_mem_a(address);
            z.ld_a_n(r[1]), z.ld_mem_a(uint16_t(address + 1));
        }
    }
    z.ei();
    z.label("loop");
    z.ld_a_mem(s.loop_read);
    // The last value read stays at 0xE004, clear of the NMI count at 0xE000 and the IRQ count at
    // 0xE002.
    z.ld_mem_a(MARVINS_SOUND_RAM + 4);
    z.jr("loop");
    const std::vector<uint8_t> code = z.image();
    if (rom.size() < code.size()) rom.resize(code.size());
    for (size_t i = 0; i < code.size(); i++) rom[i] = code[i];
    // The wave voice plays the nibbles of the ROM's first 16 bytes (high
    // first): after the jump's C, 3, 0, 1, twelve 0s and fourteen 15s, one
    // rising crossing a cycle.
    for (size_t i = 3; i < 16; i++) rom[i] = i < 9 ? 0x00 : 0xFF;
}

RegionImages marvins_images(const GameEntry* game, const Z80BoardScene& a, const Z80BoardScene& b,
                            const MarvinsSound& sound) {
    RegionImages images = blank_regions(game);
    build_scene_program(a, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    build_scene_program(b, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    build_marvins_sound(sound, images[MEMREGION_CPU3]);
    images[MEMREGION_CPU3].resize(0x10000, 0);
    // Tiles: 0 all pen 15 (transparent), 1 pen 1, 2 pens 2 | 3, 3 pen 4, else pen 5.
    auto tile = [](int c, int x, int) -> uint8_t {
        if (c == 0) return 15;
        if (c == 1) return 1;
        if (c == 2) return x < 4 ? 2 : 3;
        return c == 3 ? 4 : 5;
    };
    for (int set = 0; set < 3; set++) encode_gfx_set(images, game, set, tile);
    // Sprites: 0 all pen 7 (transparent), 1 pen 1, 2 pens 2 | 3, else pen 4.
    encode_gfx_set(images, game, 3, [](int c, int x, int) -> uint8_t {
        if (c == 0) return 7;
        if (c == 1) return 1;
        if (c == 2) return x < 8 ? 2 : 3;
        return 4;
    });
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    proms.assign(0xC00, 0);
    // Three tables of 0x400 entries follow one another, one per nibble. Entry 0x2A5 is stored as
    // 5, 10 and 2.
    for (int e = 0; e < 0x400; e++) {
        proms[size_t(e)] = uint8_t(e & 15);
        proms[size_t(0x400 + e)] = uint8_t((e >> 4) & 15);
        proms[size_t(0x800 + e)] = uint8_t((e >> 8) & 3);
    }
    return images;
}

// p2 has two bits only, so the terms on its bits 2 and 3 add nothing and red stops at 0xF1. Entry
// 0x2A5 has p0 = 5, p1 = 10, p2 = 2: red 0x43, green 0x0E + 0x43 + 0x8F = 0xE0, blue 0x8F, which
// gives 0x43E08F.
uint32_t marvins_rgb(int e) {
    const int p0 = e & 15, p1 = (e >> 4) & 15, p2 = (e >> 8) & 3;
    auto b = [](int v, int n) { return (v >> n) & 1; };
    const int red = 0x0E * b(p2, 2) + 0x1F * b(p0, 1) + 0x43 * b(p0, 2) + 0x8F * b(p0, 3);
    const int green = 0x0E * b(p2, 1) + 0x1F * b(p1, 2) + 0x43 * b(p1, 3) + 0x8F * b(p0, 0);
    const int blue = 0x0E * b(p2, 0) + 0x1F * b(p2, 3) + 0x43 * b(p1, 0) + 0x8F * b(p1, 1);
    return uint32_t(red << 16 | green << 8 | blue);
}

}  // namespace vt
