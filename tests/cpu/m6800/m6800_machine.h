// A machine with one CPU of the M6800 family on 64 KiB of RAM, for the
// core's tests: the on-chip registers mapped at 0x0000-0x001F when asked, a
// test device at 0x7F00-0x7F0F (a write to 0x7F00 ends the slice), ports 1
// and 2 recorded, programs poked into memory.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "support/cpu_machine.h"
#include "cpu/m6800/m6800.h"

namespace m6800test {

constexpr uint16_t DEVICE = 0x7F00;  // write: stop the slice; 0x7F01-0x7F0F: recorded writes

inline std::vector<std::pair<uint32_t, uint32_t>> port_writes;    // (port, data)
inline std::vector<std::pair<uint32_t, uint32_t>> device_writes;  // (address, data)
inline uint8_t port_inputs[2];
inline int32_t stops = 0;
inline int32_t left_at_stop = 0;  // the slice's cycles left when the stop was written

inline uint32_t port_r(uint32_t offset) { return port_inputs[offset & 1]; }
inline void port_w(uint32_t offset, uint32_t data) { port_writes.push_back({offset, data}); }
inline uint32_t device_r(uint32_t offset) { return offset; }
inline void device_w(uint32_t offset, uint32_t data) {
    device_writes.push_back({DEVICE + offset, data});
    if (offset == 0) {
        stops++;
        left_at_stop = m6800_cycles_left;
        m6800_cycles_left = 0;
    }
}

inline const ReadRange read_map_on_chip[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_r}, {DEVICE, DEVICE + 0xF, device_r}, {0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange write_map_on_chip[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_w}, {DEVICE, DEVICE + 0xF, device_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};
inline const ReadRange read_map_plain[] = {{DEVICE, DEVICE + 0xF, device_r}, {0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange write_map_plain[] = {{DEVICE, DEVICE + 0xF, device_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};
inline const PortReadRange port_read_map[] = {{M6803_PORT1, M6803_PORT2, port_r}, {}};
inline const PortWriteRange port_write_map[] = {{M6803_PORT1, M6803_PORT2, port_w}, {}};

// Sets the machine up and resets the CPU (PC from the reset vector, which
// points at 0x1000 unless the test pokes another).
struct M6800Machine : vt::CpuMachine {
    explicit M6800Machine(uint32_t type = CPU_M6803, bool on_chip = true) {
        create(type, 1000000, on_chip ? read_map_on_chip : read_map_plain,
               on_chip ? write_map_on_chip : write_map_plain, 0x10000, port_read_map, port_write_map);
        start();
        port_writes.clear();
        device_writes.clear();
        port_inputs[0] = port_inputs[1] = 0;
        stops = 0;
        cpu = cpu_type_table[type];
        // A record left by an earlier machine of this process must not leak in.
        M6800Context blank{};
        cpu->set_context(&blank);
        poke(0xFFFE, {0x10, 0x00});
        cpu->reset(nullptr);
        cpu->set_irq_callback(nullptr);
    }
    ~M6800Machine() { cpu->exit(); }

    void poke16(uint16_t address, uint16_t v) { poke(address, {uint8_t(v >> 8), uint8_t(v)}); }
    uint16_t peek16(uint16_t address) const { return uint16_t(ram[address] << 8 | ram[uint16_t(address + 1)]); }
    uint8_t cc() const { return uint8_t(reg(M6800_CC)); }
    M6800Context context() const {
        M6800Context c{};
        cpu->get_context(&c);
        return c;
    }
    void set_context(const M6800Context& c) const { cpu->set_context(&c); }
};

}  // namespace m6800test
