// Board logic of Karate Champ: the main and audio NMI enables, the sound
// command and the audio CPU's reset, and the VS sets' ADPCM feed.
#pragma once
#include <cstdint>

int32_t kchamp_interrupt();
int32_t kchamp_sound_interrupt();
void kchamp_nmi_enable_w(uint32_t offset, uint32_t data);
void kchamp_sound_command_w(uint32_t offset, uint32_t data);
uint32_t kchamp_sound_reset_r(uint32_t offset);
void kchampvs_sound_reset_w(uint32_t offset, uint32_t data);
void kchamp_sound_control_w(uint32_t offset, uint32_t data);
void kchampvs_adpcm_data_w(uint32_t offset, uint32_t data);
void kchampvs_adpcm_control_w(uint32_t offset, uint32_t data);
void kchampvs_adpcm_vclk(int32_t chip);

// The ADPCM state, for tests.
struct KchampAdpcmState {
    int byte, low_next, vclk_counter, sound_nmi_enabled;
};
KchampAdpcmState kchamp_adpcm_state();
// Test hook: told of every nibble fed to the MSM5205.
extern void (*kchamp_nibble_observer)(int32_t nibble);
// Clears the state kept between games.
void kchamp_reset_state();
