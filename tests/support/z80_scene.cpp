/*
 * Builds a main-CPU program whose IRQ and NMI entries call one shared work routine, and supplies
 * the set-up code that other scene programs use too. Set-up is done in two steps:
 * emit_scene_writes generates the copying code and returns where each table belongs, and
 * place_scene_tables puts the data there once the code is in the ROM.
 */
#include "z80_scene.h"

#include "board_harness.h"
#include "z80_emitter.h"

namespace vt {

SceneTables emit_scene_writes(Z80Emitter& z, uint16_t table_base,
                              const std::vector<std::pair<uint16_t, std::vector<uint8_t>>>& blocks,
                              const std::vector<std::pair<uint16_t, uint8_t>>& pokes,
                              const std::vector<std::pair<uint8_t, uint8_t>>& port_writes) {
    uint16_t table = table_base;
    SceneTables tables;
    for (const auto& [dest, data] : blocks) {
        // LDIR with BC = 0 would copy 65536 bytes, not none.
        if (data.empty()) continue;
        z.ld_hl_nn(table);
        z.ld_de_nn(dest);
        z.ld_bc_nn(static_cast<uint16_t>(data.size()));
        z.ldir();
        // This points into the caller's blocks, which must stay alive and unchanged until the
        // tables are placed. Tables are packed: 0x40 bytes at 0x1000 put the next at 0x1040.
        tables.push_back({table, &data});
        table = static_cast<uint16_t>(table + data.size());
    }
    for (const auto& [address, value] : pokes) {
        z.ld_a_n(value);
        z.ld_mem_a(address);
    }
    for (const auto& [port, value] : port_writes) {
        z.ld_a_n(value);
        z.out_n_a(port);
    }
    return tables;
}

void place_scene_tables(const SceneTables& tables, std::vector<uint8_t>& rom) {
    for (const auto& [at, data] : tables)
        for (size_t i = 0; i < data->size() && at + i < rom.size(); i++) rom[at + i] = (*data)[i];
}

void build_z80_scene(const Z80Scene& s, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(s.stack);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.call("work");
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.call("work");
    z.pop_af();
    z.byte(0xED), z.byte(0x45);  // RETN

    z.org(0x80);
    z.label("work");
    z.push_hl();
    z.ld_hl_mem(s.counter);
    z.inc_hl();
    z.ld_mem_hl(s.counter);
    for (size_t i = 0; i < s.reads.size(); i++) {
        z.ld_a_mem(s.reads[i]);
        z.ld_mem_a(scene_copy(s, i));
        // The sticky byte starts at 0xFF and is ANDed with each reading, so a bit once read as 0
        // stays 0: after 0xFE, a later 0xFF still leaves 0xFE.
        z.ld_hl_nn(scene_sticky(s, i));
        z.and_ihl();
        z.ld_ihl_a();
    }
    if (s.watchdog) z.ld_mem_a(s.watchdog);
    if (s.stop_after) {
        // Only the low byte of the counter is compared, which is enough for the 8-bit limit.
        z.ld_a_mem(s.counter);
        z.byte(0xFE), z.byte(s.stop_after);  // CP n
        z.byte(0x20), z.byte(5);             // JR NZ, past the store
        z.ld_a_n(0);
        z.ld_mem_a(s.irq_enable);
    }
    z.pop_hl();
    z.ret();

    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(s.counter);
    // A must stay 0xFF through the loop below, which stores it in every sticky byte.
    z.ld_a_n(0xFF);
    for (size_t i = 0; i < s.reads.size(); i++) z.ld_mem_a(scene_sticky(s, i));
    const SceneTables tables = emit_scene_writes(z, s.table_base, s.blocks, s.pokes, s.port_writes);
    z.ld_a_n(1);
    z.ld_mem_a(s.irq_enable);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");

    const auto& code = z.image();
    if (rom.size() < 0x10000) rom.resize(0x10000);
    for (size_t i = 0; i < code.size(); i++) rom[i] = code[i];
    place_scene_tables(tables, rom);
}

}  // namespace vt
