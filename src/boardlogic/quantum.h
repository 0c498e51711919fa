// Quantum board logic: the first input port with the vector generator's idle
// bit, the trackball's two 4-bit counters, the two POKEYs on one window, the
// option switches read bit by bit through the POKEYs' pots, and the LEDs and
// coin counters.
#pragma once
#include <cstdint>

int32_t quantum_interrupt();  // always level 1
uint32_t quantum_in0_r(uint32_t offset);
uint32_t quantum_trackball_r(uint32_t offset);
uint32_t quantum_pokey_r(uint32_t offset);
void quantum_pokey_w(uint32_t offset, uint32_t data);
uint32_t quantum_pot0_r(uint32_t pot);
uint32_t quantum_pot1_r(uint32_t pot);
void quantum_led_coin_w(uint32_t offset, uint32_t data);
