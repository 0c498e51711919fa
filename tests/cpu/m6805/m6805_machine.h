// Machines for the M6805 core's tests: one CPU of the family (row 26, 27 or
// 28) on RAM that fills its address space (2 KB, or 64 KB for the HD63705).
// Accesses to 0x00-0x0F (the chip's ports), or to the whole space when asked,
// are recorded in order; a write to 0x00 ends the slice, as a board handler
// that suspends the CPU would.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "support/cpu_machine.h"
#include "cpu/m6805/m6805.h"

namespace m6805test {

struct Access {
    uint16_t address;
    char kind;  // 'r' or 'w'
    uint8_t value;
    bool operator==(const Access&) const = default;
};

constexpr uint16_t STOP = 0x00;

inline std::vector<Access> accesses;
inline std::vector<int32_t> acknowledged;
inline uint8_t* machine_ram = nullptr;
inline int32_t stops = 0;
inline int32_t left_at_stop = 0;  // the slice's cycles left when the stop was written

inline uint32_t watch_r(uint32_t offset) {
    accesses.push_back({uint16_t(offset), 'r', machine_ram[offset]});
    return machine_ram[offset];
}
inline void watch_w(uint32_t offset, uint32_t data) {
    accesses.push_back({uint16_t(offset), 'w', uint8_t(data)});
    machine_ram[offset] = uint8_t(data);
    if (offset == STOP) {
        stops++;
        left_at_stop = m6805_cycles_left;
        m6805_cycles_left = 0;
    }
}
inline int32_t record_ack(int32_t line) {
    acknowledged.push_back(line);
    return 0;
}

inline const ReadRange read_ports_2k[] = {{0x000, 0x00F, watch_r}, {0x000, 0x7FF, MAP_RAM}, {}};
inline const WriteRange write_ports_2k[] = {{0x000, 0x00F, watch_w}, {0x000, 0x7FF, MAP_RAM}, {}};
inline const ReadRange read_ports_64k[] = {{0x0000, 0x000F, watch_r}, {0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange write_ports_64k[] = {{0x0000, 0x000F, watch_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};
inline const ReadRange read_all_2k[] = {{0x000, 0x7FF, watch_r}, {}};
inline const WriteRange write_all_2k[] = {{0x000, 0x7FF, watch_w}, {}};
inline const ReadRange read_all_64k[] = {{0x0000, 0xFFFF, watch_r}, {}};
inline const WriteRange write_all_64k[] = {{0x0000, 0xFFFF, watch_w}, {}};

struct M6805Machine : vt::CpuMachine {
    uint32_t size = 0;

    // Sets up the machine and resets the CPU with PC from the reset vector
    // (0x100 unless given; the HD63705's at 0x1FFE, 0x7FE holding the same).
    explicit M6805Machine(uint32_t type = CPU_M68705, bool watch_all = false, uint16_t reset_pc = 0x100) {
        const bool wide = type == CPU_HD63705;
        size = wide ? 0x10000 : 0x800;
        if (!create(type, 4000000,
                    watch_all ? (wide ? read_all_64k : read_all_2k) : (wide ? read_ports_64k : read_ports_2k),
                    watch_all ? (wide ? write_all_64k : write_all_2k) : (wide ? write_ports_64k : write_ports_2k),
                    size))
            return;
        machine_ram = ram;
        poke(0x7FE, {uint8_t(reset_pc >> 8), uint8_t(reset_pc)});
        if (wide) poke(0x1FFE, {uint8_t(reset_pc >> 8), uint8_t(reset_pc)});
        start();
        accesses.clear();
        acknowledged.clear();
        stops = 0;
        cpu = cpu_type_table[type];
        cpu->reset(nullptr);
        accesses.clear();
    }
    ~M6805Machine() {
        if (cpu) cpu->exit();
    }

    void poke(uint32_t address, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) ram[address++ % size] = b;
    }
    // Loads bytes at an address and points PC there (the scheduler updates
    // the fetch bases from PC before a slice; the tests do it here).
    void load(uint16_t address, std::initializer_list<uint8_t> bytes) {
        poke(address, bytes);
        set_pc(address);
    }
    void set_pc(uint16_t address) {
        cpu->set_pc(address);
        opcode_base_update_a16(cpu->get_pc());
    }
    M6805Context context() const {
        M6805Context c{};
        cpu->get_context(&c);
        return c;
    }
};

}  // namespace m6805test
