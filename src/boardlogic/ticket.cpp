// Ticket dispenser.
//
// Covers the motor bit, the sensor toggling on a one-shot timer re-armed each
// period, the LED and the ticket count. Only bit 7 of the motor and status
// bytes is used.
#include "boardlogic/ticket.h"

#include "core/host.h"
#include "core/settings.h"
#include "core/timer.h"

namespace {

constexpr int32_t TICKET_LED = 2;

struct Dispenser {
    double period = 0;
    uint8_t motor_on = 0;
    uint8_t dispensed = 0;
    uint8_t not_dispensed = 0x80;
    uint8_t status = 0x80;
    bool running = false;
    TimerEntry* timer = nullptr;
};

Dispenser dispenser;

}  // namespace

void ticket_start(int32_t period_ms, bool motor_active_high, bool status_active_high) {
    // Board timers stay armed across a reset: a toggle timer from before it
    // would run beside the next one.
    if (dispenser.timer) timer_release(dispenser.timer);
    dispenser.timer = nullptr;
    dispenser.period = TIME_IN_MSEC(period_ms);
    dispenser.motor_on = motor_active_high ? 0x80 : 0;
    dispenser.dispensed = status_active_high ? 0x80 : 0;
    dispenser.not_dispensed = dispenser.dispensed ^ 0x80;
    dispenser.status = dispenser.not_dispensed;
    dispenser.running = false;
    dispensed_tickets = 0;
}

void ticket_new_run() {
    dispenser.timer = nullptr;
    dispenser.running = false;
}

uint32_t ticket_status_r(uint32_t) { return dispenser.status; }

void ticket_motor_w(uint32_t, uint32_t data) {
    if ((data & 0x80) == dispenser.motor_on) {
        if (dispenser.running) return;
        dispenser.timer = timer_arm_once(dispenser.period, 0, ticket_pulse);
        dispenser.running = true;
        dispenser.status = dispenser.not_dispensed;
    } else if (dispenser.running) {
        if (dispenser.timer) timer_release(dispenser.timer);
        dispenser.timer = nullptr;
        host_led_set(TICKET_LED, 0);
        dispenser.running = false;
    }
}

void ticket_pulse(int32_t) {
    dispenser.timer = nullptr;  // a one-shot timer is gone once it has fired
    if (dispenser.running) {
        dispenser.status ^= 0x80;
        dispenser.timer = timer_arm_once(dispenser.period, 0, ticket_pulse);
    }
    if (dispenser.status == dispenser.dispensed) {
        host_led_set(TICKET_LED, 1);
        dispensed_tickets++;
    } else {
        host_led_set(TICKET_LED, 0);
    }
}
