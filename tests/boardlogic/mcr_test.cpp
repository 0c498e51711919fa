// The MCR board logic on its own: the MC6840 timer's registers, counting
// model and status flags, its two byte lanes, and the Z80 boards' game
// input and output tables and flip latch.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boardlogic/mcr.h"
#include "boardsound/mcr.h"
#include "core/machine.h"
#include "core/timer.h"

namespace {

// A started 68000 board with no machine around it: the timer pool is fresh
// and one internal clock lasts 1 microsecond.
struct Ptm : ::testing::Test {
    void SetUp() override {
        // No machine: a description an earlier test pointed at may be gone.
        Machine->drv = nullptr;
        timer_system_init();
        mcr_board_reset_file_state();
        mcr_sound_reset_file_state();
        mcr68_machine_start();
        mcr_ptm.internal_period = 1e-6;
    }
    static McrPtmCounter& counter(int i) { return mcr_ptm.counter[i]; }
    // Counter i's timer runs out now.
    static void expire(int i) {
        TimerEntry* t = counter(i).timer;
        ASSERT_NE(t, nullptr);
        const TimerCallback callback = t->callback;
        const int32_t parameter = t->parameter;
        timer_release(t);
        callback(parameter);
    }
    static void latch(int i, uint16_t value) {
        mcr68_ptm_write(2 + 2 * i, value >> 8);
        mcr68_ptm_write(3 + 2 * i, value & 0xFF);
    }
    static double armed_for(int i) { return counter(i).timer->expire - counter(i).timer->start; }
};

TEST_F(Ptm, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"register 0 writes counter 2's control unless counter 1's bit 0 is set",
         [] {
             mcr68_ptm_write(0, 0x40);
             EXPECT_EQ(counter(2).control, 0x40);
             EXPECT_EQ(counter(0).control, 0x00);
             mcr68_ptm_write(1, 0x01);
             mcr68_ptm_write(0, 0x40);
             EXPECT_EQ(counter(0).control, 0x40);
         }},
        {"a latch write with control bit 4 set keeps the count and the running timer",
         [] {
             mcr68_ptm_write(1, 0x12);  // internal clock: reloaded and running
             TimerEntry* running = counter(1).timer;
             ASSERT_NE(running, nullptr);
             latch(1, 0x1234);
             EXPECT_EQ(counter(1).latch, 0x1234);
             EXPECT_EQ(counter(1).count, 0xFFFF);
             EXPECT_EQ(counter(1).timer, running);
             mcr68_ptm_write(1, 0x02);
             latch(1, 0x0100);
             EXPECT_EQ(counter(1).count, 0x0100);  // without bit 4 the latch reloads
         }},
        {"dual 8-bit mode with latch 0x0203 runs 3 x 4 = 12 clocks",
         [] {
             mcr68_ptm_write(1, 0x06);
             latch(1, 0x0203);
             EXPECT_EQ(counter(1).timer->parameter, 12 * 4 + 1);
             EXPECT_NEAR(armed_for(1), 12e-6, 1e-12);
         }},
        {"16-bit mode runs latch + 1 clocks and reads back the clocks left",
         [] {
             mcr68_ptm_write(0, 0x02);  // counter 2
             latch(2, 0x1000);
             EXPECT_NEAR(armed_for(2), 0x1001 * 1e-6, 1e-12);
             EXPECT_EQ(mcr68_ptm_read(6), 0x10u);
             EXPECT_EQ(mcr68_ptm_read(7), 0x01u);
             EXPECT_EQ(mcr68_ptm_read(0), 0u);
         }},
        {"a flag clears on the MSB read only after a status read saw it",
         [] {
             mcr68_ptm_write(1, 0x42);  // internal clock, interrupt enabled
             latch(1, 0x0010);
             expire(1);
             EXPECT_EQ(mcr_ptm.status, 0x82);
             EXPECT_EQ(mcr_ptm.ptm_irq, 1);
             mcr68_ptm_read(4);
             EXPECT_EQ(mcr_ptm.status & 0x02, 0x02);  // no status read yet
             EXPECT_EQ(mcr68_ptm_read(1), 0x82u);
             mcr68_ptm_read(4);
             EXPECT_EQ(mcr_ptm.status, 0x00);
             EXPECT_EQ(mcr_ptm.ptm_irq, 0);
         }},
        {"an expired counter wraps from its latch and stays without a timer",
         [] {
             mcr68_ptm_write(1, 0x02);
             latch(1, 0x0010);
             expire(1);
             EXPECT_EQ(counter(1).count, 0x0010);
             EXPECT_EQ(counter(1).timer, nullptr);
             EXPECT_EQ(mcr_ptm.status, 0x02);  // interrupt not enabled: no bit 7
         }},
        {"holding counter 0's reset stops every timer; releasing it reloads all three and clears the status",
         [] {
             mcr68_ptm_write(1, 0x03);  // counter 1 on the internal clock; register 0 now counter 0
             mcr68_ptm_write(0, 0x00);
             mcr_ptm.counter[2].control = 0x02;
             latch(2, 0x0020);
             mcr_ptm.status = 0x05;
             mcr68_ptm_write(0, 0x01);
             for (int i = 0; i < 3; i++) EXPECT_EQ(counter(i).timer, nullptr) << i;
             EXPECT_EQ(mcr_ptm.status, 0x00);
             mcr_ptm.status = 0x05;
             mcr68_ptm_write(0, 0x00);
             EXPECT_EQ(counter(0).timer, nullptr);  // external clock: counted by the frames
             EXPECT_NE(counter(1).timer, nullptr);
             EXPECT_NE(counter(2).timer, nullptr);
             EXPECT_EQ(mcr_ptm.status, 0x00);
         }},
        {"counter 0 on its external clock loses one count a frame; on the internal clock it runs a timer",
         [] {
             mcr68_vblank_interrupt();
             mcr68_vblank_interrupt();
             EXPECT_EQ(counter(0).count, 0xFFFD);
             mcr68_ptm_write(1, 0x01);
             mcr68_ptm_write(0, 0x02);
             EXPECT_NE(counter(0).timer, nullptr);
             mcr68_vblank_interrupt();
             EXPECT_EQ(counter(0).count, 0xFFFF);
         }},
        {"a dual 8-bit time-out reloads the MSB from the latch, so every period is (M + 1) x (L + 1) clocks",
         [] {
             mcr68_ptm_write(1, 0x01);
             mcr68_ptm_write(0, 0x04);  // counter 0: external clock (the frames), dual 8-bit
             latch(0, 0x0001);
             for (int period = 0; period < 2; period++) {
                 SCOPED_TRACE(period);
                 mcr68_vblank_interrupt();
                 EXPECT_EQ(mcr_ptm.status & 1, 0);
                 mcr68_vblank_interrupt();
                 EXPECT_EQ(mcr_ptm.status & 1, 1);
                 EXPECT_EQ(counter(0).count, 0x0001);
                 mcr_ptm.status = 0;
             }
         }},
        {"while the internal reset is held no counter runs or counts, even after a latch write",
         [] {
             mcr68_ptm_write(1, 0x01);
             mcr68_ptm_write(0, 0x01);  // reset held, counter 0 on the frames
             mcr68_ptm_write(1, 0x03);  // counter 1 to the internal clock
             latch(1, 0x0010);
             EXPECT_EQ(counter(1).timer, nullptr);
             EXPECT_EQ(counter(1).count, 0x0010);
             latch(0, 0x0000);
             mcr68_vblank_interrupt();
             EXPECT_EQ(mcr_ptm.status, 0x00);
             EXPECT_EQ(counter(0).count, 0x0000);
             mcr68_ptm_write(0, 0x00);  // released: counter 1 starts from its latch
             ASSERT_NE(counter(1).timer, nullptr);
             EXPECT_NEAR(armed_for(1), 0x11 * 1e-6, 1e-12);
         }},
        {"counter 2's prescaler divides its clock by 8",
         [] {
             mcr68_ptm_write(0, 0x03);  // counter 2: internal clock, prescaled
             latch(2, 0x0009);
             EXPECT_NEAR(armed_for(2), 10 * 8e-6, 1e-12);
             mcr68_ptm_write(0, 0x01);  // external clock (the line rate), still prescaled
             EXPECT_NEAR(armed_for(2), 10 * 8.0 / 15360.0, 1e-12);
         }},
        {"each lane takes only its own byte",
         [] {
             mcr68_ptm_upper_w(2, 0xFF000042);  // a lower-byte write to the upper lane
             EXPECT_EQ(counter(1).control, 0x00);
             mcr68_ptm_upper_w(2, 0x00FF4200);
             EXPECT_EQ(counter(1).control, 0x42);
             mcr68_ptm_lower_w(2, 0x00FF0100);  // an upper-byte write to the lower lane
             EXPECT_EQ(counter(1).control, 0x42);
             mcr68_ptm_lower_w(2, 0xFF000001);
             EXPECT_EQ(counter(1).control, 0x01);
             mcr_ptm.status = 0x81;
             EXPECT_EQ(mcr68_ptm_upper_r(2), 0x81FFu);
             EXPECT_EQ(mcr68_ptm_lower_r(2), 0xFF81u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.check();
    }
}

// Port 0x04 belongs to both tables: reads take input handler 4, writes
// output handler 0; port 0x10 reads handler 0; ports 0-1 bit 6 is the flip.
uint32_t input_echo(uint32_t offset) { return 0xA0 + offset; }
uint32_t last_output = 0;
void output_echo(uint32_t offset, uint32_t data) { last_output = offset << 8 | data; }

TEST(McrZ80Ports, TablesAndFlip) {
    mcr_board_reset_file_state();
    for (auto& h : mcr_config.input_handlers) h = input_echo;
    for (auto& h : mcr_config.output_handlers) h = output_echo;
    auto read_row = [](uint32_t port) -> uint32_t {
        for (const PortReadRange* r = mcr_z80_readport; r->start != MAP_END; r++)
            if (port >= r->start && port <= r->end) return r->handler(port - r->start);
        return 0xFFFF;
    };
    auto write_row = [](const PortWriteRange* map, uint32_t port, uint32_t data) {
        for (const PortWriteRange* r = map; r->start != MAP_END; r++)
            if (port >= r->start && port <= r->end) {
                if (r->handler) r->handler(port - r->start, data);
                return;
            }
    };
    EXPECT_EQ(read_row(0x04), 0xA4u);
    EXPECT_EQ(read_row(0x00), 0xA0u);
    EXPECT_EQ(read_row(0x10), 0xA0u);
    write_row(mcr_z80_writeport, 0x04, 0x5A);
    EXPECT_EQ(last_output, 0x005Au);
    write_row(mcr_z80_writeport, 0x07, 0x11);
    EXPECT_EQ(last_output, 0x0311u);
    write_row(mcr_z80_writeport, 0x01, 0x40);
    EXPECT_EQ(mcr_config.flip_screen, 1);
    write_row(mcr_z80_writeport, 0x00, 0xBF);
    EXPECT_EQ(mcr_config.flip_screen, 0);
    write_row(mcr3_z80_writeport, 0x84, 0x34);
    write_row(mcr3_z80_writeport, 0x85, 0x82);
    write_row(mcr3_z80_writeport, 0x86, 0x56);
    EXPECT_EQ(mcr_scroll_x, 0x234);
    EXPECT_EQ(mcr_scroll_y, 0x156);
}

}  // namespace
