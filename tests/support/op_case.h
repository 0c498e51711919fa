// Runs one case of a CPU core's instruction table: the code at its origin,
// memory and registers set, PC at the origin, a number of instructions
// stepped; then the cycles, the registers and the memory are checked. A case
// has `code`, `mem_in`, `in`, `steps`, `out` and `mem_out`; the machine has
// `ram`, `cpu`, `set`, `reg` and `step`, and `set_pc` where pointing PC
// somewhere takes more than the core's own set_pc.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

namespace vt {

template <class Machine, class Case>
void run_op_case(Machine& m, const Case& c, uint16_t org, int32_t expected_cycles) {
    for (size_t i = 0; i < c.code.size(); i++) m.ram[uint16_t(org + i)] = c.code[i];
    for (auto [addr, v] : c.mem_in) m.ram[addr] = v;
    for (auto [n, v] : c.in) m.set(n, v);
    if constexpr (requires { m.set_pc(org); })
        m.set_pc(org);
    else
        m.cpu->set_pc(org);
    int32_t cycles = 0;
    for (int s = 0; s < c.steps; s++) cycles += m.step();
    EXPECT_EQ(cycles, expected_cycles);
    for (auto [n, v] : c.out) EXPECT_EQ(m.reg(n), v) << "register " << n;
    for (auto [addr, v] : c.mem_out) EXPECT_EQ(m.ram[addr], v) << "address " << addr;
}

}  // namespace vt
