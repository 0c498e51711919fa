// The Z80 CTC and PIO on their own, and in a Z80's daisy chain: requests,
// acknowledges with vectors, priority by chain position and RETI order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boardlogic/z80fmly.h"
#include "core/errorlog.h"
#include "core/timer.h"
#include "cpu/z80/z80_machine.h"

namespace {

// ---------------------------------------------------------------------------
// Chips alone: the callbacks record what the chips report.

std::vector<int32_t> ctc_reports, pio_reports;
std::vector<int32_t> zero_pulses;
void ctc_report(int32_t state) { ctc_reports.push_back(state); }
void pio_report(int32_t state) { pio_reports.push_back(state); }
void zero_count_out(uint32_t, uint32_t data) { zero_pulses.push_back(int32_t(data)); }

// A fresh configuration; what earlier tests recorded is forgotten.
CtcConfig ctc_config() {
    ctc_reports.clear();
    zero_pulses.clear();
    CtcConfig c{};
    c.count = 1;
    c.clock[0] = 4000000;
    c.no_timer_mask[0] = 0x0F;  // these tests drive the channels by triggers
    c.interrupt_callback[0] = ctc_report;
    c.zero_count0[0] = zero_count_out;
    return c;
}

// Counter mode with interrupt, time constant tc, falling edges.
void ctc_counter(int ch, int tc) {
    CTC_write(0, ch, 0xC5);
    CTC_write(0, ch, tc);
}

void ctc_pulse(int ch) {
    CTC_trigger_w(0, ch, 0, 1);
    CTC_trigger_w(0, ch, 0, 0);
}

TEST(Ctc, CountsFallingEdgesAndPulsesTheZeroCountOutput) {
    CtcConfig config = ctc_config();
    CTC_configure(&config);
    ASSERT_FALSE(ctc_reports.empty());
    EXPECT_EQ(ctc_reports.back(), 0);
    ctc_counter(0, 3);
    CTC_trigger_w(0, 0, 0, 1);  // rising: not the active edge
    CTC_trigger_w(0, 0, 0, 1);  // same level again: nothing
    EXPECT_EQ(CTC_read(0, 0), 3);
    CTC_trigger_w(0, 0, 0, 0);
    CTC_trigger_w(0, 0, 0, 0);
    EXPECT_EQ(CTC_read(0, 0), 2);
    ctc_pulse(0);
    ctc_pulse(0);  // reaches zero: pulse, request, reload
    EXPECT_EQ(zero_pulses, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(ctc_reports.back(), 1);
    EXPECT_EQ(CTC_read(0, 0), 3);
    ctc_pulse(0);
    ctc_pulse(0);
    ctc_pulse(0);  // a request already pending is not made again
    EXPECT_EQ(zero_pulses.size(), 4u);
}

TEST(Ctc, SoftwareResetStopsTheCounterUntilATimeConstant) {
    CtcConfig config = ctc_config();
    CTC_configure(&config);
    ctc_counter(0, 2);
    ctc_pulse(0);
    CTC_write(0, 0, 0xC7);  // counter, interrupt, reset, constant follows
    ctc_pulse(0);
    ctc_pulse(0);
    EXPECT_TRUE(zero_pulses.empty());
    EXPECT_EQ(ctc_reports.back(), 0);
    CTC_write(0, 0, 0x43);  // reset without a constant: stays stopped
    ctc_pulse(0);
    EXPECT_TRUE(zero_pulses.empty());
    ctc_counter(0, 2);  // a new constant starts it again
    ctc_pulse(0);
    ctc_pulse(0);
    EXPECT_EQ(zero_pulses, (std::vector<int32_t>{1, 0}));
}

TEST(Ctc, VectorsPeriodsAndTimeConstantZero) {
    CtcConfig config = ctc_config();
    CTC_configure(&config);
    CTC_write(0, 0, 0x18);  // vector on channel 0
    CTC_write(0, 2, 0x40);  // a vector byte to channel 2 changes nothing
    ctc_counter(0, 1);
    ctc_pulse(0);
    EXPECT_EQ(CTC_daisy_interrupt_entry(0), 0x18);
    EXPECT_EQ(CTC_get_period(0, 1), 0.0);  // channel 1 is in reset
    CTC_write(0, 1, 0x25);                  // timer, prescaler 256, constant follows
    CTC_write(0, 1, 0x00);                  // 0 means 256
    EXPECT_DOUBLE_EQ(CTC_get_period(0, 1), 256.0 * 256.0 / 4000000.0);
    CTC_write(0, 1, 0x05);  // prescaler 16, constant follows
    CTC_write(0, 1, 10);
    EXPECT_DOUBLE_EQ(CTC_get_period(0, 1), 16.0 * 10.0 / 4000000.0);
}

TEST(Ctc, TimerModeCountsDownFromTheTimeLeftAndRepeats) {
    timer_system_init();
    CtcConfig config = ctc_config();
    config.no_timer_mask[0] = 0;
    CTC_configure(&config);
    zero_pulses.clear();
    CTC_write(0, 0, 0x85);  // interrupt, timer, prescaler 16, constant follows
    CTC_write(0, 0, 10);    // 10 x 16 cycles of 4 MHz: 40 microseconds
    EXPECT_EQ(CTC_read(0, 0), 11);  // whole ticks left, plus one
    int32_t cpu = 0, cycles = 0;
    timer_schedule_cpu(&cpu, &cycles);  // no CPU: runs the first timer
    EXPECT_NEAR(timer_current_time(), 40e-6, 1e-12);
    EXPECT_EQ(zero_pulses, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(ctc_reports.back(), 1);
    timer_schedule_cpu(&cpu, &cycles);
    EXPECT_NEAR(timer_current_time(), 80e-6, 1e-12);
    EXPECT_EQ(zero_pulses.size(), 4u);

    // Bit 3: the timer starts at the active trigger edge, not at the constant.
    CTC_write(0, 1, 0x9D);  // interrupt, rising edge, trigger start, constant follows
    CTC_write(0, 1, 4);
    EXPECT_EQ(CTC_read(0, 1), 0);  // no timer yet
    CTC_trigger_w(0, 1, 0, 1);
    EXPECT_NE(CTC_read(0, 1), 0);  // running
    CTC_write(0, 1, 0x03);  // reset the channel: its timer stops
    EXPECT_EQ(CTC_read(0, 1), 0);
}

TEST(Ctc, CombinedStateKeepsHigherChannelsBehindOneInService) {
    CtcConfig config = ctc_config();
    CTC_configure(&config);
    for (int ch = 0; ch < 3; ch++) ctc_counter(ch, 1);
    ctc_pulse(1);
    EXPECT_EQ(CTC_daisy_interrupt_entry(0), 2);  // channel 1 now in service
    EXPECT_EQ(ctc_reports.back(), 2);
    ctc_pulse(2);
    EXPECT_EQ(ctc_reports.back(), 2);  // channel 2's request is not reported
    ctc_pulse(0);
    EXPECT_EQ(ctc_reports.back(), 3);  // channel 0's request OR channel 1's state
    CTC_daisy_reti(0);  // channel 1 leaves service; 0 and 2 request
    EXPECT_EQ(ctc_reports.back(), 1);
    EXPECT_EQ(CTC_daisy_interrupt_entry(0), 0);  // channel 0 first
}

// A control word with the reset bit takes back the channel's pending
// request: with channels 1 and 2 both requesting, resetting channel 1 leaves
// channel 2's request alone, which the acknowledge then serves (vector + 4);
// after its RETI nothing is left.
TEST(Ctc, AResetControlWordDropsOnlyThatChannelsPendingRequest) {
    CtcConfig config = ctc_config();
    CTC_configure(&config);
    CTC_write(0, 0, 0x10);
    ctc_counter(1, 1);
    ctc_counter(2, 1);
    ctc_pulse(1);
    ctc_pulse(2);
    EXPECT_EQ(ctc_reports.back(), 1);
    CTC_write(0, 1, 0x03);  // channel 1: control word, reset
    EXPECT_EQ(ctc_reports.back(), 1);  // channel 2 still requests
    EXPECT_EQ(CTC_daisy_interrupt_entry(0), 0x14);
    CTC_daisy_reti(0);
    EXPECT_EQ(ctc_reports.back(), 0);
}

TEST(Pio, InputModeHandshakeAndEntryOrder) {
    PioConfig config{};
    config.count = 1;
    config.interrupt_callback[0] = pio_report;
    PIO_configure(&config);
    PIO_control_w(0, 0, 0x08);  // vector A
    PIO_control_w(0, 1, 0x0A);  // vector B
    PIO_control_w(0, 0, 0x4F);  // mode 1
    PIO_control_w(0, 1, 0x4F);
    PIO_data_r(0, 0);  // the Z80 reads: ready
    PIO_data_r(0, 1);
    PIO_control_w(0, 0, 0x83);  // interrupts on
    PIO_control_w(0, 1, 0x83);
    EXPECT_EQ(pio_reports.back(), 0);
    PIO_port_in_w(0, 1, 0x66);  // the device writes B: request
    EXPECT_EQ(pio_reports.back(), 1);
    PIO_port_in_w(0, 0, 0x55);
    EXPECT_EQ(PIO_daisy_interrupt_entry(0), 0x08);  // both request: A is served
    EXPECT_EQ(pio_reports.back(), 2);
    EXPECT_EQ(PIO_data_r(0, 0), 0x55);  // the read drops A's request
    PIO_daisy_reti(0);
    EXPECT_EQ(pio_reports.back(), 1);  // B still requests
    EXPECT_EQ(PIO_daisy_interrupt_entry(0), 0x0A);
    EXPECT_EQ(PIO_data_r(0, 1), 0x66);
    PIO_daisy_reti(0);
    EXPECT_EQ(pio_reports.back(), 0);
}

TEST(Pio, BitModeAndOutputMode) {
    PioConfig config{};
    config.count = 1;
    config.interrupt_callback[0] = pio_report;
    PIO_configure(&config);
    PIO_control_w(0, 0, 0xCF);  // bit mode; the direction word follows
    PIO_control_w(0, 0, 0xF0);  // high nibble inputs
    PIO_data_w(0, 0, 0x0A);
    PIO_port_in_w(0, 0, 0x5F);
    EXPECT_EQ(PIO_data_r(0, 0), 0x5A);  // inputs from the device, outputs from the Z80
    EXPECT_EQ(PIO_port_out_r(0, 0), 0x5A);
    PIO_control_w(0, 1, 0x0F);  // B output mode
    PIO_data_w(0, 1, 0x3C);
    EXPECT_EQ(PIO_port_out_r(0, 1), 0x3C);
    EXPECT_EQ(PIO_data_r(0, 1), 0x3C);
}

TEST(Pio, BitModeInterruptLogic) {
    // Port A: high nibble inputs. Mask bits set to 1 exclude a line; the
    // condition is that any (OR) or all (AND) monitored lines are at the
    // active level.
    struct Case {
        int control;  // interrupt control word, mask follows
        int mask;
        int input;
        int request;
    } cases[] = {
        {0xB7, 0x3F, 0x00, 0}, {0xB7, 0x3F, 0x40, 1}, {0xB7, 0x3F, 0x20, 0},  // OR, high
        {0xF7, 0x3F, 0x40, 0}, {0xF7, 0x3F, 0xC0, 1},                         // AND, high
        {0x97, 0x3F, 0xC0, 0}, {0x97, 0x3F, 0x80, 1},                         // OR, low
        {0xD7, 0x3F, 0x80, 0}, {0xD7, 0x3F, 0x30, 1},                         // AND, low
        {0xB7, 0xFF, 0xF0, 0}, {0x97, 0xFF, 0x00, 0},                         // nothing monitored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control * 0x10000 + c.mask * 0x100 + c.input);
        PioConfig config{};
        config.count = 1;
        config.interrupt_callback[0] = pio_report;
        PIO_configure(&config);
        PIO_control_w(0, 0, 0xCF);  // bit mode
        PIO_control_w(0, 0, 0xF0);  // high nibble inputs
        PIO_control_w(0, 0, c.control);
        PIO_control_w(0, 0, c.mask);
        PIO_port_in_w(0, 0, c.input);
        EXPECT_EQ(pio_reports.back(), c.request);
    }
}

// ---------------------------------------------------------------------------
// A daisy chain of a PIO (device 0) and a CTC (device 1) on a Z80.
//
// The chips' reports go to the Z80 the way a board forwards them: queued, and
// delivered between slices by raising the IRQ line with the daisy value, which
// the acknowledge routine hands over while clearing the held line.

std::vector<int32_t> pending_values;
int32_t latched_value = 0;
std::vector<std::string> retis;

void pio_to_cpu(int32_t state) { pending_values.push_back(0x000 + state); }
void ctc_to_cpu(int32_t state) { pending_values.push_back(0x100 + state); }

int32_t acknowledge(int32_t) {
    cpu_type_table[CPU_Z80]->set_irq_line(0, 0);
    return latched_value;
}

void deliver() {
    while (!pending_values.empty()) {
        latched_value = pending_values.front();
        pending_values.erase(pending_values.begin());
        cpu_type_table[CPU_Z80]->set_irq_line(0, 1);
    }
}

void pio_reti_logged(int32_t chip) {
    retis.push_back("PIO");
    PIO_daisy_reti(chip);
}
void ctc_reti_logged(int32_t chip) {
    retis.push_back("CTC");
    CTC_daisy_reti(chip);
}

const Z80DaisyChainEntry chain[] = {
    {PIO_reset_chip, PIO_daisy_interrupt_entry, pio_reti_logged, 0},
    {CTC_reset_chip, CTC_daisy_interrupt_entry, ctc_reti_logged, 0},
    {nullptr, nullptr, nullptr, -1},
};

struct DaisyMachine {
    DaisyMachine() {
        pending_values.clear();
        retis.clear();
        CtcConfig c{};
        c.count = 1;
        c.clock[0] = 4000000;
        c.no_timer_mask[0] = 0x0F;
        c.interrupt_callback[0] = ctc_to_cpu;
        CTC_configure(&c);
        PioConfig p{};
        p.count = 1;
        p.interrupt_callback[0] = pio_to_cpu;
        PIO_configure(&p);
        m = std::make_unique<z80test::Z80Machine>(chain);
        m->cpu->set_irq_callback(acknowledge);
        deliver();
        // IM 2 with the table at 0x2000: CTC channel 0 at 0x2010 -> 0x3000,
        // PIO port A at 0x2008 -> 0x4000.
        m->poke(0x2010, {0x00, 0x30});
        m->poke(0x2008, {0x00, 0x40});
        m->set(Z80_I, 0x20);
        m->set(Z80_IM, 2);
        m->set(Z80_SP, 0x8000);
        m->set(Z80_IFF1, 1);
        m->set(Z80_IFF2, 1);
        m->load(0x1000, {0x00, 0x00});
        CTC_write(0, 0, 0x10);
        CTC_write(0, 0, 0xC5);
        CTC_write(0, 0, 1);
        PIO_control_w(0, 0, 0x08);
        PIO_control_w(0, 0, 0x4F);
        PIO_data_r(0, 0);
        PIO_control_w(0, 0, 0x83);
        deliver();
    }
    std::unique_ptr<z80test::Z80Machine> m;
};

TEST(DaisyChain, ResetCallsEveryDeviceAndDescribesTheirStates) {
    DaisyMachine d;
    EXPECT_EQ(d.m->reg(Z80_DC0), 0u);
    EXPECT_EQ(d.m->reg(Z80_DC1), 0u);
    EXPECT_STREQ(d.m->cpu->describe(nullptr, Z80_DC1), "DC1:0");
    EXPECT_STREQ(d.m->cpu->describe(nullptr, Z80_DC2), "");  // only two devices
}

TEST(DaisyChain, NearerDeviceNestsIntoAFartherOneAndRetiUnwindsInOrder) {
    DaisyMachine d;
    d.m->poke(0x3000, {0xFB, 0x00, 0xED, 0x4D});  // CTC handler: EI; NOP; RETI
    d.m->poke(0x4000, {0xED, 0x4D});              // PIO handler: RETI
    ctc_pulse(0);
    deliver();
    EXPECT_EQ(d.m->reg(Z80_PC), 0x3000u);  // CTC vector 0x10
    EXPECT_EQ(d.m->reg(-2), 0x1000u);
    EXPECT_EQ(d.m->reg(Z80_DC1), 2u);  // in service
    EXPECT_EQ(d.m->reg(Z80_IFF1), 0u);
    d.m->step();  // EI; NOP
    EXPECT_EQ(d.m->reg(Z80_IFF1), 1u);

    PIO_port_in_w(0, 0, 0x55);  // the PIO, nearer the CPU, requests
    deliver();
    EXPECT_EQ(d.m->reg(Z80_PC), 0x4000u);
    EXPECT_EQ(d.m->reg(-2), 0x3002u);
    EXPECT_EQ(d.m->reg(Z80_DC0), 2u);
    EXPECT_EQ(d.m->reg(Z80_DC1), 2u);

    PIO_data_r(0, 0);  // the handler reads the port
    deliver();
    d.m->step();  // RETI: to the PIO, the device in service nearest the CPU
    deliver();
    EXPECT_EQ(d.m->reg(Z80_PC), 0x3002u);
    EXPECT_EQ(d.m->reg(Z80_DC0), 0u);
    EXPECT_EQ(d.m->reg(Z80_DC1), 2u);
    d.m->step();  // RETI: now the CTC's
    deliver();
    EXPECT_EQ(d.m->reg(Z80_PC), 0x1000u);
    EXPECT_EQ(d.m->reg(Z80_DC1), 0u);
    EXPECT_EQ(retis, (std::vector<std::string>{"PIO", "CTC"}));
}

TEST(DaisyChain, FartherDeviceWaitsForTheNearerOnesReti) {
    DaisyMachine d;
    d.m->poke(0x4000, {0xFB, 0x00, 0xED, 0x4D});  // PIO handler: EI; NOP; RETI
    d.m->poke(0x3000, {0x00});
    PIO_port_in_w(0, 0, 0x55);
    deliver();
    EXPECT_EQ(d.m->reg(Z80_PC), 0x4000u);
    d.m->step();  // EI; NOP: interrupts enabled inside the handler
    ctc_pulse(0);  // the CTC, farther down the chain, requests
    deliver();
    EXPECT_EQ(d.m->reg(Z80_DC1), 1u);
    EXPECT_EQ(d.m->reg(Z80_PC), 0x4002u);  // not taken
    PIO_data_r(0, 0);
    deliver();
    d.m->step();  // RETI: the PIO leaves service, the CTC is taken at once
    deliver();
    EXPECT_EQ(d.m->reg(Z80_PC), 0x3000u);
    EXPECT_EQ(d.m->reg(-2), 0x1000u);
    EXPECT_EQ(d.m->reg(Z80_DC1), 2u);
    EXPECT_EQ(retis, (std::vector<std::string>{"PIO"}));
}

TEST(DaisyChain, UnchangedStatesAndForeignDeviceIndexesTakeNothing) {
    DaisyMachine d;
    d.m->set(Z80_IFF1, 0);
    ctc_pulse(0);
    deliver();
    EXPECT_EQ(d.m->reg(Z80_DC1), 1u);  // recorded, not taken: IFF1 is 0
    EXPECT_EQ(d.m->reg(Z80_PC), 0x1000u);
    d.m->set(Z80_IFF1, 1);
    latched_value = 0x101;  // the same state again: nothing
    d.m->cpu->set_irq_line(0, 1);
    EXPECT_EQ(d.m->reg(Z80_PC), 0x1000u);

    errorlog_capture(true);
    errorlog_clear_captured();
    latched_value = 0x301;  // device 3 is not in this chain
    d.m->cpu->set_irq_line(0, 1);
    EXPECT_EQ(d.m->reg(Z80_PC), 0x1000u);
    EXPECT_EQ(d.m->reg(Z80_DC3), 0u);
    EXPECT_FALSE(errorlog_captured().empty());
    errorlog_capture(false);

    // The request still stands: EI takes it after the next instruction.
    d.m->set(Z80_IFF1, 0);
    d.m->load(0x1000, {0xFB, 0x00});
    d.m->step();
    EXPECT_EQ(d.m->reg(Z80_PC), 0x3000u);
}

// A request made while the Z80's interrupts are off and taken back by a
// channel reset is never taken: the EI that would have let it in finds no
// request.
TEST(DaisyChain, ARequestTakenBackByAChannelResetIsNeverTaken) {
    DaisyMachine d;
    d.m->set(Z80_IFF1, 0);
    ctc_pulse(0);
    deliver();
    EXPECT_EQ(d.m->reg(Z80_DC1), 1u);
    CTC_write(0, 0, 0x03);  // channel 0: control word, reset
    deliver();
    EXPECT_EQ(d.m->reg(Z80_DC1), 0u);
    d.m->load(0x1000, {0xFB, 0x00});  // EI; NOP
    d.m->step();
    EXPECT_EQ(d.m->reg(Z80_PC), 0x1002u);
    EXPECT_EQ(d.m->reg(Z80_IFF1), 1u);
}

}  // namespace
