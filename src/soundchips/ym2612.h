// YM2612 (OPN2): six FM channels on the OPN engine with LFO and stereo pan,
// an 8-bit DAC that can replace channel 6, two timers with an interrupt
// output, no SSG part. Up to two chips.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_2612 = 2;

using YM2612IrqHandler = void (*)(int32_t state);

// The record keeps the layout of the AY-8910 record (count, clock, five
// levels, twenty port words) so that boards fill it alike; the port words
// are not read.
struct YM2612Config {
    int32_t count;     // 1 or 2
    int32_t clock;     // Hz
    int32_t level[5];  // per chip: the mixer level word of both its streams
    void* unused[20];
    YM2612IrqHandler irq_handler[5];  // 1 asserted, 0 released
};

// Sound-chip table operations.
int32_t YM2612_start(const SoundSlot* slot);
void YM2612_stop();
void YM2612_reset();

// Chip operations.
int32_t YM2612_init(int32_t count, int32_t clock, int32_t sample_rate,
                    void (*timer_handler)(int32_t chip, int32_t timer, int32_t count, double step),
                    void (*irq_handler)(int32_t chip, int32_t state));
void YM2612_shutdown();
void YM2612_reset_chip(int32_t chip);
int32_t YM2612_read(int32_t chip, int32_t a);
int32_t YM2612_write(int32_t chip, int32_t a, int32_t data);
int32_t YM2612_timer_over(int32_t chip, int32_t timer);
void YM2612_stream_update(int32_t chip, int16_t** buffers, int32_t length);

uint32_t YM2612_status_A_0_r(uint32_t offset);
uint32_t YM2612_status_A_1_r(uint32_t offset);
uint32_t YM2612_data_0_r(uint32_t offset);
uint32_t YM2612_data_1_r(uint32_t offset);
uint32_t YM2612_status_B_0_r(uint32_t offset);
uint32_t YM2612_status_B_1_r(uint32_t offset);
void YM2612_address_A_0_w(uint32_t offset, uint32_t data);
void YM2612_address_A_1_w(uint32_t offset, uint32_t data);
void YM2612_data_A_0_w(uint32_t offset, uint32_t data);
void YM2612_data_A_1_w(uint32_t offset, uint32_t data);
void YM2612_address_B_0_w(uint32_t offset, uint32_t data);
void YM2612_address_B_1_w(uint32_t offset, uint32_t data);
void YM2612_data_B_0_w(uint32_t offset, uint32_t data);
void YM2612_data_B_1_w(uint32_t offset, uint32_t data);
