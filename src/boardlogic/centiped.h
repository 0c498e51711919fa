// Centipede board logic and its two bootlegs: the trackball's position
// counters with their direction bits, the quarter-frame interrupt that refills
// a playfield pen bank and holds back the first ten interrupts after a start,
// the cabinet LEDs, and the bootlegs' AY-3-8910 glue and random port.
#pragma once
#include <cstdint>

extern int32_t centiped_irq_holdoff;

uint32_t centiped_trackball_x_r(uint32_t offset);
uint32_t centiped_trackball_y_r(uint32_t offset);
int32_t centiped_quarter_interrupt();
void centiped_machine_reset();
void centiped_led_out_w(uint32_t offset, uint32_t data);

uint32_t centipdb_psg_r(uint32_t offset);
void centipdb_psg_w(uint32_t offset, uint32_t data);
uint32_t centipdb_random_r(uint32_t offset);

// Tests: the trackball state and the hold-off back to zero.
void centiped_board_reset_for_tests();
