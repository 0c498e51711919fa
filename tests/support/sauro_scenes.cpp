/*
 * Builds the ROM regions for one test scene: the caller's main program, a fixed sound program,
 * colour PROMs and three graphics sets, each blank but for one or two solid elements. sauro_colour
 * predicts the RGB value of a palette entry from the same nibble split that sauro_images writes
 * into the PROMs, so the two must change together.
 */
#include "sauro_scenes.h"

#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// The four weights add up to 255, so level 15 is full brightness; level 5 gives 14 + 67 = 81.
uint32_t sauro_level(int v) {
    return static_cast<uint32_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

void sauro_sound_program(std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8400);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(0x8002);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(0x8000);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(0x8000);
    z.ld_mem_hl(0x8002);
    z.ld_mem_hl(0x8004);
    z.ei();
    z.label("wait");
    z.ld_a_mem(0xE000);
    z.cp_n(0);
    z.jp_z("wait");
    z.ld_mem_a(0x8004);
    z.ld_a_mem(0xE000);
    z.ld_mem_a(0x8005);
    // Register and value pairs, written in order. 0xB0 must stay last: its 0x32 holds the key-on
    // bit 0x20, block 4 and f-number high bits 2, which with 0x00 in 0xA0 make 0x200 = 512.
    const uint8_t regs[10][2] = {{0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                                 {0x63, 0xF0}, {0x80, 0x0F}, {0x83, 0x0F}, {0xA0, 0x00}, {0xB0, 0x32}};
    for (const auto& rv : regs) {
        z.ld_a_n(rv[0]);
        z.ld_mem_a(0xC000);
        z.ld_a_n(rv[1]);
        z.ld_mem_a(0xC001);
    }
    z.label("loop");
    z.halt();
    z.jr("loop");
    const std::vector<uint8_t>& code = z.image();
    std::copy(code.begin(), code.end(), rom.begin());
}

}  // namespace

uint32_t sauro_colour(int i) { return sauro_level(i & 15) << 16 | sauro_level((i >> 4) & 15) << 8; }

RegionImages sauro_images(const GameEntry* game, const SauroScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(s.main, images[MEMREGION_CPU1]);
    sauro_sound_program(images[MEMREGION_CPU2]);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // Entry 0x21 gets 1 in the first table and 2 in the second, which sauro_colour turns into red
    // 14 and green 31.
    for (int i = 0; i < 0x400; i++) prom[size_t(i)] = uint8_t(i & 15), prom[size_t(0x400 + i)] = uint8_t((i >> 4) & 15);
    encode_gfx_set(images, game, 0, [](int n, int, int) -> uint8_t { return n == 1 ? 1 : n == 25 ? 2 : 0; });
    encode_gfx_set(images, game, 1, [](int n, int, int) -> uint8_t { return n == 2 ? 3 : 0; });
    encode_gfx_set(images, game, 2, [](int n, int, int) -> uint8_t { return n == 5 ? 4 : 0; });
    return images;
}

}  // namespace vt
