// Konami 007232: two channels of unsigned 7-bit PCM from a sample ROM, each
// at a pitch set by a 9-bit frequency code, from a 17-bit start address until
// a byte with bit 7 set ends or loops the sample. Up to three chips; each
// renders one stream with outputs A and B, and each channel has a volume for
// both outputs.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_K007232 = 3;

struct K007232Config {
    int32_t num;  // chips, 1 to 3
    int32_t region[MAX_K007232];
    int32_t level_pair[MAX_K007232];  // bits 0-15: level word of output A; 16-31: output B
    void (*port_write[MAX_K007232])(int32_t data);  // register 12 writes
};

// Sound-chip table operation.
int32_t K007232_start(const SoundSlot* slot);

void K007232_register_w(int32_t reg, int32_t data, int32_t chip);
int32_t K007232_register_r(int32_t reg, int32_t chip);
// Sample ROM pointers of channels A and B: each inside one of the machine's
// memory regions (not only the chip's own), and read no further than its end.
void K007232_set_sample_banks(int32_t chip, const uint8_t* pointer_a, const uint8_t* pointer_b);
void K007232_set_channel_levels(int32_t chip, int32_t channel, int32_t volume_a, int32_t volume_b);
// A channel's level (0-255) on output A (0) or B (1); 0 for a chip not started.
int32_t K007232_channel_level(int32_t chip, int32_t channel, int32_t output);

void K007232_registers_0_w(uint32_t offset, uint32_t data);
void K007232_registers_1_w(uint32_t offset, uint32_t data);
void K007232_registers_2_w(uint32_t offset, uint32_t data);
uint32_t K007232_registers_0_r(uint32_t offset);
uint32_t K007232_registers_1_r(uint32_t offset);
uint32_t K007232_registers_2_r(uint32_t offset);

// Stream callback: outputs A and B.
void K007232_stream_update(int32_t chip, int16_t** buffers, int32_t length);
