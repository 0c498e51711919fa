/*
 * Builds the ROM contents for a synthetic Vastar scene. vastar_images starts from blank regions,
 * then writes the main CPU's scene program, the second CPU's Z80 program, the PROM tables and four
 * graphics sets. vastar_colour computes the RGB value that goes with the same nibble split as the
 * PROM tables.
 */
#include "vastar_scenes.h"

#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// The weights add up to 255, so 15 gives full brightness; level(5) is 14 + 67 = 81.
uint8_t level(int v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

std::vector<uint8_t> second_program(const VastarScene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4100);
    z.jp("main");
    z.org(0x38);
    // The main loop holds a byte in A between its load and its store, so the handler must preserve
    // A.
    z.push_af();
    z.ld_a_mem(0x4008);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(0x4008);
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x80);
    z.label("main");
    z.im(1);
    z.ld_a_n(0);
    z.ld_mem_a(0x4008);
    for (const auto& [reg, value] : s.ay) z.ld_a_n(reg), z.out_n_a(0x00), z.ld_a_n(value), z.out_n_a(0x01);
    z.ei();
    z.label("loop");
    z.ld_a_mem(0x8040);
    z.ld_mem_a(0x4010);
    z.jp("loop");
    return z.image();
}

}  // namespace

uint32_t vastar_colour(int i) { return static_cast<uint32_t>(level(i & 15)) << 16 | level(i >> 4) << 8; }

RegionImages vastar_images(const GameEntry* game, const VastarScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(s.main, images[MEMREGION_CPU1]);
    const std::vector<uint8_t> second = second_program(s);
    std::copy(second.begin(), second.end(), images[MEMREGION_CPU2].begin());
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // Entry 0x21 gets 1 in the first table and 2 in the second.
    for (int i = 0; i < 256; i++) prom[i] = static_cast<uint8_t>(i & 15), prom[256 + i] = static_cast<uint8_t>(i >> 4);
    const auto code1 = [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; };
    for (int set : {0, 3, 4}) encode_gfx_set(images, game, set, code1);
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t {
        return code == 1 || code == 3 ? 1 : code == 2 ? 2 : code == 128 ? 3 : 0;
    });
    return images;
}

}  // namespace vt
