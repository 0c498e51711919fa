// The SNK 6502 board's own sound: three tone channels stepping through tunes
// in the sound ROM (a note every second frame, each a fixed 32-step waveform
// at the note's pitch) and up to three one-shot sample channels started by
// edges of the sound port bits. The board's custom sound slot.
#pragma once
#include <cstdint>

struct CustomConfig;
struct SoundSlot;

extern const CustomConfig rockola_custom_interface;

int32_t rockola_sound_start(const SoundSlot* slot);
void rockola_sound_update();

void satansat_sound_a_w(uint32_t offset, uint32_t data);
void satansat_sound_b_w(uint32_t offset, uint32_t data);
void vanguard_sound_a_w(uint32_t offset, uint32_t data);
void vanguard_sound_b_w(uint32_t offset, uint32_t data);
void fantasy_sound_a_w(uint32_t offset, uint32_t data);
void fantasy_sound_b_w(uint32_t offset, uint32_t data);
void fantasy_sound_c_w(uint32_t offset, uint32_t data);

// One tone channel's state (for tests).
struct RockolaTone {
    uint32_t base, position, mask;
    int muted;
    int32_t frequency;  // of the last note played, 0 while silent
};
extern RockolaTone rockola_tone[3];
extern int rockola_stop_on_rollover;
extern int rockola_tone_channels, rockola_sample_channels;

// Test hook: the program start's state (ports, counters, channels).
void rockola_sound_reset_state();
