// A machine with one 2650 on 32 KiB of RAM for the core's tests: ports
// recorded, port reads answering from a table, programs poked into memory.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "cpu/s2650/s2650.h"
#include "support/cpu_machine.h"
#include "support/s2650_emitter.h"

namespace s2650test {

inline std::vector<std::pair<uint32_t, uint32_t>> port_writes;  // (port, data)
inline int32_t ack_vector = 3;
inline int32_t acks = 0;
inline bool ack_clears = true;

inline uint32_t port_r(uint32_t port) { return port ^ 0x5A; }
inline void port_w(uint32_t port, uint32_t data) { port_writes.push_back({port, data}); }
// A held line: acknowledging clears it, as the CPU interface does.
inline int32_t ack(int32_t) {
    acks++;
    if (ack_clears) s2650_cpu_set_irq_line(0, 0);
    return ack_vector;
}

inline const ReadRange read_map[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};
inline const WriteRange write_map[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};
inline const PortReadRange port_read_map[] = {{0x0000, 0x01FF, port_r}, {}};
inline const PortWriteRange port_write_map[] = {{0x0000, 0x01FF, port_w}, {}};

struct S2650Machine : vt::CpuMachine {
    S2650Machine() {
        create(CPU_S2650, 1000000, read_map, write_map, 0x8000, port_read_map, port_write_map);
        start();
        cpu = cpu_type_table[CPU_S2650];
        cpu->reset(nullptr);
        cpu->set_irq_callback(ack);
        port_writes.clear();
        ack_vector = 3;
        acks = 0;
        ack_clears = true;
    }
    void load_image(const vt::S2650Emitter& e) {
        for (size_t i = 0; i < e.image().size() && i < 0x8000; ++i) ram[i] = e.image()[i];
    }
    uint32_t psl() const { return reg(S2650_PS) & 0xFF; }
    uint32_t psu() const { return reg(S2650_PS) >> 8; }
    void set_psl(uint32_t v) const { set(S2650_PS, (psu() << 8) | v); }
    void set_psu(uint32_t v) const { set(S2650_PS, (v << 8) | psl()); }
};

}  // namespace s2650test
