// POKEY: four audio channels with polynomial noise, joinable into 16-bit
// dividers and with two high-pass filters, plus the chip's timers and
// interrupts, eight pot converters, a random-number register, a serial port
// and a keyboard scanner. Up to four chips, one mono stream each.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct SoundSlot;
struct TimerEntry;

constexpr int MAXPOKEYS = 4;

// Pot callbacks get the pot number and return its count (0-228) or -1 for
// no value; the ALLPOT and SERIN callbacks get the register offset; the
// serial-out callback gets the offset and the byte; the interrupt callback
// gets the mask of the interrupt bits just raised.
using PokeyInterruptCallback = void (*)(int32_t mask);

// The configuration record a sound slot of type "Pokey" names.
struct POKEYConfig {
    int32_t count;  // chips, 1 to 4
    int32_t clock;  // Hz, shared by every chip
    int32_t level[MAXPOKEYS];
    mem_read_handler pot_read[8][MAXPOKEYS];  // POT0 of chips 0-3, then POT1, ...
    mem_read_handler all_pots_read[MAXPOKEYS];
    mem_read_handler serial_in_read[MAXPOKEYS];
    mem_write_handler serial_out_write[MAXPOKEYS];
    PokeyInterruptCallback interrupt[MAXPOKEYS];
};

struct POKEYState {
    int32_t counter[4];
    int32_t divisor[4];
    uint32_t volume[4];
    uint8_t output[4];
    uint8_t audible[4];
    uint32_t clocks_per_sample;  // 24.8 fixed point
    uint32_t sample_fraction;
    uint32_t sample_countdown;
    uint32_t poly_advance;
    uint32_t poly4_pos, poly5_pos, poly9_pos, poly17_pos;
    uint32_t rand9_pos, rand17_pos;
    uint32_t clock_multiplier;
    int32_t stream;
    TimerEntry* channel_timer[3];  // channels 1, 2 and 4
    TimerEntry* random_timer;
    TimerEntry* pot_timer[8];
    mem_read_handler pot_read[8];
    mem_read_handler all_pots_read;
    mem_read_handler serial_in_read;
    mem_write_handler serial_out_write;
    PokeyInterruptCallback interrupt;
    uint8_t AUDF[4];
    uint8_t AUDC[4];
    uint8_t POT[8];
    uint8_t AUDCTL;
    uint8_t ALLPOT;
    uint8_t KBCODE;
    uint8_t RANDOM;
    uint8_t SERIN;
    uint8_t IRQST;  // active-high; reads back inverted
    uint8_t IRQEN;
    uint8_t SKSTAT;  // active-high; reads back inverted
    uint8_t SKCTL;
};

// Sound-chip table operations.
int32_t POKEY_start(const SoundSlot* slot);
void POKEY_stop();

void POKEY_stream_update_0(int32_t param, int16_t* buffer, int32_t length);
void POKEY_stream_update_1(int32_t param, int16_t* buffer, int32_t length);
void POKEY_stream_update_2(int32_t param, int16_t* buffer, int32_t length);
void POKEY_stream_update_3(int32_t param, int16_t* buffer, int32_t length);
void POKEY_catch_up_all();

// Generator tables: 2^size - 1 entries of bit 0 (poly) or of the top 8 bits
// (rand) of the generator.
void POKEY_build_poly(uint8_t* table, int32_t size, int32_t left, int32_t right, int32_t add);
void POKEY_build_rand(uint8_t* table, int32_t size, int32_t left, int32_t right, int32_t add);

int32_t POKEY_read_register(int32_t chip, int32_t offset);
void POKEY_write_register(int32_t chip, int32_t offset, int32_t data);

// The chip's record, for tests and board code; null for a chip out of range.
const POKEYState* POKEY_state(int32_t chip);
// The 4- and 5-bit polynomial tables.
const uint8_t* POKEY_poly4();
const uint8_t* POKEY_poly5();

// Memory handlers: one chip over 16 offsets, or four chips in 0x40 offsets.
uint32_t POKEY_registers_0_r(uint32_t offset);
uint32_t POKEY_registers_1_r(uint32_t offset);
uint32_t POKEY_registers_2_r(uint32_t offset);
uint32_t POKEY_registers_3_r(uint32_t offset);
void POKEY_registers_0_w(uint32_t offset, uint32_t data);
void POKEY_registers_1_w(uint32_t offset, uint32_t data);
void POKEY_registers_2_w(uint32_t offset, uint32_t data);
void POKEY_registers_3_w(uint32_t offset, uint32_t data);
uint32_t POKEY_quad_registers_r(uint32_t offset);
void POKEY_quad_registers_w(uint32_t offset, uint32_t data);

// Board inputs.
void POKEY_serial_in_after_0(int32_t clocks);
void POKEY_serial_in_after_1(int32_t clocks);
void POKEY_serial_in_after_2(int32_t clocks);
void POKEY_serial_in_after_3(int32_t clocks);
void POKEY_set_break(int32_t chip, int32_t shift);
void POKEY_set_break_0(int32_t shift);
void POKEY_set_break_1(int32_t shift);
void POKEY_set_break_2(int32_t shift);
void POKEY_set_break_3(int32_t shift);
void POKEY_set_key(int32_t chip, int32_t code, int32_t make);
void POKEY_set_key_0(int32_t code, int32_t make);
void POKEY_set_key_1(int32_t code, int32_t make);
void POKEY_set_key_2(int32_t code, int32_t make);
void POKEY_set_key_3(int32_t code, int32_t make);
