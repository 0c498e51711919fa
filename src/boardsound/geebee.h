// Sound of the Gee Bee board: one voice stepping through eight signal
// patterns (or a 16-bit noise register) at 8 kHz, its volume falling
// exponentially after each latch write. The same generator is the effect
// voice of the Warp Warp board.
#pragma once
#include <cstdint>
#include <vector>

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig geebee_custom_interface;

int32_t geebee_sound_start(const SoundSlot* slot);
void geebee_sound_stop();
void geebee_sound_update();
void geebee_sound_latch_w(uint32_t data);
void geebee_sound_render(int32_t param, int16_t* buffer, int32_t length);

// A volume index that falls by one per period from 32,767 after a restart,
// derived from the emulated time when it is read.
struct DecayingVolume {
    double start = 0;    // emulated time of the restart
    double period = 0;   // seconds per step; 0: holds `held`
    int32_t held = 0;
    void restart(double now, double step_period) {
        start = now;
        period = step_period;
        held = 32767;
    }
    int32_t at(double now) const;
};

// The effect generator's state.
struct GeebeeVoice {
    int32_t latch = 0;
    DecayingVolume volume;
    int32_t output = 0;
    uint32_t noise = 0;
    uint32_t signal = 0;
    int32_t step = 0;
};

// One sample of the generator: returns the current output, then advances it
// by one sample period at rate sr with volume index v.
int32_t geebee_voice_step(GeebeeVoice& voice, const int16_t* decay, int32_t v, int32_t sr);
// The decay table: entry 32,767 - k = trunc(32,767 / exp(k / 4,096)). False
// when it cannot be allocated.
bool geebee_build_decay_table(std::vector<int16_t>& table);

// For tests: the voice, its volume now, and a return to the program start.
GeebeeVoice& geebee_sound_voice();
int32_t geebee_sound_volume();
void geebee_sound_reset_for_test();
