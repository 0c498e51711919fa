// Astrocade sound generator: the sound section of the Astrocade custom chip.
// Three square-wave tones whose periods scale a master oscillator, a vibrato
// that lowers the master value, and a noise source that modulates the master
// or is added to the output. Up to two chips, each rendering into a frame
// buffer of its own and feeding its mixer channel once per frame.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_ASTROCADE_CHIPS = 2;

// The configuration record a sound slot of type "Astrocade" names.
struct AstrocadeConfig {
    int32_t num;    // chips, 1 or 2
    int32_t clock;  // Hz
    int32_t level[MAX_ASTROCADE_CHIPS];
};

// Sound-chip table operations.
int32_t astrocade_start(const SoundSlot* slot);
void astrocade_stop();
void astrocade_frame_update();

// Registers 0-7, and 8: the block transfer, whose register number comes from
// the running CPU's B register.
void astrocade_register_w(int32_t chip, int32_t reg, int32_t data);
void astrocade_port_0_w(uint32_t offset, uint32_t data);
void astrocade_port_1_w(uint32_t offset, uint32_t data);
