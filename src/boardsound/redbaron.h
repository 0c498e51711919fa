// Red Baron's discrete sound circuits, simulated sample by sample as a
// "Custom" sound: noise at the latch's volume, the explosion and the
// rising squeal. The latch's bit 0 also picks the stick axis the POKEY
// reads.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig redbaron_custom_interface;

void redbaron_sound_w(uint32_t offset, uint32_t data);

int32_t redbaron_sound_start(const SoundSlot* slot);
void redbaron_sound_stop();
void redbaron_sound_update();

// Tests: the noise volume table, `n` samples at `rate` straight from the
// generator, what it keeps, and a reset of the latch and the generator.
struct RedbaronSoundProbe {
    int32_t explosion;  // 0-32767
    int32_t sweep;      // the squeal's sweep, 0-32767
    int32_t wave_high;
    uint8_t latch;
};
int16_t redbaron_volume(int index);
void redbaron_sound_render_for_tests(int32_t rate, int16_t* out, int32_t n);
RedbaronSoundProbe redbaron_sound_probe();
void redbaron_sound_reset_for_tests();
void redbaron_sound_set_latch_for_tests(uint8_t latch);  // no catch-up, no mixer switch
