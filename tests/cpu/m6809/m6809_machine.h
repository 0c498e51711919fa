// Machines for the M6809 core's tests: one CPU (row 30 or 29) on 64 KiB of
// RAM, with a small window at 0x7000-0x700F whose accesses are recorded, so a
// test can see which reads and writes an instruction made and in what order.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "support/cpu_machine.h"
#include "cpu/m6809/m6809.h"

namespace m6809test {

struct Access {
    uint16_t address;
    char kind;  // 'r' or 'w'
    uint8_t value;
    bool operator==(const Access&) const = default;
};

inline std::vector<Access> accesses;
inline uint8_t* machine_ram = nullptr;
constexpr uint16_t WATCH_START = 0x7000;
constexpr uint16_t WATCH_END = 0x700F;

inline uint32_t watch_r(uint32_t offset) {
    uint16_t a = uint16_t(WATCH_START + offset);
    accesses.push_back({a, 'r', machine_ram[a]});
    return machine_ram[a];
}
inline void watch_w(uint32_t offset, uint32_t data) {
    uint16_t a = uint16_t(WATCH_START + offset);
    accesses.push_back({a, 'w', uint8_t(data)});
    machine_ram[a] = uint8_t(data);
}

inline const ReadRange read_map[] = {{WATCH_START, WATCH_END, watch_r}, {0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange write_map[] = {{WATCH_START, WATCH_END, watch_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};

// Acknowledge calls seen (line numbers).
inline std::vector<int32_t> acknowledged;
inline int32_t record_ack(int32_t line) {
    acknowledged.push_back(line);
    return 0;
}

struct M6809Machine : vt::CpuMachine {
    // Sets up the machine and resets the CPU with PC from the reset vector
    // (0x1000 unless given).
    explicit M6809Machine(uint32_t type = CPU_M6809, uint16_t reset_pc = 0x1000) {
        if (!create(type, 1500000, read_map, write_map, 0x10000)) return;
        machine_ram = ram;
        ram[0xFFFE] = uint8_t(reset_pc >> 8);
        ram[0xFFFF] = uint8_t(reset_pc);
        start();
        accesses.clear();
        acknowledged.clear();
        cpu = cpu_type_table[type];
        // Registers start from a known record, as after power-up of a fresh core.
        M6809Context blank{};
        cpu->set_context(&blank);
        cpu->reset(nullptr);
        cpu->set_irq_callback(record_ack);
    }
    ~M6809Machine() { machine_ram = nullptr; }

    void poke16(uint16_t address, uint16_t value) { poke(address, {uint8_t(value >> 8), uint8_t(value)}); }
    uint16_t peek16(uint16_t address) const { return uint16_t((ram[address] << 8) | ram[uint16_t(address + 1)]); }
    M6809Context context() const {
        M6809Context c{};
        cpu->get_context(&c);
        return c;
    }
    void set_context(const M6809Context& c) const { cpu->set_context(&c); }
};

}  // namespace m6809test
