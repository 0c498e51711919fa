// Retriggerable one-shot (monostable multivibrator): up to four units, each
// with a trigger input A (falling edge), a trigger input B (rising edge), a
// clear input and an output that stays 1 for 0.68 x R x C seconds of
// emulated time after a trigger. A trigger during a pulse extends it; clear
// going low ends it at the next timer slot. Every output change (and every
// configuration) is reported through the unit's callback.
#pragma once
#include <cstdint>

struct TimerEntry;

struct OneShotConfig {
    double resistance;   // ohms
    double capacitance;  // farads
    void (*output_changed)(int32_t unit, int32_t output);
};

constexpr int ONESHOT_UNITS = 4;

struct OneShotUnit {
    const OneShotConfig* config;
    int32_t input_b, input_a, clear, output;
    TimerEntry* timer;  // the running pulse's timer, or none
};

extern OneShotUnit oneshot_units[ONESHOT_UNITS];

void oneshot_config(int32_t unit, const OneShotConfig* config);
void oneshot_b_w(int32_t unit, int32_t level);
void oneshot_a_w(int32_t unit, int32_t level);
void oneshot_clear_w(int32_t unit, int32_t level);
int32_t oneshot_output_r(int32_t unit);
int32_t oneshot_output_inverted_r(int32_t unit);
void oneshot_set_output(int32_t unit, int32_t level);
void oneshot_timer_done(int32_t unit);
