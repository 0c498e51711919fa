/*
 * Builds the program ROM for a scene: a main routine that makes the block and port writes, reads
 * some ports once and halts, and two interrupt handlers that share the subroutine "copies".
 * Results land in RAM at the offsets given by the sega_*_copy helpers, so those helpers and the
 * emitted code always agree. The two record builders lay out vector data that a scene can pass as
 * a block.
 */
#include "sega_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

namespace {

void in_a(Z80Emitter& z, uint8_t port) { z.byte(0xDB), z.byte(port); }

}  // namespace

RegionImages sega_images(const GameEntry* game, const SegaScene& s) {
    RegionImages images = blank_regions(game);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(s.ram + 0x400));
    z.jp("main");
    const uint16_t irq = s.ram, nmi = static_cast<uint16_t>(s.ram + 2);
    // The mode 1 IRQ enters at 0x38 and the NMI at 0x66. Each handler must end before the next
    // fixed address, 0x66 and 0x80. Only the IRQ needs EI, since RETN restores the earlier
    // interrupt state.
    for (uint16_t at : {uint16_t{0x38}, uint16_t{0x66}}) {
        z.org(at);
        z.push_af();
        z.push_hl();
        z.count_word(at == 0x38 ? irq : nmi);
        z.call("copies");
        z.pop_hl();
        z.pop_af();
        if (at == 0x38) {
            z.ei();
            z.reti();
        } else {
            z.retn();
        }
    }
    z.org(0x80);
    z.label("copies");
    for (size_t i = 0; i < s.frame_reads.size(); i++) {
        in_a(z, s.frame_reads[i]);
        z.ld_mem_a(sega_frame_copy(s, i));
    }
    for (size_t i = 0; i < s.frame_loads.size(); i++) {
        z.ld_a_mem(s.frame_loads[i]);
        z.ld_mem_a(sega_load_copy(s, i));
    }
    if (!s.late_pokes.empty() || !s.late_port_writes.empty()) {
        // IRQs and NMIs both advance this byte. With late_frame 4, the first three return at RET
        // NZ and the fourth reaches the writes. It lies 16 bytes below the stack top, and an
        // interrupt's return address, AF, HL and the call to copies take eight.
        const uint16_t count = static_cast<uint16_t>(s.ram + 0x3F0);
        z.ld_a_mem(count);
        z.byte(0x3C);  // INC A
        z.ld_mem_a(count);
        z.cp_n(s.late_frame);
        z.byte(0xC0);  // RET NZ
        for (const auto& [address, value] : s.late_pokes) {
            z.ld_a_n(value);
            z.ld_mem_a(address);
        }
        for (const auto& [port, value] : s.late_port_writes) {
            z.ld_a_n(value);
            z.out_n_a(port);
        }
    }
    z.ret();

    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(irq);
    z.ld_mem_hl(nmi);
    z.ld_a_n(0);
    z.ld_mem_a(static_cast<uint16_t>(s.ram + 0x3F0));
    const SceneTables tables = emit_scene_writes(z, 0x2000, s.blocks, {}, s.port_writes);
    // These reads come before EI, so no IRQ handler can read the same ports first.
    for (size_t i = 0; i < s.once_reads.size(); i++) {
        in_a(z, s.once_reads[i]);
        z.ld_mem_a(sega_once_copy(s, i));
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");

    std::vector<uint8_t>& rom = images[MEMREGION_CPU1];
    const std::vector<uint8_t> code = z.image();
    for (size_t i = 0; i < code.size() && i < rom.size(); i++) rom[i] = code[i];
    // Placed after the code, so that the copy above cannot overwrite the tables.
    place_scene_tables(tables, rom);
    return images;
}

std::vector<uint8_t> sega_symbol(uint8_t flags, uint16_t x, uint16_t y, uint16_t strokes, uint16_t rotation,
                                 uint8_t scale) {
    // Ten bytes, each word low byte first: x = 0x0412 is stored as 0x12, 0x04.
    return {flags,
            static_cast<uint8_t>(x),
            static_cast<uint8_t>(x >> 8),
            static_cast<uint8_t>(y),
            static_cast<uint8_t>(y >> 8),
            static_cast<uint8_t>(strokes),
            static_cast<uint8_t>(strokes >> 8),
            static_cast<uint8_t>(rotation),
            static_cast<uint8_t>(rotation >> 8),
            scale};
}

std::vector<uint8_t> sega_stroke(uint8_t flags, uint8_t length, uint16_t angle) {
    return {flags, length, static_cast<uint8_t>(angle), static_cast<uint8_t>(angle >> 8)};
}

}  // namespace vt
