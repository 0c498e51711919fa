/*
 * Fills a board's ROM regions around a main program supplied by the caller, and generates the
 * sound program here for either the bootleg or the other memory map. The sound program's main loop
 * keeps passing the command latch on, while its interrupts count themselves in RAM and can drive
 * the DAC. PROM bytes follow a simple formula that exctsccr_colour repeats, so colours can be
 * predicted.
 */
#include "exctsccr_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// A negative b0 means the gun lacks its weakest bit, so it peaks at 71 + 151 = 222 instead of 255.
uint8_t exctsccr_gun(int v, int b0, int b1, int b2) {
    return static_cast<uint8_t>((b0 >= 0 ? 33 * ((v >> b0) & 1) : 0) + 71 * ((v >> b1) & 1) + 151 * ((v >> b2) & 1));
}

void exctsccr_sound_program(const ExctsccrScene& s, std::vector<uint8_t>& rom) {
    const uint16_t ram = exctsccr_sound_ram(s.bootleg);
    const uint16_t command = s.bootleg ? 0x6000 : 0xC00D, dac = s.bootleg ? 0xC000 : 0xC008;
    Z80Emitter z(0);
    z.di();
    // The stack grows down from ram + 0x200, well away from the variables at ram to ram + 9.
    z.ld_sp_nn(static_cast<uint16_t>(ram + 0x200));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(static_cast<uint16_t>(ram + 2));
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(ram);
    if (s.dac) {
        z.ld_a_mem(static_cast<uint16_t>(ram + 8));
        // Flipping the stored byte at each NMI makes a square wave with a period of two NMIs.
        z.byte(0xEE), z.byte(0x20);  // XOR 0x20: 0x00 and 0x80 after the board's shift
        z.ld_mem_a(static_cast<uint16_t>(ram + 8));
        z.ld_mem_a(dac);
    }
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    // Clears both counters and the DAC byte before EI, so the DAC byte alternates between 0x20 and
    // 0x00.
    z.ld_hl_nn(0);
    z.ld_mem_hl(ram);
    z.ld_mem_hl(static_cast<uint16_t>(ram + 2));
    z.ld_mem_hl(static_cast<uint16_t>(ram + 8));
    z.ei();
    z.label("loop");
    z.ld_a_mem(command);
    z.ld_mem_a(static_cast<uint16_t>(ram + 4));
    if (!s.bootleg) {
        // B keeps the command while A carries register numbers; it becomes tone A's low period
        // byte, and the table's value for register 0 goes unused. Register 7 = 0x3E enables tone A
        // alone, and register 8 = 0x0F sets full volume.
        z.byte(0x47);  // LD B,A
        const uint8_t regs[4][2] = {{0, 0}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
        for (const auto& rv : regs) {
            z.ld_a_n(rv[0]);
            z.out_n_a(0x83);
            if (rv[0] == 0)
                z.byte(0x78);  // LD A,B
            else
                z.ld_a_n(rv[1]);
            z.out_n_a(0x82);
        }
    }
    z.jr("loop");
    const std::vector<uint8_t>& code = z.image();
    std::copy(code.begin(), code.end(), rom.begin());
}

}  // namespace

// Entry 9 gives v = 72 | 1 = 0x49, with bits 0, 3 and 6 set: red 33, green 33, blue 71, or
// 0x212147.
uint32_t exctsccr_colour(int i) {
    const int v = (i << 3 | (i & 7)) & 0xFF;
    return static_cast<uint32_t>(exctsccr_gun(v, 0, 1, 2)) << 16 | exctsccr_gun(v, 3, 4, 5) << 8 | exctsccr_gun(v, -1, 6, 7);
}

RegionImages exctsccr_images(const GameEntry* game, const ExctsccrScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(s.main, images[MEMREGION_CPU1]);
    exctsccr_sound_program(s, images[MEMREGION_CPU2]);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[size_t(i)] = static_cast<uint8_t>(i << 3 | (i & 7));
    // The lookup entries repeat 0 to 15, so the low four bits of an index select the colour: 0x31
    // holds 1.
    for (int i = 0x20; i < 0x220; i++) prom[size_t(i)] = static_cast<uint8_t>(i & 15);
    encode_gfx_set(images, game, 0, [](int n, int, int) -> uint8_t { return n == 1 ? 1 : 0; });
    encode_gfx_set(images, game, 1, [](int n, int, int) -> uint8_t { return n == 1 ? 2 : 0; });
    // Code 3 is solid pen 1, 2 or 3 in sets 2, 3 and 4, so the pen tells which set was drawn.
    for (int set = 2; set <= 4; set++)
        encode_gfx_set(images, game, set, [set](int n, int, int) -> uint8_t { return n == 3 ? uint8_t(set - 1) : 0; });
    return images;
}

}  // namespace vt
