// Gyruss sound glue. The timer is the Time Pilot sound board's with twice
// its period: ten steps of 1,024 cycles. Chips 0 and 1 own stream channels
// 0-5, whose filters their port B bit pairs switch (47 nF and 220 nF).
#include "boardsound/gyruss.h"

#include "boardsound/timeplt.h"
#include "core/cpuint.h"
#include "core/mixer.h"
#include "core/streams.h"

const int32_t gyruss_timer_table[10] = {0x0, 0x1, 0x2, 0x3, 0x4, 0x9, 0xA, 0xB, 0xA, 0xD};
int32_t gyruss_timer_clock = 0;
int32_t gyruss_timer_last_cycles = 0;

namespace {
constexpr int32_t level(int32_t value, int32_t pan, int32_t gain) {
    return value | pan << 8 | gain << MIXER_GAIN_SHIFT;
}
}  // namespace

const AY8910Config gyruss_ay8910_interface = {
    5,
    1789772,
    {level(10, MIXER_PAN_RIGHT, 2), level(10, MIXER_PAN_LEFT, 2), level(20, MIXER_PAN_RIGHT, 2),
     level(20, MIXER_PAN_RIGHT, 2), level(20, MIXER_PAN_LEFT, 2)},
    {nullptr, nullptr, gyruss_sound_timer_r, nullptr, nullptr},
    {},
    {},
    {gyruss_filter0_w, gyruss_filter1_w, nullptr, nullptr, nullptr}};

void gyruss_sound_irq_trigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }
void gyruss_i8039_irq_w(uint32_t, uint32_t) { raise_cpu_interrupt(2, 1); }

uint32_t gyruss_sound_timer_r(uint32_t) {
    return static_cast<uint32_t>(
        gyruss_timer_table[konami_sound_timer_step(&gyruss_timer_clock, &gyruss_timer_last_cycles, 10240, 1024)]);
}

void gyruss_set_filters(int32_t chip, uint32_t data) {
    for (int32_t i = 0; i < 3; i++) {
        int32_t cpf = 0;
        if (data & (1u << (2 * i))) cpf += 47000;
        if (data & (2u << (2 * i))) cpf += 220000;
        stream_rc_filter_set(3 * chip + i, 1000, 2200, 200, cpf);
    }
}

void gyruss_filter0_w(uint32_t, uint32_t data) { gyruss_set_filters(0, data); }
void gyruss_filter1_w(uint32_t, uint32_t data) { gyruss_set_filters(1, data); }

void gyruss_sound_reset_state() {
    gyruss_timer_clock = 0;
    gyruss_timer_last_cycles = 0;
}
