// A machine with one 8080 or 8085A whose memory is RAM over 64 KiB, for the
// core's tests: programs are poked into memory, ports are recorded, the
// interrupt lines go through the core's interrupt dispatch and acknowledge.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/cpuint.h"
#include "support/cpu_machine.h"
#include "core/timer.h"
#include "cpu/i8085/i8085.h"
#include "cpu/z80/z80cpm.h"

namespace i8085test {

inline std::vector<std::pair<uint32_t, uint32_t>> port_writes;  // (port, data)
inline std::vector<uint32_t> port_reads;
inline uint8_t port_values[256];

inline uint32_t port_r(uint32_t offset) {
    port_reads.push_back(offset);
    return port_values[offset & 0xFF];
}
inline void port_w(uint32_t offset, uint32_t data) { port_writes.push_back({offset, data}); }

inline const PortReadRange port_read_map[] = {{0x0000, 0xFFFF, port_r}, {}};
inline const PortWriteRange port_write_map[] = {{0x0000, 0xFFFF, port_w}, {}};

// CPU 0 of the running machine, reset, with the scheduler's acknowledge
// callback installed as the CPU loop does.
struct Machine8085 : vt::CpuMachine {
    explicit Machine8085(uint32_t cpu_type, const PortWriteRange* writes = port_write_map) {
        ram = z80cpm::setup_ram_machine(drv, port_read_map, writes, cpu_type);
        std::memset(ram, 0, 0x10000);
        start();
        start_interrupts(255);
        port_writes.clear();
        port_reads.clear();
        std::memset(port_values, 0, sizeof(port_values));
        cpu = cpu_type_table[cpu_type];
        cpu->reset(nullptr);
        cpu->set_irq_callback(irq_ack_callback_cpu0);
    }
    ~Machine8085() { cpu->exit(); }

    uint8_t a() const { return uint8_t(reg(I8085_AF) >> 8); }
    uint8_t f() const { return uint8_t(reg(I8085_AF)); }
    uint16_t stack_word() const { return uint16_t(ram[reg(I8085_SP)] | (ram[(reg(I8085_SP) + 1) & 0xFFFF] << 8)); }
    // What a board's interrupt generator returning `value` does.
    void raise(int32_t value) const { dispatch_cpu_interrupt(0, nullptr, value); }
};

}  // namespace i8085test
