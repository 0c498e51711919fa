// Time Pilot sound board.
//
// The timer divides the sound CPU clock by 512 and then by 10; the program
// samples it through AY chip 0's port B, so the read works out the position
// from the CPU's cycle count. After a machine reset the cycle count restarts
// at 0 while the previous read's count is kept: the difference is taken as an
// unsigned 32-bit count reduced modulo the period, so the position always
// stays within it.
//
// The filters are RC low-passes of the stream channels: the AY pair is the
// only sound slot of these machines, so chip 0 owns channels 0-2 and chip 1
// channels 3-5.
#include "boardsound/timeplt.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/sndintrf.h"
#include "core/streams.h"

int32_t timeplt_sound_irq_last = 0;
int32_t timeplt_timer_clock = 0;
int32_t timeplt_timer_last_cycles = 0;
const int32_t timeplt_timer_table[10] = {0x00, 0x10, 0x20, 0x30, 0x40, 0x90, 0xA0, 0xB0, 0xA0, 0xD0};

namespace {
constexpr uint32_t TIMER_PERIOD = 5120;
constexpr uint32_t TIMER_STEP = 512;
}  // namespace

const ReadRange timeplt_sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x3000, 0x33FF, MAP_RAM},
    {0x4000, 0x4000, AY8910_data_0_r},
    {0x6000, 0x6000, AY8910_data_1_r},
    {},
};

const WriteRange timeplt_sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x3000, 0x33FF, MAP_RAM},
    {0x4000, 0x4000, AY8910_data_0_w},
    {0x5000, 0x5000, AY8910_address_0_w},
    {0x6000, 0x6000, AY8910_data_1_w},
    {0x7000, 0x7000, AY8910_address_1_w},
    {0x8000, 0x8FFF, timeplt_sound_filter_w},
    {},
};

const CpuSlot timeplt_sound_cpu = {CPU_Z80 | CPU_AUDIO_FLAG, 1789772, timeplt_sound_readmem, timeplt_sound_writemem,
                                   nullptr, nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};

// Level 30 at gain step 1, centred, for each chip.
const AY8910Config timeplt_ay8910_interface = {
    2, 1789772, {0x41E, 0x41E}, {read_sound_latch1_r, nullptr}, {timeplt_sound_timer_r, nullptr}, {}, {}};

void timeplt_sound_irq_trigger_w(uint32_t, uint32_t data) {
    if (timeplt_sound_irq_last == 0 && data != 0) raise_cpu_interrupt(1, 0xFF);
    timeplt_sound_irq_last = static_cast<int32_t>(data);
}

uint32_t konami_sound_timer_step(int32_t* clock, int32_t* last_cycles, uint32_t period, uint32_t step) {
    const uint32_t now = static_cast<uint32_t>(active_cpu_total_cycles());
    const uint32_t delta = (now - static_cast<uint32_t>(*last_cycles)) % period;
    *last_cycles = static_cast<int32_t>(now);
    *clock = static_cast<int32_t>((static_cast<uint32_t>(*clock) % period + delta) % period);
    return static_cast<uint32_t>(*clock) / step;
}

uint32_t timeplt_sound_timer_r(uint32_t) {
    const uint32_t i = konami_sound_timer_step(&timeplt_timer_clock, &timeplt_timer_last_cycles, TIMER_PERIOD, TIMER_STEP);
    return static_cast<uint32_t>(timeplt_timer_table[i]);
}

void timeplt_sound_set_filter(int32_t chip, int32_t channel, int32_t code) {
    int32_t cpf = 0;
    if (code & 1) cpf += 220000;
    if (code & 2) cpf += 47000;
    stream_rc_filter_set(3 * chip + channel, 1000, 5100, 0, cpf);
}

void timeplt_sound_filter_w(uint32_t offset, uint32_t) {
    const int32_t o = static_cast<int32_t>(offset);
    timeplt_sound_set_filter(0, 0, (o >> 6) & 3);
    timeplt_sound_set_filter(0, 1, (o >> 8) & 3);
    timeplt_sound_set_filter(0, 2, (o >> 10) & 3);
    timeplt_sound_set_filter(1, 0, (o >> 0) & 3);
    timeplt_sound_set_filter(1, 1, (o >> 2) & 3);
    timeplt_sound_set_filter(1, 2, (o >> 4) & 3);
}

void timeplt_sound_reset_state() {
    timeplt_sound_irq_last = 0;
    timeplt_timer_clock = 0;
    timeplt_timer_last_cycles = 0;
}
