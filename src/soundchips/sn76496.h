// SN76496 programmable sound generator: three square-wave tone channels and a
// noise channel with 4-bit attenuation each, up to four chips per machine,
// one mono stream per chip.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_76496 = 4;

// The configuration record a sound slot of type "SN76496" names. Level bits
// 0-7: the mixer volume of the chip's stream; bits 8-15: the chip's gain in
// 0.2 dB steps.
struct SN76496Config {
    int32_t num;  // chips, 1 to 4
    int32_t clock[MAX_76496];
    int32_t level[MAX_76496];
};

// Sound-chip table operation: 1 when a chip cannot be started or the record
// asks for too many.
int32_t SN76496_start(const SoundSlot* slot);

int32_t SN76496_init_chip(int32_t chip, int32_t clock, int32_t volume, int32_t sample_rate);
void SN76496_build_volume_table(int32_t chip, int32_t gain);
void SN76496_write(int32_t chip, int32_t data);

// Stream callback: n samples of the chip.
void SN76496_render(int32_t chip, int16_t* buffer, int32_t length);

// Memory and port handlers of chips 0-3.
void SN76496_data_0_w(uint32_t offset, uint32_t data);
void SN76496_data_1_w(uint32_t offset, uint32_t data);
void SN76496_data_2_w(uint32_t offset, uint32_t data);
void SN76496_data_3_w(uint32_t offset, uint32_t data);
