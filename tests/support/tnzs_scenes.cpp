/*
 * Builds complete ROM region images for a test scene: tnzs_images starts from blank regions, then
 * fills in the main program, the sub CPU's program and, where the regions exist, the sound
 * program, colour PROMs and voice data. The CPU programs report only through fixed RAM addresses,
 * which a test reads back. Palette RAM, PROMs and the two expected-colour functions all derive
 * from colour_word, so a change there moves the picture and its expected values together.
 */
#include "tnzs_scenes.h"

#include "capcom_scenes.h"
#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// Red counts fastest, green steps every 32 entries and blue stays at 8, so the 512 entries used
// are distinct; entry 33 gives 0x0428.
uint16_t colour_word(int i) { return uint16_t((i & 31) << 10 | ((i >> 5) & 31) << 5 | 8); }
uint8_t expand5_bits(int v) { return uint8_t(v << 3 | v >> 2); }

// Grows the region when the code is longer but never shrinks it, and leaves the bytes after the
// code as they were.
void place_code(const std::vector<uint8_t>& code, std::vector<uint8_t>& rom) {
    if (rom.size() < code.size()) rom.resize(code.size());
    std::copy(code.begin(), code.end(), rom.begin());
}

void sub_program(const TnzsScene& s, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xDF00);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(TNZS_SUB_IRQS);
    z.inc_hl();
    z.ld_mem_hl(TNZS_SUB_IRQS);
    // Each copy takes six bytes of Z80 code and the handler must end before main at 0x100, so the
    // list can hold about thirty addresses.
    for (size_t i = 0; i < s.sub_irq_reads.size(); i++) {
        z.ld_a_mem(s.sub_irq_reads[i]);
        z.ld_mem_a(tnzs_sub_copy(i));
    }
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(TNZS_SUB_IRQS);
    size_t k = 0;
    for (const TnzsSubOp& op : s.sub_ops) {
        if (op.read) {
            z.ld_a_mem(op.address);
            // Only reads advance k, so results stay packed whatever writes lie between them. The
            // 49th read would land on 0xD040, the first IRQ copy.
            z.ld_mem_a(tnzs_sub_result(k++));
        } else {
            z.ld_a_n(op.value);
            z.ld_mem_a(op.address);
        }
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    place_code(z.image(), rom);
}

// The bootleg's sound CPU: counts IRQs and NMIs, keeps the last command;
// the NMI routine clears and rearms timer A.
void bootleg_sound_program(const TnzsScene& s, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    const auto ym = [&](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg);
        z.out_n_a(0x00);
        z.ld_a_n(value);
        z.out_n_a(0x01);
    };
    z.di();
    z.ld_sp_nn(0xDF00);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(0xC000);
    z.inc_hl();
    z.ld_mem_hl(0xC000);
    z.byte(0xDB), z.byte(0x02);  // IN A,(02)
    z.ld_mem_a(0xC004);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(0xC002);
    z.inc_hl();
    z.ld_mem_hl(0xC002);
    ym(0x27, 0x15);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(0xC000);
    // Both counters are cleared before the timer is armed, because DI does not hold off an NMI.
    z.ld_mem_hl(0xC002);
    if (s.sound_timer) {
        ym(0x24, 0x80);
        ym(0x25, 0x00);
        ym(0x27, 0x15);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    place_code(z.image(), rom);
}

}  // namespace

Z80BoardScene tnzs_main_scene(uint8_t f600) {
    Z80BoardScene s;
    s.ram = 0xD800;
    s.pokes = {{0xF600, f600}};
    return s;
}

std::vector<TnzsSubOp> tnzs_tone_ops(uint16_t period) {
    std::vector<TnzsSubOp> ops;
    // Period low and high, then the mixer with only tone A on (its bits are active low), then full
    // volume. Period 0x123 gives 0x23 and 0x01.
    const uint8_t regs[][2] = {{0, uint8_t(period)}, {1, uint8_t(period >> 8)}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& r : regs) ops.push_back({false, 0xB000, r[0]}), ops.push_back({false, 0xB001, r[1]});
    return ops;
}

// The top bits are repeated below, so 31 becomes 255. Entry 33 gives 0x080842 here and 0x080840
// from tnzs_prom_rgb, which leaves the low three bits zero.
uint32_t tnzs_rgb(int i) {
    const uint16_t w = colour_word(i);
    return uint32_t(expand5_bits(w >> 10 & 31)) << 16 | uint32_t(expand5_bits(w >> 5 & 31)) << 8 | expand5_bits(w & 31);
}

uint32_t tnzs_prom_rgb(int i) {
    const uint16_t w = colour_word(i);
    return uint32_t((w >> 10 & 31) << 3) << 16 | uint32_t((w >> 5 & 31) << 3) << 8 | uint32_t((w & 31) << 3);
}

RegionImages tnzs_images(const GameEntry* game, const TnzsScene& scene) {
    RegionImages images = blank_regions(game);
    Z80BoardScene main = scene.main;
    if (game->drv->vh_init_palette == nullptr) {
        std::vector<uint8_t> palette(0x400);
        for (int i = 0; i < 512; i++) palette[2 * i] = uint8_t(colour_word(i)), palette[2 * i + 1] = uint8_t(colour_word(i) >> 8);
        main.blocks.insert(main.blocks.begin(), {0xF800, palette});
    }
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    build_scene_program(main, cpu1);
    cpu1.resize(0x30000, 0);
    sub_program(scene, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x18000, 0);
    if (images.count(MEMREGION_CPU3)) {
        bootleg_sound_program(scene, images[MEMREGION_CPU3]);
        images[MEMREGION_CPU3].resize(0x10000, 0);
    }
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return capcom_pen(c, x, 16, 0, 2); });
    if (images.count(MEMREGION_PROMS)) {
        std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
        for (int i = 0; i < 512; i++) proms[i] = uint8_t(colour_word(i) >> 8), proms[512 + i] = uint8_t(colour_word(i));
    }
    if (images.count(MEMREGION_SOUND1)) {
        std::vector<uint8_t>& voice = images[MEMREGION_SOUND1];
        // Sample 1 from 0x200 (offset 0x170), 4,000 bytes of square wave;
        // every other entry empty (offset 0).
        voice[0x92] = 0x70, voice[0x93] = 0x01;
        // Sample 2 starts past the region's end; sample 3 16 bytes before
        // it, with no zero byte after.
        voice[0x94] = 0xF0, voice[0x95] = 0xFF;
        // Offsets are little-endian and count from 0x90: 0xFF60 + 0x90 is 0xFFF0, while sample 2's
        // 0xFFF0 gives 0x10080.
        voice[0x96] = 0x60, voice[0x97] = 0xFF;
        for (size_t i = 0xFFF0; i < 0x10000; i++) voice[i] = 0x33;
        // The period must not be 0. The default 14 gives seven high bytes, then seven low.
        for (int i = 0; i < 4000; i++) voice[0x200 + i] = (i % scene.voice_period) < scene.voice_period / 2 ? 0xC0 : 0x40;
    }
    return images;
}

}  // namespace vt
