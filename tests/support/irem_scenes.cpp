#include "irem_scenes.h"

#include "m6800_emitter.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

std::vector<uint8_t> irem_main_program(const IremScene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(s.ram + 0x800));
    z.jp("main");

    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.byte(0xC5);  // PUSH BC
    z.ld_hl_mem(irem_irq_count(s));
    z.inc_hl();
    z.ld_mem_hl(irem_irq_count(s));
    for (int p = 0; p < 5; p++) {
        if (s.inputs_in_ports) z.byte(0xDB), z.byte(static_cast<uint8_t>(p));  // IN A,(p)
        else z.ld_a_mem(static_cast<uint16_t>(0xD000 + p));
        z.ld_mem_a(irem_input(s, p));
        z.byte(0x47);  // LD B,A
        z.ld_a_mem(irem_sticky(s, p));
        z.byte(0xA0);  // AND B
        z.ld_mem_a(irem_sticky(s, p));
    }
    if (!s.late_ports.empty()) {
        z.ld_a_mem(irem_irq_count(s));
        z.cp_n(20);
        z.jp_nz("no_late");
        for (size_t i = 0; i + 1 < s.late_ports.size(); i += 2) {
            z.ld_a_n(s.late_ports[i + 1]);
            z.out_n_a(s.late_ports[i]);
        }
        z.label("no_late");
    }
    z.byte(0xC1);  // POP BC
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(irem_irq_count(s));
    z.ld_a_n(0xFF);
    for (int p = 0; p < 5; p++) z.ld_mem_a(irem_sticky(s, p));
    const SceneTables tables = emit_scene_writes(z, s.table_base, s.blocks, {}, {});
    int reads = 0;
    for (const IremStep& st : s.steps) {
        switch (st.kind) {
            case IremStep::MEM_WRITE: z.ld_a_n(st.value), z.ld_mem_a(st.address); break;
            case IremStep::PORT_WRITE: z.ld_a_n(st.value), z.out_n_a(static_cast<uint8_t>(st.address)); break;
            case IremStep::MEM_READ: z.ld_a_mem(st.address), z.ld_mem_a(irem_read(s, reads++)); break;
            case IremStep::PORT_READ:
                z.byte(0xDB), z.byte(static_cast<uint8_t>(st.address));
                z.ld_mem_a(irem_read(s, reads++));
                break;
        }
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x8000, 0);
    place_scene_tables(tables, rom);
    return rom;
}

namespace {

// One AY write through the two ports: the register number, then the value,
// each put on port 1 and strobed by bit 0 of port 2 (chip bits 0x08 or 0x10,
// bit 2 for the address).
void ay_write(M6800Emitter& e, uint8_t chip_bits, uint8_t reg, uint8_t value_or_b, bool value_in_b = false) {
    e.imm(m68::LDAA, reg);
    e.dir(m68::STAA, 0x02);
    e.imm(m68::LDAA, static_cast<uint8_t>(chip_bits | 0x05));
    e.dir(m68::STAA, 0x03);
    e.imm(m68::LDAA, static_cast<uint8_t>(chip_bits | 0x04));
    e.dir(m68::STAA, 0x03);
    if (value_in_b) e.dir(m68::STAB, 0x02);
    else e.imm(m68::LDAA, value_or_b), e.dir(m68::STAA, 0x02);
    e.imm(m68::LDAA, static_cast<uint8_t>(chip_bits | 0x01));
    e.dir(m68::STAA, 0x03);
    e.imm(m68::LDAA, chip_bits);
    e.dir(m68::STAA, 0x03);
}

}  // namespace

std::vector<uint8_t> irem_sound_program(uint16_t origin, int adpcm) {
    M6800Emitter e(origin);
    e.label("reset");
    e.imm16(m68::LDS, 0x00FF);
    e.imm16(m68::LDX, 0);
    e.dir(m68::STX, IREM_SND_IRQS);
    e.dir(m68::STX, IREM_SND_NMIS);
    // Both ports drive all their bits (only output bits reach the port map).
    e.imm(m68::LDAA, 0xFF);
    e.dir(m68::STAA, 0x00);
    e.dir(m68::STAA, 0x01);
    ay_write(e, 0x08, 7, 0x3E);  // tone A only, port A an input
    ay_write(e, 0x08, 8, 15);
    ay_write(e, 0x08, 0, 0);
    ay_write(e, 0x10, 7, 0xBF);  // chip 1 silent, port B an output
    ay_write(e, 0x10, 15, adpcm < 0 ? 0x03 : 0x00);
    e.inh(m68::CLI);
    e.label("loop");
    // Register 14 of chip 0 (its port A, the command), read through port 1.
    e.imm(m68::LDAA, 0xFF);
    e.dir(m68::STAA, 0x00);
    ay_write(e, 0x08, 14, 0);
    e.imm(m68::LDAA, 0x00);
    e.dir(m68::STAA, 0x00);
    e.imm(m68::LDAA, 0x08);
    e.dir(m68::STAA, 0x03);
    e.dir(m68::LDAB, 0x02);
    e.dir(m68::STAB, IREM_SND_COMMAND);
    e.imm(m68::LDAA, 0xFF);
    e.dir(m68::STAA, 0x00);
    // The coarse tone period is the command.
    ay_write(e, 0x08, 1, 0, true);
    e.jmp("loop");

    e.label("irq");
    e.dir(m68::LDX, IREM_SND_IRQS);
    e.inh(m68::INX);
    e.dir(m68::STX, IREM_SND_IRQS);
    e.inh(m68::RTI);

    e.label("nmi");
    e.dir(m68::LDX, IREM_SND_NMIS);
    e.inh(m68::INX);
    e.dir(m68::STX, IREM_SND_NMIS);
    e.imm(m68::LDAA, static_cast<uint8_t>(adpcm < 0 ? 0 : adpcm));
    e.ext(m68::STAA, 0x0801);
    e.inh(m68::RTI);

    e.org(0xFFF8);
    e.word(e.address_of("irq"));
    e.org(0xFFFC);
    e.word(e.address_of("nmi"));
    e.word(e.address_of("reset"));
    std::vector<uint8_t> image(0x10000, 0);
    e.copy_to(image.data());
    return image;
}

}  // namespace vt
