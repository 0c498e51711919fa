#include "boardsound/scramble.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/streams.h"

const uint8_t scramble_timer_table[10] = {0x00, 0x10, 0x20, 0x30, 0x40, 0x90, 0xA0, 0xB0, 0xA0, 0xD0};
const uint8_t frogger_timer_table[10] = {0x00, 0x10, 0x08, 0x18, 0x40, 0x90, 0x88, 0x98, 0x88, 0xD0};

namespace {

constexpr uint32_t TIMER_PERIOD = 5120;

// A divide-by-5120 counter clocked by the audio CPU. The CPU's cycle total
// restarts at 0 when the machine resets while the count at the previous read
// is kept, so the difference is taken as an unsigned count and reduced before
// it is added: the count stays in 0-5119 whatever the order.
struct BoardTimer {
    uint32_t clock = 0;
    uint32_t last = 0;
};
BoardTimer scramble_timer;
BoardTimer frogger_timer;

uint32_t timer_step(BoardTimer& t, const uint8_t* table) {
    const uint32_t now = static_cast<uint32_t>(active_cpu_total_cycles());
    t.clock = (t.clock + (now - t.last) % TIMER_PERIOD) % TIMER_PERIOD;
    t.last = now;
    return table[t.clock / 512];
}

uint32_t scramble_trigger_last = 0;
uint32_t frogger_trigger_last = 0;
uint32_t amidar_trigger_last = 0;

}  // namespace

uint32_t scramble_timer_r(uint32_t) { return timer_step(scramble_timer, scramble_timer_table); }
uint32_t frogger_timer_r(uint32_t) { return timer_step(frogger_timer, frogger_timer_table); }

void scramble_sound_irq_w(uint32_t, uint32_t data) {
    if (!scramble_trigger_last && (data & 8)) raise_cpu_interrupt(1, z80_core_ops.irq_int_code);
    scramble_trigger_last = data & 8;
}

void hotshock_sound_irq_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, z80_core_ops.irq_int_code); }

void frogger_sound_irq_w(uint32_t, uint32_t data) {
    if (!frogger_trigger_last && (data & 8)) raise_cpu_interrupt(1, 0xFF);
    frogger_trigger_last = data & 8;
}

void amidar_sound_irq_w(uint32_t, uint32_t data) {
    if (!amidar_trigger_last && (data & 1)) raise_cpu_interrupt(1, 0xFF);
    amidar_trigger_last = data & 1;
}

void scramble_filter_set(int32_t chip, int32_t channel, int32_t bits) {
    if (chip < 0 || chip > 1 || channel < 0 || channel > 2) return;
    const int32_t ch = 3 * chip + channel;
    // The streams reopen with their filters off at every sound start, so the
    // setting is made on every write rather than remembered here.
    stream_catch_up(ch, 0);
    const int32_t cpf = ((bits & 1) ? 220000 : 0) + ((bits & 2) ? 47000 : 0);
    stream_rc_filter_set(ch, 1000, 5100, 0, cpf);
}

void scramble_filter_w(uint32_t offset, uint32_t) {
    const int32_t o = static_cast<int32_t>(offset);
    scramble_filter_set(1, 0, o & 3);
    scramble_filter_set(1, 1, (o >> 2) & 3);
    scramble_filter_set(1, 2, (o >> 4) & 3);
    scramble_filter_set(0, 0, (o >> 6) & 3);
    scramble_filter_set(0, 1, (o >> 8) & 3);
    scramble_filter_set(0, 2, (o >> 10) & 3);
}
