/*
 * Turns a TaitosjScene into ROM images: a main program described as a board scene, a
 * hand-assembled sound program, a priority PROM and patterned graphics ROM. taitosj_images joins
 * them, putting the encoded character RAM in front of the blocks from taitosj_program so that the
 * main CPU loads it first. The pen functions both drive that encoding and tell a caller which pen
 * to expect at a pixel. In the same way colour_bits feeds both the palette bytes and
 * taitosj_colour, so the two agree.
 */
#include "taitosj_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

uint8_t taitosj_char_pen(int code, int x, int y) {
    if (code == 1) return 5;
    // The corner is tested first because it also lies on the top row and left column. A flip moves
    // pen 1 to another corner.
    if (code == 2) return x == 0 && y == 0 ? 1 : y == 0 ? 2 : x == 0 ? 3 : 4;
    if (code == 3) return 6;
    return 0;
}

uint8_t taitosj_sprite_pen(int code, int x, int y) {
    if (code == 8) return 3;
    if (code == 9) return x == 0 && y == 0 ? 7 : x < 8 ? 2 : 5;
    if (code == 10) return x < 4 && y < 4 ? 6 : 0;
    return 0;
}

namespace {

// 9 colour bits of colour n: blue 0-2, green 3-5, red 6-8; colour 0 black.
uint32_t colour_bits(int n) { return static_cast<uint32_t>(n * 37) & 0x1FF; }

// Each colour takes two bytes, stored inverted: bit 8 in the even byte, bits 0-7 in the odd one.
// Colour 7 is 7 x 37 = 0x103, giving 0xFE and 0xFC. As 37 is odd, the 64 values are all different
// modulo 512.
std::vector<uint8_t> palette_bytes() {
    std::vector<uint8_t> p(0x80);
    for (int n = 0; n < 64; n++) {
        const uint32_t c = colour_bits(n);
        p[2 * n + 1] = static_cast<uint8_t>(~c);
        p[2 * n] = static_cast<uint8_t>(~(c >> 8));
    }
    return p;
}

// Character RAM as both halves hold it.
std::vector<uint8_t> character_ram(const GameEntry* game) {
    // The buffer is indexed by CPU address, and the part from 0x9000 to 0xBFFF is returned to
    // match the block loaded at 0x9000.
    std::vector<uint8_t> cpu(0xC000, 0);
    for (int set = 0; set < 4; set++) {
        const GraphicsDecodeEntry& e = game->drv->gfxdecodeinfo[set];
        encode_graphics_set(cpu, e, set % 2 ? taitosj_sprite_pen : taitosj_char_pen);
    }
    return std::vector<uint8_t>(cpu.begin() + 0x9000, cpu.end());
}

}  // namespace

uint32_t taitosj_colour(int n) {
    // Colour 1 is 37, binary 000 100 101: red 0, green 151, blue 33 + 151 = 184, so 0x0097B8.
    const uint32_t c = colour_bits(n);
    const auto bit = [c](int b) { return (c >> b) & 1u; };
    const uint32_t r = 33 * bit(6) + 71 * bit(7) + 151 * bit(8), g = 33 * bit(3) + 71 * bit(4) + 151 * bit(5),
                   b = 33 * bit(0) + 71 * bit(1) + 151 * bit(2);
    return r << 16 | g << 8 | b;
}

Z80BoardScene taitosj_program(const TaitosjScene& s) {
    Z80BoardScene z;
    z.ram = 0x8000;
    z.blocks = {{0xD200, palette_bytes()},
                {0xC400, s.pf[0]},
                {0xC800, s.pf[1]},
                {0xCC00, s.pf[2]},
                {0xD000, s.colscroll},
                {0xD100, s.sprites},
                {0xD500, std::vector<uint8_t>(s.scroll, s.scroll + 6)}};
    z.pokes = {{0xD300, s.priority}, {0xD506, s.colorbank[0]}, {0xD507, s.colorbank[1]}, {0xD600, s.videoenable}};
    if (s.command) z.pokes.push_back({0xD50B, s.command});
    // The order is fixed by TAITOSJ_COPY_COLLISION and TAITOSJ_COPY_INPUTS, which index the
    // copies.
    z.reads = {0xD400, 0xD401, 0xD402, 0xD403, 0xD408, 0xD409, 0xD40A, 0xD40B};
    z.late_pokes = s.late_pokes;
    z.late_frame = s.late_frame;
    return z;
}

std::vector<uint8_t> taitosj_sound_program(const TaitosjScene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4300);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(TAITOSJ_SOUND_IRQS);
    z.inc_hl();
    z.ld_mem_hl(TAITOSJ_SOUND_IRQS);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(TAITOSJ_SOUND_NMIS);
    z.inc_hl();
    z.ld_mem_hl(TAITOSJ_SOUND_NMIS);
    z.pop_hl();
    z.pop_af();
    z.retn();

    // The register number goes to `address` and its value to the next one.
    const auto ay = [&z](uint16_t address, uint8_t reg, uint8_t value) {
        z.ld_a_n(reg);
        z.ld_mem_a(address);
        z.ld_a_n(value);
        z.ld_mem_a(static_cast<uint16_t>(address + 1));
    };
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    // The counts are cleared before the NMI mask is written and before EI, so the clearing can't
    // drop interrupts that those let in.
    z.ld_mem_hl(TAITOSJ_SOUND_NMIS);
    z.ld_mem_hl(TAITOSJ_SOUND_IRQS);
    ay(0x4804, 7, 0xBF);  // chip 3: port B out, no tones
    ay(0x4804, 15, s.nmi_mask);
    // With the coarse period 0, the command written to register 0 in the loop is the whole period
    // of tone A: 100 gives period 100.
    ay(0x4800, 1, 0);
    ay(0x4800, 7, s.dac ? 0x7F : 0x3E);  // chip 1: tone A, or port A out to the DAC
    ay(0x4800, 8, 0x0F);
    z.ei();
    z.label("loop");
    z.ld_a_mem(0x5000);
    z.ld_mem_a(TAITOSJ_SOUND_LAST);
    // B keeps the command while A selects the register; neither interrupt handler touches B.
    z.byte(0x47);  // LD B,A
    z.ld_a_n(0);
    z.ld_mem_a(0x4800);
    z.byte(0x78);  // LD A,B
    z.ld_mem_a(0x4801);
    if (s.dac) {
        z.ld_a_n(14);
        z.ld_mem_a(0x4800);
        z.ld_a_mem(0x4010);
        z.byte(0x2F);  // CPL
        z.ld_mem_a(0x4010);
        z.ld_mem_a(0x4801);
        z.ld_bc_nn(60);  // about 1 kHz at 3 MHz
        z.label("delay");
        z.byte(0x0B);  // DEC BC
        z.byte(0x78);  // LD A,B
        z.byte(0xB1);  // OR C
        // DEC BC sets no flags, hence the test of B OR C. The jump of -5 spans these five bytes
        // back to DEC BC, so it must change with them. A pass takes 26 cycles, 60 of them about
        // 1,560.
        z.byte(0x20), z.byte(static_cast<uint8_t>(-5));  // JR NZ delay
    }
    if (!s.dac) {
        // A game writes its sound registers now and then, not continuously.
        z.byte(0x06), z.byte(80);                       // LD B,80
        z.byte(0x10), z.byte(static_cast<uint8_t>(-2));  // DJNZ $ (about 1,000 cycles)
    }
    z.jr("loop");
    return z.image();
}

RegionImages taitosj_images(const GameEntry* game, const TaitosjScene& s) {
    RegionImages images = blank_regions(game);
    Z80BoardScene z = taitosj_program(s);
    z.blocks.insert(z.blocks.begin(), {0x9000, character_ram(game)});
    build_scene_program(z, images[MEMREGION_CPU1]);
    // The region gets its full size back whatever length the built program has.
    images[MEMREGION_CPU1].resize(0x12000);
    const std::vector<uint8_t> sound = taitosj_sound_program(s);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin());
    // The high digit of the index is the priority and the low digit has a bit set for each layer
    // already placed. In row 1, layer 1 gives 0x12, layer 2 then 0x16, layer 3 then 0x1E, where
    // the sprites (0) are left.
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // Row 0: sprites on top, then playfields 1, 2, 3 down.
    prom[0x00] = 0, prom[0x01] = 1, prom[0x03] = 2, prom[0x07] = 3;
    // Row 1: playfield 1 on top, then 2, 3 and the sprites at the bottom.
    prom[0x10] = 1, prom[0x12] = 2, prom[0x16] = 3, prom[0x1E] = 0;
    std::vector<uint8_t>& gfx = images[MEMREGION_GFX1];
    // Multiplying by an odd number makes each run of 256 bytes hold every value once, so
    // neighbouring offsets differ.
    for (size_t i = 0; i < gfx.size(); i++) gfx[i] = static_cast<uint8_t>(i * 7 + 1);
    return images;
}

}  // namespace vt
