// Redemption-ticket dispenser: the game runs the motor through an output bit
// and reads a sensor bit that toggles every period while the motor runs; each
// ticket at the sensor lights cabinet LED 2 and counts in the core's
// dispensed-ticket counter.
#pragma once
#include <cstdint>

// Board machine init (every reset): the dispenser idle, the counter zeroed.
void ticket_start(int32_t period_ms, bool motor_active_high, bool status_active_high);
// Start of a new run (the timer pool has been rebuilt): a toggle timer of a
// previous run names nothing any more and is only forgotten. Boards call it
// from their video start or game init, before the first machine init.
void ticket_new_run();
uint32_t ticket_status_r(uint32_t offset);
void ticket_motor_w(uint32_t offset, uint32_t data);
void ticket_pulse(int32_t parameter);
