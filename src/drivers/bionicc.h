// The Bionic Commando board: its machine, input list and the board handlers
// that the tests reach.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_bionicc;
extern const InputPortTemplate input_ports_bionicc[];

// The simulated microcontroller's three control words (FFFFFA, FFFFFC,
// FFFFFE) and the sound command word; they outlive a game.
extern uint16_t bionicc_control_words[3];
extern uint16_t bionicc_sound_word;

int32_t bionicc_interrupt();
uint32_t bionicc_inputs_r(uint32_t offset);
uint32_t bionicc_soundcmd_r(uint32_t offset);
void bionicc_soundcmd_w(uint32_t offset, uint32_t data);
uint32_t bionicc_hacked_controls_r(uint32_t offset);
void bionicc_hacked_controls_w(uint32_t offset, uint32_t data);
void bionicc_mpu_trigger_w(uint32_t offset, uint32_t data);

// Tests: the control words, sound word and flip back to their power-on values.
void bionicc_reset_persistent_state();
