// YM3812 and YM3526 interface.
//
// Hardware: the OPL chips' two ports (address at the even address, data at
// the odd one, status on read), two timers (80 us and 320 us units at
// 3.6 MHz) that set status flags and raise the interrupt output.
//
// Emulation: two paths, fixed at start by the core option opl_emulated.
// Emulated: each chip is an OPL engine chip with a mono stream; its timers
// are the core's one-shot timers, run through the engine's timer handler.
// Plain: a small record per chip keeps the address latch, status, mask, timer
// counts and the nine frequency words; timers and interrupts run as on the
// chip, and register writes go to the platform's FM hooks, the frequency
// registers rescaled so that a 3579545 Hz device plays the same pitch. Both
// types start as a YM3812 (waveform select allowed).
#include "soundchips/ym3812.h"

#include <cstdio>
#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"
#include "soundchips/fmopl.h"

namespace {

// Board handlers reach a chip through one table of function pointers, picked by YM3812_start; with
// no table, writes are dropped and reads return 0. The emulated routines pass each access to the
// engine, which calls back for timers, interrupts and stream updates, while the plain ones work on
// their own records and the host's FM hooks. Both paths report interrupts through call_irq, which
// looks up the board's handler in the shared configuration. That record is kept by pointer, so it
// must stay valid while the chips run. Stopping runs the path's cleanup first and clears the table
// and chip count afterwards.
struct Routines {
    void (*stop)();
    int32_t (*status)(int32_t chip);
    void (*address)(int32_t chip, int32_t data);
    void (*data)(int32_t chip, int32_t data);
    int32_t (*port)(int32_t chip);
};

// A null timer pointer means that the timer is not armed, and the control register arms a timer
// only in that state. The counts hold 256 minus the register byte, so they range from 1 to 256.
struct PlainChip {
    int32_t address;
    int32_t status;  // bit 7 IRQ, bit 6 timer 1, bit 5 timer 2
    int32_t mask;
    int32_t count1, count2;
    TimerEntry* timer1;
    TimerEntry* timer2;
    uint16_t freq[9];  // F-number bits 0-9, block bits 12-14, key bit 15
};

const YM3812Config* config = nullptr;
const Routines* routines = nullptr;
// Bounds the chip index in valid(). It is 0 before a start and after a stop, so late calls find no
// chip, and YM3812_start keeps it within MAX_3812, the size of the arrays below.
int32_t chip_count = 0;

// Emulated path.
OplChip* engine[MAX_3812] = {};
int32_t stream_channel[MAX_3812] = {-1, -1};
// Indexed by chip x 2 + timer: slot 3 splits into chip 3 >> 1 = 1 and timer 3 & 1 = 1. Null marks
// a timer that is not armed.
TimerEntry* emu_timer[MAX_3812 * 2] = {};

// Plain path.
std::unique_ptr<PlainChip[]> plain;
// Length of 72 chip clocks in seconds, 20 us at 3.6 MHz. Timer 1 counts in units of 4 of these and
// timer 2 in units of 16, so a count of 10 lasts 800 us or 3200 us.
double timer_unit = 0.0;

bool valid(int32_t chip) { return chip >= 0 && chip < chip_count; }

void call_irq(int32_t chip, int32_t level) {
    if (config && valid(chip) && config->irq_handler[chip]) config->irq_handler[chip](level);
}

// ---------------------------------------------------------------------------
// Emulated path

void emu_timer_expired(int32_t p) {
    if (p < 0 || p >= MAX_3812 * 2) return;
    // The slot is emptied before the engine is told, because the engine may arm the same timer
    // again from that call; emu_timer_handler would otherwise release a handle that has already
    // fired.
    emu_timer[p] = nullptr;
    opl_timer_expired(engine[p >> 1], p & 1);
}

// An interval of exactly 0.0 stops the timer; any other value arms it for a single expiry.
void emu_timer_handler(int32_t p, double interval) {
    if (p < 0 || p >= MAX_3812 * 2) return;
    if (interval == 0.0) {
        if (emu_timer[p]) timer_release(emu_timer[p]);
        emu_timer[p] = nullptr;
        return;
    }
    // A running timer of the same slot is replaced, never leaked.
    if (emu_timer[p]) timer_release(emu_timer[p]);
    emu_timer[p] = timer_arm_once(interval, p, emu_timer_expired);
}

void emu_irq_handler(int32_t chip, int32_t level) { call_irq(chip, level != 0 ? 1 : 0); }

void emu_update_handler(int32_t chip, int32_t) {
    if (chip >= 0 && chip < MAX_3812) stream_catch_up(stream_channel[chip], 0);
}

void emu_render(int32_t chip, int16_t* buffer, int32_t length) {
    if (chip >= 0 && chip < MAX_3812) opl_render(engine[chip], buffer, length);
}

void emu_stop() {
    for (int32_t p = 0; p < MAX_3812 * 2; p++) {
        if (emu_timer[p]) timer_release(emu_timer[p]);
        emu_timer[p] = nullptr;
    }
    for (int32_t i = 0; i < MAX_3812; i++) {
        opl_destroy(engine[i]);
        engine[i] = nullptr;
    }
}

int32_t emu_status(int32_t chip) { return valid(chip) ? opl_read(engine[chip], 0) & 0xFF : 0; }
void emu_address(int32_t chip, int32_t data) {
    if (valid(chip)) opl_write(engine[chip], 0, data);
}
void emu_data(int32_t chip, int32_t data) {
    if (valid(chip)) opl_write(engine[chip], 1, data);
}
int32_t emu_port(int32_t chip) { return valid(chip) ? opl_read(engine[chip], 1) & 0xFF : 0; }

const Routines emulated_routines = {emu_stop, emu_status, emu_address, emu_data, emu_port};

int32_t emulated_start(const SoundSlot* slot) {
    for (TimerEntry*& t : emu_timer) t = nullptr;
    for (int32_t i = 0; i < config->num; i++) {
        engine[i] = opl_create(OPL_TYPE_WAVESEL, config->clock, Machine->sample_rate);
        if (!engine[i]) {
            logerror("YM-3812: chip %d cannot be created\n", i);
            return 1;
        }
        char name[40];
        std::snprintf(name, sizeof name, "%s #%d", sound_slot_name(slot), i);
        stream_channel[i] = stream_init(name, config->level[i], Machine->sample_rate, i, emu_render);
        if (stream_channel[i] == -1) {
            logerror("YM-3812: chip %d: cannot open its stream\n", i);
            return 1;
        }
        // The handlers go in once the stream is open, since emu_update_handler passes
        // stream_channel[i] on. The base 2 * i gives each chip two neighbouring timer slots.
        opl_set_timer_handler(engine[i], emu_timer_handler, 2 * i);
        opl_set_irq_handler(engine[i], emu_irq_handler, i);
        opl_set_update_handler(engine[i], emu_update_handler, i);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Plain path

void plain_timer1_expired(int32_t chip);
void plain_timer2_expired(int32_t chip);

// A masked timer keeps running but leaves no flag and raises no interrupt. The board is called
// only if bit 7 was still clear, so a second expiry before the flags are reset does not raise the
// line again. Rearming reads the count afresh, which is how a count written during a run takes
// effect.
void plain_timer1_expired(int32_t chip) {
    if (!plain || !valid(chip)) return;
    PlainChip& c = plain[chip];
    c.timer1 = nullptr;
    if (!(c.mask & 0x40)) {
        if (!(c.status & 0x80)) call_irq(chip, 1);
        c.status |= 0xC0;
    }
    c.timer1 = timer_arm_once(c.count1 * 4 * timer_unit, chip, plain_timer1_expired);
}

void plain_timer2_expired(int32_t chip) {
    if (!plain || !valid(chip)) return;
    PlainChip& c = plain[chip];
    c.timer2 = nullptr;
    if (!(c.mask & 0x20)) {
        if (!(c.status & 0x80)) call_irq(chip, 1);
        c.status |= 0xA0;
    }
    c.timer2 = timer_arm_once(c.count2 * 16 * timer_unit, chip, plain_timer2_expired);
}

// Scales F-number x 2^block by the clock ratio, then halves the result until it fits ten bits,
// counting the halvings as the new block. At 4 MHz, F-number 1000 in block 0 becomes 1117.46,
// which is halved once and sent as 558 in block 1. At 3579545 Hz, 580 in block 4 gives 9280 and
// comes back as 580 in block 4.
void send_frequency(int32_t chip, int32_t n, uint16_t word) {
    const int32_t fnum = word & 0x3FF;
    const int32_t block = (word >> 12) & 7;
    double w = static_cast<double>(fnum << block) * config->clock / 3579545.0;
    int32_t b = 0;
    while (w > 1023.0 && b < 7) {
        w /= 2.0;
        b++;
    }
    const int32_t iw = static_cast<int32_t>(w);
    host_fm_register_select(chip, 0xA0 | n);
    host_fm_register_write(chip, iw & 0xFF);
    host_fm_register_select(chip, 0xB0 | n);
    host_fm_register_write(chip, ((iw >> 8) & 3) | (b << 2) | (((word >> 15) & 1) << 5));
}

int32_t plain_status(int32_t chip) {
    if (!plain || !valid(chip)) return 0;
    const PlainChip& c = plain[chip];
    return c.status & ~(c.mask & 0x60) & 0xFF;
}

// Latches every address, but does not select the timer and frequency registers on the host:
// plain_data keeps the timer registers to itself, and send_frequency selects its own register
// pair. 0xBD lies inside the frequency range but is passed on like an ordinary register.
void plain_address(int32_t chip, int32_t data) {
    if (!plain || !valid(chip)) return;
    data &= 0xFF;
    plain[chip].address = data;
    if (data == 2 || data == 3 || data == 4) return;
    if (data >= 0xA0 && data <= 0xBF && data != 0xBD) return;
    host_fm_register_select(chip, data);
}

void plain_data(int32_t chip, int32_t data) {
    if (!plain || !valid(chip)) return;
    PlainChip& c = plain[chip];
    data &= 0xFF;
    const int32_t reg = c.address;
    if (reg >= 0xA0 && reg <= 0xA8) {
        const int32_t n = reg & 15;
        // Replaces the low eight F-number bits and keeps the upper two, the block and the key bit,
        // so the whole note can be sent again after either half changes.
        c.freq[n] = static_cast<uint16_t>((c.freq[n] & 0xF300) | data);
        send_frequency(chip, n, c.freq[n]);
    } else if (reg >= 0xB0 && reg <= 0xB8) {
        const int32_t n = reg & 15;
        // The byte 0x32 gives 0x200 for the F-number, 0x4000 for block 4 and 0x8000 for the key.
        // With 0x44 as low byte the word is 0xC244, F-number 580.
        c.freq[n] = static_cast<uint16_t>((c.freq[n] & 0xFF) | ((data & 3) << 8) | ((data & 0x1C) << 10) |
                                          ((data & 0x20) << 10));
        send_frequency(chip, n, c.freq[n]);
    } else if (reg == 0x02) {
        c.count1 = 256 - data;
    } else if (reg == 0x03) {
        c.count2 = 256 - data;
    } else if (reg == 0x04) {
        // With bit 7 set the write only clears the flags and drops a raised interrupt; the other
        // bits are ignored, so the mask and running timers stay as they are.
        if (data & 0x80) {
            if (c.status & 0x80) call_irq(chip, 0);
            c.status = 0;
            return;
        }
        c.mask = data;
        if (data & 1) {
            // A timer that is already running is left alone, so writing the start bit again does
            // not restart its period.
            if (!c.timer1) c.timer1 = timer_arm_once(c.count1 * 4 * timer_unit, chip, plain_timer1_expired);
        } else if (c.timer1) {
            timer_release(c.timer1);
            c.timer1 = nullptr;
        }
        if (data & 2) {
            if (!c.timer2) c.timer2 = timer_arm_once(c.count2 * 16 * timer_unit, chip, plain_timer2_expired);
        } else if (c.timer2) {
            timer_release(c.timer2);
            c.timer2 = nullptr;
        }
        // Masking a timer also clears its flag, and the interrupt drops once no flag is left. With
        // status 0xC0, writing 0x41 leaves 0x80, so the line is dropped and the status becomes 0.
        c.status &= ~(data & 0x60);
        if (!(c.status & 0x7F)) {
            if (c.status & 0x80) call_irq(chip, 0);
            c.status &= 0x7F;
        }
    } else {
        host_fm_register_write(chip, data);
    }
}

int32_t plain_port(int32_t) { return 0; }

// The reset of chip 0 goes through the routine table and the chip record, so it has to run while
// both still exist.
void plain_stop() {
    YM3812_clear_irq_flags();
    // The timers go with the records, so none fires into freed state.
    for (int32_t i = 0; plain && i < chip_count; i++) {
        if (plain[i].timer1) timer_release(plain[i].timer1);
        if (plain[i].timer2) timer_release(plain[i].timer2);
    }
    plain.reset();
}

const Routines plain_routines = {plain_stop, plain_status, plain_address, plain_data, plain_port};

int32_t plain_start() {
    plain.reset(new (std::nothrow) PlainChip[config->num]());
    if (!plain) {
        logerror("YM-3812: out of memory\n");
        return 1;
    }
    // 256 is the count that a register byte of 0 gives; the zeroed record alone would arm timers
    // with an interval of 0.
    for (int32_t i = 0; i < config->num; i++) plain[i].count1 = plain[i].count2 = 256;
    timer_unit = 1.0 / (config->clock / 72.0);
    return 0;
}

}  // namespace

int32_t YM3812_start(const SoundSlot* slot) {
    const YM3812Config* cfg = slot ? static_cast<const YM3812Config*>(slot->sound_interface) : nullptr;
    // Cleared before the checks, so a rejected configuration leaves the board handlers without
    // effect.
    routines = nullptr;
    chip_count = 0;
    config = cfg;
    if (!cfg) {
        logerror("YM-3812: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_3812) {
        logerror("YM-3812: %d chips asked for, 1 to %d supported\n", cfg->num, MAX_3812);
        return 1;
    }
    if (cfg->clock <= 0) {
        logerror("YM-3812: bad clock %d\n", cfg->clock);
        return 1;
    }
    chip_count = cfg->num;
    if (core_options.opl_emulated) {
        routines = &emulated_routines;
        if (emulated_start(slot) == 0) return 0;
    } else {
        routines = &plain_routines;
        if (plain_start() == 0) return 0;
    }
    // A failed start leaves nothing behind.
    routines->stop();
    routines = nullptr;
    chip_count = 0;
    return 1;
}

void YM3812_stop() {
    if (routines) routines->stop();
    routines = nullptr;
    chip_count = 0;
}

// Uses the ordinary address and data routines, so it also leaves register 4 latched on chip 0.
void YM3812_clear_irq_flags() {
    if (!routines) return;
    routines->address(0, 4);
    routines->data(0, 0x80);
}

void YM3812_address_0_w(uint32_t, uint32_t data) {
    if (routines) routines->address(0, static_cast<int32_t>(data));
}
void YM3812_address_1_w(uint32_t, uint32_t data) {
    if (routines) routines->address(1, static_cast<int32_t>(data));
}
void YM3812_data_0_w(uint32_t, uint32_t data) {
    if (routines) routines->data(0, static_cast<int32_t>(data));
}
void YM3812_data_1_w(uint32_t, uint32_t data) {
    if (routines) routines->data(1, static_cast<int32_t>(data));
}
uint32_t YM3812_status_0_r(uint32_t) { return routines ? static_cast<uint32_t>(routines->status(0)) : 0; }
uint32_t YM3812_status_1_r(uint32_t) { return routines ? static_cast<uint32_t>(routines->status(1)) : 0; }
uint32_t YM3812_read_port_0_r(uint32_t) { return routines ? static_cast<uint32_t>(routines->port(0)) : 0; }
uint32_t YM3812_read_port_1_r(uint32_t) { return routines ? static_cast<uint32_t>(routines->port(1)) : 0; }
