// YM2203 (OPN).
//
// Hardware: three four-operator FM channels mixed to one output, timers A
// (10 bits) and B (8 bits) with status flags and an interrupt output, a
// prescaler selected by writing the addresses 0x2D-0x2F, and an SSG part
// (three square-wave channels, noise, envelope, two I/O ports) behind
// register addresses 0-15.
//
// Emulation: the FM part is the OPN engine rendered into one stream per chip
// at the machine's sample rate; the SSG part is AY-3-8910 chip n with its own
// three streams, clocked at clock x 2 / SSG prescaler. Timers run on the
// core's one-shot timers, re-armed on every overflow.
//
// Left out: the SSG-type envelopes of the FM operators (stored, reported);
// a machine with a YM2203 has no AY-8910 slot, since both would drive the
// same AY-3-8910 chip states.
#include "soundchips/ym2203.h"

#include <cstdio>
#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"
#include "soundchips/fm.h"

namespace {

constexpr const char* TYPE_NAME = "YM2203";

struct YM2203Chip {
    OpnChip opn;
    OpnChannel ch[3];
};

// Engine side: the chip records of the type, from YM2203_init to
// YM2203_shutdown.
std::unique_ptr<YM2203Chip[]> chips;
int32_t chip_count = 0;

// Interface side.
const YM2203Config* config = nullptr;
int32_t fm_stream[MAX_2203] = {-1, -1, -1, -1};
TimerEntry* timers[MAX_2203][2] = {};

YM2203Chip* chip_at(int32_t n) {
    if (n < 0 || n >= MAX_2203 || n >= chip_count || !chips) return nullptr;
    return &chips[n];
}

void timer_expired(int32_t parameter) { OPN_timer_fired(timers, MAX_2203, parameter, YM2203_timer_over); }

void timer_handler(int32_t n, int32_t t, int32_t count, double step) {
    OPN_timer_set(timers, MAX_2203, n, t, count, step, timer_expired);
}

void irq_handler(int32_t n, int32_t state) {
    OPN_irq_forward(config ? config->irq_handler : nullptr, MAX_2203, n, state);
}

}  // namespace

int32_t YM2203_init(int32_t count, int32_t clock, int32_t sample_rate,
                    void (*timer_fn)(int32_t, int32_t, int32_t, double), void (*irq_fn)(int32_t, int32_t)) {
    if (OPN_open_chips(chips, chip_count, TYPE_NAME, count, MAX_2203) != 0) return -1;
    for (int32_t i = 0; i < count; i++) {
        YM2203Chip& c = chips[i];
        OPN_init_chip(c.opn, i, OPN_KIND_YM2203, c.ch, 3, clock, sample_rate, timer_fn, irq_fn);
        YM2203_reset_chip(i);
    }
    return 0;
}

void YM2203_shutdown() { OPN_close_chips(chips, chip_count); }

void YM2203_reset_chip(int32_t n) {
    YM2203Chip* c = chip_at(n);
    if (!c) return;
    OPN_reset_chip(c->opn, 72, 72, 4, 0x03);
}

int32_t YM2203_read(int32_t n, int32_t a) {
    YM2203Chip* c = chip_at(n);
    if (!c) return 0;
    if (!(a & 1)) return c->opn.st.status;
    return c->opn.st.address < 16 ? AY8910_read(n) : 0;
}

int32_t YM2203_write(int32_t n, int32_t a, int32_t data) {
    YM2203Chip* c = chip_at(n);
    if (!c) return 0;
    OpnChip& opn = c->opn;
    const int32_t v = data & 0xFF;
    if (!(a & 1)) {
        opn.st.address = static_cast<uint8_t>(v);
        if (v < 16) AY8910_write(n, 0, v);
        switch (v) {
        case 0x2D: OPN_set_prescaler(opn, 72, 72, 4); break;
        case 0x2E: OPN_set_prescaler(opn, 36, 36, 2); break;
        case 0x2F: OPN_set_prescaler(opn, 24, 24, 1); break;
        default: break;
        }
    } else {
        const int32_t reg = opn.st.address;
        if (reg < 16) {
            AY8910_write(n, 1, v);
        } else {
            stream_catch_up(fm_stream[n], 0);
            if ((reg & 0xF0) == 0x20)
                OPN_write_mode(opn, reg, v);
            else
                OPN_write_register(opn, reg, v);
        }
    }
    return opn.st.irq;
}

int32_t YM2203_timer_over(int32_t n, int32_t timer) {
    YM2203Chip* c = chip_at(n);
    return c ? OPN_timer_over(c->opn, c->ch[2], n, timer, [](int32_t k) { stream_catch_up(fm_stream[k], 0); }) : 0;
}

void YM2203_stream_update(int32_t n, int16_t* buffer, int32_t length) {
    YM2203Chip* c = chip_at(n);
    if (!c) {
        for (int32_t i = 0; i < length; i++) buffer[i] = 0;
        return;
    }
    OpnChip& opn = c->opn;
    OpnChannel& ch0 = c->ch[0];
    OpnChannel& ch1 = c->ch[1];
    OpnChannel& ch2 = c->ch[2];
    opn_lfo_am = opn_lfo_pm = 0;
    OPN_refresh_channels(opn, c->ch, 3, 0);
    for (int32_t i = 0; i < length; i++) {
        opn_out[0] = opn_out[1] = opn_out[2] = opn_out[3] = 0;
        OPN_calc_channel(ch0);
        OPN_calc_channel(ch1);
        OPN_calc_channel(ch2);
        buffer[i] = OPN_output_sample(static_cast<int32_t>(opn_out[3]));
    }
}

int32_t YM2203_start(const SoundSlot* slot) {
    const YM2203Config* cfg = slot ? static_cast<const YM2203Config*>(slot->sound_interface) : nullptr;
    if (OPN_start_check(TYPE_NAME, TYPE_NAME, OPN_KIND_YM2203, cfg != nullptr, cfg ? cfg->ssg.count : 0, MAX_2203,
                        chips != nullptr))
        return 1;
    // The record begins with the AY-8910 record its SSG parts start from.
    if (AY8910_start(slot)) return 1;
    config = cfg;
    OPN_timers_forget(timers, MAX_2203);
    const int32_t rate = Machine->sample_rate;
    for (int32_t i = 0; i < MAX_2203; i++) fm_stream[i] = -1;
    for (int32_t i = 0; i < cfg->ssg.count; i++) {
        char name[40];
        std::snprintf(name, sizeof name, "%s #%d FM", sound_slot_name(slot), i);
        fm_stream[i] = stream_init(name, static_cast<int32_t>(static_cast<uint32_t>(cfg->ssg.level[i]) >> 16), rate,
                                   i, YM2203_stream_update);
        if (fm_stream[i] < 0) {
            logerror("YM2203: cannot open the FM stream of chip %d\n", i);
            config = nullptr;
            return 1;
        }
    }
    if (YM2203_init(cfg->ssg.count, cfg->ssg.clock, rate, timer_handler, irq_handler) != 0) {
        config = nullptr;
        return 1;
    }
    return 0;
}

void YM2203_stop() {
    // No timer of a stopped chip may fire.
    OPN_timers_release(timers, MAX_2203);
    YM2203_shutdown();
    config = nullptr;
}

void YM2203_reset() {
    for (int32_t i = 0; i < chip_count; i++) YM2203_reset_chip(i);
}

// Handlers: the chip number is in the name.
uint32_t YM2203_status_0_r(uint32_t) { return static_cast<uint32_t>(YM2203_read(0, 0) & 0xFF); }
uint32_t YM2203_status_1_r(uint32_t) { return static_cast<uint32_t>(YM2203_read(1, 0) & 0xFF); }
uint32_t YM2203_status_2_r(uint32_t) { return static_cast<uint32_t>(YM2203_read(2, 0) & 0xFF); }
uint32_t YM2203_status_3_r(uint32_t) { return static_cast<uint32_t>(YM2203_read(3, 0) & 0xFF); }
uint32_t YM2203_status_4_r(uint32_t) { return static_cast<uint32_t>(YM2203_read(4, 0) & 0xFF); }
uint32_t YM2203_data_0_r(uint32_t) { return static_cast<uint32_t>(YM2203_read(0, 1) & 0xFF); }
uint32_t YM2203_data_1_r(uint32_t) { return static_cast<uint32_t>(YM2203_read(1, 1) & 0xFF); }
uint32_t YM2203_data_2_r(uint32_t) { return static_cast<uint32_t>(YM2203_read(2, 1) & 0xFF); }
uint32_t YM2203_data_3_r(uint32_t) { return static_cast<uint32_t>(YM2203_read(3, 1) & 0xFF); }
uint32_t YM2203_data_4_r(uint32_t) { return static_cast<uint32_t>(YM2203_read(4, 1) & 0xFF); }
void YM2203_address_0_w(uint32_t, uint32_t data) { YM2203_write(0, 0, static_cast<int32_t>(data)); }
void YM2203_address_1_w(uint32_t, uint32_t data) { YM2203_write(1, 0, static_cast<int32_t>(data)); }
void YM2203_address_2_w(uint32_t, uint32_t data) { YM2203_write(2, 0, static_cast<int32_t>(data)); }
void YM2203_address_3_w(uint32_t, uint32_t data) { YM2203_write(3, 0, static_cast<int32_t>(data)); }
void YM2203_address_4_w(uint32_t, uint32_t data) { YM2203_write(4, 0, static_cast<int32_t>(data)); }
void YM2203_data_0_w(uint32_t, uint32_t data) { YM2203_write(0, 1, static_cast<int32_t>(data)); }
void YM2203_data_1_w(uint32_t, uint32_t data) { YM2203_write(1, 1, static_cast<int32_t>(data)); }
void YM2203_data_2_w(uint32_t, uint32_t data) { YM2203_write(2, 1, static_cast<int32_t>(data)); }
void YM2203_data_3_w(uint32_t, uint32_t data) { YM2203_write(3, 1, static_cast<int32_t>(data)); }
void YM2203_data_4_w(uint32_t, uint32_t data) { YM2203_write(4, 1, static_cast<int32_t>(data)); }
