// Sound of the Meadows board (Dead Eye, Gypsy Juggler): two square-wave
// counters on mixer channels and a DAC, programmed by the sound CPU through
// four registers.
#pragma once
#include <cstdint>

struct CustomConfig;
struct SoundSlot;

extern const CustomConfig meadows_custom_interface;

int32_t meadows_sh_start(const SoundSlot* slot);
void meadows_sh_stop();
// Applies the counter latches and enables to the channels and the DAC.
void meadows_sh_update();
void meadows_sh_dac_w(int32_t value);
// The sound CPU's registers 0x0C00-0x0C03.
void meadows_sound_w(uint32_t offset, uint32_t data);

struct MeadowsSoundState {
    uint8_t ctr1_latch, ctr2_latch, sound_enables;
    int32_t dac_value, dac_enabled;
    int32_t ctr1_freq, ctr2_freq;
};
MeadowsSoundState meadows_sound_state();
// The sound state outlives a game; tests start from the program's start.
void meadows_sound_reset_for_test();
