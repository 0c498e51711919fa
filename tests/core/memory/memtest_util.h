// Shared helpers of the memory tests: a clean machine, a stub CPU that drives
// the dispatch through its CPU-type row, and error-log queries.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"

inline bool log_has(const std::string& text) {
    for (const auto& line : errorlog_captured())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

inline int log_count(const std::string& text) {
    int n = 0;
    for (const auto& line : errorlog_captured())
        if (line.find(text) != std::string::npos) n++;
    return n;
}

// A stub CPU: the real row of its type with a PC of its own, put into the
// CPU-type table for the test's lifetime. A script of steps reads, writes and
// jumps through the row's bus routines, as a core would.
struct StubCpu {
    enum Op { READ, WRITE, JUMP };
    struct Step {
        Op op;
        uint32_t address;
        uint32_t data = 0;
    };

    static inline uint32_t pc = 0;
    static uint32_t get_pc() { return pc; }

    uint32_t type;
    const CpuCoreOps* saved;
    CpuCoreOps row;

    explicit StubCpu(uint32_t cpu_type) : type(cpu_type & 0xFF), saved(cpu_type_table[cpu_type & 0xFF]) {
        row = *saved;
        row.get_pc = get_pc;
        cpu_type_table[type] = &row;
    }
    ~StubCpu() { cpu_type_table[type] = saved; }
    StubCpu(const StubCpu&) = delete;
    StubCpu& operator=(const StubCpu&) = delete;

    // Makes this the active CPU number `n` (for PCs in diagnostics and bank switches).
    void activate(int n) {
        cpu_run_state[n].ops = &row;
        active_cpu = n;
        switch_memory_context(n);
    }

    // Runs the script; returns the value of every read, in order.
    std::vector<uint32_t> run(const std::vector<Step>& script) {
        std::vector<uint32_t> reads;
        for (const Step& s : script) {
            switch (s.op) {
                case READ: reads.push_back(row.memory_read(s.address)); break;
                case WRITE: row.memory_write(s.address, s.data); break;
                case JUMP:
                    pc = s.address;
                    row.set_opcode_base(s.address);
                    break;
            }
        }
        return reads;
    }
};

// A clean machine with the CPUs of `drv`; regions are made by the tests.
struct MachineFixture : testing::Test {
    MachineDescription drv{};
    GameEntry game{};

    void SetUp() override {
        memory_system_free();
        memory_region_free_all();
        *Machine = MachineState{};
        game.name = "testgame";
        game.clone_of = &driver_root;
        game.drv = &drv;
        Machine->gamedrv = &game;
        Machine->drv = &drv;
        active_cpu = -1;
        for (auto& rs : cpu_run_state) rs = CpuRunState{};
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override {
        memory_system_free();
        memory_region_free_all();
        for (auto& rs : cpu_run_state) rs = CpuRunState{};
        active_cpu = -1;
        errorlog_capture(false);
    }

    uint8_t* make_region(uint32_t code, int32_t size) {
        EXPECT_EQ(memory_region_create(code, size), 0);
        return memory_region_base(code);
    }
};
