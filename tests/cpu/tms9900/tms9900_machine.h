// The TMS9900 family's test machine: one CPU of the given build on 64 KiB
// of RAM, with CRU and external-instruction port writes recorded and CRU
// byte ports read from a table the test fills.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/memory.h"
#include "cpu/tms9900/tms9900.h"
#include "support/cpu_machine.h"
#include "support/tms9900_emitter.h"

namespace t99test {

inline std::vector<std::pair<uint32_t, uint32_t>> port_writes;  // (port, data)
inline std::vector<uint32_t> port_reads;
inline uint8_t port_values[0x1000];
inline int32_t ack_value = 0;
inline std::vector<int32_t> acks;

inline uint32_t port_r(uint32_t port) {
    port_reads.push_back(port);
    return port_values[port & 0xFFF];
}
inline void port_w(uint32_t port, uint32_t data) { port_writes.push_back({port, data}); }
inline int32_t ack(int32_t line) {
    acks.push_back(line);
    return ack_value;
}

inline const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const PortReadRange port_read_map[] = {{0x0000, 0xFFFF, port_r}, {}};
inline const PortWriteRange port_write_map[] = {{0x0000, 0xFFFF, port_w}, {}};

struct T99Machine : vt::CpuMachine {
    // Resets through vector 0 (WP 0x8300, PC 0x0100 unless given).
    explicit T99Machine(uint32_t type = CPU_TMS9900, uint16_t wp = 0x8300, uint16_t pc = 0x0100) {
        bx = type == CPU_TMS9900 ? 1 : 0;
        if (!create(type, 3000000, read_map, write_map, 0x10000, port_read_map, port_write_map)) return;
        poke16(0, wp);
        poke16(2, pc);
        start();
        port_writes.clear();
        port_reads.clear();
        acks.clear();
        ack_value = 0;
        for (auto& v : port_values) v = 0;
        cpu = cpu_type_table[type];
        blank();
        cpu->reset(nullptr);
        cpu->set_irq_callback(ack);
    }
    void blank() const {
        if (cpu->cpu_type == CPU_TMS9995) {
            Tms9995Context c{};
            c.pending_level = 16;
            cpu->set_context(&c);
        } else {
            Tms9900Context c{};
            c.pending_level = 16;
            cpu->set_context(&c);
        }
    }
    // Byte address a is ram[a ^ bx]: the TMS9900's memory is held as host words.
    uint16_t bx = 0;
    vt::Tms9900Emitter at(uint16_t a) { return vt::Tms9900Emitter(ram, a, bx); }
    void poke8(uint16_t a, uint8_t v) { ram[a ^ bx] = v; }
    uint8_t peek8(uint16_t a) const { return ram[a ^ bx]; }
    void poke16(uint16_t a, uint16_t v) { poke8(a, uint8_t(v >> 8)), poke8(uint16_t(a + 1), uint8_t(v)); }
    uint16_t peek16(uint16_t a) const { return uint16_t((peek8(a) << 8) | peek8(uint16_t(a + 1))); }
    uint16_t wp() const { return uint16_t(reg(TMS9900_WP)); }
    uint16_t pc() const { return uint16_t(reg(TMS9900_PC)); }
    uint16_t st() const { return uint16_t(reg(TMS9900_STATUS)); }
    // Registers; a TMS9995 workspace in its on-chip RAM is reached through the context.
    static int onchip(uint16_t a) { return a >= 0xF000 && a <= 0xF0FB ? a - 0xF000 : a >= 0xFFFC ? a - 0xFF00 : -1; }
    uint16_t r(int n) const {
        uint16_t a = uint16_t((wp() + 2 * n) & 0xFFFE);
        if (cpu->cpu_type == CPU_TMS9995 && onchip(a) >= 0) {
            Tms9995Context c{};
            cpu->get_context(&c);
            return uint16_t((c.onchip_ram[onchip(a)] << 8) | c.onchip_ram[onchip(a) + 1]);
        }
        return peek16(a);
    }
    void set_r(int n, uint16_t v) {
        uint16_t a = uint16_t((wp() + 2 * n) & 0xFFFE);
        if (cpu->cpu_type == CPU_TMS9995 && onchip(a) >= 0) {
            Tms9995Context c{};
            cpu->get_context(&c);
            c.onchip_ram[onchip(a)] = uint8_t(v >> 8), c.onchip_ram[onchip(a) + 1] = uint8_t(v);
            cpu->set_context(&c);
            return;
        }
        poke16(a, v);
    }
};

}  // namespace t99test
