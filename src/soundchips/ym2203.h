// YM2203: three FM channels (mono) on the OPN engine, two interval timers
// with an interrupt output, and an SSG part that is AY-3-8910 chip n. Up to
// four chips per machine, one FM stream per chip beside the SSG's three.
#pragma once
#include <cstdint>

#include "soundchips/ay8910.h"

struct SoundSlot;

constexpr int MAX_2203 = 4;

using YM2203IrqHandler = void (*)(int32_t state);

// The configuration record a sound slot of type "YM-2203" names: the
// AY-8910 record (count 1 to 4, clock, levels with the SSG's level word in the
// low 16 bits and the FM stream's in the high 16 bits, port callbacks), then
// one interrupt handler per chip, called with 1 when the chip asserts its
// line and 0 when it releases it.
struct YM2203Config {
    AY8910Config ssg;
    YM2203IrqHandler irq_handler[MAX_8910];
};

// Sound-chip table operations.
int32_t YM2203_start(const SoundSlot* slot);
void YM2203_stop();
void YM2203_reset();

// Chip operations.
int32_t YM2203_init(int32_t count, int32_t clock, int32_t sample_rate,
                    void (*timer_handler)(int32_t chip, int32_t timer, int32_t count, double step),
                    void (*irq_handler)(int32_t chip, int32_t state));
void YM2203_shutdown();
void YM2203_reset_chip(int32_t chip);
int32_t YM2203_read(int32_t chip, int32_t a);
int32_t YM2203_write(int32_t chip, int32_t a, int32_t data);
int32_t YM2203_timer_over(int32_t chip, int32_t timer);
void YM2203_stream_update(int32_t chip, int16_t* buffer, int32_t length);

// Memory and port handlers of chips 0-4.
uint32_t YM2203_status_0_r(uint32_t offset);
uint32_t YM2203_status_1_r(uint32_t offset);
uint32_t YM2203_status_2_r(uint32_t offset);
uint32_t YM2203_status_3_r(uint32_t offset);
uint32_t YM2203_status_4_r(uint32_t offset);
uint32_t YM2203_data_0_r(uint32_t offset);
uint32_t YM2203_data_1_r(uint32_t offset);
uint32_t YM2203_data_2_r(uint32_t offset);
uint32_t YM2203_data_3_r(uint32_t offset);
uint32_t YM2203_data_4_r(uint32_t offset);
void YM2203_address_0_w(uint32_t offset, uint32_t data);
void YM2203_address_1_w(uint32_t offset, uint32_t data);
void YM2203_address_2_w(uint32_t offset, uint32_t data);
void YM2203_address_3_w(uint32_t offset, uint32_t data);
void YM2203_address_4_w(uint32_t offset, uint32_t data);
void YM2203_data_0_w(uint32_t offset, uint32_t data);
void YM2203_data_1_w(uint32_t offset, uint32_t data);
void YM2203_data_2_w(uint32_t offset, uint32_t data);
void YM2203_data_3_w(uint32_t offset, uint32_t data);
void YM2203_data_4_w(uint32_t offset, uint32_t data);
