// AY-3-8910 programmable sound generator: three square-wave tone channels, a
// noise generator, an envelope generator and two 8-bit I/O ports, up to five
// chips per machine, three mixer streams per chip. The SSG halves of the
// OPN chips use the same chip states and operations.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct SoundSlot;

constexpr int MAX_8910 = 5;

// The configuration record a sound slot of type "AY-8910" names. The low 16
// bits of each level are the mixer level word of the chip's three streams.
struct AY8910Config {
    int32_t count;  // chips, 1 to 5
    int32_t clock;  // input clock in Hz, shared by every chip
    int32_t level[MAX_8910];
    mem_read_handler port_a_read[MAX_8910];
    mem_read_handler port_b_read[MAX_8910];
    mem_write_handler port_a_write[MAX_8910];
    mem_write_handler port_b_write[MAX_8910];
};

// Sound-chip table operation: starts and resets every chip of the slot's
// record; 1 when a chip cannot be started or the record asks for too many.
int32_t AY8910_start(const SoundSlot* slot);

// Chip operations (chip number first).
int32_t AY8910_init_chip(const SoundSlot* slot, int32_t chip, int32_t clock, int32_t level, int32_t sample_rate,
                         mem_read_handler port_a_read, mem_read_handler port_b_read,
                         mem_write_handler port_a_write, mem_write_handler port_b_write);
void AY8910_build_volume_table(int32_t chip);
void AY8910_reset_chip(int32_t chip);
void AY8910_set_clock(int32_t chip, int32_t clock);
void AY8910_set_volume(int32_t chip, int32_t channel, int32_t volume);
// a bit 0 clear: address latch = data & 0x0F; set: data to the latched register.
void AY8910_write(int32_t chip, int32_t a, int32_t data);
int32_t AY8910_read(int32_t chip);
void AY8910_write_register(int32_t chip, int32_t reg, int32_t data);
void AY8910_store_register(int32_t chip, int32_t reg, int32_t data);
int32_t AY8910_read_register(int32_t chip, int32_t reg);

// Stream callback: the chip's channels A, B and C, n samples each.
void AY8910_stream_update(int32_t chip, int16_t** buffer, int32_t length);

// Memory and port handlers of chips 0-4.
void AY8910_address_0_w(uint32_t offset, uint32_t data);
void AY8910_address_1_w(uint32_t offset, uint32_t data);
void AY8910_address_2_w(uint32_t offset, uint32_t data);
void AY8910_address_3_w(uint32_t offset, uint32_t data);
void AY8910_address_4_w(uint32_t offset, uint32_t data);
void AY8910_data_0_w(uint32_t offset, uint32_t data);
void AY8910_data_1_w(uint32_t offset, uint32_t data);
void AY8910_data_2_w(uint32_t offset, uint32_t data);
void AY8910_data_3_w(uint32_t offset, uint32_t data);
void AY8910_data_4_w(uint32_t offset, uint32_t data);
uint32_t AY8910_data_0_r(uint32_t offset);
uint32_t AY8910_data_1_r(uint32_t offset);
uint32_t AY8910_data_2_r(uint32_t offset);
uint32_t AY8910_data_3_r(uint32_t offset);
uint32_t AY8910_data_4_r(uint32_t offset);
