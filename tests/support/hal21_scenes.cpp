/*
 * Builds the three Z80 programs, graphics and PROMs of a two-main-CPU board. The game name picks
 * the addresses, through hal21_map or by the same test in the chip write list. A caller takes a
 * scene for each main CPU and a write list, may extend them, and hands them to hal21_images, which
 * assembles them into 64 KB CPU regions. The audio program makes its chip writes once with
 * interrupts off, then halts between interrupts.
 */
#include "hal21_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "marvins_scenes.h"
#include "z80_emitter.h"

namespace vt {

// Any name but "aso" gets the second set of addresses, unknown names included. There b_counters is
// b_ram + 0x1000, the address at which CPU A sees the same RAM.
Hal21Map hal21_map(const char* game) {
    if (std::string(game) == "aso")
        return {0xD000, 0xE800, 0xE800, true, 0xC000, 0xD000, 0xC700, 0xC000, 0xC800, 0xCF00, 0xC400};
    return {0xF000, 0xE400, 0xF400, false, 0x8000, 0xA000, 0xC700, 0xA000, 0xD300, 0xC600, 0xC300};
}

Z80BoardScene hal21_a_scene(const char* game) {
    Z80BoardScene s;
    s.ram = hal21_map(game).a_ram;
    return s;
}

Z80BoardScene hal21_b_scene(const char* game) {
    Z80BoardScene s;
    s.ram = hal21_map(game).b_ram;
    return s;
}

std::vector<std::pair<uint16_t, uint8_t>> hal21_sound_writes(const char* game) {
    std::vector<std::pair<uint16_t, uint8_t>> w;
    if (std::string(game) == "aso") {
        // One YM3526 note: carrier alone, fnum 0x241, block 4.
        const uint8_t regs[][2] = {{0x20, 0x01}, {0x23, 0x01}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                                   {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}, {0xC0, 0x01}, {0xA0, 0x41},
                                   {0xB0, 0x32}};
        // The register number goes to the first port, then its value to the second. 0xB0 comes
        // last because it holds the key-on bit: 0x32 is key on (0x20), block 4 (4 << 2) and the
        // top fnum bits (2), which join 0x41 to make 0x241.
        for (const auto& r : regs) w.push_back({0xF000, r[0]}), w.push_back({0xF001, r[1]});
    } else {
        // Tone A of AY 0 at period 100, of AY 1 at 150.
        const uint8_t regs[][2] = {{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
        for (const auto& r : regs) w.push_back({0xE000, r[0]}), w.push_back({0xE001, r[1]});
        const uint8_t regs1[][2] = {{0, 150}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
        for (const auto& r : regs1) w.push_back({0xE008, r[0]}), w.push_back({0xE009, r[1]});
    }
    return w;
}

namespace {

void build_sound(const Hal21Map& m, const std::vector<std::pair<uint16_t, uint8_t>>& writes, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    const uint16_t irq = uint16_t(m.sound_ram + 2), last = uint16_t(m.sound_ram + 4);
    z.di();
    z.ld_sp_nn(uint16_t(m.sound_ram + 0x200));
    z.jp("main");
    z.org(0x38);
    z.push_af(), z.push_hl();
    z.ld_hl_mem(irq), z.inc_hl(), z.ld_mem_hl(irq);
    // A non-zero command is kept at ram + 4 and counted at ram + 6.
    z.ld_a_mem(m.command);
    z.byte(0xB7);                                 // OR A
    // The jump skips the store of A (3 bytes), the load of HL (3), INC HL (1) and the store of HL
    // (3), landing on the POPs. Any change to those instructions must change this sum.
    z.byte(0x28), z.byte(3 + 3 + 1 + 3);          // JR Z over the keep and the count
    z.ld_mem_a(last);
    z.ld_hl_mem(uint16_t(m.sound_ram + 6)), z.inc_hl(), z.ld_mem_hl(uint16_t(m.sound_ram + 6));
    z.pop_hl(), z.pop_af();
    // EI takes effect after the instruction that follows it, so RETI completes before another
    // interrupt can nest on the stack.
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(irq);
    // HL is stored as a word, so this clears ram + 4 and ram + 5. Interrupts are still off, so no
    // count is lost to the clearing.
    z.ld_mem_hl(last);
    z.ld_mem_hl(uint16_t(m.sound_ram + 6));
    for (const auto& [address, value] : writes) z.ld_a_n(value), z.ld_mem_a(address);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    const std::vector<uint8_t> code = z.image();
    if (rom.size() < code.size()) rom.resize(code.size());
    for (size_t i = 0; i < code.size(); i++) rom[i] = code[i];
}

}  // namespace

RegionImages hal21_images(const GameEntry* game, const Z80BoardScene& a, const Z80BoardScene& b,
                          const std::vector<std::pair<uint16_t, uint8_t>>& sound) {
    RegionImages images = blank_regions(game);
    build_scene_program(a, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    build_scene_program(b, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    build_sound(hal21_map(game->name), sound, images[MEMREGION_CPU3]);
    images[MEMREGION_CPU3].resize(0x10000, 0);
    auto tile = [](int c, int x, int) -> uint8_t {
        if (c == 0) return 15;
        if (c == 1) return 1;
        if (c == 2) return x < 4 ? 2 : 3;
        return 4;
    };
    encode_gfx_set(images, game, 0, tile);
    encode_gfx_set(images, game, 1, tile);
    encode_gfx_set(images, game, 2, [](int c, int, int) -> uint8_t {
        if (c == 0) return 7;
        // Pens here run from 1 to 6, so pen 7 belongs to element 0 alone.
        return uint8_t(1 + c % 6);
    });
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    proms.assign(0xC00, 0);
    for (int e = 0; e < 0x400; e++) {
        // Three tables of 0x400 bytes split the entry number: entry 0x2A7 gives 7, 0xA and 2.
        proms[size_t(e)] = uint8_t(e & 15);
        proms[size_t(0x400 + e)] = uint8_t((e >> 4) & 15);
        proms[size_t(0x800 + e)] = uint8_t((e >> 8) & 3);
    }
    return images;
}

uint32_t hal21_rgb(int entry) { return marvins_rgb(entry); }

}  // namespace vt
