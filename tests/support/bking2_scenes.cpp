/*
 * Builds the ROM regions for one scene: a main and a sound Z80 program, four graphics sets and a
 * colour PROM. bking2_images assembles them all. Both programs set up their counters, enable
 * interrupts and then loop, leaving results in RAM for a test to read. The pen and PROM functions
 * are public so that expected pixels can be computed from the same formulas that fill the ROMs.
 */
#include "bking2_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

uint8_t bking2_char_pen(int code, int x, int y) {
    if (code == 1) return 5;
    // The corner is tested before the row and the column it belongs to. The four pens make any
    // flip visible: mirrored left to right, pen 1 moves to the top right.
    if (code == 2) return x == 0 && y == 0 ? 1 : y == 0 ? 2 : x == 0 ? 3 : 4;
    return 0;
}

uint8_t bking2_crow_pen(int code, int x, int y) {
    if (code != 1) return 0;
    return x == 0 && y == 0 ? 3 : x < 8 ? 1 : 2;
}

uint8_t bking2_ball_pen(int code, int, int) { return code == 1 ? 1 : 0; }

// 29 is odd, so 256 consecutive entries give 256 different bytes before the sequence repeats.
// Entry 9 is 264, cut to 8.
uint8_t bking2_prom(int i) { return static_cast<uint8_t>(i * 29 + 3); }

uint32_t bking2_colour(int i) {
    const int b = bking2_prom(i);
    const auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    // The weights of three bits add up to 255, while blue has two bits and stops at 216. Entry 9
    // holds 8, only bit 3, and gives 0x009200.
    return (146 * bit(0) + 70 * bit(1) + 39 * bit(2)) << 16 | (146 * bit(3) + 70 * bit(4) + 39 * bit(5)) << 8 |
           (146 * bit(6) + 70 * bit(7));
}

std::vector<uint8_t> bking2_main_program(const Bking2Scene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8300);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(BKING2_IRQS);
    z.inc_hl();
    z.ld_mem_hl(BKING2_IRQS);
    for (size_t i = 0; i < s.irq_reads.size(); i++) {
        z.byte(0xDB), z.byte(s.irq_reads[i]);  // IN A,(n)
        // Ports are read before the command goes out, so the first IRQ records their state from
        // before any command.
        z.ld_mem_a(static_cast<uint16_t>(BKING2_READS + i));
    }
    // Command 0 means none; any other value is sent again at every IRQ.
    if (s.command) {
        z.ld_a_n(s.command);
        z.out_n_a(0x0B);
    }
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(BKING2_IRQS);
    const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks = {{0x9000, s.video}};
    const SceneTables tables = emit_scene_writes(z, 0x1000, blocks, s.pokes, s.port_writes);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    // The image is brought to its full size before the tables are placed in it.
    rom.resize(0x8000);
    place_scene_tables(tables, rom);
    return rom;
}

std::vector<uint8_t> bking2_sound_program(const Bking2Scene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4300);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(BKING2_SOUND_IRQS);
    z.inc_hl();
    z.ld_mem_hl(BKING2_SOUND_IRQS);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(BKING2_SOUND_NMIS);
    z.inc_hl();
    z.ld_mem_hl(BKING2_SOUND_NMIS);
    z.pop_hl();
    z.pop_af();
    z.retn();
    const auto ay = [&z](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg);
        z.ld_mem_a(0x4400);
        z.ld_a_n(value);
        z.ld_mem_a(0x4401);
    };
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(BKING2_SOUND_NMIS);
    z.ld_mem_hl(BKING2_SOUND_IRQS);
    // Only the read matters; the value is overwritten by the next load of A.
    if (s.disable_nmi) z.ld_a_mem(0x4802);
    // With the coarse period at 0, the latch alone sets tone A's period. Mixer value 0x3E enables
    // just tone A, as its bits are active low, and 0x0F is full fixed volume.
    ay(1, 0);
    ay(7, 0x3E);
    ay(8, 0x0F);
    z.ei();
    z.label("loop");
    z.ld_a_mem(0x4800);
    z.ld_mem_a(BKING2_SOUND_LAST);
    // The latch value waits in B while A selects register 0. The handlers save only AF and HL, so
    // they must leave B alone.
    z.byte(0x47);  // LD B,A
    z.ld_a_n(0);
    z.ld_mem_a(0x4400);
    z.byte(0x78);  // LD A,B
    z.ld_mem_a(0x4401);
    // A game writes its sound registers now and then, not continuously.
    z.byte(0x06), z.byte(80);                       // LD B,80
    // The offset counts from the end of this two-byte instruction, so -2 jumps back to itself.
    z.byte(0x10), z.byte(static_cast<uint8_t>(-2));  // DJNZ $ (about 1,000 cycles)
    z.jr("loop");
    return z.image();
}

RegionImages bking2_images(const GameEntry* game, const Bking2Scene& s) {
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> main = bking2_main_program(s), sound = bking2_sound_program(s);
    std::copy(main.begin(), main.end(), images[MEMREGION_CPU1].begin());
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin());
    encode_gfx_set(images, game, 0, bking2_char_pen);
    encode_gfx_set(images, game, 1, bking2_crow_pen);
    encode_gfx_set(images, game, 2, bking2_ball_pen);
    encode_gfx_set(images, game, 3, bking2_ball_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // The whole region is filled, whatever its size.
    for (size_t i = 0; i < prom.size(); i++) prom[i] = bking2_prom(static_cast<int>(i));
    return images;
}

}  // namespace vt
