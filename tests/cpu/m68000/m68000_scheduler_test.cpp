// 68000-family CPUs in one machine, run by the CPU loop: the first three on
// copies of the core of their own, a fourth swapping its registers with the
// third through its record; each keeps its own registers.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "cpu/m68000/m68000.h"
#include "support/loop_machine.h"

namespace {

constexpr int32_t CLOCK = 1000000;
constexpr uint32_t ORIGIN = 0x400;

const ReadRange ram_read[] = {{0x000000, 0x00FFFF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x000000, 0x00FFFF, MAP_RAM}, {}};

// Counts D1 up by one a loop: MOVEQ #0,D1; ADDQ.L #1,D1; MOVE.L D1,$0100.W;
// BRA.S back to the ADDQ. 34 cycles a loop (8 + 16 + 10).
const std::initializer_list<uint16_t> counts_up = {0x7200, 0x5281, 0x21C1, 0x0100, 0x60F8};
// Counts D2 down by two a loop from 0xF000 and keeps D1 at a marker:
// MOVE.L #$F000,D2; MOVE.L #$BEEF,D1; SUBQ.L #2,D2; MOVE.L D2,$0100.W;
// BRA.S back to the SUBQ. 34 cycles a loop.
const std::initializer_list<uint16_t> counts_down = {0x243C, 0x0000, 0xF000, 0x223C, 0x0000,
                                                     0xBEEF, 0x5582, 0x21C2, 0x0100, 0x60F8};

class M68kScheduler : public ::testing::Test {
protected:
    vt::LoopMachine loop{"m68ksched", 22050};

    // CPU n gets 64 KiB of RAM (host-order words) holding the program at
    // ORIGIN, with the reset vectors pointing there.
    void add_cpu(int n, uint32_t type, std::initializer_list<uint16_t> program) {
        uint8_t* ram = loop.add_cpu(n, type, CLOCK, ram_read, ram_write);
        ASSERT_NE(ram, nullptr);
        auto poke16 = [ram](uint32_t a, uint16_t w) {
            ram[a ^ 1] = uint8_t(w >> 8);
            ram[(a + 1) ^ 1] = uint8_t(w);
        };
        poke16(0, 0x0000);  // supervisor stack at 0x8000
        poke16(2, 0x8000);
        poke16(4, 0x0000);
        poke16(6, uint16_t(ORIGIN));
        uint32_t a = ORIGIN;
        for (uint16_t w : program) {
            poke16(a, w);
            a += 2;
        }
    }
};

TEST_F(M68kScheduler, EachCpuKeepsItsOwnRegistersOnACopyOrThroughTheSwap) {
    // CPU 3 (a 68010) shares the third copy with CPU 2 (a 68000): the rows
    // of one copy work on the same registers.
    add_cpu(0, CPU_M68000, counts_up);
    add_cpu(1, CPU_M68010, counts_down);
    add_cpu(2, CPU_M68000, counts_up);
    add_cpu(3, CPU_M68010, counts_down);
    cpu_interface_init();
    ASSERT_TRUE(memory_system_init());
    EXPECT_NE(cpu_run_state[0].ops, cpu_run_state[1].ops);
    EXPECT_NE(cpu_run_state[0].ops->registers, cpu_run_state[2].ops->registers);
    vt::read_registers_at(3.5 / 60, M68K_D0 + 1, M68K_D0 + 2);
    run_cpu_loop();
    const double loops = 3.5 / 60 * CLOCK / 34;
    vt::expect_four_counting_cpus(loops, loops);
}

}  // namespace
