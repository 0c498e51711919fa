// SN76477 complex sound generator: a super-low-frequency oscillator (SLF), a
// voltage-controlled oscillator (VCO) swept by the SLF or an external
// voltage, a filtered noise generator, a mixer that gates these sources, and
// an attack/decay envelope driven by the VCO, a one-shot or held. The sound
// is set by external components, given in the configuration and changed at
// run time by the setters below. Up to four chips, one mono stream each.
#pragma once
#include <cstdint>

struct SoundSlot;
struct TimerEntry;

constexpr int MAX_SN76477 = 4;

// The configuration record a sound slot of type "SN76477" names: ohms,
// farads and volts, one entry per chip.
struct SN76477Config {
    int32_t num;  // chips, 1 to 4
    int32_t level[MAX_SN76477];
    double noise_res[MAX_SN76477];
    double filter_res[MAX_SN76477];
    double filter_cap[MAX_SN76477];
    double decay_res[MAX_SN76477];
    double attack_decay_cap[MAX_SN76477];
    double attack_res[MAX_SN76477];
    double amplitude_res[MAX_SN76477];
    double feedback_res[MAX_SN76477];
    double vco_voltage[MAX_SN76477];
    double vco_cap[MAX_SN76477];
    double vco_res[MAX_SN76477];
    double pitch_voltage[MAX_SN76477];
    double slf_res[MAX_SN76477];
    double slf_cap[MAX_SN76477];
    double oneshot_cap[MAX_SN76477];
    double oneshot_res[MAX_SN76477];
};

struct SN76477 {
    int32_t channel;
    int32_t samplerate;
    int32_t level;
    // envelope
    int32_t vol, vol_count, vol_rate, vol_step;
    int32_t state;  // 1 attack, 0 decay
    int32_t envelope;
    double attack_time, decay_time;
    // SLF
    int32_t slf_count, slf_freq, slf_level, slf_out;
    // VCO
    int32_t vco_count, vco_freq, vco_step, vco_out, vco_select;
    // noise
    int32_t noise_count, noise_freq, noise_clock, noise_poly, noise_out;
    double oneshot_time;
    TimerEntry* envelope_timer;
    TimerEntry* oneshot_timer;
    int32_t enable;  // 1 inhibited
    int32_t mixer;
    double noise_res, filter_res, filter_cap, decay_res, attack_decay_cap, attack_res, amplitude_res,
        feedback_res, vco_voltage, vco_cap, vco_res, pitch_voltage, slf_res, slf_cap, oneshot_cap, oneshot_res;
    int16_t vol_lookup[32768];
};

// Sound-chip table operations.
int32_t SN76477_start(const SoundSlot* slot);
void SN76477_stop();

void SN76477_stream_update(int32_t chip, int16_t* buffer, int32_t length);

// Pins (chip, data).
void SN76477_mixer_mode_w(int32_t chip, int32_t data);
void SN76477_mixer_a_line_w(int32_t chip, int32_t data);
void SN76477_mixer_b_line_w(int32_t chip, int32_t data);
void SN76477_mixer_c_line_w(int32_t chip, int32_t data);
void SN76477_envelope_mode_w(int32_t chip, int32_t data);
void SN76477_envelope_1_line_w(int32_t chip, int32_t data);
void SN76477_envelope_2_line_w(int32_t chip, int32_t data);
void SN76477_vco_select_line_w(int32_t chip, int32_t data);
void SN76477_enable_line_w(int32_t chip, int32_t data);
void SN76477_noise_clock_line_w(int32_t chip, int32_t data);

// Components (chip, value).
void SN76477_set_noise_resistor(int32_t chip, double res);
void SN76477_set_noise_filter_resistor(int32_t chip, double res);
void SN76477_set_noise_filter_capacitor(int32_t chip, double cap);
void SN76477_set_decay_resistor(int32_t chip, double res);
void SN76477_set_attack_decay_capacitor(int32_t chip, double cap);
void SN76477_set_attack_resistor(int32_t chip, double res);
void SN76477_set_amplitude_resistor(int32_t chip, double res);
void SN76477_set_feedback_resistor(int32_t chip, double res);
void SN76477_set_pitch_voltage(int32_t chip, double voltage);
void SN76477_set_vco_resistor(int32_t chip, double res);
void SN76477_set_vco_capacitor(int32_t chip, double cap);
void SN76477_set_vco_ext_voltage(int32_t chip, double voltage);
void SN76477_set_slf_resistor(int32_t chip, double res);
void SN76477_set_slf_capacitor(int32_t chip, double cap);
void SN76477_set_oneshot_resistor(int32_t chip, double res);
void SN76477_set_oneshot_capacitor(int32_t chip, double cap);

void SN76477_attack_decay_toggle(int32_t chip);

// The chip's state, or null; for tests.
const SN76477* SN76477_state(int32_t chip);
