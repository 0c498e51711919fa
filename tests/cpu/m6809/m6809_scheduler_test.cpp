// HD6309s and M6809s in one machine, run by the CPU loop: each keeps its
// registers, on a copy of the core of its own or through the context swap,
// and a machine reset leaves no interrupt line asserted.
#include <gtest/gtest.h>

#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "cpu/m6809/m6809.h"
#include "support/loop_machine.h"
#include "support/m6809_emitter.h"

namespace {

using vt::M6809Emitter;
using vt::M6809Index;
using vt::M6809Indexed;

constexpr int32_t CLOCK = 1000000;

const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

void quit(int32_t) { quit_requested = 1; }
void ask_reset(int32_t) { request_machine_reset(); }
void assert_firq(int32_t) { drive_irq_line(0, M6809_FIRQ_LINE, LINE_ASSERT); }

class SchedulerTest : public ::testing::Test {
protected:
    vt::LoopMachine loop{"m6809sched", 22050};

    // CPU n gets 64 KiB of RAM holding the program, with the reset vector at
    // its origin.
    void add_cpu(int n, uint32_t type, const M6809Emitter& program) {
        uint8_t* ram = loop.add_cpu(n, type, CLOCK, ram_read, ram_write);
        ASSERT_NE(ram, nullptr);
        std::memcpy(ram + program.origin(), program.image().data(), program.image().size());
        ram[0xFFFE] = uint8_t(program.origin() >> 8);
        ram[0xFFFF] = uint8_t(program.origin());
    }
    void start() {
        cpu_interface_init();
        ASSERT_TRUE(memory_system_init());
    }
};

TEST_F(SchedulerTest, Hd6309sAndM6809sKeepTheirOwnRegisters) {
    // Program a counts X up by one per loop; b counts Y down by two and
    // keeps X at a marker.
    M6809Emitter a(0x1000);
    a.ldx_imm(0x0000);
    a.label("loop");
    a.indexed(0x30, M6809Indexed::off5(M6809Index::X, 1));  // LEAX 1,X
    a.extended(0xBF, 0x0100);                               // STX $0100
    a.bra("loop");
    M6809Emitter b(0x2000);
    b.ldy_imm(0xF000);
    b.ldx_imm(0xBEEF);
    b.label("loop");
    b.indexed(0x31, M6809Indexed::off5(M6809Index::Y, -2));  // LEAY -2,Y
    b.extended(0x10BF, 0x0100);                              // STY $0100
    b.bra("loop");
    // The first three run on copies of the core of their own; the fourth
    // shares the third copy's registers with CPU 2, the two swapping them
    // (an HD6309 and an M6809 of one copy work on the same registers).
    add_cpu(0, CPU_HD6309, a);
    add_cpu(1, CPU_M6809, b);
    add_cpu(2, CPU_M6809, a);
    add_cpu(3, CPU_HD6309, b);
    start();
    EXPECT_NE(cpu_run_state[0].ops, cpu_run_state[1].ops);
    EXPECT_NE(cpu_run_state[1].ops, cpu_run_state[2].ops);
    vt::read_registers_at(3.5 / 60, M6809_X, M6809_Y);
    run_cpu_loop();
    // 14 cycles a loop of a (LEAX 5, STX 6, BRA 3), 15 of b.
    vt::expect_four_counting_cpus(3.5 / 60 * CLOCK / 14, 3.5 / 60 * CLOCK / 15);
}

TEST_F(SchedulerTest, FirqLeftAssertedIsClearAfterAMachineReset) {
    // Counts its resets at $0300; after the second one it unmasks FIRQ and
    // IRQ. The FIRQ handler would mark $0301.
    M6809Emitter a(0x1000);
    a.lds_imm(0x0800);
    a.inc_ext(0x0300);
    a.lda_ext(0x0300);
    a.immediate8(0x81, 2);  // CMPA #2
    a.bne("spin");
    a.andcc(0xAF);
    a.label("spin");
    a.bra("spin");
    a.label("firq");
    a.lda_imm(0xEE);
    a.sta_ext(0x0301);
    a.rti();
    add_cpu(0, CPU_M6809, a);
    uint8_t* ram = memory_region_base(0);
    uint16_t handler = a.address_of("firq");
    ram[0xFFF6] = uint8_t(handler >> 8);
    ram[0xFFF7] = uint8_t(handler);
    start();
    timer_arm_once(1.5 / 60, 0, assert_firq);
    timer_arm_once(2.5 / 60, 0, ask_reset);
    timer_arm_once(4.5 / 60, 0, quit);
    run_cpu_loop();
    EXPECT_EQ(ram[0x0300], 2) << "reset twice";
    EXPECT_EQ(ram[0x0301], 0) << "no FIRQ after the reset";
}

}  // namespace
