// Battle Zone's discrete sound circuits, simulated sample by sample as a
// "Custom" sound: shell and explosion bursts of filtered noise and the
// two-speed engine, all behind the sound latch. The latch's enable bit
// switches the whole mixer output, the POKEY's included.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig bzone_custom_interface;

void bzone_sound_w(uint32_t offset, uint32_t data);

int32_t bzone_sound_start(const SoundSlot* slot);
void bzone_sound_stop();
void bzone_sound_update();

// Tests: `n` samples at `rate` straight from the generator, what it keeps,
// and a reset of the latch and the generator.
struct BzoneSoundProbe {
    int32_t shell, explosion;        // amplitudes, 0-32767
    int32_t shell_noise, explosion_noise;  // the noise bits
    int32_t engine_speed, engine_level, engine_target;
    uint8_t latch;
};
void bzone_sound_render_for_tests(int32_t rate, int16_t* out, int32_t n);
BzoneSoundProbe bzone_sound_probe();
void bzone_sound_reset_for_tests();
void bzone_sound_set_latch_for_tests(uint8_t latch);  // no catch-up, no mixer switch
