// Board logic of Fire Trap: the coin read, the sound command (an NMI on the
// audio 6502), the two ROM banks, the main NMI gate and the ADPCM feed.
#pragma once
#include <cstdint>

uint32_t firetrap_coin_r(uint32_t offset);
void firetrap_sound_command_w(uint32_t offset, uint32_t data);
void firetrap_bankselect_w(uint32_t offset, uint32_t data);
void firetrap_irq_enable_w(uint32_t offset, uint32_t data);
void firetrap_adpcm_data_w(uint32_t offset, uint32_t data);
void firetrap_sound_control_w(uint32_t offset, uint32_t data);
void firetrap_sound_bankselect_w(uint32_t offset, uint32_t data);
void firetrap_adpcm_vclk(int32_t chip);
// Both banks as a write of 0 sets them.
void firetrap_machine_init();

// Test hook: told of every nibble fed to the MSM5205.
extern void (*firetrap_nibble_observer)(int32_t nibble);
// Clears the ADPCM state kept between games.
void firetrap_reset_state();
