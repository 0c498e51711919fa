// Two 6502-family CPUs of one machine under the real run loop: they share
// the core's one live context, which the CPU interface swaps between slices,
// and take their vblank IRQs through held lines that the acknowledge clears.
#include <gtest/gtest.h>

#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "support/loop_machine.h"
#include "support/m6502_emitter.h"

namespace {

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

void quit(int32_t) { quit_requested = 1; }

// Main loop: a 16-bit counter at 0x10; IRQ routine: a counter at 0x20, and
// S kept at 0x30 to see that each CPU has its own stack.
void build_program(uint8_t* ram) {
    std::memset(ram, 0, 0x10000);
    vt::M6502Emitter e(0x0400);
    e.ldx_imm(0xFF);
    e.txs();
    e.cli();
    e.label("loop");
    e.op8(0xE6, 0x10);  // INC $10
    e.bne("loop");
    e.op8(0xE6, 0x11);  // INC $11
    e.jmp("loop");
    std::memcpy(ram + e.origin(), e.image().data(), e.image().size());
    vt::M6502Emitter irq(0xF000);
    irq.op8(0xE6, 0x20);  // INC $20
    irq.op(0xBA);         // TSX
    irq.op8(0x86, 0x30);  // STX $30
    irq.rti();
    std::memcpy(ram + irq.origin(), irq.image().data(), irq.image().size());
    ram[0xFFFC] = 0x00, ram[0xFFFD] = 0x04;
    ram[0xFFFE] = 0x00, ram[0xFFFF] = 0xF0;
}

TEST(M6502Scheduler, TwoCpusSwapTheSharedContextAndTakeTheirVblankIrqs) {
    vt::LoopMachine loop("m6502pair");
    MachineDescription& desc = loop.desc;
    const uint32_t types[2] = {CPU_M6502, CPU_N2A03};
    const int32_t clocks[2] = {1000000, 1500000};
    for (int c = 0; c < 2; c++) {
        desc.cpu[c].cpu_type = types[c];
        desc.cpu[c].clock = clocks[c];
        desc.cpu[c].read_map = read_map;
        desc.cpu[c].write_map = write_map;
        desc.cpu[c].vblank_interrupt = interrupt_gen_irq;
        desc.cpu[c].vblank_interrupts_per_frame = 1;
    }
    uint8_t* ram[2];
    for (int c = 0; c < 2; c++) {
        ASSERT_EQ(memory_region_create(c, 0x10000), 0);
        Machine->memory_region_type[c] = c == 0 ? MEMREGION_CPU1 : MEMREGION_CPU2;
        ram[c] = memory_region_base(c);
        build_program(ram[c]);
    }
    ASSERT_NE(memory_system_init(), 0);

    cpu_interface_init();
    timer_arm_once(10.5 / 60, 0, quit);
    run_cpu_loop();

    for (int c = 0; c < 2; c++) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ram[c][0x20], 10) << "one IRQ a frame";
        EXPECT_EQ(ram[c][0x30], 0xFC) << "the routine runs on the CPU's own stack";
    }
    // The cycles each CPU was booked pay for its rounds: 256 rounds of the
    // loop cost 2055 cycles, an IRQ with its routine 23.
    for (int c = 0; c < 2; c++) {
        SCOPED_TRACE(c);
        double rounds = ram[c][0x10] + 256.0 * ram[c][0x11];
        double cycles = cpu_run_state[c].total_cycles;
        EXPECT_GT(cycles, clocks[c] * 10.0 / 60);
        EXPECT_NEAR(rounds, (cycles - 23 * 10) * 256 / 2055, 3);
    }
}

}  // namespace
