// Board logic of the Liberator board: the input address that gives the
// switches or the trackball as the control select picks, the LEDs and the
// coin counters.
#pragma once
#include <cstdint>

uint32_t liberatr_input_r(uint32_t offset);
void liberatr_led_w(uint32_t offset, uint32_t data);
void liberatr_coin_w(uint32_t offset, uint32_t data);
