// Interrupt lines, the dispatcher's line choice, acknowledge, latches,
// triggers and the reset and halt lines.
#include "core/cpuint.h"

#include "fixture.h"

namespace cpuint_test {

namespace {

constexpr int32_t CLOCK = 1 << 20;

class InterruptTest : public ClockworkTest {
protected:
    // Runs until every deferred change has been made.
    void settle() {
        timer_arm_once(0.001, 0, [](int32_t) {});
        run_until(timer_current_time() + 0.001);
    }
};

// CPU 0's third instruction asserts CPU 1's line 0 held.
void hold_cpu1_line0() {
    if (stub_a.regs.pc == 2) drive_irq_line(1, 0, LINE_HOLD);
}
// CPU 1 waits for its interrupt from its first instruction on.
void wait_for_interrupt() {
    if (stub_b.regs.pc == 0) suspend_active_cpu_until_interrupt();
}

TEST_F(InterruptTest, HeldLineFromAHandlerWakesTheCpuAndClearsOnAcknowledge) {
    add_cpu(STUB_A_TYPE, CLOCK);
    add_cpu(STUB_B_TYPE, CLOCK);
    start_cpus();
    reset_cpu_now(1);  // gives CPU 1 its acknowledge callback
    stub_a.hook = hold_cpu1_line0;
    stub_b.hook = wait_for_interrupt;
    store_irq_line_vector(1, 0, 0x66);
    timer_arm_repeating(1.0 / 64, 0, [](int32_t) {});

    // CPU 1 goes to sleep first (CPU 0 is picked first, so order them).
    int32_t cpu, cycles;
    ASSERT_EQ(timer_schedule_cpu(&cpu, &cycles), 1);
    ASSERT_EQ(cpu, 0);
    run_slice(0, cycles);
    // CPU 0 stopped right after the instruction that asked for the change.
    EXPECT_EQ(stub_a.regs.pc, 3u);
    EXPECT_EQ(stub_b.regs.irq_edges[0], 0);  // not yet: it is deferred

    run_until(0.01);
    EXPECT_EQ(stub_b.regs.irq_edges[0], 1);
    ASSERT_EQ(stub_b.acknowledged.size(), 1u);
    EXPECT_EQ(stub_b.acknowledged[0], 0x66);
    EXPECT_EQ(irq_line_state[1][0], LINE_CLEAR);
    EXPECT_EQ(stub_b.regs.irq_line[0], 0);       // cleared in the core on acknowledge
    EXPECT_FALSE(timer_cpu_is_suspended(1, SUSPEND_WAITING));
    EXPECT_GT(stub_b.regs.pc, 1u);               // woken and running again
}

TEST_F(InterruptTest, AssertedLineStaysUntilCleared) {
    add_cpu(STUB_A_TYPE, CLOCK);
    start_cpus();
    reset_cpu_now(0);
    drive_irq_line(0, 1, LINE_ASSERT);
    settle();
    EXPECT_EQ(irq_line_state[0][1], LINE_ASSERT);
    EXPECT_NE(stub_a.regs.irq_line[1], 0);
    drive_irq_line(0, 1, LINE_CLEAR);
    settle();
    EXPECT_EQ(stub_a.regs.irq_line[1], 0);
    drive_irq_line(0, 1, LINE_PULSE);
    drive_nmi_line(0, LINE_PULSE);
    drive_irq_line(0, 1, 9);  // unknown state: logged
    settle();
    EXPECT_EQ(stub_a.regs.irq_edges[1], 2);
    EXPECT_EQ(stub_a.regs.irq_line[1], 0);
    EXPECT_EQ(stub_a.regs.nmi_edges, 1);
    EXPECT_EQ(stub_a.regs.nmi_line, 0);
    EXPECT_TRUE(logged("cpu_manualirqcallback cpu #0, line 1, unknown state 9"));
}

// The dispatcher's choice of line and vector by CPU type, with the table's
// own interrupt codes and IRQ-line counts.
TEST_F(InterruptTest, DispatchedValueBecomesTheRowsLineAndVector) {
    struct Case {
        uint32_t type;
        int32_t value;
        int32_t line;     // -1: an NMI pulse; -2: nothing
        int32_t vector;
    };
    const Case cases[] = {
        {CPU_8085A, 4, 2, 4},    {CPU_8085A, 8, 3, 8},     {CPU_8085A, 255, 0, 255},
        {CPU_8080, 4, 0, 4},     {CPU_H6280, 2, 2, 2},     {CPU_H6280, 4, 1, 4},
        {CPU_HD6309, 2, 1, 2},   {CPU_KONAMI, 1, 0, 1},    {CPU_M68000, 3, 3, -1},
        {CPU_M68010, 7, 7, -1},  {CPU_T11, 2, 2, 2},       {CPU_ADSP2100, 3, 3, 3},
        {CPU_TMS34010, 4, 1, 4}, {CPU_TMS34010, 2, 0, 2},  {CPU_Z8000, 1024, 1, 1024},
        {CPU_TMS320C10, 1, 1, 1}, {CPU_I86, 0x20, 0, 0x20}, {CPU_Z80, 0x10, 0, 0x10},
        {CPU_M6502, 2, -1, 0},   {CPU_M68000, -1, -1, 0},  {CPU_S2650, -1, -1, 0},
        {CPU_T11, -1, -2, 0},    {CPU_TMS9900, -1, -2, 0}, {CPU_M6809, 0, -2, 0},
        // -1000 on the latched-vector rows is the CPU's latched vector.
        {CPU_Z80, -1000, 0, 0xD7}, {CPU_V30, -1000, 0, 0xD7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " value " << c.value);
        const CpuCoreOps* real = cpu_type_table[c.type];
        CpuCoreOps row = stub_row(0, c.type, false);
        row.irq_line_count = real->irq_line_count;
        row.no_int_code = real->no_int_code;
        row.irq_int_code = real->irq_int_code;
        row.nmi_int_code = real->nmi_int_code;
        row.default_vector = real->default_vector;
        TableRowGuard g(c.type, &row);
        stub_clear(stub_a);
        desc = MachineDescription{};
        desc.frames_per_second = 60.0f;
        add_cpu(c.type, CLOCK);
        start_cpus();
        for (auto& s : irq_line_state[0]) s = LINE_CLEAR;
        interrupt_vector[0] = 0xD7;

        dispatch_cpu_interrupt(0, nullptr, c.value);
        if (c.line >= 0) {
            EXPECT_EQ(irq_line_state[0][c.line], LINE_HOLD);
            EXPECT_EQ(irq_line_vector[0][c.line], c.vector);
            EXPECT_EQ(stub_a.regs.irq_edges[c.line], 1);
            EXPECT_EQ(stub_a.regs.nmi_edges, 0);
        } else {
            EXPECT_EQ(stub_a.regs.nmi_edges, c.line == -1 ? 1 : 0);
            for (int l = 0; l < 8; l++) EXPECT_EQ(stub_a.regs.irq_edges[l], 0);
        }
    }
}

TEST_F(InterruptTest, GeneratorsFollowTheEnableLatchAndTheLatchedVector) {
    const CpuCoreOps* real = cpu_type_table[CPU_Z80];
    CpuCoreOps row = stub_row(0, CPU_Z80, false);
    row.no_int_code = real->no_int_code;
    row.irq_int_code = real->irq_int_code;
    row.nmi_int_code = real->nmi_int_code;
    row.irq_line_count = 1;
    TableRowGuard g(CPU_Z80, &row);
    add_cpu(CPU_Z80, CLOCK);
    start_cpus();
    reset_cpu_now(0);
    interrupt_enable[0] = 1;
    interrupt_vector[0] = 0xFF;

    active_cpu = 0;
    EXPECT_EQ(interrupt_gen_irq(), 0xFF);
    irq_vector_latch_w(0, 0x10);
    EXPECT_EQ(interrupt_gen_irq(), 0x10);
    EXPECT_EQ(interrupt_gen_nmi(), -2);
    EXPECT_EQ(interrupt_gen_level3(), 3);
    irq_enable_latch_w(0, 0);
    EXPECT_EQ(interrupt_gen_irq(), -1);
    EXPECT_EQ(interrupt_gen_nmi(), -1);
    EXPECT_EQ(interrupt_gen_level3(), 0);
    EXPECT_EQ(interrupt_gen_none(), -1);
    irq_enable_latch_w(0, 1);
    active_cpu = -1;
    settle();  // the cancel that the 0 write deferred

    dispatch_cpu_interrupt(0, interrupt_gen_irq, 0);
    EXPECT_EQ(irq_line_vector[0][0], 0x10);
    settle();
    ASSERT_EQ(stub_a.acknowledged.size(), 1u);
    EXPECT_EQ(stub_a.acknowledged[0], 0x10);

    // A board's own generator returning -1000, and -1000 raised from a
    // handler, hand over the latched vector too.
    dispatch_cpu_interrupt(0, [] { return int32_t(-1000); }, 0);
    settle();
    raise_cpu_interrupt(0, -1000);
    settle();
    ASSERT_EQ(stub_a.acknowledged.size(), 3u);
    EXPECT_EQ(stub_a.acknowledged[1], 0x10);
    EXPECT_EQ(stub_a.acknowledged[2], 0x10);
}

TEST_F(InterruptTest, EnableLatchZeroCancelsPendingLines) {
    add_cpu(STUB_A_TYPE, CLOCK);
    start_cpus();
    drive_irq_line(0, 1, LINE_ASSERT);
    drive_nmi_line(0, LINE_ASSERT);
    settle();
    ASSERT_NE(stub_a.regs.irq_line[1], 0);
    active_cpu = 0;
    irq_enable_latch_w(0, 0);
    active_cpu = -1;
    settle();
    EXPECT_EQ(stub_a.regs.irq_line[1], 0);
    EXPECT_EQ(stub_a.regs.nmi_line, 0);
    EXPECT_EQ(irq_line_state[0][1], LINE_ASSERT);  // the recorded state stays
}

TEST_F(InterruptTest, LineVectorsBeyondTheCoresLinesAreNotStored) {
    add_cpu(STUB_A_TYPE, CLOCK);  // two IRQ lines
    start_cpus();
    irq_line_vector[0][1] = 0;
    irq_line_vector[0][2] = 0;
    irq_line_vector_cpu0_w(1, 0xAB);
    irq_line_vector_cpu0_w(2, 0xCD);
    store_irq_line_vector(8, 9, 0xEF);  // CPU 0, line 1 (modulo 8)
    EXPECT_EQ(irq_line_vector[0][1], 0xEF);
    EXPECT_EQ(irq_line_vector[0][2], 0);
}

TEST_F(InterruptTest, ResetAndHaltLines) {
    add_cpu(STUB_A_TYPE, CLOCK);
    start_cpus();
    desc.cpu[0].reset_param = &desc;
    drive_reset_line(0, LINE_PULSE);
    settle();
    EXPECT_EQ(stub_a.regs.resets, 1);
    EXPECT_EQ(stub_a.regs.reset_param, &desc);
    EXPECT_EQ(cpu_is_active(0), 1);

    drive_reset_line(0, LINE_ASSERT);
    settle();
    EXPECT_EQ(cpu_is_active(0), 0);
    uint32_t pc = stub_a.regs.pc = 77;
    drive_irq_line(0, 0, LINE_ASSERT);  // ignored while in reset
    settle();
    EXPECT_EQ(stub_a.regs.pc, pc);
    EXPECT_EQ(stub_a.regs.irq_edges[0], 0);
    drive_reset_line(0, LINE_CLEAR);
    settle();
    EXPECT_EQ(stub_a.regs.resets, 2);
    EXPECT_EQ(cpu_is_active(0), 1);
    EXPECT_GT(stub_a.regs.pc, 0u);

    drive_halt_line(0, LINE_ASSERT);
    settle();
    EXPECT_EQ(cpu_is_active(0), 0);
    drive_halt_line(0, LINE_CLEAR);
    settle();
    EXPECT_EQ(cpu_is_active(0), 1);
    EXPECT_EQ(cpu_is_active(8), 0);
}

TEST_F(InterruptTest, TimedSuspensionsCycleThroughTheirTriggers) {
    add_cpu(STUB_A_TYPE, CLOCK);
    start_cpus();
    timer_arm_repeating(1.0 / 1024, 0, [](int32_t) {});
    // The waits take private triggers from -4000 on, round the 256 in turn;
    // earlier machines may have moved the turn on, so find it first.
    active_cpu = 0;
    suspend_active_cpu_for_time(0.5);
    active_cpu = -1;
    EXPECT_TRUE(timer_cpu_is_suspended(0, SUSPEND_WAITING));
    int first = 0;
    while (first < 256 && timer_cpu_is_suspended(0, SUSPEND_WAITING)) timer_signal_trigger(TRIGGER_SUSPENDTIME + first++);
    ASSERT_FALSE(timer_cpu_is_suspended(0, SUSPEND_WAITING));
    first--;
    run_until(timer_current_time() + 0.6);  // the scheduled trigger then finds nobody waiting
    for (int i = 1; i < 256; i++) {
        active_cpu = 0;
        suspend_active_cpu_for_time(0.001);
        active_cpu = -1;
        timer_signal_trigger(TRIGGER_SUSPENDTIME + (first + i) % 256);
        ASSERT_FALSE(timer_cpu_is_suspended(0, SUSPEND_WAITING)) << i;
        run_until(timer_current_time() + 0.002);
    }
    active_cpu = 0;
    suspend_active_cpu_for_time(0.001);  // the 257th wait reuses the first one's trigger
    active_cpu = -1;
    timer_signal_trigger(TRIGGER_SUSPENDTIME + first);
    EXPECT_FALSE(timer_cpu_is_suspended(0, SUSPEND_WAITING));
}

}  // namespace

}  // namespace cpuint_test
