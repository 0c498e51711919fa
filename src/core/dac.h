// DAC: up to four digital-to-analog converters. The board writes a value, the
// converter holds it, and a stream turns the held value into output samples,
// so that writes keep their timing within the frame.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_DAC = 4;

struct DACConfig {
    int32_t num;                // number of DACs, at most 4
    int32_t level_word[MAX_DAC];
};

int32_t DAC_sound_start(const SoundSlot* slot);
void DAC_write_8bit_unipolar(int32_t num, int32_t data);
// Map write handler (offset ignored): DAC 0 takes the data as an 8-bit
// unipolar value.
void dac0_unipolar_w(uint32_t offset, uint32_t data);
void DAC_write_8bit_bipolar(int32_t num, int32_t data);
void DAC_write_16bit_unipolar(int32_t num, int32_t data);
void DAC_write_16bit_bipolar(int32_t num, int32_t data);
