// The sound unit of the N2A03 CPU (sound type "Nintendo"): two squares, a
// triangle, a noise channel and a delta-modulation channel (DMC), one or two
// chips, each rendering 16-bit mono samples into a frame buffer of its own
// and feeding its mixer channel once per frame.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_N2A03_SOUND = 2;

// The configuration record a sound slot of type "Nintendo" names.
struct NintendoSoundConfig {
    int32_t count;                      // chips, 1 or 2
    int32_t region[MAX_N2A03_SOUND];    // memory region of each chip's DMC samples (its CPU's region)
    int32_t level[MAX_N2A03_SOUND];     // mixer level word of each chip's channel
};

// Channel records.
struct N2A03Square {
    uint8_t reg[4];
    int32_t length;    // samples
    uint32_t period;   // 16.16: the timer period plus 1 in the upper half
    float phase;
    float envelope_phase;
    float sweep_phase;
    uint8_t step;      // 0-15
    uint8_t envelope;  // 0-15, counts up; the output uses 15 - envelope
    bool enabled;
};

struct N2A03Triangle {
    uint8_t reg[4];
    int32_t linear;       // samples
    int32_t length;       // samples
    int32_t write_delay;  // samples
    float phase;
    float level;
    uint8_t step;  // 0-31
    bool counting;
    bool enabled;
};

struct N2A03Noise {
    uint8_t reg[4];
    uint32_t position;  // index in the noise table
    int32_t length;     // samples
    float phase;
    float envelope_phase;
    uint8_t envelope;
    bool enabled;
};

struct N2A03Dmc {
    uint8_t reg[4];
    uint32_t address;
    uint32_t remaining;  // bytes
    int32_t bits_left;
    float phase;
    uint8_t current;
    bool enabled;
    const uint8_t* memory;   // the chip's sample region
    uint32_t memory_size;
    int8_t level;
    bool irq;                // an interrupt was asked for during this rendering pass
};

// Sound-chip table operations.
int32_t N2A03_sound_start(const SoundSlot* slot);
void N2A03_sound_stop();
void N2A03_sound_update();
int32_t nintendo_sound_chip_count(const SoundSlot* slot);

// Memory handlers at 0x4000-0x4017 of chips 0 and 1 (offset from 0x4000).
void N2A03_sound_registers_0_w(uint32_t offset, uint32_t data);
void N2A03_sound_registers_1_w(uint32_t offset, uint32_t data);
uint32_t N2A03_sound_registers_0_r(uint32_t offset);
uint32_t N2A03_sound_registers_1_r(uint32_t offset);

// Chip operations.
void N2A03_sound_render_to_now(int32_t chip);
void N2A03_sound_apply_write(int32_t chip, uint32_t offset, uint8_t data);

// One output sample of one channel.
int8_t N2A03_sound_square_sample(N2A03Square& ch);
int8_t N2A03_sound_triangle_sample(N2A03Triangle& ch);
int8_t N2A03_sound_noise_sample(N2A03Noise& ch);
int8_t N2A03_sound_dmc_sample(N2A03Dmc& ch);

// Tables computed at start.
void N2A03_sound_build_sync_tables(int32_t samples_per_frame);
void N2A03_sound_build_length_table(int32_t* table, const uint8_t* length_frames, int32_t samples_per_frame);
void N2A03_sound_build_noise_table(uint8_t* table, int32_t bits, int32_t size);

// For tests: the noise shift register, which otherwise keeps its value from
// one start to the next, back to its power-on value.
void N2A03_sound_reset_noise_register();
