// Pole Position sound beside the wavetable chip: the 4-bit speech player
// (the speech ROM expanded at start, phrases played at 32,000 Hz on a mixer
// channel) and the engine noise, a stream that steps through one of eight
// ROM waveforms at a rate and volume set by two engine registers.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig polepos_custom_interface;

int32_t polepos_sound_start(const SoundSlot* slot);
void polepos_sound_stop();
void polepos_sound_update();

void polepos_speech_play(int32_t phrase);
void polepos_engine_lsb_w(uint32_t offset, uint32_t data);
void polepos_engine_msb_w(uint32_t offset, uint32_t data);
void polepos_engine_update(int32_t param, int16_t* buffer, int32_t length);
// Clears the engine position, registers and enable.
void polepos_engine_reset();

// What the tests look at: the expanded speech, a phrase's place in it (in
// output samples), the last phrase played and the engine's step for the
// current registers at a sample rate.
const int8_t* polepos_speech_buffer();
struct PoleposSpeechPlay {
    int32_t offset = -1, length = 0, frequency = 0;
};
PoleposSpeechPlay polepos_speech_phrase(int32_t phrase);
PoleposSpeechPlay polepos_last_speech();
uint32_t polepos_engine_step(int32_t sample_rate);
