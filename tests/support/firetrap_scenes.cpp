#include "firetrap_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "m6502_emitter.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

uint32_t firetrap_rgb(const std::vector<uint8_t>& prom, int colour) {
    if (colour == 256) return 0x010101;
    const auto gun = [](int n) { return uint32_t((n & 1) * 14 + ((n >> 1) & 1) * 31 + ((n >> 2) & 1) * 67 + ((n >> 3) & 1) * 143); };
    const uint8_t a = prom[size_t(colour)], b = prom[size_t(256 + colour)];
    return gun(a & 15) << 16 | gun(a >> 4) << 8 | gun(b & 15);
}

RegionImages firetrap_images(const GameEntry* game, const FiretrapScene& s) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xCF00);
    z.jp("main");
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(FIRETRAP_NMIS);
    z.inc_hl();
    z.ld_mem_hl(FIRETRAP_NMIS);
    z.ld_a_mem(0xF016);
    z.ld_mem_a(FIRETRAP_COIN);
    z.ld_a_mem(0xF012);
    z.ld_mem_a(FIRETRAP_COIN + 1);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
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
    for (size_t i = 0; i < s.reads.size(); i++) {
        z.ld_a_mem(s.reads[i]);
        z.ld_mem_a(static_cast<uint16_t>(FIRETRAP_COPIES + i));
    }
    z.ld_a_n(0);
    z.ld_mem_a(0xF004);  // bit 0 = 0: NMIs on
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::copy(z.image().begin(), z.image().end(), cpu.begin());
    for (int k = 0; k < 4; k++) cpu[size_t(0x10000 + 0x4000 * k)] = uint8_t(0xB0 + k);

    std::vector<uint8_t>& audio = images[MEMREGION_CPU2];
    M6502Emitter a(0xF000);
    a.label("reset");
    a.sei();
    a.ldx_imm(0xFF);
    a.txs();
    a.lda_imm(0);
    for (uint8_t x = 0x10; x < 0x18; x++) a.sta_zp(x);
    for (const auto& [reg, value] : s.ym) {
        a.lda_imm(reg);
        a.sta_abs(0x1000);
        a.lda_imm(value);
        a.sta_abs(0x1001);
    }
    if (s.adpcm) {
        a.lda_imm(3);
        a.sta_abs(0x2400);
    }
    a.cli();
    a.jmp_self();
    a.label("nmi");
    a.pha();
    a.inc_abs(FIRETRAP_SND_NMIS);
    a.lda_abs(0x3400);
    a.sta_zp(FIRETRAP_SND_COMMAND);
    a.pla();
    a.rti();
    a.label("irq");
    a.pha();
    a.inc_abs(FIRETRAP_SND_IRQS);
    a.bne("counted");
    a.inc_abs(FIRETRAP_SND_IRQS + 1);
    a.label("counted");
    a.lda_zp(0x15);
    a.clc();
    a.op8(0x69, 0x37);  // ADC #0x37
    a.sta_zp(0x15);
    a.sta_abs(0x2000);
    a.pla();
    a.rti();
    std::copy(a.image().begin(), a.image().end(), audio.begin() + 0xF000);
    const uint16_t v[3] = {a.address_of("nmi"), a.address_of("reset"), a.address_of("irq")};
    for (int i = 0; i < 3; i++) audio[0xFFFA + 2 * i] = uint8_t(v[i]), audio[0xFFFB + 2 * i] = uint8_t(v[i] >> 8);

    const GraphicsDecodeEntry* gfx = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], gfx[0], [](int n, int, int) -> uint8_t { return n == 1 ? 1 : 0; });
    encode_graphics_set(images[MEMREGION_GFX2], gfx[1],
                        [](int n, int x, int) -> uint8_t { return n == 1 && x >= 8 ? 5 : 0; });
    encode_graphics_set(images[MEMREGION_GFX3], gfx[5], [](int n, int, int) -> uint8_t { return n == 1 ? 3 : 0; });
    encode_graphics_set(images[MEMREGION_GFX4], gfx[9], [](int n, int, int) -> uint8_t {
        return n == 3 || n == 5 ? 2 : n == 4 ? 1 : 0;
    });
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // At most 128 distinct colours, so the 8-bit palette fits them with colour 256.
    for (size_t i = 0; i < 256; i++) prom[i] = uint8_t((i * 37 + 11) & 0x7F), prom[256 + i] = uint8_t(i & 8);
    return images;
}

}  // namespace vt
