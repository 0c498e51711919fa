// Exciting Soccer board logic: the microcontroller that shares 1 KB of RAM
// with the main CPU is simulated by a fixed series of stores made whenever
// the main CPU writes 0xFF to its control port; the character bank; and the
// two DACs of the sound CPU.
#pragma once
#include <cstdint>

struct ExctsccrState {
    uint8_t gfx_bank = 0;      // character bank (bit 0 of 0xA002)
    uint8_t remembered = 0;    // the last byte the main CPU wrote to 0x62F9; kept across resets
    uint32_t mcu_runs = 0;     // for tests
};
extern ExctsccrState exctsccr;
void exctsccr_reset_for_test();

extern uint8_t* exctsccr_mcu_ram;  // 0x6000-0x63FF of the main CPU

void exctsccr_mcu_ram_w(uint32_t offset, uint32_t data);
void exctsccr_mcu_control_w(uint32_t offset, uint32_t data);
void exctsccr_gfx_bank_w(uint32_t offset, uint32_t data);
void exctsccr_DAC_data_w(uint32_t offset, uint32_t data);
