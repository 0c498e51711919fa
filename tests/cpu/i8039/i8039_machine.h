// A machine with one I8039 whose program memory is RAM over 64 KiB, for the
// core's tests: programs are poked into memory, every port address reads a
// settable value (T1 may follow a square wave in machine cycles) and writes
// are recorded with the machine cycle they happened in; the interrupt line
// goes through the core's interrupt dispatch and acknowledge.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/cpuint.h"
#include "support/cpu_machine.h"
#include "core/timer.h"
#include "cpu/i8039/i8039.h"

namespace i8039test {

struct PortWrite {
    uint32_t port, data;
    int64_t cycle;  // machine cycles since the machine started, at the write
};

inline std::vector<PortWrite> writes;
inline std::vector<uint32_t> reads;
inline uint32_t values[0x200];
// Cycles run before the current slice, and the slice's length.
inline int64_t cycles_before = 0;
inline int32_t slice_length = 0;
// T1 as a square wave: 0 keeps values[T1]; otherwise high for the first half
// of each period, low for the second.
inline int32_t t1_period = 0;

inline int64_t now() { return cycles_before + (slice_length - i8039_ICount); }

inline uint32_t port_r(uint32_t port) {
    reads.push_back(port);
    if (port == I8039_T1 && t1_period) return (now() % t1_period) < t1_period / 2 ? 1 : 0;
    return values[port & 0x1FF];
}
inline void port_w(uint32_t port, uint32_t data) { writes.push_back({port, data, now()}); }

inline const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const PortReadRange port_read_map[] = {{0x000, 0x1FF, port_r}, {}};
inline const PortWriteRange port_write_map[] = {{0x000, 0x1FF, port_w}, {}};

struct Machine8039 : vt::CpuMachine {
    explicit Machine8039(uint32_t cpu_type = CPU_I8039) {
        create(cpu_type, 400000, read_map, write_map, 0x10000, port_read_map, port_write_map);
        start();
        start_interrupts(0);
        writes.clear();
        reads.clear();
        std::memset(values, 0, sizeof(values));
        cycles_before = 0;
        slice_length = 0;
        t1_period = 0;
        cpu = cpu_type_table[cpu_type];
        cpu->reset(nullptr);
        cpu->set_irq_callback(irq_ack_callback_cpu0);
    }
    ~Machine8039() { cpu->exit(); }

    void load(uint16_t address, std::initializer_list<uint8_t> bytes) {
        poke(address, bytes);
        cpu->set_pc(address);
        opcode_base_update_a16(address);
    }
    int32_t run(int32_t cycles) const {
        slice_length = cycles;
        int32_t ran = cpu->execute(cycles);
        cycles_before += ran;
        return ran;
    }
    int32_t step() const { return run(1); }
    void steps(int n) const {
        for (int i = 0; i < n; i++) step();
    }
    // What a board's `raise_cpu_interrupt` with the IRQ code 1 does.
    void raise() const { dispatch_cpu_interrupt(0, nullptr, 1); }
};

}  // namespace i8039test
