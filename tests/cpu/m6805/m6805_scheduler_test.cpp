// Two M68705s in one machine, run by the CPU loop: they share the core's
// register record through the context swap, and an IRQ that the frame's
// interrupt generator holds is taken once per frame, the acknowledge
// releasing the line for the next.
#include <gtest/gtest.h>

#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "cpu/m6805/m6805.h"
#include "support/loop_machine.h"
#include "support/m6805_emitter.h"

namespace {

using vt::M6805Emitter;
using namespace vt::m05;

constexpr int32_t CLOCK = 1000000;
constexpr uint8_t COUNT = 0x20, IRQS = 0x21;

const ReadRange ram_read[] = {{0x000, 0x7FF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x000, 0x7FF, MAP_RAM}, {}};


uint32_t seen_a0 = 0, seen_a1 = 0;
int32_t seen_swap = 0;
void read_registers(int32_t) {
    seen_a0 = read_cpu_register(0, M6805_A);
    seen_a1 = read_cpu_register(1, M6805_A);
    seen_swap = cpu_needs_context_swap(0) && cpu_needs_context_swap(1);
    quit_requested = 1;
}

// Counts loops in X (stored at COUNT), with A holding a marker; the IRQ
// handler counts at IRQS.
M6805Emitter counter(uint8_t marker, bool step_up) {
    M6805Emitter e(0x080);
    e.label("start");
    e.inh(RSP);
    e.imm(LDA, marker);
    e.imm(LDX, 0);
    e.inh(CLI);
    e.label("loop");
    e.rmw_x(step_up ? INC : DEC);
    e.dir(STX, COUNT);
    e.branch(BRA, "loop");
    e.label("irq");
    e.rmw_dir(INC, IRQS);
    e.inh(RTI);
    e.vector(0x7FA, "irq");
    e.vector(0x7FE, "start");
    return e;
}

class M6805SchedulerTest : public ::testing::Test {
protected:
    vt::LoopMachine loop{"m6805sched", 22050};
    MachineDescription& desc = loop.desc;

    uint8_t* add_cpu(int n, const M6805Emitter& program) {
        desc.cpu[n].cpu_type = CPU_M68705;
        desc.cpu[n].clock = CLOCK;
        desc.cpu[n].read_map = ram_read;
        desc.cpu[n].write_map = ram_write;
        if (memory_region_create(uint32_t(n), 0x800) != 0) return nullptr;
        Machine->memory_region_type[n] = MEMREGION_CPU1 + uint32_t(n);
        uint8_t* ram = memory_region_base(uint32_t(n));
        std::memset(ram, 0, 0x800);
        program.copy_to(ram);
        return ram;
    }
};

TEST_F(M6805SchedulerTest, TwoCpusKeepTheirRegistersAndHeldIrqsComeOncePerFrame) {
    uint8_t* ram0 = add_cpu(0, counter(0xA5, true));
    uint8_t* ram1 = add_cpu(1, counter(0x5A, false));
    ASSERT_TRUE(ram0 && ram1);
    desc.cpu[0].vblank_interrupt = interrupt_gen_irq;
    desc.cpu[0].vblank_interrupts_per_frame = 1;
    cpu_interface_init();
    ASSERT_TRUE(memory_system_init());
    timer_arm_once(4.5 / 60, 0, read_registers);
    run_cpu_loop();
    EXPECT_TRUE(seen_swap);
    EXPECT_EQ(seen_a0, 0xA5u);
    EXPECT_EQ(seen_a1, 0x5Au);
    EXPECT_EQ(ram0[IRQS], 4) << "one interrupt per frame";
    EXPECT_EQ(ram1[IRQS], 0);
    // Both loops ran.
    EXPECT_NE(ram0[COUNT], 0);
    EXPECT_NE(ram1[COUNT], 0);
}

}  // namespace
