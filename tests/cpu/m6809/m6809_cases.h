// A table-driven runner for the M6809 instruction tests: each case loads its
// bytes, registers and memory, runs a number of instructions one slice of
// one cycle at a time (so the cycles are those of the instructions alone)
// and compares registers, memory and cycles.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "m6809_machine.h"
#include "support/op_case.h"

namespace m6809test {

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

inline void run_cases(const std::vector<OpCase>& cases, uint32_t type = CPU_M6809) {
    for (const OpCase& c : cases) {
        SCOPED_TRACE(c.name);
        M6809Machine m(type);
        vt::run_op_case(m, c, c.org, c.cycles);
    }
}

}  // namespace m6809test
