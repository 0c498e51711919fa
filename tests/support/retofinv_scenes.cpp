/*
 * Builds the programs, graphics and PROMs of a Return of the Invaders test. The main CPU's scene
 * is made from the caller's RAM contents and register values; the sub and sound CPUs get small
 * programs that halt between interrupts and leave counts in RAM. The colour functions compute the
 * same values that the PROM loops store, so the two must be changed together.
 */
#include "retofinv_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

uint8_t retofinv_fg_pen(int code, int, int) { return code == 1 ? 1 : 0; }
uint8_t retofinv_bg_pen(int code, int, int) { return code == 1 ? 5 : code == 257 ? 9 : 0; }
// Pens 1 to 15 repeat every 15 codes (14 gives 15, 15 gives 1), so no code but 0 yields pen 0.
uint8_t retofinv_sprite_pen(int code, int, int) { return code ? static_cast<uint8_t>(code % 15 + 1) : 0; }

namespace {

// The four weights add up to 255; a value of 5 gives 14 + 67 = 81.
uint8_t retofinv_level(int v) { return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1)); }

// The lookup PROMs store the high nibble reversed.
uint8_t swap_high(int v) {
    // Bits 4 to 7 swap ends and the low nibble stays: 0x35 becomes 0xC5.
    int high = 0;
    for (int b = 0; b < 4; b++)
        if (v & (0x10 << b)) high |= 0x80 >> b;
    return static_cast<uint8_t>((v & 0x0F) | high);
}

void retofinv_count(Z80Emitter& z, uint16_t at) {
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(at);
    z.inc_hl();
    z.ld_mem_hl(at);
    z.pop_hl();
    z.pop_af();
}

std::vector<uint8_t> sub_program() {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x9C00);
    z.jp("main");
    z.org(0x38);
    retofinv_count(z, RETOFINV_SUB_IRQS);
    // EI takes effect only after the next instruction, so RETI completes before another IRQ can
    // nest on the stack.
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    // Cleared before EI, so that no counted IRQ is wiped.
    z.ld_mem_hl(RETOFINV_SUB_IRQS);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    return z.image();
}

std::vector<uint8_t> sound_program(const RetofinvScene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x2700);
    z.jp("main");
    z.org(0x38);
    retofinv_count(z, RETOFINV_SOUND_IRQS);
    z.push_af();
    z.ld_a_mem(0x4000);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(0x6000);
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    retofinv_count(z, RETOFINV_SOUND_NMIS);
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(RETOFINV_SOUND_NMIS);
    z.ld_mem_hl(RETOFINV_SOUND_IRQS);
    // The first byte latches the low 4 bits of the period, the second gives the upper 6, and 0x90
    // sets channel 0 to full volume: a period of 0x100 sends 0x80, 0x10, 0x90.
    for (uint8_t b : {static_cast<uint8_t>(0x80 | (s.tone & 15)), static_cast<uint8_t>((s.tone >> 4) & 0x3F),
                      static_cast<uint8_t>(0x90)}) {
        z.ld_a_n(b);
        z.ld_mem_a(0x8000);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    return z.image();
}

}  // namespace

uint32_t retofinv_colour(int i) {
    return static_cast<uint32_t>(retofinv_level((i * 7) & 15)) << 16 | static_cast<uint32_t>(retofinv_level(i >> 4)) << 8 | retofinv_level(i & 15);
}

int retofinv_bg_lookup(int k) { return (k * 3 + 100) & 0xFF; }

Z80BoardScene retofinv_program(const RetofinvScene& s) {
    Z80BoardScene z;
    z.ram = 0x9A00;
    z.blocks = {{0x8000, s.fg_video}, {0x8400, s.fg_colour}, {0xA000, s.bg_video}, {0xA400, s.bg_colour},
                {0x8F00, s.sprite_a}, {0x9700, s.sprite_b}, {0x9F00, s.sprite_c}};
    z.pokes = {{0xB801, s.fg_bank}, {0xB802, s.bg_bank}, {0xB800, s.flip}, {0xC805, 1}};
    if (s.command) z.pokes.push_back({0xD800, s.command});
    // The RETOFINV_COPY_ constants are positions in this list, so its order must not change
    // without them.
    z.reads = {RETOFINV_SUB_IRQS, 0xF800, 0xC004, 0xC000};
    z.late_pokes = s.late_pokes;
    z.late_frame = s.late_frame;
    return z;
}

RegionImages retofinv_images(const GameEntry* game, const RetofinvScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(retofinv_program(s), images[MEMREGION_CPU1]);
    const std::vector<uint8_t> sub = sub_program(), sound = sound_program(s);
    std::copy(sub.begin(), sub.end(), images[MEMREGION_CPU2].begin());
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU3].begin());
    encode_gfx_set(images, game, 0, retofinv_fg_pen);
    encode_gfx_set(images, game, 1, retofinv_bg_pen);
    encode_gfx_set(images, game, 2, retofinv_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        prom[static_cast<size_t>(i)] = static_cast<uint8_t>(i & 15);
        prom[static_cast<size_t>(0x100 + i)] = static_cast<uint8_t>(i >> 4);
        prom[static_cast<size_t>(0x200 + i)] = static_cast<uint8_t>((i * 7) & 15);
    }
    for (int k = 0; k < 0x400; k++) {
        // With the reversal undone, entry k holds k & 0xFF in the first table and
        // retofinv_bg_lookup(k) in the second, where k = 60 gives 280 & 0xFF = 24.
        prom[static_cast<size_t>(0x300 + k)] = swap_high(k & 0xFF);
        prom[static_cast<size_t>(0x700 + k)] = swap_high(retofinv_bg_lookup(k));
    }
    return images;
}

}  // namespace vt
