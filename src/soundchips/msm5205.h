// OKI MSM5205 ADPCM decoder: the board feeds one 3- or 4-bit code per sample
// clock, taken from the chip's own prescaler (a repeating timer calls the
// board's callback) or from the board toggling the VCLK input. Up to four
// chips, one mono stream each.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_MSM5205 = 4;

struct MSM5205Config {
    int32_t num;    // chips, 1 to 4
    int32_t clock;  // input clock in Hz, shared by all chips
    void (*vclk_callback[MAX_MSM5205])(int32_t chip);  // master mode: every sample clock, before decoding
    // Bits 0-1: 0 clock/96, 1 clock/48, 2 clock/64, 3 slave mode (VCLK);
    // bit 2: 4-bit codes when set, 3-bit when clear.
    int32_t select[MAX_MSM5205];
    int32_t level[MAX_MSM5205];
};

// Select values.
constexpr int32_t MSM5205_S96_3B = 0;
constexpr int32_t MSM5205_S48_3B = 1;
constexpr int32_t MSM5205_S64_3B = 2;
constexpr int32_t MSM5205_SEX_3B = 3;
constexpr int32_t MSM5205_S96_4B = 4;
constexpr int32_t MSM5205_S48_4B = 5;
constexpr int32_t MSM5205_S64_4B = 6;
constexpr int32_t MSM5205_SEX_4B = 7;

// Sound-chip table operations.
int32_t MSM5205_start(const SoundSlot* slot);
void MSM5205_reset_all_chips();

// Chip operations (chip number first).
void MSM5205_set_prescaler(int32_t chip, int32_t select);
void MSM5205_playmode_w(int32_t chip, int32_t select);
void MSM5205_bitwidth_w(int32_t chip, int32_t flag);
void MSM5205_data_nibble_w(int32_t chip, int32_t data);
void MSM5205_reset_w(int32_t chip, int32_t level);
void MSM5205_vclk_w(int32_t chip, int32_t level);
// One sample clock: the board's callback, then one code decoded.
void MSM5205_clock(int32_t chip);

// Stream callback.
void MSM5205_stream_update(int32_t chip, int16_t* buffer, int32_t length);
