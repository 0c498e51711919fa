// Food Fight board logic: four level-1 interrupts a frame with a level-2
// interrupt 100 microseconds after the last, the four analog stick channels
// behind one multiplexer, the switch port and the three POKEYs' windows.
#pragma once
#include <cstdint>

int32_t foodf_interrupt();
void foodf_analog_select_w(uint32_t offset, uint32_t data);
uint32_t foodf_analog_r(uint32_t offset);
uint32_t foodf_in4_r(uint32_t offset);
uint32_t foodf_pokey1_r(uint32_t offset);
uint32_t foodf_pokey2_r(uint32_t offset);
uint32_t foodf_pokey3_r(uint32_t offset);
void foodf_pokey1_w(uint32_t offset, uint32_t data);
void foodf_pokey2_w(uint32_t offset, uint32_t data);
void foodf_pokey3_w(uint32_t offset, uint32_t data);

// The selected channel (the input port read), kept across games as the
// board keeps it, and its test-only reset.
int foodf_analog_channel();
void foodf_board_reset_for_tests();
