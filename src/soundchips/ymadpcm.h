// The sample units of the YM2608 and YM2610/B beside their FM channels: six
// ADPCM-A channels (4-bit ADPCM from a sample ROM at a fixed rate) and one
// delta-T unit (4-bit ADPCM at a programmable rate, with repeat and linear
// interpolation). Both add into the OPN output accumulators and report the
// end of a sample through end flags.
#pragma once
#include <cstdint>

#include "soundchips/fm.h"

struct AdpcmAChannel {
    uint8_t playing = 0;
    uint8_t end_mask = 0;      // OR-ed into the end flags at the end (1 << k; 0 disables)
    uint8_t current_byte = 0;  // the byte whose low nibble is still to come
    uint32_t nibble_address = 0;
    uint32_t sub_step = 0;  // 16-bit fraction of the next code
    uint32_t step = 0;      // codes per output sample, 16.16
    uint32_t start = 0, end = 0;  // byte addresses
    int32_t individual_level = 0;  // 31 - (register AND 0x1F)
    int32_t volume = 0;
    uint32_t* target = nullptr;  // output accumulator
    int32_t decoder = 0;         // -6144..6143
    int32_t step_index = 0;      // 0..768, a multiple of 16
    int32_t output_level = 0;
};

struct DeltaTUnit {
    const uint8_t* memory = nullptr;
    int32_t memory_size = 0;
    double freq_base = 0.0;
    uint32_t* output_base = nullptr;  // the four output accumulators
    int32_t output_range = 0x10000000;
    uint8_t reg[16] = {};
    uint8_t port_state = 0;  // bits 7 (playing) and 4 (repeat) of the last start
    uint8_t port_control = 0;
    uint32_t address_shift = 8;
    uint8_t playing = 0;
    uint8_t end_mask = 0x80;
    uint8_t current_byte = 0;
    uint32_t nibble_address = 0, sub_step = 0, step = 0, start = 0, end = 0;
    uint32_t delta = 0;
    int32_t volume = 0;
    uint32_t* target = nullptr;
    int32_t decoder = 0;     // -32768..32767
    int32_t step_size = 127;  // 127..0x6000
    int32_t output_level = 0;
    int32_t volume_step = 0;  // volume x step / 65536
    int32_t next_leveling = 0;
    int32_t sample_step = 0;  // per-sample increment of the output level
    uint8_t end_flag = 0;
};

// The record of a YM2608 or YM2610/B: the OPN chip, its six channels and the
// units.
struct OpnAdpcmChip {
    OpnChip opn;
    OpnChannel ch[6];
    int32_t port_b_address = 0;
    const uint8_t* adpcma_rom = nullptr;
    uint32_t adpcma_rom_size = 0;
    int32_t tl_position = 0;  // (63 - total level) x 32
    AdpcmAChannel adpcma[6];
    uint32_t adpcma_reg[0x30] = {};
    uint8_t adpcma_end_flags = 0;
    DeltaTUnit deltat;
};

constexpr int32_t ADPCMA_STEPS = 49;

// Builds the ADPCM-A difference table (once; later calls do nothing).
void ADPCMA_build_step_table();
// Entry s x 16 + code of the difference table.
int32_t ADPCMA_difference(int32_t index);
// Step-index adjustment by code.
extern const int32_t ADPCMA_index_adjust[16];

void ADPCMA_write(OpnAdpcmChip& chip, int32_t r, int32_t v);
// One output sample of every playing ADPCM-A channel.
void ADPCMA_step(OpnAdpcmChip& chip);
// The chip reset's part for the ADPCM-A channels: stopped, end masks as given
// (0 disables every flag), total level 0, end flags 0.
void ADPCMA_reset(OpnAdpcmChip& chip, bool end_masks);

void DELTAT_write(DeltaTUnit& unit, int32_t r, int32_t v);
void DELTAT_reset(DeltaTUnit& unit, int32_t pan);
void DELTAT_decode(DeltaTUnit& unit);
