// Sound board of the Pleiads, shared with other values by the Naughty Boy
// and Pop Flamer boards: a fixed tone through a 4-bit divider, a two-
// oscillator warble, a third tone whose pitch follows a capacitor and the
// noise, and gated noise, under five capacitor envelopes. Latch B also plays
// notes on the organ chip; latch C comes from the video register.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig pleiads_custom_interface;
extern const CustomConfig naughtyb_custom_interface;
extern const CustomConfig popflame_custom_interface;

int32_t pleiads_sound_start(const SoundSlot* slot);
int32_t naughtyb_sound_start(const SoundSlot* slot);
int32_t popflame_sound_start(const SoundSlot* slot);
int32_t pleiads_sound_common_start(const char* name);
void pleiads_sound_stop();
void pleiads_sound_update();
void pleiads_sound_control_a_w(uint32_t offset, uint32_t data);
void pleiads_sound_control_b_w(uint32_t offset, uint32_t data);
void pleiads_sound_control_c_w(uint32_t offset, uint32_t data);
void pleiads_sound_render(int32_t param, int16_t* buffer, int32_t length);

// Component values of one board.
struct PleiadsParams {
    double a5_charge, a5_discharge, a6_charge, b4_charge, b4_discharge, c4_charge, c4_discharge, c5_charge,
        c5_discharge;
    int32_t f1, f2, f3, rc, ra, rl, rh, fn;
};

// An envelope: a capacitor level and its step counter.
struct PleiadsEnv {
    int32_t level = 0, counter = 0;
};

// The circuit's state, shared by the three boards and never cleared by a start.
struct PleiadsSoundState {
    int32_t channel = -1;
    bool running = false;
    PleiadsParams p{};
    int32_t latch_a = 0, latch_b = 0, latch_c = 0;
    int32_t tone1_counter = 0, tone1_count = 0, tone1_output = 0;
    int32_t tone2_counter1 = 0, tone2_output1 = 0, tone2_counter2 = 0, tone2_output2 = 0;
    int32_t tone3_counter = 0, tone3_output = 0;
    PleiadsEnv a5, a6, b4, c4{4587, 0}, c5;
    int32_t noise_counter = 0, noise_position = 0, noise_bit = 0;
};

// For tests: the state, and a return to the program-start state.
PleiadsSoundState& pleiads_sound_state();
void pleiads_sound_reset_for_test();
