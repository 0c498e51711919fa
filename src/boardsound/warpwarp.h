// Sound of the Warp Warp board: the Gee Bee effect generator plus a music
// tone of 64 pitches whose mode latch gates the signal bits (or lets the
// noise through), each voice with its own decaying volume.
#pragma once
#include <cstdint>

#include "boardsound/geebee.h"

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig warpwarp_custom_interface;

int32_t warpwarp_sound_start(const SoundSlot* slot);
void warpwarp_sound_stop();
void warpwarp_sound_update();
void warpwarp_effect_w(uint32_t offset, uint32_t data);
void warpwarp_music_pitch_w(uint32_t offset, uint32_t data);
void warpwarp_music_mode_w(uint32_t offset, uint32_t data);
void warpwarp_sound_render(int32_t param, int16_t* buffer, int32_t length);

struct WarpwarpMusic {
    int32_t pitch = 0, mode = 0;
    DecayingVolume volume;
    int32_t output = 0;
    int32_t step = 0;
    uint32_t signal = 0;
};

// Counts per second of the music signal for a pitch (0-63).
int32_t warpwarp_music_step(int32_t pitch);

// For tests.
GeebeeVoice& warpwarp_effect_voice();
WarpwarpMusic& warpwarp_music();
int32_t warpwarp_effect_volume();
int32_t warpwarp_music_volume();
void warpwarp_sound_reset_for_test();
