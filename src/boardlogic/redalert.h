// Red Alert board logic: the main 6502's coin interrupt, the sound command
// to the audio 6502 (NMI) and its AY latch pair, and the command port of the
// third CPU, an 8085A that takes RST 7.5 from the main CPU.
#pragma once
#include <cstdint>

// Latches and registers: 0 at program start, kept across resets and games,
// as the board's own latches are.
struct RedalertLogicState {
    uint8_t sound_command = 0;
    uint8_t command_8085 = 0;  // 6 bits
    uint8_t ay_latch_1 = 0;    // the last value read from the AY
    uint8_t ay_latch_2 = 0;    // the value the next AY write uses
    uint32_t last_port4 = 0;   // input port 4 at the previous frame's interrupt
};
extern RedalertLogicState redalert_logic;
void redalert_logic_reset_for_test();

int32_t redalert_interrupt();
void redalert_c030_w(uint32_t offset, uint32_t data);
uint32_t redalert_8085_command_r(uint32_t offset);  // in no map: nothing on the board reads it
void redalert_soundcommand_w(uint32_t offset, uint32_t data);
uint32_t redalert_sound_command_r(uint32_t offset);
void redalert_AY8910_latch_2_w(uint32_t offset, uint32_t data);
uint32_t redalert_AY8910_latch_1_r(uint32_t offset);
void redalert_AY8910_w(uint32_t offset, uint32_t data);
void redalert_AY8910_port_b_w(uint32_t offset, uint32_t data);
