// A machine with one V30 on 1 MiB of RAM for the core's tests: programs are
// poked into memory at a segment and offset, ports are recorded (reads give
// 0xFF), and registers are reached through the row and the context.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "support/cpu_machine.h"
#include "cpu/nec/nec.h"

namespace nectest {

inline std::vector<std::pair<uint32_t, uint32_t>> port_writes;  // (port, data)

inline uint32_t port_r(uint32_t) { return 0xFF; }
inline void port_w(uint32_t offset, uint32_t data) { port_writes.push_back({offset, data}); }

inline const ReadRange ram_read_map[] = {{0x00000, 0xFFFFF, MAP_RAM}, {}};
inline const WriteRange ram_write_map[] = {{0x00000, 0xFFFFF, MAP_RAM}, {}};
inline const PortReadRange port_read_map[] = {{0x0000, 0xFFFF, port_r}, {}};
inline const PortWriteRange port_write_map[] = {{0x0000, 0xFFFF, port_w}, {}};

struct V30Machine : vt::CpuMachine {
    explicit V30Machine(uint32_t type = CPU_V30) {
        create(type | CPU_16BIT_PORTS_FLAG, 8000000, ram_read_map, ram_write_map, 0x100000, port_read_map,
               port_write_map);
        start();
        port_writes.clear();
        cpu = cpu_type_table[type];
        cpu->reset(nullptr);
    }
    ~V30Machine() { cpu->exit(); }

    void poke(uint32_t address, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) ram[address++ & 0xFFFFF] = b;
    }
    uint16_t word(uint32_t address) const { return uint16_t(ram[address & 0xFFFFF] | (ram[(address + 1) & 0xFFFFF] << 8)); }
    void set_word(uint32_t address, uint16_t v) { poke(address, {uint8_t(v), uint8_t(v >> 8)}); }

    NecContext context() const {
        NecContext c{};
        cpu->get_context(&c);
        return c;
    }
    // Segment registers with their bases (through a set-context).
    void set_segments(uint16_t cs, uint16_t ds, uint16_t es, uint16_t ss) {
        NecContext c = context();
        c.sreg[NEC_CS] = cs;
        c.sreg[NEC_DS] = ds;
        c.sreg[NEC_ES] = es;
        c.sreg[NEC_SS] = ss;
        cpu->set_context(&c);
    }
    // Loads a program at CS:IP (CS 0x1000, the other segments 0x2000, SP
    // 0x1000) and points the CPU at it.
    void load(std::initializer_list<uint8_t> bytes, uint16_t cs = 0x1000, uint16_t ip = 0x0100) {
        poke(uint32_t(cs) * 16 + ip, bytes);
        set_segments(cs, 0x2000, 0x2000, 0x2000);
        set(NEC_REG_IP, ip);
        set(NEC_REG_SP, 0x1000);
    }
    uint8_t al() const { return uint8_t(reg(NEC_REG_AW)); }
    uint8_t ah() const { return uint8_t(reg(NEC_REG_AW) >> 8); }
    uint16_t flags() const { return nec_compose_flags(); }
    bool cf() const { return flags() & 1; }
    bool zf() const { return flags() & 0x40; }
    bool of() const { return flags() & 0x800; }
    // An interrupt vector's entry.
    void set_vector(uint32_t n, uint16_t cs, uint16_t ip) {
        set_word(n * 4, ip);
        set_word(n * 4 + 2, cs);
    }
};

}  // namespace nectest
