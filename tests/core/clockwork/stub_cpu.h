// A small stand-in CPU core for the scheduler and interrupt tests. Two
// independent cores (A and B) with their own register record and cycle
// counter; each "instruction" takes a fixed number of cycles, bumps the PC and
// runs an optional hook, and IRQ/NMI edges are counted. A row of either core
// can be installed in any slot of the CPU-type table.
#pragma once
#include <cstdint>
#include <vector>

#include "core/cpuintrf.h"

struct StubRegs {
    uint32_t pc, sp, a;
    int32_t nmi_line;
    int32_t irq_line[8];
    int32_t irq_edges[8];  // rising edges seen on each IRQ line
    int32_t nmi_edges;
    int32_t resets;
    const void* reset_param;
    IrqCallback callback;
};

struct StubCore {
    StubRegs regs;
    int32_t icount;
    int32_t cycles_per_instruction;
    int32_t burned;                      // cycles given to burn
    void (*hook)();                      // run before each instruction
    std::vector<int32_t> acknowledged;   // vectors returned by the callback
    std::vector<int32_t> executed;       // cycles asked of each execute
};

extern StubCore stub_a;
extern StubCore stub_b;

// A row of core 0 (A) or 1 (B) for a CPU type; with_burn gives it a burn.
CpuCoreOps stub_row(int core, uint32_t cpu_type, bool with_burn);
// Clears a core's state (registers zero, 10 cycles per instruction, no hook).
void stub_clear(StubCore& core);

// Installs rows in the table for the lifetime of the object.
struct TableRowGuard {
    uint32_t type;
    const CpuCoreOps* saved;
    TableRowGuard(uint32_t t, const CpuCoreOps* row) : type(t), saved(cpu_type_table[t]) {
        cpu_type_table[t] = row;
    }
    ~TableRowGuard() { cpu_type_table[type] = saved; }
};
