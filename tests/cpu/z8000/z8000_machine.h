// A machine with one Z8002 over 64 KB of RAM, for the core's tests: words are
// poked big-endian by address (the word bus keeps them as host words) and the
// CPU is reached through its row.
#pragma once
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "cpu/z8000/z8000.h"
#include "support/cpu_machine.h"
#include "support/z8000_emitter.h"

namespace z8ktest {

static_assert(std::endian::native == std::endian::little, "the byte swizzle below assumes a little-endian host");

// Ports: a read of port p gives (p AND 0xFF) XOR 0x5A and is recorded, as
// is every write.
inline std::vector<uint32_t> port_reads;
inline std::vector<std::pair<uint32_t, uint32_t>> port_writes;  // (port, data)
inline uint32_t port_r(uint32_t p) {
    port_reads.push_back(p);
    return (p & 0xFF) ^ 0x5A;
}
inline void port_w(uint32_t p, uint32_t data) { port_writes.push_back({p, data}); }
inline const PortReadRange port_read_map[] = {{0x0000, 0xFFFF, port_r}, {}};
inline const PortWriteRange port_write_map[] = {{0x0000, 0xFFFF, port_w}, {}};

struct Z8000Machine : vt::CpuMachine {
    ReadRange reads[2]{};
    WriteRange writes[2]{};

    Z8000Machine() {
        reads[0] = {0, 0xFFFF, MAP_RAM};
        writes[0] = {0, 0xFFFF, MAP_RAM};
        port_reads.clear();
        port_writes.clear();
        create(CPU_Z8000 | CPU_16BIT_PORTS_FLAG, 3125000, reads, writes, 0x10000, port_read_map, port_write_map);
        start();
        cpu = cpu_type_table[CPU_Z8000];
    }

    void poke8(uint16_t a, uint8_t v) { ram[a ^ 1] = v; }
    uint8_t peek8(uint16_t a) const { return ram[a ^ 1]; }
    void poke16(uint16_t a, uint16_t v) {
        poke8(a, uint8_t(v >> 8));
        poke8(uint16_t(a + 1), uint8_t(v));
    }
    uint16_t peek16(uint16_t a) const { return uint16_t(peek8(a) << 8 | peek8(uint16_t(a + 1))); }
    void words(uint16_t a, std::initializer_list<uint16_t> ws) {
        for (uint16_t w : ws) {
            poke16(a, w);
            a = uint16_t(a + 2);
        }
    }
    void load(const vt::Z8000Emitter& e) {
        uint16_t a = e.origin();
        for (uint8_t b : e.bytes()) poke8(a++, b);
    }
    // The reset words (FCW at 2, PC at 4), then a reset through the row; the
    // callback starts unset as after any reset.
    void reset(uint16_t fcw, uint16_t pc) {
        poke16(2, fcw);
        poke16(4, pc);
        cpu->reset(nullptr);
    }
};

}  // namespace z8ktest
