// YM2608 (OPNA).
//
// Hardware: six four-operator FM channels with LFO and left/right pan (three
// when the six-channel bit of address 0x29 is clear), timers A and B with an
// interrupt output under a five-bit mask, an SSG part behind port A addresses
// 0-15, a prescaler selected by writing the addresses 0x2D-0x2F, six rhythm
// voices playing the chip's internal drum samples and a delta-T ADPCM unit
// with external memory.
//
// Emulation: the FM channels and the delta-T unit render into two streams per
// chip (left, right) at the machine's sample rate; the SSG part is AY-3-8910
// chip n with its own streams. The rhythm voices take their key-on, dump and
// level registers on the ADPCM-A logic but have no sample data: a key-on
// starts nothing, so they stay silent.
//
// Left out: the drum samples; the delta-T unit's memory (none is attached);
// the SSG-type envelopes of the FM operators.
#include "soundchips/ym2608.h"

#include <cstdio>
#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"
#include "soundchips/ay8910.h"
#include "soundchips/fm.h"
#include "soundchips/ymadpcm.h"

namespace {

// Turns the register writes and timer expiries of up to two chips into stereo sound. The memory
// handlers at the end go through YM2608_read and YM2608_write, which latch an address per port and
// route data by address range to the SSG, the ADPCM units or the OPN engine. Writes passed to the
// engine's register functions or the ADPCM units first bring the chip's stream up to date, so
// samples already due keep the old settings. YM2608_stream_update mixes the sources in the shared
// opn_out accumulators. YM2608_start opens the SSG chips and the streams before YM2608_init sets
// up the chip array.
constexpr const char* TYPE_NAME = "YM2608";
// Byte offsets into rhythm_buffer: voice k owns the bytes from entry k up to entry k + 1, one
// 16-bit sample. The seventh entry, 12, is the size of the six-sample buffer and must change with
// it.
constexpr int32_t RHYTHM_POSITIONS[7] = {0, 2, 4, 6, 8, 10, 12};

std::unique_ptr<OpnAdpcmChip[]> chips;
int32_t chip_count = 0;

// Borrowed from the sound slot and null while stopped; irq_handler looks up the driver's callbacks
// through it.
const YM2608Config* config = nullptr;
// Stream number per chip; -1 means none is open, and catch_up then does nothing.
int32_t streams[MAX_2608] = {-1, -1};
TimerEntry* timers[MAX_2608][2] = {};
// The chips keep a raw pointer into this buffer as their ADPCM-A sample memory, so it has to
// outlive them.
std::unique_ptr<int16_t[]> rhythm_buffer;

// Null for a chip number out of range or when no chips are allocated; callers turn that into a
// zero result, silence or no action.
OpnAdpcmChip* chip_at(int32_t n) {
    if (n < 0 || n >= chip_count || !chips) return nullptr;
    return &chips[n];
}

// Renders the samples due so far with the present register values. It has to run before a register
// changes, or the change would reach back to samples that belong before the write.
void catch_up(int32_t n) {
    if (n >= 0 && n < MAX_2608 && streams[n] >= 0) stream_catch_up(streams[n], 100);
}

void timer_expired(int32_t parameter) { OPN_timer_fired(timers, MAX_2608, parameter, YM2608_timer_over); }

void timer_handler(int32_t n, int32_t t, int32_t count, double step) {
    OPN_timer_set(timers, MAX_2608, n, t, count, step, timer_expired);
}

// The null table covers an interrupt change that arrives while no configuration is set.
void irq_handler(int32_t n, int32_t state) {
    OPN_irq_forward(config ? config->irq_handler : nullptr, MAX_2608, n, state);
}

}  // namespace

// Returns 0, or -1 if the chip array cannot be set up. The seven entries of rhythm_position are
// read even when rhythm is null.
int32_t YM2608_init(int32_t count, int32_t clock, int32_t sample_rate, const uint8_t* const* deltat_memory,
                    const int32_t* deltat_size, const int16_t* rhythm, const int32_t* rhythm_position,
                    void (*timer_fn)(int32_t, int32_t, int32_t, double), void (*irq_fn)(int32_t, int32_t)) {
    if (OPN_open_chips(chips, chip_count, TYPE_NAME, count, MAX_2608) != 0) return -1;
    for (int32_t i = 0; i < count; i++) {
        OpnAdpcmChip& c = chips[i];
        OPN_init_chip(c.opn, i, OPN_KIND_YM2608, c.ch, 6, clock, sample_rate, timer_fn, irq_fn);
        c.deltat.memory = deltat_memory ? deltat_memory[i] : nullptr;
        // Pointer and size are made to agree: a null pointer or a size of zero or less leaves null
        // and 0. deltat_size is not read for a null pointer.
        c.deltat.memory_size = c.deltat.memory && deltat_size[i] > 0 ? deltat_size[i] : 0;
        if (!c.deltat.memory_size) c.deltat.memory = nullptr;
        c.adpcma_rom = reinterpret_cast<const uint8_t*>(rhythm);
        c.adpcma_rom_size = rhythm && rhythm_position[6] > 0 ? static_cast<uint32_t>(rhythm_position[6]) : 0;
        if (!c.adpcma_rom_size) c.adpcma_rom = nullptr;
        for (int32_t k = 0; k < 6; k++) {
            c.adpcma[k].start = static_cast<uint32_t>(rhythm_position[k]);
            // The end is the last byte inside the sample: voice 2 runs from 4 to 6 - 1 = 5.
            c.adpcma[k].end = static_cast<uint32_t>(rhythm_position[k + 1] - 1);
        }
        YM2608_reset_chip(i);
    }
    ADPCMA_build_step_table();
    return 0;
}

void YM2608_shutdown() { OPN_close_chips(chips, chip_count); }

void YM2608_reset_chip(int32_t n) {
    OpnAdpcmChip* c = chip_at(n);
    if (!c) return;
    // The reset writes both register banks; the six-channel bit stays.
    const uint8_t kind = c->opn.kind;
    c->opn.kind |= OPN_KIND_6CH;
    // The same divisors as a write of address 0x2D. The mask 0x1F covers the five flag bits that
    // address 0x29 can set.
    OPN_reset_chip(c->opn, 144, 144, 8, 0x1F);
    c->opn.kind = kind;
    ADPCMA_reset(*c, false);
    DeltaTUnit& dt = c->deltat;
    // Delta-T output goes into the accumulators the FM channels use, so the per-sample clearing
    // and the left/right mix cover it too.
    dt.output_base = opn_out;
    dt.address_shift = 8;
    dt.output_range = 0x10000000;
    // A copy, taken after OPN_reset_chip has applied the prescaler. YM2608_write has to renew it
    // at each prescaler change, or the delta-T pitch would stay at the old rate.
    dt.freq_base = c->opn.st.freq_base;
    DELTAT_reset(dt, 3);
}

// Port 0 shows status bits 0, 1 and 7; port 2 shows the whole status plus bit 5 while the delta-T
// unit plays. With status 0x81 and the unit playing, port 0 reads 0x81 and port 2 reads 0xA1.
int32_t YM2608_read(int32_t n, int32_t a) {
    OpnAdpcmChip* c = chip_at(n);
    if (!c) return 0;
    const uint8_t latch = c->opn.st.address;
    switch (a & 3) {
    case 0: return latch == 0xFF ? 0 : c->opn.st.status & 0x83;
    case 1: return latch < 16 ? AY8910_read(n) : 0;
    case 2:
        if (latch == 0xFF) return 0;
        return c->opn.st.status | (c->deltat.playing ? 0x20 : 0);
    default: return 0;
    }
}

// The low two bits of a choose the port: 0 and 2 latch an address, 1 and 3 write data to it. The
// result is the interrupt line's state after the write.
int32_t YM2608_write(int32_t n, int32_t a, int32_t data) {
    OpnAdpcmChip* c = chip_at(n);
    if (!c) return 0;
    OpnChip& opn = c->opn;
    const int32_t v = data & 0xFF;
    switch (a & 3) {
    case 0:
        opn.st.address = static_cast<uint8_t>(v);
        // The SSG keeps its own address latch, which must follow ours for the later data write at
        // offset 1 to reach the right register.
        if (v < 16) AY8910_write(n, 0, v);
        // The prescaler changes on the address write alone, with no data byte needed.
        if (v >= 0x2D && v <= 0x2F) {
            switch (v) {
            case 0x2D: OPN_set_prescaler(opn, 144, 144, 8); break;
            case 0x2E: OPN_set_prescaler(opn, 72, 72, 4); break;
            default: OPN_set_prescaler(opn, 48, 48, 2); break;
            }
            c->deltat.freq_base = opn.st.freq_base;
        }
        break;
    case 1: {
        const int32_t reg = opn.st.address;
        if (reg < 16) {
            AY8910_write(n, 1, v);
        } else if (reg < 0x20) {
            catch_up(n);
            // The drum samples are left out: a key-on starts no rhythm voice,
            // so it stays silent and flags nothing.
            if (reg != 0x10 || (v & 0x80)) ADPCMA_write(*c, reg - 0x10, v);
        } else if (reg == 0x29) {
            // One byte carries two settings: 0x9F selects six channels and opens all five mask
            // bits, 0x03 selects three channels and leaves mask bits 0 and 1.
            if (v & 0x80)
                opn.kind |= OPN_KIND_6CH;
            else
                opn.kind &= static_cast<uint8_t>(~OPN_KIND_6CH);
            OPN_set_irq_mask(opn.st, v & 0x1F);
        } else if (reg < 0x30) {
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
    default: {
        catch_up(n);
        const int32_t reg = c->port_b_address;
        // Addresses 0x0C-0x0F and 0x11-0x1F match no branch and are ignored.
        if (reg < 0x0C) {
            DELTAT_write(c->deltat, reg, v);
        } else if (reg == 0x10) {
            // Flag control: bit 7 clears every status flag.
            if (v & 0x80) OPN_clear_status_flag(opn.st, 0xFF);
        } else if (reg >= 0x20) {
            // Adding 0x100 marks the second register bank, that of channels 4 to 6: 0xA0 becomes
            // 0x1A0.
            OPN_write_register(opn, reg | 0x100, v);
        }
        break;
    }
    }
    return opn.st.irq;
}

int32_t YM2608_timer_over(int32_t n, int32_t timer) {
    OpnAdpcmChip* c = chip_at(n);
    return c ? OPN_timer_over(c->opn, c->ch[2], n, timer, catch_up) : 0;
}

void YM2608_stream_update(int32_t n, int16_t** buffers, int32_t length) {
    int16_t* left = buffers[0];
    int16_t* right = buffers[1];
    OpnAdpcmChip* c = chip_at(n);
    // The streams are opened before the chips exist, so a callback without a chip must still fill
    // both buffers.
    if (!c) {
        for (int32_t i = 0; i < length; i++) left[i] = right[i] = 0;
        return;
    }
    OpnChip& opn = c->opn;
    OpnChannel* ch = c->ch;
    // Once per buffer is enough for register changes, because catch_up ends the running buffer
    // before an engine register is written.
    OPN_refresh_channels(opn, ch, 6, 0);
    DeltaTUnit& dt = c->deltat;
    for (int32_t i = 0; i < length; i++) {
        OPN_lfo_advance(opn);
        // The accumulators are shared by both chips and each source adds to them, so they must be
        // zero before the first source of a sample.
        opn_out[0] = opn_out[1] = opn_out[2] = opn_out[3] = 0;
        if (dt.playing) DELTAT_decode(dt);
        for (int32_t k = 0; k < 6; k++) OPN_calc_channel(ch[k]);
        ADPCMA_step(*c);
        // Index 2 collects left-only sound, 1 right-only and 3 sound panned to both sides, which
        // is why 3 enters both outputs.
        left[i] = OPN_output_pair(opn_out[2], opn_out[3]);
        right[i] = OPN_output_pair(opn_out[1], opn_out[3]);
    }
}

int32_t YM2608_start(const SoundSlot* slot) {
    const YM2608Config* cfg = slot ? static_cast<const YM2608Config*>(slot->sound_interface) : nullptr;
    const char* name = slot ? sound_slot_name(slot) : TYPE_NAME;
    // A null configuration has to be refused here, since the code below dereferences cfg
    // unchecked.
    if (OPN_start_check(name, TYPE_NAME, OPN_KIND_YM2608, cfg != nullptr, cfg ? cfg->count : 0, MAX_2608,
                        chips != nullptr))
        return 1;
    const int32_t rate = Machine->sample_rate;
    for (int32_t i = 0; i < cfg->count; i++) {
        if (AY8910_init_chip(slot, i, cfg->clock, cfg->ssg_level[i] & 0xFFFF, rate, cfg->port_a_read[i],
                             cfg->port_b_read[i], cfg->port_a_write[i], cfg->port_b_write[i]))
            return 1;
        AY8910_build_volume_table(i);
    }
    config = cfg;
    OPN_timers_forget(timers, MAX_2608);
    const uint8_t* deltat_mem[MAX_2608] = {};
    const int32_t deltat_size[MAX_2608] = {};
    if (OPN_open_stereo_streams(streams, MAX_2608, cfg->count, name, cfg->fm_level_pair, rate, YM2608_stream_update)) {
        config = nullptr;
        return 1;
    }
    // Six zeroed samples, 12 bytes, stand in for the drums. The nothrow form turns a failed
    // allocation into an error return.
    rhythm_buffer.reset(new (std::nothrow) int16_t[6]());
    if (!rhythm_buffer) {
        logerror("%s: out of memory for the rhythm buffer\n", name);
        config = nullptr;
        return 1;
    }
    // Failure comes before any chip has taken a pointer to the buffer, so it can be freed at once.
    if (YM2608_init(cfg->count, cfg->clock, rate, deltat_mem, deltat_size, rhythm_buffer.get(), RHYTHM_POSITIONS,
                    timer_handler, irq_handler) != 0) {
        rhythm_buffer.reset();
        config = nullptr;
        return 1;
    }
    return 0;
}

// Timers go first so that none expires into chips being torn down; the rhythm buffer goes after
// the chips that point into it.
void YM2608_stop() {
    OPN_timers_release(timers, MAX_2608);
    YM2608_shutdown();
    rhythm_buffer.reset();
    config = nullptr;
    for (int32_t& s : streams) s = -1;
}

void YM2608_reset() {
    for (int32_t i = 0; i < chip_count; i++) YM2608_reset_chip(i);
}

// The handlers ignore the offset: chip and port are fixed by the two numbers passed on, and a read
// is cut to one byte.
uint32_t YM2608_status_A_0_r(uint32_t) { return static_cast<uint32_t>(YM2608_read(0, 0) & 0xFF); }
uint32_t YM2608_status_A_1_r(uint32_t) { return static_cast<uint32_t>(YM2608_read(1, 0) & 0xFF); }
uint32_t YM2608_status_B_0_r(uint32_t) { return static_cast<uint32_t>(YM2608_read(0, 2) & 0xFF); }
uint32_t YM2608_status_B_1_r(uint32_t) { return static_cast<uint32_t>(YM2608_read(1, 2) & 0xFF); }
uint32_t YM2608_data_0_r(uint32_t) { return static_cast<uint32_t>(YM2608_read(0, 1) & 0xFF); }
uint32_t YM2608_data_1_r(uint32_t) { return static_cast<uint32_t>(YM2608_read(1, 1) & 0xFF); }
void YM2608_address_A_0_w(uint32_t, uint32_t d) { YM2608_write(0, 0, static_cast<int32_t>(d)); }
void YM2608_address_A_1_w(uint32_t, uint32_t d) { YM2608_write(1, 0, static_cast<int32_t>(d)); }
void YM2608_address_B_0_w(uint32_t, uint32_t d) { YM2608_write(0, 2, static_cast<int32_t>(d)); }
void YM2608_address_B_1_w(uint32_t, uint32_t d) { YM2608_write(1, 2, static_cast<int32_t>(d)); }
void YM2608_data_A_0_w(uint32_t, uint32_t d) { YM2608_write(0, 1, static_cast<int32_t>(d)); }
void YM2608_data_A_1_w(uint32_t, uint32_t d) { YM2608_write(1, 1, static_cast<int32_t>(d)); }
void YM2608_data_B_0_w(uint32_t, uint32_t d) { YM2608_write(0, 3, static_cast<int32_t>(d)); }
void YM2608_data_B_1_w(uint32_t, uint32_t d) { YM2608_write(1, 3, static_cast<int32_t>(d)); }
