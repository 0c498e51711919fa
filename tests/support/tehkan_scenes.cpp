#include "tehkan_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

uint8_t tehkan_pen(int code, int pens) { return code == 0 ? 0 : static_cast<uint8_t>(1 + code % (pens - 1)); }

uint8_t senjyo_palette_byte(int c) {
    if (c >= 384) return static_cast<uint8_t>(0xC0 | (c - 384));  // the stripes: sixteen distinct colours
    return static_cast<uint8_t>(c * 29 + 0x41);
}

uint32_t senjyo_rgb(int c) {
    const uint8_t b = senjyo_palette_byte(c);
    const int i = b >> 6;
    auto gun = [&](int bits) { return bits ? ((bits << 2) | i) * 17 : 0; };
    return static_cast<uint32_t>(gun(b & 3) << 16 | gun((b >> 2) & 3) << 8 | gun((b >> 4) & 3));
}

Z80BoardScene senjyo_scene() {
    Z80BoardScene s;
    s.ram = 0x8000;
    std::vector<uint8_t> palette(400);
    for (int c = 0; c < 400; c++) palette[static_cast<size_t>(c)] = senjyo_palette_byte(c);
    s.blocks = {{0x9C00, palette}};
    return s;
}

namespace {

void senjyo_sound_program(const SenjyoSound& p, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4200);
    z.jp("main");
    z.org(0x110);
    z.word(0x180);  // the PIO's vector 0x10 with I = 0x01
    z.org(0x180);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(SENJYO_PIO_COUNT);
    z.inc_hl();
    z.ld_mem_hl(SENJYO_PIO_COUNT);
    z.byte(0xDB), z.byte(0x00);  // IN A,(0): the command
    z.ld_mem_a(SENJYO_COMMAND);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x200);
    z.label("main");
    z.ld_hl_nn(0);
    z.ld_mem_hl(SENJYO_PIO_COUNT);
    z.im(2);
    z.ld_a_n(0x01);
    z.byte(0xED), z.byte(0x47);  // LD I,A
    for (uint8_t b : {uint8_t(0x10), uint8_t(0x4F), uint8_t(0x87)}) {  // vector, input mode, interrupt on
        z.ld_a_n(b);
        z.out_n_a(0x01);
    }
    for (uint8_t b : {p.ctc_mode, p.ctc_constant}) {
        z.ld_a_n(b);
        z.out_n_a(0x0A);
    }
    z.ld_a_n(p.tone_volume);
    z.ld_mem_a(0xD000);
    if (p.sn_chip >= 0) {
        const uint16_t at = static_cast<uint16_t>(0x8000 + 0x1000 * p.sn_chip);
        for (uint8_t b : {uint8_t(0x80 | (p.sn_period & 0x0F)), uint8_t((p.sn_period >> 4) & 0x3F), uint8_t(0x90)}) {
            z.ld_a_n(b);
            z.ld_mem_a(at);
        }
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    const std::vector<uint8_t>& code = z.image();
    if (rom.size() < code.size()) rom.resize(code.size());
    std::copy(code.begin(), code.end(), rom.begin());
}

}  // namespace

RegionImages senjyo_images(const GameEntry* game, const Z80BoardScene& scene, const SenjyoSound& sound) {
    RegionImages images = blank_regions(game);
    const size_t cpu1_size = images[MEMREGION_CPU1].size();
    build_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(cpu1_size, 0);
    senjyo_sound_program(sound, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    for (int set = 0; set < 4; set++)
        encode_gfx_set(images, game, set, [](int c, int, int) { return tehkan_pen(c, 8); });
    encode_gfx_set(images, game, 4, [](int c, int, int) { return senjyo_sprite_pen(c); });
    return images;
}

}  // namespace vt
