// A machine with one Z80 whose memory is RAM over 64 KiB, for the core's
// tests: programs are poked into memory and ports are recorded.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "support/cpu_machine.h"
#include "cpu/z80/z80.h"
#include "cpu/z80/z80cpm.h"

namespace z80test {

inline std::vector<std::pair<uint32_t, uint32_t>> port_writes;  // (port, data)
inline uint8_t port_values[256];
inline std::vector<uint32_t> port_reads;

inline uint32_t port_r(uint32_t offset) {
    port_reads.push_back(offset);
    return port_values[offset & 0xFF];
}
inline void port_w(uint32_t offset, uint32_t data) { port_writes.push_back({offset, data}); }

inline const PortReadRange ram_port_read_map[] = {{0x0000, 0xFFFF, port_r}, {}};
inline const PortWriteRange ram_port_write_map[] = {{0x0000, 0xFFFF, port_w}, {}};

// Sets the machine up (Machine, region, memory system) and resets the Z80
// with an optional daisy chain. Registers are reached through the row.
struct Z80Machine : vt::CpuMachine {
    explicit Z80Machine(const void* daisy = nullptr, uint32_t cpu_type = CPU_Z80) {
        drv.cpu[0].reset_param = daisy;
        ram = z80cpm::setup_ram_machine(drv, ram_port_read_map, ram_port_write_map, cpu_type);
        std::memset(ram, 0, 0x10000);
        start();
        port_writes.clear();
        port_reads.clear();
        std::memset(port_values, 0, sizeof(port_values));
        cpu = cpu_type_table[CPU_Z80];
        cpu->reset(daisy);
    }
    ~Z80Machine() { cpu->exit(); }

    uint8_t a() const { return uint8_t(reg(Z80_AF) >> 8); }
    uint8_t f() const { return uint8_t(reg(Z80_AF)); }
};

}  // namespace z80test
