/*
 * Builds the ROM regions of a synthetic boxing board: three scene programs, a hand-assembled Z80
 * sound program, computed colour PROMs and solid graphics elements. kingobox_images fills blank
 * regions in turn, and the two colour functions repeat its PROM formulas so that a test can
 * predict a pixel. The scene's ringking flag has to agree with the game passed in, since it picks
 * the AY ports and the fifth graphics set.
 */
#include "kingobox_scenes.h"

#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// The four bit weights add up to 255, so 15 is full level; 5 gives 16 + 69 = 85.
uint32_t kingobox_level(int v) {
    return static_cast<uint32_t>(16 * (v & 1) + 33 * ((v >> 1) & 1) + 69 * ((v >> 2) & 1) + 137 * ((v >> 3) & 1));
}

void kingobox_sound_program(const KingoboxScene& s, std::vector<uint8_t>& rom) {
    const uint8_t address = s.ringking ? 0x03 : 0x0C, data = s.ringking ? 0x02 : 0x08;
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xC200);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(0xC002);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(0xC000);
    if (s.dac) {
        z.ld_a_mem(0xC000);
        z.byte(0xE6), z.byte(0x02);  // AND 2
        z.byte(0x0F), z.byte(0x0F);  // RRCA twice: bit 1 to bit 7
        z.out_n_a(0x00);
    }
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(0xC000);
    z.ld_mem_hl(0xC002);
    z.ei();
    z.label("loop");
    z.ld_a_n(14);
    z.out_n_a(address);
    z.byte(0xDB), z.byte(data);  // IN A,(data): port A, the command
    z.ld_mem_a(0xC004);
    z.byte(0x47);  // LD B,A
    // Register 0 takes the command kept in B, not its table value. 0x3E in register 7 enables tone
    // A alone and leaves port A an input, so the next pass can still read the command.
    const uint8_t regs[4][2] = {{0, 0}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& rv : regs) {
        if (s.dac) break;  // the DAC alone
        z.ld_a_n(rv[0]);
        z.out_n_a(address);
        if (rv[0] == 0)
            z.byte(0x78);  // LD A,B
        else
            z.ld_a_n(rv[1]);
        z.out_n_a(data);
    }
    z.jr("loop");
    const std::vector<uint8_t>& code = z.image();
    std::copy(code.begin(), code.end(), rom.begin());
}

}  // namespace

// Entry 0x25 has red level 5, green level 2 and blue level 15 (37 * 3 AND 15): 0x5521FF.
uint32_t kingofb_colour(int i) { return kingobox_level(i & 15) << 16 | kingobox_level((i >> 4) & 7) << 8 | kingobox_level((i * 3) & 15); }
// Entry 0x25 gives 0x215521, red and blue sharing the upper three bits.
uint32_t ringking_colour(int i) { return kingobox_level((i >> 4) & 7) << 16 | kingobox_level(i & 15) << 8 | kingobox_level((i >> 4) & 7); }

RegionImages kingobox_images(const GameEntry* game, const KingoboxScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(s.main, images[MEMREGION_CPU1]);
    build_scene_program(s.video, images[MEMREGION_CPU2]);
    build_scene_program(s.sprite, images[MEMREGION_CPU3]);
    kingobox_sound_program(s, images[MEMREGION_CPU4]);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) {
        // The index above its low byte picks the formula: 256 bytes each for the first two, the
        // rest for the third.
        const int n = static_cast<int>(i & 0xFF), part = static_cast<int>(i >> 8);
        prom[i] = static_cast<uint8_t>(part == 0 ? n & 0x7F : part == 1 ? (n >> 4) & 7 : (n * 3) & 15);
    }
    encode_gfx_set(images, game, 0, [](int n, int, int) -> uint8_t { return n == 1 ? 1 : 0; });
    encode_gfx_set(images, game, 1, [](int n, int, int) -> uint8_t { return n == 2 ? 1 : 0; });
    encode_gfx_set(images, game, 2, [](int n, int, int) -> uint8_t { return n == 5 ? 3 : n == 6 ? 5 : 0; });
    encode_gfx_set(images, game, 3, [](int n, int, int) -> uint8_t { return n == 7 ? 6 : 0; });
    if (s.ringking) encode_gfx_set(images, game, 4, [](int n, int, int) -> uint8_t { return n == 9 ? 4 : 0; });
    return images;
}

}  // namespace vt
