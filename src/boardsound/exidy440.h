// Exidy 440 sound board: a 6809 taking one-byte commands, a four-channel DMA
// controller streaming CVSD bits from the sound region into four decoders,
// each channel with its own left and right volume. Whole samples are decoded
// when a channel starts and kept in a cache; the mix is a stereo stream at
// 50,700 Hz that also advances the DMA registers the CPU reads.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

// Shared with the main board: the last command and whether the sound CPU
// has read it.
extern uint8_t exidy440_sound_command;
extern uint8_t exidy440_sound_ack;

struct Exidy440DmaChannel {
    int32_t active = 0;
    int32_t address = 0, counter = 0;
    uint8_t control = 0;
    int32_t start_address = 0, start_counter = 0;
};

struct Exidy440SoundChannel {
    const int16_t* samples = nullptr;
    int32_t position = 0, remaining = 0;
};

struct Exidy440SoundState {
    Exidy440DmaChannel dma[4];
    Exidy440SoundChannel channel[4];
    uint8_t priority = 0, interrupt = 0, chain = 0;
    int32_t decodes = 0;  // samples decoded into the cache (for tests)
};
extern Exidy440SoundState exidy440_sound;
void exidy440_sound_reset_for_test();

int32_t exidy440_sound_start(const SoundSlot* slot);
void exidy440_sound_stop();
void exidy440_sound_update();
extern const CustomConfig exidy440_custom_interface;

int32_t exidy440_sound_interrupt();
void exidy440_sound_irq_ack_w(uint32_t offset, uint32_t data);
uint32_t exidy440_sound_command_r(uint32_t offset);
void exidy440_volume_w(uint32_t offset, uint32_t data);
uint32_t exidy440_dma_r(uint32_t offset);
void exidy440_dma_w(uint32_t offset, uint32_t data);
// Delivers a command to the sound CPU (run from a zero-delay timer).
void exidy440_sound_command_deliver(int32_t data);

// The CVSD decoder and filter of one sample (bytes -> length x 8 samples).
void exidy440_decode_cvsd(const uint8_t* input, int32_t bytes, int32_t bits, int32_t frequency, int16_t* output);
