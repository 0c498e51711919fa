// Wiping sound: eight 4-bit wavetable voices. A voice either loops a
// 32-sample wave from the sound ROM or plays a sample once from a start the
// registers pick until a 0xFF byte; a write to its restart register plays it
// again.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig wiping_custom_interface;

int32_t wiping_sound_start(const SoundSlot* slot);
void wiping_sound_stop();
void wiping_sound_w(uint32_t offset, uint32_t data);
void wiping_render(int32_t param, int16_t* buffer, int32_t length);

extern uint8_t* wiping_soundregs;  // 16 KB of the sound CPU's memory from 0x4000

struct WipingVoice {
    int32_t frequency = 0;  // 12 bits
    uint32_t counter = 0;   // phase, 16.16
    int32_t volume = 0;     // 0-15
    const uint8_t* rom = nullptr;  // the region the wave lies in
    int32_t rom_size = 0;
    int32_t wave = 0;       // start of the wave in that region
    int32_t oneshot = 0;
    int32_t oneshot_playing = 0;
};
extern WipingVoice wiping_voices[8];
