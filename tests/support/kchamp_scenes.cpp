/*
 * Assembles the two Z80 programs of a Karate Champ test machine from a scene and fills in its
 * graphics and PROMs. The scene's lists are unrolled into straight code: block copies, then pokes,
 * then port writes, after which the main CPU halts and leaves the work to its NMI routine. The vs
 * flag picks the port numbers and the sound RAM base, so one builder serves both boards.
 */
#include "kchamp_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

void in_a(Z80Emitter& z, uint8_t port) { z.byte(0xDB), z.byte(port); }

}  // namespace

RegionImages kchamp_images(const GameEntry* game, const KchampScene& s) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xC400);
    z.jp("main");
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(KCHAMP_NMIS);
    in_a(z, s.vs ? 0x00 : 0x90);
    z.ld_mem_a(KCHAMP_IN0);
    in_a(z, s.vs ? 0x80 : 0xA0);
    z.ld_mem_a(KCHAMP_IN0 + 1);
    // A pair adds four bytes to a routine that starts at 0x66 and must end before main at 0x100.
    for (const auto& [port, value] : s.nmi_port_writes) {
        z.ld_a_n(value);
        z.out_n_a(port);
    }
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(KCHAMP_NMIS);
    // Block data is packed upwards from 0x2000: blocks of 0x400 and 0x20 bytes land at 0x2000 and
    // 0x2400. The program is copied to the start of the region afterwards, so it must end below
    // 0x2000. A block needs at least one byte, because LDIR with BC = 0 moves 65,536.
    uint16_t table = 0x2000;
    for (const auto& [target, bytes] : s.blocks) {
        std::copy(bytes.begin(), bytes.end(), cpu.begin() + table);
        z.ld_hl_nn(table);
        z.ld_de_nn(target);
        z.ld_bc_nn(static_cast<uint16_t>(bytes.size()));
        z.ldir();
        table = static_cast<uint16_t>(table + bytes.size());
    }
    for (const auto& [address, value] : s.pokes) {
        z.ld_a_n(value);
        z.ld_mem_a(address);
    }
    for (const auto& [port, value] : s.port_writes) {
        z.ld_a_n(value);
        z.out_n_a(port);
    }
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::copy(z.image().begin(), z.image().end(), cpu.begin());

    const uint16_t ram = kchamp_sound_ram(s.vs);
    Z80Emitter a(0);
    a.di();
    a.ld_sp_nn(static_cast<uint16_t>(ram + 0x200));
    a.jp("main");
    a.org(0x38);
    a.push_af();
    a.push_hl();
    a.count_word(ram + KCHAMP_SND_IRQS);
    in_a(a, s.vs ? 0x01 : 0x06);
    a.ld_mem_a(ram + KCHAMP_SND_COMMAND);
    a.pop_hl();
    a.pop_af();
    a.ei();
    a.reti();
    a.org(0x66);
    a.push_af();
    a.push_hl();
    a.count_word(ram + KCHAMP_SND_NMIS);
    // The first NMI writes 0x10, the fifteenth 0xF0, and the sixteenth is back at 0.
    a.ld_a_mem(ram + KCHAMP_SND_NMIS);  // the ramp: the NMI count's low byte times 16
    a.byte(0x87), a.byte(0x87), a.byte(0x87), a.byte(0x87);  // ADD A,A x 4
    a.out_n_a(0x04);
    a.pop_hl();
    a.pop_af();
    a.retn();
    a.org(0x100);
    a.label("main");
    a.im(1);
    a.ld_hl_nn(0);
    a.ld_mem_hl(ram + KCHAMP_SND_NMIS);
    a.ld_mem_hl(ram + KCHAMP_SND_IRQS);
    for (const auto& [reg, value] : s.ay) {
        a.ld_a_n(reg);
        a.out_n_a(0x01);
        a.ld_a_n(value);
        a.out_n_a(0x00);
    }
    // Comes after the counters are cleared and the AY is set, so that NMIs enabled here are
    // counted from 0.
    if (s.sound_nmi) {
        a.ld_a_n(s.vs ? 0x03 : 0x80);
        a.out_n_a(0x05);
    }
    a.ei();
    a.label("loop");
    a.halt();
    a.jr("loop");
    std::vector<uint8_t>& audio = images[MEMREGION_CPU2];
    std::copy(a.image().begin(), a.image().end(), audio.begin());

    const GraphicsDecodeEntry* gfx = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], gfx[0], [](int n, int x, int y) -> uint8_t {
        if (n == 1) return 1;
        if (n == 2) return static_cast<uint8_t>((x >= 4) + 2 * (y >= 4));
        return 0;
    });
    for (int set = 1; set <= 3; set++)
        encode_graphics_set(images[MEMREGION_GFX2], gfx[set], [](int n, int x, int) -> uint8_t {
            if (n == 5) return 2;
            if (n == 6) return x < 8 ? 3 : 0;
            return 0;
        });
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // Three tables of 256 four-bit values; entry 0x35 holds 5, 3 and 3.
    for (int i = 0; i < 256; i++) prom[size_t(i)] = uint8_t(i & 15), prom[size_t(256 + i)] = uint8_t((i >> 4) & 15),
                                                  prom[size_t(512 + i)] = uint8_t((i * 7) & 15);
    return images;
}

}  // namespace vt
