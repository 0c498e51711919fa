// A machine for the Konami CPU tests: one CPU (row 31) on 64 KiB of RAM, with
// a small window at 0x7000-0x700F whose accesses are recorded, and a runner
// for tables of instruction cases.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "cpu/konami/konami.h"

namespace konamitest {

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

struct KonamiMachine {
    MachineDescription drv{};
    uint8_t* ram = nullptr;
    const CpuCoreOps* cpu = nullptr;

    // Sets up the machine and resets the CPU from a cleared register record,
    // with PC from the reset vector.
    explicit KonamiMachine(uint16_t reset_pc = 0x1000, const ReadRange* rmap = read_map,
                           const WriteRange* wmap = write_map) {
        drv.cpu[0].cpu_type = CPU_KONAMI;
        drv.cpu[0].clock = 3000000;
        drv.cpu[0].read_map = rmap;
        drv.cpu[0].write_map = wmap;
        Machine->drv = &drv;
        if (memory_region_create(0, 0x10000) != 0) return;
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        ram = memory_region_base(0);
        machine_ram = ram;
        std::memset(ram, 0, 0x10000);
        ram[0xFFFE] = uint8_t(reset_pc >> 8);
        ram[0xFFFF] = uint8_t(reset_pc);
        memory_system_init();
        switch_memory_context(0);
        accesses.clear();
        acknowledged.clear();
        konami_setlines_callback = nullptr;
        cpu = cpu_type_table[CPU_KONAMI];
        KonamiContext blank{};
        cpu->set_context(&blank);
        cpu->reset(nullptr);
        cpu->set_irq_callback(record_ack);
    }
    ~KonamiMachine() {
        memory_system_free();
        memory_region_free_all();
        Machine->drv = nullptr;
        machine_ram = nullptr;
        konami_setlines_callback = nullptr;
    }

    void poke(uint16_t address, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) ram[address++] = b;
    }
    void poke16(uint16_t address, uint16_t value) { poke(address, {uint8_t(value >> 8), uint8_t(value)}); }
    uint16_t peek16(uint16_t address) const { return uint16_t((ram[address] << 8) | ram[uint16_t(address + 1)]); }
    // Loads bytes at an address and points PC there.
    void load(uint16_t address, std::initializer_list<uint8_t> bytes) {
        poke(address, bytes);
        cpu->set_pc(address);
    }
    uint32_t reg(int32_t n) const { return cpu->get_reg(n); }
    void set(int32_t n, uint32_t v) const { cpu->set_reg(n, v); }
    int32_t run(int32_t cycles) const { return cpu->execute(cycles); }
    // Runs one instruction (a slice of one cycle); returns the cycles charged.
    int32_t step() const { return cpu->execute(1); }
};

// An instruction case: bytes at org, registers and memory in, the number of
// instructions to run one at a time, registers, memory and cycles out.
using Regs = std::vector<std::pair<int32_t, uint32_t>>;
using Bytes = std::vector<std::pair<uint16_t, uint8_t>>;

struct OpCase {
    const char* name;
    std::vector<uint8_t> code;
    Regs in;
    Bytes mem_in;
    Regs out;
    Bytes mem_out;
    int32_t cycles;
    uint16_t org = 0x1000;
    int steps = 1;
};

inline void run_cases(const std::vector<OpCase>& cases) {
    for (const OpCase& c : cases) {
        SCOPED_TRACE(c.name);
        KonamiMachine m;
        for (size_t i = 0; i < c.code.size(); i++) m.ram[uint16_t(c.org + i)] = c.code[i];
        for (auto [addr, v] : c.mem_in) m.ram[addr] = v;
        for (auto [n, v] : c.in) m.set(n, v);
        m.cpu->set_pc(c.org);
        int32_t cycles = 0;
        for (int s = 0; s < c.steps; s++) cycles += m.step();
        EXPECT_EQ(cycles, c.cycles);
        for (auto [n, v] : c.out) EXPECT_EQ(m.reg(n), v) << "register " << n;
        for (auto [addr, v] : c.mem_out) EXPECT_EQ(m.ram[addr], v) << "address " << addr;
    }
}

constexpr int32_t rPC = KONAMI_PC, rS = KONAMI_S, rCC = KONAMI_CC, rA = KONAMI_A, rB = KONAMI_B, rU = KONAMI_U,
                  rX = KONAMI_X, rY = KONAMI_Y, rDP = KONAMI_DP;

}  // namespace konamitest
