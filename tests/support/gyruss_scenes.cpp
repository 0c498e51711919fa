/*
 * Builds the ROM contents for a scene: a main program description made from the scene's fields,
 * small hand-assembled sound programs, and the graphics, colour PROMs and coordinate tables they
 * rely on. gyruss_images puts them together and takes the sound code as plain bytes, so a caller
 * picks one of the three sound programs or passes its own.
 */
#include "gyruss_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "pooyan_scenes.h"
#include "rc_filter_checks.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

// From 0xE400 come the y entries and from 0xE600 the x entries, two bytes per angle: the sign at
// the even address (1 is negative), the size at the odd one. 0xE602 is angle 1's x sign, 1, and
// 0xE603 its size, 255. Addresses outside the filled ranges give 0.
uint8_t gyruss_table_byte(uint32_t address) {
    if (address >= 0xE000 && address < 0xE100) return static_cast<uint8_t>(address - 0xE000);
    if (address < 0xE400 || address >= 0xE800) return 0;
    const bool x = address >= 0xE600;
    const uint32_t angle = ((address - (x ? 0xE600 : 0xE400)) / 2) & 0xFF;
    const bool sign = (address & 1) == 0;
    struct Entry {
        uint8_t sx, mx, sy, my;
    };
    const Entry entries[] = {{0, 255, 0, 255}, {1, 255, 1, 255}, {1, 255, 0, 0}, {0, 255, 0, 0}, {0, 100, 0, 255}};
    const Entry e = angle < 5 ? entries[angle] : Entry{0, 128, 0, 128};
    if (x) return sign ? e.sx : e.mx;
    return sign ? e.sy : e.my;
}

Z80Scene gyruss_program(const GyrussScene& s) {
    Z80Scene z;
    z.stack = 0xA000;
    z.counter = GYRUSS_COUNTER;
    z.irq_enable = 0xC180;
    z.nmi = true;
    z.stop_after = s.stop_after;
    z.table_base = 0x1000;
    z.reads = {0xC080, 0xC0A0, 0xC0C0, 0xC0E0, 0xC000, 0xC100};
    std::vector<uint8_t> v = s.video, a = s.attr, b1 = s.buffer, b2 = s.buffer2;
    // Shorter input is padded with zeros and longer input cut, so each block exactly fills its RAM
    // area.
    v.resize(0x400, 0), a.resize(0x400, 0), b1.resize(0x180, 0), b2.resize(0x180, 0);
    z.blocks = {{0x8000, a}, {0x8400, v}, {0xA000, b1}, {0xA200, b2}};
    z.pokes = {{0xA700, s.bank}, {0xA7FC, s.mode}, {0xA7FD, s.skip}, {0xC185, static_cast<uint8_t>(s.flip ? 1 : 0)}};
    // The trigger goes at the end of the list, after the bank, mode and skip bytes.
    if (s.compute >= 0) z.pokes.push_back({0xA702, static_cast<uint8_t>(s.compute)});
    return z;
}

std::vector<uint8_t> gyruss_sound_program(uint16_t period) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x6400);
    // Register 14 stays selected on the chip, so the loop can read it again without writing the
    // address port.
    z.ld_a_n(14);
    z.byte(0xD3), z.byte(0x08);  // OUT (0x08), A: chip 2, port A
    // 11 + 13 + 7 + (74 x 13 - 5) + 9 x 4 = 1,024 cycles per read.
    for (int k = 0; k < 20; k++) {
        z.byte(0xDB), z.byte(0x09);  // IN A, (0x09)
        z.ld_mem_a(static_cast<uint16_t>(0x6000 + k));
        // LD B,74 and a DJNZ to itself: 73 taken jumps of 13 cycles and a last one of 8.
        z.byte(0x06), z.byte(74);
        z.byte(0x10), z.byte(0xFE);
        for (int i = 0; i < 9; i++) z.nop();
    }
    // Mixer value 0x3E enables tone A alone, with noise off on all channels; 15 is full volume.
    const std::pair<uint8_t, uint8_t> regs[] = {
        {0, static_cast<uint8_t>(period)}, {1, static_cast<uint8_t>(period >> 8)}, {7, 0x3E}, {8, 15}};
    for (const auto& [reg, value] : regs) {
        z.ld_a_n(reg);
        z.byte(0xD3), z.byte(0x08);
        z.ld_a_n(value);
        z.byte(0xD3), z.byte(0x0A);
    }
    z.label("end");
    z.halt();
    z.jr("end");
    return z.image();
}

std::vector<uint8_t> gyruss_filter_program(int chip, int channel, uint16_t period, uint8_t filters) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x6400);
    // Each chip's ports lie 4 apart: chip 1 is addressed at 4 and written at 6.
    const uint8_t address_port = static_cast<uint8_t>(4 * chip), data_port = static_cast<uint8_t>(4 * chip + 2);
    for (const auto& [reg, value] : ay_filtered_tone_registers(channel, period, filters)) {
        z.ld_a_n(reg);
        z.out_n_a(address_port);
        z.ld_a_n(value);
        z.out_n_a(data_port);
    }
    z.label("end");
    z.halt();
    z.jr("end");
    return z.image();
}

std::vector<uint8_t> gyruss_command_relay_program() {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x6400);
    z.im(1);
    z.ei();
    z.label("idle");
    z.halt();
    z.jr("idle");
    // Interrupt mode 1 enters at 0x38, so the code above must stay shorter than that.
    z.org(0x38);
    z.push_af();
    z.ld_a_mem(0x8000);
    // The latch is written before the trigger, so the I8039 finds the new command when it is
    // interrupted.
    z.out_n_a(0x18);
    z.out_n_a(0x14);
    z.pop_af();
    // EI takes effect only after the next instruction, so RETI completes before another interrupt
    // can nest.
    z.ei();
    z.reti();
    return z.image();
}

RegionImages gyruss_images(const GameEntry* game, const GyrussScene& s, const std::vector<uint8_t>& sound,
                           const std::vector<uint8_t>& i8039) {
    RegionImages images = blank_regions(game);
    build_z80_scene(gyruss_program(s), images[MEMREGION_CPU1]);
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    for (size_t i = 0; i < i8039.size() && i < images[MEMREGION_CPU3].size(); i++) images[MEMREGION_CPU3][i] = i8039[i];
    // This region is indexed by CPU address, so the tables sit at their own 0xE000-0xE7FF.
    std::vector<uint8_t>& tables = images[MEMREGION_CPU4];
    for (uint32_t a = 0xE000; a < 0xE800 && a < tables.size(); a++) tables[a] = gyruss_table_byte(a);
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], pooyan_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[3], pooyan_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // The PROMs lie end to end: 32 colours, 256 sprite lookups from 0x20, 64 character lookups
    // from 0x120. Sprite entry 0x25 is colour 2, pen 5; character entry 7 is colour 1, pen 3.
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = pooyan_colour_byte(i);
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = pooyan_sprite_lookup(j / 16, j % 16);
    for (int k = 0; k < 64; k++) prom[static_cast<size_t>(0x120 + k)] = pooyan_char_lookup(k / 4, k % 4);
    return images;
}

}  // namespace vt
