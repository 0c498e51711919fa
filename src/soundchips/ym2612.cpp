// YM2612 (OPN2).
//
// Hardware: six four-operator FM channels with LFO and left/right pan, timers
// A and B with status flags and an interrupt output, and an 8-bit DAC
// (address 0x2A, enabled by bit 7 of 0x2B) that takes the place of channel 6
// and is routed by channel 6's pan.
//
// Emulation: two streams per chip (left, right) at the machine's sample rate;
// the LFO steps once per output sample. Timers run on the core's one-shot
// timers for their full period, re-armed on every overflow.
//
// Left out: the SSG-type envelopes of the FM operators; the test and
// DAC-resolution registers.
#include "soundchips/ym2612.h"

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

// Plays up to two chips of six FM channels, the last of which can give way to a DAC fed byte by
// byte. The memory handlers end in YM2612_write, which latches an address per port and sends data
// to the DAC fields or the OPN engine, and in YM2612_read, which returns the status.
// YM2612_stream_update renders left and right from the shared opn_out accumulators. YM2612_start
// opens the streams first and then has YM2612_init set up the chips, whose timers call back
// through YM2612_timer_over.
constexpr const char* TYPE_NAME = "YM2612";

// The OPN state and channels plus the DAC. Port A's address is kept in opn, port B's here, so
// latching one leaves the other alone.
struct YM2612Chip {
    OpnChip opn;
    OpnChannel ch[6];
    int32_t port_b_address = 0;
    int32_t dac_enable = 0;  // 0 or 0x80
    // Already centred on zero and scaled to the accumulators' range, so rendering just adds it.
    int32_t dac_value = 0;
};

std::unique_ptr<YM2612Chip[]> chips;
int32_t chip_count = 0;

const YM2612Config* config = nullptr;
int32_t streams[MAX_2612] = {-1, -1};
TimerEntry* timers[MAX_2612][2] = {};

YM2612Chip* chip_at(int32_t n) {
    if (n < 0 || n >= chip_count || !chips) return nullptr;
    return &chips[n];
}

// Without this step before a DAC write, several bytes sent within one buffer would collapse into
// the last one.
void catch_up(int32_t n) {
    if (n >= 0 && n < MAX_2612 && streams[n] >= 0) stream_catch_up(streams[n], 100);
}

void timer_expired(int32_t parameter) { OPN_timer_fired(timers, MAX_2612, parameter, YM2612_timer_over); }

void timer_handler(int32_t n, int32_t t, int32_t count, double step) {
    OPN_timer_set(timers, MAX_2612, n, t, count, step, timer_expired);
}

void irq_handler(int32_t n, int32_t state) {
    OPN_irq_forward(config ? config->irq_handler : nullptr, MAX_2612, n, state);
}

}  // namespace

// Returns 0, or -1 when the chip array cannot be set up. YM2612_reset_chip finds its chip through
// chip_count, so the array has to be open before the loop.
int32_t YM2612_init(int32_t count, int32_t clock, int32_t sample_rate,
                    void (*timer_fn)(int32_t, int32_t, int32_t, double), void (*irq_fn)(int32_t, int32_t)) {
    if (OPN_open_chips(chips, chip_count, TYPE_NAME, count, MAX_2612) != 0) return -1;
    for (int32_t i = 0; i < count; i++) {
        YM2612Chip& c = chips[i];
        OPN_init_chip(c.opn, i, OPN_KIND_YM2612, c.ch, 6, clock, sample_rate, timer_fn, irq_fn);
        YM2612_reset_chip(i);
    }
    return 0;
}

void YM2612_shutdown() { OPN_close_chips(chips, chip_count); }

// The DAC is switched off but dac_value keeps its last level, which is not heard until the DAC is
// enabled again.
void YM2612_reset_chip(int32_t n) {
    YM2612Chip* c = chip_at(n);
    if (!c) return;
    OPN_reset_chip(c->opn, 144, 144, 0, 0x03);
    c->dac_enable = 0;
}

// Each of the four ports returns the same status byte; ports 1 to 3 are logged as well.
int32_t YM2612_read(int32_t n, int32_t a) {
    YM2612Chip* c = chip_at(n);
    if (!c) return 0;
    if (a & 3) logerror("YM2612 #%d:A=%d read unmapped area\n", n, a & 3);
    return c->opn.st.status;
}

int32_t YM2612_write(int32_t n, int32_t a, int32_t data) {
    YM2612Chip* c = chip_at(n);
    if (!c) return 0;
    OpnChip& opn = c->opn;
    const int32_t v = data & 0xFF;
    switch (a & 3) {
    case 0:
        opn.st.address = static_cast<uint8_t>(v);
        break;
    case 1: {
        const int32_t reg = opn.st.address;
        // The two DAC addresses are tested before the 0x20-0x2F range that contains them, or they
        // would go to the mode registers.
        if (reg == 0x2A) {
            catch_up(n);
            // Unsigned byte to signed level: 0x80 gives 0, 0xFF gives 127 * 524288 = 66584576 and
            // 0x00 gives -67108864. Multiplying avoids a left shift of a negative number.
            c->dac_value = (v - 128) * (1 << 19);
        } else if (reg == 0x2B) {
            c->dac_enable = v & 0x80;
        } else if (reg >= 0x20 && reg < 0x30) {
            catch_up(n);
            OPN_write_mode(opn, reg, v);
        } else {
            catch_up(n);
            OPN_write_register(opn, reg, v);
        }
        break;
    }
    case 2:
        c->port_b_address = v;
        break;
    default:
        catch_up(n);
        // Port B holds just the second register bank, so the address goes on unfiltered with 0x100
        // added: 0x30 becomes 0x130.
        OPN_write_register(opn, c->port_b_address | 0x100, v);
        break;
    }
    return opn.st.irq;
}

// Passes channel index 2 and catch_up to the engine, which can thus render up to the expiry before
// it changes anything.
int32_t YM2612_timer_over(int32_t n, int32_t timer) {
    YM2612Chip* c = chip_at(n);
    return c ? OPN_timer_over(c->opn, c->ch[2], n, timer, catch_up) : 0;
}

void YM2612_stream_update(int32_t n, int16_t** buffers, int32_t length) {
    int16_t* left = buffers[0];
    int16_t* right = buffers[1];
    YM2612Chip* c = chip_at(n);
    // A callback without a chip must still write its buffers, or old data would be played.
    if (!c) {
        for (int32_t i = 0; i < length; i++) left[i] = right[i] = 0;
        return;
    }
    OpnChip& opn = c->opn;
    OpnChannel* ch = c->ch;
    OPN_refresh_channels(opn, ch, 6, 0);
    const bool dac = c->dac_enable != 0;
    // Unsigned so that adding wraps: level -524288 becomes 0xFFF80000, and adding that equals
    // subtracting 524288 in 32 bits.
    const uint32_t dac_value = static_cast<uint32_t>(c->dac_value);
    for (int32_t i = 0; i < length; i++) {
        OPN_lfo_advance(opn);
        opn_out[0] = opn_out[1] = opn_out[2] = opn_out[3] = 0;
        for (int32_t k = 0; k < 5; k++) OPN_calc_channel(ch[k]);
        // The level goes to the accumulator that channel 6's target[3] points at, which makes it
        // follow that channel's pan. While the DAC is on, channel 6 itself is not calculated.
        if (dac)
            *ch[5].target[3] += dac_value;
        else
            OPN_calc_channel(ch[5]);
        // Accumulator 3 holds sound panned to both sides and enters both outputs; 2 is left only,
        // 1 right only.
        left[i] = OPN_output_pair(opn_out[2], opn_out[3]);
        right[i] = OPN_output_pair(opn_out[1], opn_out[3]);
    }
}

int32_t YM2612_start(const SoundSlot* slot) {
    const YM2612Config* cfg = slot ? static_cast<const YM2612Config*>(slot->sound_interface) : nullptr;
    if (OPN_start_check(TYPE_NAME, TYPE_NAME, OPN_KIND_YM2612, cfg != nullptr, cfg ? cfg->count : 0, MAX_2612,
                        chips != nullptr))
        return 1;
    config = cfg;
    OPN_timers_forget(timers, MAX_2612);
    const int32_t rate = Machine->sample_rate;
    // Clears the entries of chips beyond count too, so catch_up skips them.
    for (int32_t i = 0; i < MAX_2612; i++) streams[i] = -1;
    for (int32_t i = 0; i < cfg->count; i++) {
        char names[2][40];
        const char* name_ptrs[2] = {names[0], names[1]};
        for (int32_t s = 0; s < 2; s++) std::snprintf(names[s], sizeof names[s], "YM2612(%s) #%d", "FM", i);
        // Both sides share one level, unlike the YM2608 and YM2610 with their left/right pair.
        const int32_t levels[2] = {cfg->level[i], cfg->level[i]};
        // The chip number i comes back as the callback's first argument, n.
        streams[i] = stream_init_multichannel(2, name_ptrs, levels, rate, i, YM2612_stream_update);
        if (streams[i] < 0) {
            logerror("YM2612: cannot open the FM streams of chip %d\n", i);
            config = nullptr;
            return 1;
        }
    }
    if (YM2612_init(cfg->count, cfg->clock, rate, timer_handler, irq_handler) != 0) {
        config = nullptr;
        return 1;
    }
    return 0;
}

// Timers are released before the chips they act on are freed; with config null and streams at -1,
// later calls find nothing to work on.
void YM2612_stop() {
    OPN_timers_release(timers, MAX_2612);
    YM2612_shutdown();
    config = nullptr;
    for (int32_t& s : streams) s = -1;
}

void YM2612_reset() {
    for (int32_t i = 0; i < chip_count; i++) YM2612_reset_chip(i);
}

// Data and status B handlers also return the status byte, since YM2612_read does not tell the
// ports apart.
uint32_t YM2612_status_A_0_r(uint32_t) { return static_cast<uint32_t>(YM2612_read(0, 0) & 0xFF); }
uint32_t YM2612_status_A_1_r(uint32_t) { return static_cast<uint32_t>(YM2612_read(1, 0) & 0xFF); }
uint32_t YM2612_data_0_r(uint32_t) { return static_cast<uint32_t>(YM2612_read(0, 1) & 0xFF); }
uint32_t YM2612_data_1_r(uint32_t) { return static_cast<uint32_t>(YM2612_read(1, 1) & 0xFF); }
uint32_t YM2612_status_B_0_r(uint32_t) { return static_cast<uint32_t>(YM2612_read(0, 2) & 0xFF); }
uint32_t YM2612_status_B_1_r(uint32_t) { return static_cast<uint32_t>(YM2612_read(1, 2) & 0xFF); }
// Ports 0 and 2 latch addresses, 1 and 3 carry data; the offset and the returned interrupt state
// are ignored.
void YM2612_address_A_0_w(uint32_t, uint32_t d) { YM2612_write(0, 0, static_cast<int32_t>(d)); }
void YM2612_address_A_1_w(uint32_t, uint32_t d) { YM2612_write(1, 0, static_cast<int32_t>(d)); }
void YM2612_data_A_0_w(uint32_t, uint32_t d) { YM2612_write(0, 1, static_cast<int32_t>(d)); }
void YM2612_data_A_1_w(uint32_t, uint32_t d) { YM2612_write(1, 1, static_cast<int32_t>(d)); }
void YM2612_address_B_0_w(uint32_t, uint32_t d) { YM2612_write(0, 2, static_cast<int32_t>(d)); }
void YM2612_address_B_1_w(uint32_t, uint32_t d) { YM2612_write(1, 2, static_cast<int32_t>(d)); }
void YM2612_data_B_0_w(uint32_t, uint32_t d) { YM2612_write(0, 3, static_cast<int32_t>(d)); }
void YM2612_data_B_1_w(uint32_t, uint32_t d) { YM2612_write(1, 3, static_cast<int32_t>(d)); }
