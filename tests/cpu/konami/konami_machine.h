// A machine for the Konami CPU tests: one CPU (row 31) on 64 KiB of RAM, with
// a small window at 0x7000-0x700F whose accesses are recorded, and a runner
// for tables of instruction cases.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "cpu/konami/konami.h"
#include "support/cpu_machine.h"
#include "support/op_case.h"
#include "support/watch_window.h"

namespace konamitest {

using namespace vt::watch;

struct KonamiMachine : vt::CpuMachine {
    // Sets up the machine and resets the CPU from a cleared register record,
    // with PC from the reset vector.
    explicit KonamiMachine(uint16_t reset_pc = 0x1000, const ReadRange* rmap = read_map,
                           const WriteRange* wmap = write_map) {
        if (!create(CPU_KONAMI, 3000000, rmap, wmap, 0x10000)) return;
        machine_ram = ram;
        ram[0xFFFE] = uint8_t(reset_pc >> 8);
        ram[0xFFFF] = uint8_t(reset_pc);
        start();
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
        machine_ram = nullptr;
        konami_setlines_callback = nullptr;
    }

    void poke16(uint16_t address, uint16_t value) { poke(address, {uint8_t(value >> 8), uint8_t(value)}); }
    uint16_t peek16(uint16_t address) const { return uint16_t((ram[address] << 8) | ram[uint16_t(address + 1)]); }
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
        vt::run_op_case(m, c, c.org, c.cycles);
    }
}

constexpr int32_t rPC = KONAMI_PC, rS = KONAMI_S, rCC = KONAMI_CC, rA = KONAMI_A, rB = KONAMI_B, rU = KONAMI_U,
                  rX = KONAMI_X, rY = KONAMI_Y, rDP = KONAMI_DP;

}  // namespace konamitest
