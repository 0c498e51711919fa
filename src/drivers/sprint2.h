// Sprint 1 and Sprint 2: a 6502 driving game with steering dials, gear
// shifters and a collision detector modelled by the video update.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_sprint1;
extern MachineDescription machine_sprint2;
extern const InputPortTemplate input_ports_sprint1[];
extern const InputPortTemplate input_ports_sprint2[];

// Switch banks (offset within the 64-byte block), option pairs, gears and
// buttons; the gear shifters are sampled on every read.
uint32_t sprint1_switch_bank_r(uint32_t offset);
uint32_t sprint2_switch_bank_r(uint32_t offset);
uint32_t sprint2_coin_port_r(uint32_t offset);
// Steering: 0x7F after a rising turn, 0x3F after a falling one, paid out one
// step per read; 0xFF after the game's reset write.
uint32_t sprint2_wheel1_r(uint32_t offset);
uint32_t sprint2_wheel2_r(uint32_t offset);
void sprint2_wheel1_clear_w(uint32_t offset, uint32_t data);
void sprint2_wheel2_clear_w(uint32_t offset, uint32_t data);
// Port 3 with bit 7 set on every third read.
uint32_t sprint2_frame_sync_r(uint32_t offset);
uint32_t sprint2_crash0_r(uint32_t offset);
uint32_t sprint2_crash1_r(uint32_t offset);
void sprint2_led_a_w(uint32_t offset, uint32_t data);
void sprint2_led_b_w(uint32_t offset, uint32_t data);
void sprint2_crash0_clear_w(uint32_t offset, uint32_t data);
void sprint2_crash1_clear_w(uint32_t offset, uint32_t data);

// Test-only: the steering, gear, collision and sync state back to its
// initial values (the board keeps it for the program's lifetime).
void sprint2_reset_for_tests();
