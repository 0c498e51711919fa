// Board logic of the Black Widow, Gravitar and Space Duel boards: the first
// input port with its computed clock and generator bits, the LED and coin
// register, and Space Duel's bit-pair multiplexer over its two panels.
#pragma once
#include <cstdint>

uint32_t bwidow_in0_r(uint32_t offset);
void bwidow_led_coin_w(uint32_t offset, uint32_t data);
uint32_t spacduel_in3_r(uint32_t offset);

// Tests: forget the last LED/coin value.
void bwidow_board_reset_for_tests();
