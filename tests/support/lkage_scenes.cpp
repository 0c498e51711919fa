/*
 * Builds the main program, sound program, graphics and data ROM for a scene, plus the colours to
 * expect from its palette. The main program loads the video memory and may send one sound command.
 * The sound program counts its interrupts, then keeps copying the latest command into RAM and the
 * tone period. One palette formula serves both the program and the expected colours.
 */
#include "lkage_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

uint8_t lkage_char_pen(int set, int code, int x, int y) {
    if (set == 0 && code == 1) return 1;
    if (set == 0 && code == 2) return x == 0 && y == 0 ? 4 : 5;
    if (set == 1 && code == 1) return 2;
    if (set == 1 && code == 3) return 3;
    if (set == 2 && code == 1) return 6;
    return 0;
}

uint8_t lkage_sprite_pen(int code, int, int) {
    switch (code) {
        case 129: return 7;
        case 256: return 9;
        case 257: return 8;
        case 300: return 10;
        case 301: return 11;
        default: return 0;
    }
}

namespace {

// As 7 is odd, all 1024 entries differ even after the 12-bit mask. Row 1, entry 1 is 17 * 7 + 1 =
// 0x078, shown as 0x007788.
uint32_t entry(int row, int j) { return static_cast<uint32_t>((row * 16 + j) * 7 + 1) & 0xFFF; }

}  // namespace

uint32_t lkage_colour(int row, int j) {
    const uint32_t v = entry(row, j);
    return ((v >> 8) & 15) * 17 << 16 | ((v >> 4) & 15) * 17 << 8 | (v & 15) * 17;
}

Z80BoardScene lkage_program(const LkageScene& s) {
    std::vector<uint8_t> palette(0x800);
    for (int row = 0; row < 64; row++)
        for (int j = 0; j < 16; j++) {
            const uint32_t v = entry(row, j);
            // The low byte goes first: row 1, entry 1 puts 0x78 at offset 34 and 0x00 at 35.
            palette[static_cast<size_t>(32 * row + 2 * j)] = static_cast<uint8_t>(v);
            palette[static_cast<size_t>(32 * row + 2 * j + 1)] = static_cast<uint8_t>(v >> 8);
        }
    Z80BoardScene z;
    z.ram = 0xE000;
    z.blocks = {{0xE800, palette},
                {0xF400, s.video},
                {0xF100, s.sprites},
                {0xF0C0, std::vector<uint8_t>(s.scroll, s.scroll + 6)},
                {0xF000, std::vector<uint8_t>(s.vreg, s.vreg + 4)}};
    // Command 0 means that none is sent.
    if (s.command) z.pokes = {{0xF060, s.command}};
    z.reads = {0xF080, 0xF081, 0xF082, 0xF083, 0xF084, 0xF087, 0xF062, 0xF0A3};
    return z;
}

std::vector<uint8_t> lkage_sound_program(const LkageScene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8700);
    z.jp("main");
    const auto ym = [&z](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg);
        z.ld_mem_a(0x9000);
        z.ld_a_n(value);
        z.ld_mem_a(0x9001);
    };
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(LKAGE_SOUND_IRQS);
    z.inc_hl();
    z.ld_mem_hl(LKAGE_SOUND_IRQS);
    ym(0x27, 0x15);  // reload timer A, clear its flag
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(LKAGE_SOUND_NMIS);
    z.inc_hl();
    z.ld_mem_hl(LKAGE_SOUND_NMIS);
    z.pop_hl();
    z.pop_af();
    // RETN brings back the interrupt state from before the NMI. An EI here could let an IRQ in
    // between the loop's register select and its data write.
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(LKAGE_SOUND_NMIS);
    z.ld_mem_hl(LKAGE_SOUND_IRQS);
    ym(0x24, s.timer_a);
    ym(0x25, 0);
    ym(0x27, 0x15);
    ym(0x01, 0);
    ym(0x07, 0x3E);
    ym(0x08, 0x0F);
    z.ei();
    // About 0.2 s before the NMI is enabled.
    z.ld_bc_nn(0xB000);
    z.label("wait");
    // DEC BC sets no flags, so B OR C is what tests for zero.
    z.byte(0x0B);  // DEC BC
    z.byte(0x78);  // LD A,B
    z.byte(0xB1);  // OR C
    // The jump counts from the byte after itself: three loop bytes and its own two make -5.
    z.byte(0x20), z.byte(static_cast<uint8_t>(-5));  // JR NZ wait
    z.ld_a_mem(LKAGE_SOUND_NMIS);
    // This copy of the count is taken before the enable, so a test can tell whether NMIs arrived
    // too early.
    z.ld_mem_a(LKAGE_SOUND_NMIS_BEFORE);
    if (s.enable_nmi) z.ld_mem_a(0xB001);
    z.label("loop");
    z.ld_a_mem(0xB000);
    z.ld_mem_a(LKAGE_SOUND_LAST);
    z.byte(0x47);  // LD B,A
    z.di();        // the IRQ routine selects a register of its own
    z.ld_a_n(0);
    z.ld_mem_a(0x9000);
    z.byte(0x78);  // LD A,B
    z.ld_mem_a(0x9001);
    z.ei();
    // A game writes its sound registers now and then, not continuously.
    z.byte(0x06), z.byte(80);                       // LD B,80
    // A jump of -2 lands on DJNZ itself, so it repeats until B is 0: 79 * 13 + 8 = 1,035 cycles.
    z.byte(0x10), z.byte(static_cast<uint8_t>(-2));  // DJNZ $ (about 1,000 cycles)
    z.jr("loop");
    return z.image();
}

RegionImages lkage_images(const GameEntry* game, const LkageScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(lkage_program(s), images[MEMREGION_CPU1]);
    const std::vector<uint8_t> sound = lkage_sound_program(s);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin());
    for (int set = 0; set < 3; set++)
        encode_gfx_set(images, game, set, [set](int code, int x, int y) { return lkage_char_pen(set, code, x, y); });
    encode_gfx_set(images, game, 3, lkage_sprite_pen);
    std::vector<uint8_t>& data = images[MEMREGION_USER1];
    // Without i >> 8 the pattern would repeat every 256 bytes, and a read from the wrong page
    // would look right. Offset 2 gives 26, offset 258 gives 27.
    for (size_t i = 0; i < data.size(); i++) data[i] = static_cast<uint8_t>(i * 13 + (i >> 8));
    return images;
}

}  // namespace vt
