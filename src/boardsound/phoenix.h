// Sound board of the Phoenix: the discrete circuit modelled sample by sample
// in integers. Two tones (an oscillator-swept voltage-controlled oscillator
// into a 4-bit presettable divider, and a slowly gliding one into a second
// divider) and a shift-register noise under two capacitor envelopes, mixed
// into one mono stream. Control B also picks the melody chip's tune.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig phoenix_custom_interface;

int32_t phoenix_sound_start(const SoundSlot* slot);
void phoenix_sound_stop();
void phoenix_sound_update();
void phoenix_sound_control_a_w(uint32_t offset, uint32_t data);
void phoenix_sound_control_b_w(uint32_t offset, uint32_t data);
void phoenix_sound_render(int32_t param, int16_t* buffer, int32_t length);

// The circuit's state. It is not cleared by a start: levels and latches carry
// over between games.
struct PhoenixSoundState {
    int32_t channel = -1;
    int32_t control_a = 0, control_b = 0;
    int32_t osc_a_level = 0, osc_a_counter = 0, osc_a_output = 0;
    int32_t osc_b_level = 0, osc_b_counter = 0, osc_b_output = 0, capacitor = 0;
    int32_t tone1_level = 0, tone1_target = 0, tone1_counter = 0, tone1_rate = 0;
    int32_t tone1_div_counter = 0, tone1_count = 0, tone1_output = 0, tone1_amplitude = 0;
    int32_t tone2_level = 0, tone2_counter = 0;
    int32_t tone2_div_counter = 0, tone2_count = 0, tone2_output = 0, tone2_amplitude = 0;
    int32_t env1_level = 0, env1_counter = 0;
    int32_t env2_level = 0, env2_counter = 0;
    int32_t noise_counter = 0, noise_position = 0, noise_bit = 0;
    int32_t filtered_counter = 0, filtered_bit = 0;
};

// For tests: the state, and a return to the program-start state.
PhoenixSoundState& phoenix_sound_state();
void phoenix_sound_reset_for_test();
// The noise sequence's output bit k (0-262,143) as the start builds it.
int32_t phoenix_noise_bit(int32_t k);

// The 18-bit shift-register sequence both discrete boards play as noise:
// 8,192 words, bit k of word i being output bit 32i + k. False when the
// table cannot be allocated.
bool phoenix_build_noise_table(std::vector<uint32_t>& table);

// Both boards' counters lose a rate per sample and regain the sample rate sr
// for every whole unit their level moves. Called on a counter at or below 0:
// returns the units it moved and leaves the counter above 0.
inline int32_t phoenix_underflow_units(int32_t& counter, int32_t sr) {
    const int32_t n = (-counter) / sr + 1;
    counter += n * sr;
    return n;
}

// One sample of the noise clocked at `rate`: on an underflow the position
// moves on by the units and the bit is read from the table.
inline void phoenix_noise_step(const std::vector<uint32_t>& table, int32_t& counter, int32_t& position,
                               int32_t& bit, int32_t rate, int32_t sr) {
    counter -= rate;
    if (counter > 0) return;
    position = (position + phoenix_underflow_units(counter, sr)) & 0x3FFFF;
    bit = static_cast<int32_t>((table[static_cast<std::size_t>(position >> 5)] >> (position & 31)) & 1);
}
