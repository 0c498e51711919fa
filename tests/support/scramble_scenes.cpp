/*
 * Holds the address maps of the game and audio CPUs for a family of boards, and builds the audio
 * CPU's test program from one of the audio maps. The program sets the tone, samples the timer with
 * interrupts still off, and only then enables them and halts. scramble_sound_ram gives the
 * addresses where results are left, for the program and for whoever reads them back.
 */
#include "scramble_scenes.h"

#include "z80_emitter.h"

namespace vt {

// ram, video, attributes, sprites, bullets, in0, in1, in2, watchdog, irq_enable, stars, flip_x, flip_y,
// pitch, tone_volume, lfo, background, noise, shoot, table_base
const GalaxianMap scramble_map = {0x4000, 0x4800, 0x5000, 0x5040, 0x5060, 0x8100, 0x8101, 0x8102, 0x7000, 0x6801,
                                  0x6804, 0x6806, 0x6807, 0, 0, 0, 0, 0, 0, 0x2000};
// In each of these maps the sprites lie 0x40 above the attributes and the bullets, where given,
// 0x60 above.
const GalaxianMap scobra_map = {0x8000, 0x8800, 0x9000, 0x9040, 0x9060, 0x9800, 0x9801, 0x9802, 0xB000, 0xA801,
                                0xA804, 0xA806, 0xA807, 0, 0, 0, 0, 0, 0, 0x2000};
const GalaxianMap stratgyx_map = {0x8000, 0x9000, 0x8800, 0x8840, 0x8860, 0xA000, 0xA004, 0xA008, 0x9800, 0xB004,
                                  0xB000, 0xB00E, 0xB00C, 0, 0, 0, 0, 0, 0, 0x2000};
const GalaxianMap ckongs_map = {0x6000, 0x9000, 0x9800, 0x9840, 0x9860, 0x7000, 0x7001, 0x7002, 0xB000, 0xA801,
                                0xA804, 0xA806, 0xA807, 0, 0, 0, 0, 0, 0, 0x2000};
const GalaxianMap mars_map = {0x4000, 0x4800, 0x5000, 0x5040, 0x5060, 0x8100, 0x8102, 0x8108, 0x7000, 0x6802,
                              0x6801, 0x6809, 0x680B, 0, 0, 0, 0, 0, 0, 0x2000};
const GalaxianMap hotshock_map = {0x4000, 0x4800, 0x5000, 0x5040, 0x5060, 0x8000, 0x8001, 0x8002, 0, 0x6801,
                                  0, 0x6004, 0, 0, 0, 0, 0, 0, 0, 0x2000};
const GalaxianMap hustler_map = {0x8000, 0x8800, 0x9000, 0x9040, 0x9060, 0xD000, 0xD008, 0xD010, 0xB800, 0xA804,
                                 0, 0xA802, 0xA806, 0, 0, 0, 0, 0, 0, 0x2000};
const GalaxianMap hustlerb_map = {0x8000, 0x8800, 0x9000, 0x9040, 0x9060, 0xC100, 0xC101, 0xC102, 0xB000, 0xA801,
                                  0, 0xA807, 0xA806, 0, 0, 0, 0, 0, 0, 0x2000};
const GalaxianMap frogger_map = {0x8000, 0xA800, 0xB000, 0xB040, 0, 0xE000, 0xE002, 0xE004, 0x8800, 0xB808,
                                 0, 0xB80C, 0, 0, 0, 0, 0, 0, 0, 0x2000};
const GalaxianMap froggrmc_map = {0x8000, 0x9000, 0x9800, 0x9840, 0, 0xA000, 0xA800, 0xB000, 0xB800, 0xB000,
                                  0, 0xB006, 0, 0, 0, 0, 0, 0, 0, 0x2000};
const GalaxianMap amidar_map = {0x8000, 0x9000, 0x9800, 0x9840, 0, 0xB000, 0xB010, 0xB020, 0xA800, 0xA008,
                                0, 0xA010, 0xA018, 0, 0, 0, 0, 0, 0, 0x2000};

// The first port selects an AY register and the second carries its data; this map has them the
// other way round from the three below.
const ScrambleSoundMap scramble_sound_map = {0x8000, 0x40, 0x80, 0x9000};
const ScrambleSoundMap frogger_sound_map = {0x4000, 0x80, 0x40, 0};
const ScrambleSoundMap hotshock_sound_map = {0x8000, 0x80, 0x40, 0x9000};
const ScrambleSoundMap hustler_sound_map = {0x4000, 0x80, 0x40, 0};

// With RAM at 0x8000 the count is the word at 0x8100, the latch the byte at 0x8102, and the timer
// reads fill 0x8110 to 0x811A. The stack starts at the RAM base + 0x400 and grows down towards
// them.
ScrambleSoundRam scramble_sound_ram(const ScrambleSoundMap& m) {
    const uint16_t base = static_cast<uint16_t>(m.ram + 0x100);
    return {base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 0x10)};
}

std::vector<uint8_t> build_scramble_sound_program(const ScrambleSound& s) {
    const ScrambleSoundMap& m = *s.map;
    const ScrambleSoundRam ram = scramble_sound_ram(m);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(m.ram + 0x400));
    z.jp("main");

    // The interrupt: count it and keep the latch (AY register 14, port A).
    z.org(0x38);
    // The handler leaves AY register 14 selected. An interrupt between the register select and the
    // data access in the main code would redirect that access, so interrupts stay off until the
    // setup and the timer reads are done.
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(ram.irq_count);
    z.inc_hl();
    z.ld_mem_hl(ram.irq_count);
    z.ld_a_n(14);
    z.out_n_a(m.address_port);
    z.byte(0xDB), z.byte(m.data_port);  // IN A,(n)
    z.ld_mem_a(ram.latch);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(ram.irq_count);
    auto ay = [&](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg);
        z.out_n_a(m.address_port);
        z.ld_a_n(value);
        z.out_n_a(m.data_port);
    };
    // Ports A and B are inputs; tone A alone.
    ay(7, s.period ? 0x3E : 0x3F);
    ay(0, static_cast<uint8_t>(s.period & 0xFF));
    // The tone period has 12 bits: 0x234 is sent as 0x34 and 0x02, and bits above the twelfth are
    // dropped.
    ay(1, static_cast<uint8_t>((s.period >> 8) & 0x0F));
    ay(8, s.period ? 15 : 0);
    // A still holds the volume, 15 or 0, from the last ay call; the scene chooses only the
    // address. A negative offset skips the write.
    if (m.filter && s.filter_offset >= 0) z.ld_mem_a(static_cast<uint16_t>(m.filter + s.filter_offset));

    // Timer reads: IN (11 T) + LD (nn),A (13 T) + 122 NOPs (488 T) = 512 T.
    z.ld_a_n(15);
    z.out_n_a(m.address_port);
    // Register 15 stays selected across the passes, so selecting it once is enough and adds
    // nothing to the timed loop. The loop is unrolled: 11 passes of 127 bytes, 1397 in all, which
    // must fit in the 0x2000-byte ROM.
    for (int i = 0; i < 11; i++) {
        z.byte(0xDB), z.byte(m.data_port);
        z.ld_mem_a(static_cast<uint16_t>(ram.timer + i));
        for (int n = 0; n < 122; n++) z.nop();
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");

    std::vector<uint8_t> rom = z.image();
    rom.resize(0x2000, 0);
    return rom;
}

}  // namespace vt
