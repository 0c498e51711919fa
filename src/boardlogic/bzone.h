// Board logic of the Battle Zone and Red Baron boards: the interrupt
// generator that the service switch stops, Battle Zone's stick port with its
// one-stick translation, and Red Baron's stick axis picked by the sound
// latch.
#pragma once
#include <cstdint>

int32_t bzone_interrupt();
uint32_t bzone_in3_r(uint32_t offset);
uint32_t redbaron_joy_r(uint32_t offset);

// Red Baron's stick select (sound latch bit 0): 1 reads the X axis.
void redbaron_stick_select(int32_t x_axis);

// Tests: the stick select, and its reset.
int32_t redbaron_stick_selected();
void bzone_board_reset_for_tests();
