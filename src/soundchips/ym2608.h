// YM2608 (OPNA): six FM channels on the OPN engine with LFO and stereo pan
// (switchable to three-channel mode), an SSG part that is AY-3-8910 chip n,
// six rhythm voices on the ADPCM-A register logic without sample data, a
// delta-T unit without memory, two timers with an interrupt output and a
// five-bit interrupt mask. Up to two chips.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct SoundSlot;

constexpr int MAX_2608 = 2;

using YM2608IrqHandler = void (*)(int32_t state);

struct YM2608Config {
    int32_t count;  // 1 or 2
    int32_t clock;  // Hz
    int32_t ssg_level[MAX_2608];  // low 16 bits: the SSG's mixer level word
    mem_read_handler port_a_read[MAX_2608];
    mem_read_handler port_b_read[MAX_2608];
    mem_write_handler port_a_write[MAX_2608];
    mem_write_handler port_b_write[MAX_2608];
    YM2608IrqHandler irq_handler[MAX_2608];  // 1 asserted, 0 released
    int32_t unused[2];
    int32_t fm_level_pair[MAX_2608];  // low 16 bits left stream, high 16 bits right
};

// Sound-chip table operations.
int32_t YM2608_start(const SoundSlot* slot);
void YM2608_stop();
void YM2608_reset();

// Chip operations. The rhythm buffer holds six 16-bit samples at the byte
// positions given (seven entries: the last is the buffer's size in bytes).
int32_t YM2608_init(int32_t count, int32_t clock, int32_t sample_rate, const uint8_t* const* deltat_memory,
                    const int32_t* deltat_size, const int16_t* rhythm, const int32_t* rhythm_position,
                    void (*timer_handler)(int32_t chip, int32_t timer, int32_t count, double step),
                    void (*irq_handler)(int32_t chip, int32_t state));
void YM2608_shutdown();
void YM2608_reset_chip(int32_t chip);
int32_t YM2608_read(int32_t chip, int32_t a);
int32_t YM2608_write(int32_t chip, int32_t a, int32_t data);
int32_t YM2608_timer_over(int32_t chip, int32_t timer);
void YM2608_stream_update(int32_t chip, int16_t** buffers, int32_t length);

uint32_t YM2608_status_A_0_r(uint32_t offset);
uint32_t YM2608_status_A_1_r(uint32_t offset);
uint32_t YM2608_status_B_0_r(uint32_t offset);
uint32_t YM2608_status_B_1_r(uint32_t offset);
uint32_t YM2608_data_0_r(uint32_t offset);
uint32_t YM2608_data_1_r(uint32_t offset);
void YM2608_address_A_0_w(uint32_t offset, uint32_t data);
void YM2608_address_A_1_w(uint32_t offset, uint32_t data);
void YM2608_address_B_0_w(uint32_t offset, uint32_t data);
void YM2608_address_B_1_w(uint32_t offset, uint32_t data);
void YM2608_data_A_0_w(uint32_t offset, uint32_t data);
void YM2608_data_A_1_w(uint32_t offset, uint32_t data);
void YM2608_data_B_0_w(uint32_t offset, uint32_t data);
void YM2608_data_B_1_w(uint32_t offset, uint32_t data);
