// The ticket dispenser on the core's timers, with Capcom Bowling's setting:
// 100 ms, motor active high, status active low. With no CPU to run, each
// scheduling step moves time to the next timer and fires it.
#include <gtest/gtest.h>

#include "boardlogic/ticket.h"
#include "ceshell/platform.h"
#include "core/settings.h"
#include "core/timer.h"

namespace {

// Fires the next timer; returns the time it fired at.
double next_timer() {
    int32_t cpu = 0, cycles = 0;
    timer_schedule_cpu(&cpu, &cycles);
    return timer_current_time();
}

class Ticket : public ::testing::Test {
protected:
    void SetUp() override {
        timer_system_init();
        ticket_new_run();
        dispensed_tickets = 7;
        ticket_start(100, true, false);
    }
};

TEST_F(Ticket, MotorOnTogglesTheSensorEveryPeriod) {
    EXPECT_EQ(dispensed_tickets, 0);
    EXPECT_EQ(ticket_status_r(0), 0x80u);  // not dispensed (active low)
    ticket_motor_w(0, 0x7F);               // bit 7 clear: motor off, nothing armed
    ticket_motor_w(0, 0x80);
    EXPECT_EQ(ticket_status_r(0), 0x80u);
    EXPECT_NEAR(next_timer(), 0.1, 1e-9);
    EXPECT_EQ(ticket_status_r(0), 0x00u);
    EXPECT_EQ(dispensed_tickets, 1);
    EXPECT_EQ(platform_led_state(2), 1);  // the ticket at the sensor lights LED 2
    ticket_motor_w(0, 0x80);  // already running: no restart, status kept
    EXPECT_EQ(ticket_status_r(0), 0x00u);
    EXPECT_NEAR(next_timer(), 0.2, 1e-9);
    EXPECT_EQ(ticket_status_r(0), 0x80u);
    EXPECT_EQ(dispensed_tickets, 1);
    EXPECT_EQ(platform_led_state(2), 0);
    EXPECT_NEAR(next_timer(), 0.3, 1e-9);
    EXPECT_EQ(dispensed_tickets, 2);

    // Motor off with a ticket at the sensor: the status stays, no more toggles.
    ticket_motor_w(0, 0x00);
    EXPECT_EQ(ticket_status_r(0), 0x00u);
    timer_arm_once(1.0, 0, [](int32_t) {});
    EXPECT_NEAR(next_timer(), 1.3, 1e-9);
    EXPECT_EQ(ticket_status_r(0), 0x00u);
    EXPECT_EQ(dispensed_tickets, 2);
}

TEST_F(Ticket, ResetWhileTheMotorRunsLeavesOneToggleTimer) {
    ticket_motor_w(0, 0x80);
    EXPECT_NEAR(next_timer(), 0.1, 1e-9);  // status 0x00, timer re-armed for 0.2
    ticket_start(100, true, false);        // machine reset
    EXPECT_EQ(dispensed_tickets, 0);
    EXPECT_EQ(ticket_status_r(0), 0x80u);
    ticket_motor_w(0, 0x80);  // a new timer, also due at 0.2
    EXPECT_NEAR(next_timer(), 0.2, 1e-9);
    timer_arm_once(0.05, 0, [](int32_t) {});
    EXPECT_NEAR(next_timer(), 0.25, 1e-9);  // a stale timer at 0.2 would have fired first
    EXPECT_EQ(ticket_status_r(0), 0x00u);   // toggled once
    EXPECT_EQ(dispensed_tickets, 1);
}

TEST_F(Ticket, ActiveLowMotorAndActiveHighStatus) {
    ticket_start(50, false, true);
    EXPECT_EQ(ticket_status_r(0), 0x00u);
    ticket_motor_w(0, 0x80);  // off for an active-low motor
    ticket_motor_w(0, 0x00);  // on
    EXPECT_NEAR(next_timer(), 0.05, 1e-9);
    EXPECT_EQ(ticket_status_r(0), 0x80u);
    EXPECT_EQ(dispensed_tickets, 1);
}

}  // namespace
