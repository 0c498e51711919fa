// What the host-stack tests of the threaded CPU cores share: a write
// handler (the probe, at 0x7000) that records how deep the host stack is
// each time the program writes it, and the check of a loop that runs every
// opcode and writes the probe once a pass.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/memory.h"

namespace vt {

inline std::vector<uintptr_t> probe_depths;
inline void probe_w(uint32_t, uint32_t) {
    probe_depths.push_back(reinterpret_cast<uintptr_t>(__builtin_frame_address(0)));
}
inline const WriteRange probe_write_map[] = {{0x7000, 0x7000, probe_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};

// The machine `m` stands at the loop's start: one pass in single steps runs
// every opcode, writes the probe once and leaves the stack pointer (register
// `s_reg`) at `s_start`; then twenty passes in one slice find the host stack
// as deep at every probe (a host frame left per instruction would show at
// once, long before the host stack runs out).
template <class Machine>
void expect_every_opcode_then_a_flat_host_stack(Machine& m, int32_t pc_reg, int32_t s_reg, uint32_t s_start) {
    probe_depths.clear();
    bool ran[256] = {};
    int32_t pass_cycles = 0;
    for (int n = 0; n < 20000 && probe_depths.empty(); n++) {
        ran[m.ram[m.reg(pc_reg)]] = true;
        pass_cycles += m.step();
    }
    ASSERT_EQ(probe_depths.size(), 1u);
    for (int op = 0; op < 256; op++) EXPECT_TRUE(ran[op]) << "opcode " << op;
    EXPECT_EQ(m.reg(s_reg), s_start);
    probe_depths.clear();
    m.run(20 * pass_cycles);
    ASSERT_GE(probe_depths.size(), 19u);
    for (uintptr_t depth : probe_depths) ASSERT_EQ(depth, probe_depths[0]);
}

}  // namespace vt
