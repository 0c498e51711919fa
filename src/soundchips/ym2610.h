// YM2610 and YM2610B: FM channels on the OPN engine with LFO and stereo pan,
// an SSG part that is AY-3-8910 chip n, six ADPCM-A channels and a delta-T
// unit playing from sample ROM regions, two timers with an interrupt output.
// The YM2610 sounds the channel indices 1, 2, 4 and 5, the YM2610B all six.
// Up to two chips; one configuration record serves both types.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct SoundSlot;

constexpr int MAX_2610 = 2;

using YM2610IrqHandler = void (*)(int32_t state);

struct YM2610Config {
    int32_t count;  // 1 or 2
    int32_t clock;  // Hz
    int32_t ssg_level[MAX_2610];  // low 16 bits: the SSG's mixer level word
    mem_read_handler port_a_read[MAX_2610];
    mem_read_handler port_b_read[MAX_2610];
    mem_write_handler port_a_write[MAX_2610];
    mem_write_handler port_b_write[MAX_2610];
    YM2610IrqHandler irq_handler[MAX_2610];  // 1 asserted, 0 released
    int32_t deltat_region[MAX_2610];
    int32_t adpcma_region[MAX_2610];
    int32_t fm_level_pair[MAX_2610];  // low 16 bits left stream, high 16 bits right
};

// Sound-chip table operations.
int32_t YM2610_start(const SoundSlot* slot);
int32_t YM2610B_start(const SoundSlot* slot);
void YM2610_stop();
void YM2610_reset();

// Chip operations.
int32_t YM2610_init(int32_t count, int32_t clock, int32_t sample_rate, const uint8_t* const* adpcma_rom,
                    const int32_t* adpcma_size, const uint8_t* const* deltat_memory, const int32_t* deltat_size,
                    void (*timer_handler)(int32_t chip, int32_t timer, int32_t count, double step),
                    void (*irq_handler)(int32_t chip, int32_t state));
void YM2610_shutdown();
void YM2610_reset_chip(int32_t chip);
int32_t YM2610_read(int32_t chip, int32_t a);
int32_t YM2610_write(int32_t chip, int32_t a, int32_t data);
int32_t YM2610_timer_over(int32_t chip, int32_t timer);
void YM2610_stream_update(int32_t chip, int16_t** buffers, int32_t length);
void YM2610B_stream_update(int32_t chip, int16_t** buffers, int32_t length);

uint32_t YM2610_status_A_0_r(uint32_t offset);
uint32_t YM2610_status_A_1_r(uint32_t offset);
uint32_t YM2610_data_0_r(uint32_t offset);
uint32_t YM2610_data_1_r(uint32_t offset);
uint32_t YM2610_status_B_0_r(uint32_t offset);
uint32_t YM2610_status_B_1_r(uint32_t offset);
void YM2610_address_A_0_w(uint32_t offset, uint32_t data);
void YM2610_address_A_1_w(uint32_t offset, uint32_t data);
void YM2610_data_A_0_w(uint32_t offset, uint32_t data);
void YM2610_data_A_1_w(uint32_t offset, uint32_t data);
void YM2610_address_B_0_w(uint32_t offset, uint32_t data);
void YM2610_address_B_1_w(uint32_t offset, uint32_t data);
void YM2610_data_B_0_w(uint32_t offset, uint32_t data);
void YM2610_data_B_1_w(uint32_t offset, uint32_t data);
