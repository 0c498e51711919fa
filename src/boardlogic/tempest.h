// Board logic of the Tempest board: the first input port with its computed
// clock and generator bits, the coin register, the LEDs, and the spinner and
// buttons read as POKEY pot values a bit at a time.
#pragma once
#include <cstdint>

uint32_t tempest_in0_r(uint32_t offset);
void tempest_coin_w(uint32_t offset, uint32_t data);
void tempest_led_w(uint32_t offset, uint32_t data);
uint32_t tempest_pot0_r(uint32_t offset);
uint32_t tempest_pot1_r(uint32_t offset);

// Tests: forget the last coin-register value.
void tempest_board_reset_for_tests();
