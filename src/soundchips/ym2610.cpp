// YM2610 and YM2610B (OPNB).
//
// Hardware: four (YM2610) or six (YM2610B) four-operator FM channels with LFO
// and left/right pan, timers A and B with status flags and an interrupt
// output, an SSG part (three square-wave channels, noise, envelope) behind
// port A addresses 0-15, six ADPCM-A channels and a delta-T ADPCM unit
// reading sample ROMs, with end flags in status B.
//
// Emulation: the FM channels and the sample units render into two streams per
// chip (left, right) at the machine's sample rate; the SSG part is AY-3-8910
// chip n with its own streams, clocked at clock / 4. Timers run on the core's
// one-shot timers, re-armed on every overflow.
//
// Left out: the SSG-type envelopes of the FM operators; the diagnostic for
// the YM2610's unheard channel indices 0 and 3 (the error log is never open).
#include "soundchips/ym2610.h"

#include <cstdio>
#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"
#include "soundchips/ay8910.h"
#include "soundchips/fm.h"
#include "soundchips/ymadpcm.h"

namespace {

// Serves two chip types from one set of state: they share the chip array, register decoding,
// timers and start code, and differ in the stream callback, which sounds four or six FM channels.
// Memory handlers lead to YM2610_read and YM2610_write, which split the address space between the
// SSG, the ADPCM units and the OPN engine. Data writes outside the SSG range bring the stream up
// to date before they take effect. The start code opens SSG chips and streams, looks up the sample
// regions and then calls YM2610_init; YM2610_stop releases timers and chips.
constexpr const char* TYPE_NAME = "YM2610";

// One array for both types, so a YM2610 and a YM2610B cannot each have chips of their own at the
// same time.
std::unique_ptr<OpnAdpcmChip[]> chips;
int32_t chip_count = 0;

// Points at the driver's record, which must stay valid until YM2610_stop clears the pointer;
// interrupts are forwarded through it.
const YM2610Config* config = nullptr;
int32_t streams[MAX_2610] = {-1, -1};
TimerEntry* timers[MAX_2610][2] = {};

// The array pointer is tested along with the range, so handlers may be called before start or
// after stop and get null.
OpnAdpcmChip* chip_at(int32_t n) {
    if (n < 0 || n >= chip_count || !chips) return nullptr;
    return &chips[n];
}

// Closes the span rendered with the old register values; without an open stream it is a no-op,
// which lets YM2610_write work on chips made by YM2610_init alone.
void catch_up(int32_t n) {
    if (n >= 0 && n < MAX_2610 && streams[n] >= 0) stream_catch_up(streams[n], 100);
}

void timer_expired(int32_t parameter) { OPN_timer_fired(timers, MAX_2610, parameter, YM2610_timer_over); }

// Called by the engine to set timer t of chip n; the expiry comes back through timer_expired to
// YM2610_timer_over.
void timer_handler(int32_t n, int32_t t, int32_t count, double step) {
    OPN_timer_set(timers, MAX_2610, n, t, count, step, timer_expired);
}

void irq_handler(int32_t n, int32_t state) {
    OPN_irq_forward(config ? config->irq_handler : nullptr, MAX_2610, n, state);
}

// SIX is fixed at compile time, so the choice of channels costs no test per sample. Both forms
// work on the same six-channel record.
template <bool SIX>
void render(int32_t n, int16_t** buffers, int32_t length) {
    int16_t* left = buffers[0];
    int16_t* right = buffers[1];
    OpnAdpcmChip* c = chip_at(n);
    if (!c) {
        for (int32_t i = 0; i < length; i++) left[i] = right[i] = 0;
        return;
    }
    OpnChip& opn = c->opn;
    OpnChannel* ch = c->ch;
    // The YM2610 has no channels 0 and 3.
    OPN_refresh_channels(opn, ch, 6, SIX ? 0u : 0x09u);
    DeltaTUnit& dt = c->deltat;
    for (int32_t i = 0; i < length; i++) {
        OPN_lfo_advance(opn);
        // Clearing must precede the delta-T, FM and ADPCM-A steps, as they all add to the same
        // four accumulators.
        opn_out[0] = opn_out[1] = opn_out[2] = opn_out[3] = 0;
        if (dt.playing) DELTAT_decode(dt);
        if (SIX) OPN_calc_channel(ch[0]);
        OPN_calc_channel(ch[1]);
        OPN_calc_channel(ch[2]);
        if (SIX) OPN_calc_channel(ch[3]);
        OPN_calc_channel(ch[4]);
        OPN_calc_channel(ch[5]);
        ADPCMA_step(*c);
        // Left takes accumulators 2 and 3, right takes 1 and 3; a source panned to both sides adds
        // once to index 3 and is heard in both.
        left[i] = OPN_output_pair(opn_out[2], opn_out[3]);
        right[i] = OPN_output_pair(opn_out[1], opn_out[3]);
    }
}

// Returns 0 on success and 1 on failure. The two public start functions differ in the callback
// they hand in.
int32_t start(const SoundSlot* slot, StreamMultiCallback callback) {
    const YM2610Config* cfg = slot ? static_cast<const YM2610Config*>(slot->sound_interface) : nullptr;
    const char* name = slot ? sound_slot_name(slot) : TYPE_NAME;
    // The kind given is that of the YM2608, the same one YM2610_init gives the engine.
    if (OPN_start_check(name, TYPE_NAME, OPN_KIND_YM2608, cfg != nullptr, cfg ? cfg->count : 0, MAX_2610,
                        chips != nullptr))
        return 1;
    const int32_t rate = Machine->sample_rate;
    for (int32_t i = 0; i < cfg->count; i++) {
        // SSG chip i belongs to chip i here; YM2610_read and YM2610_write rely on the equal
        // numbering.
        if (AY8910_init_chip(slot, i, cfg->clock, cfg->ssg_level[i] & 0xFFFF, rate, cfg->port_a_read[i],
                             cfg->port_b_read[i], cfg->port_a_write[i], cfg->port_b_write[i]))
            return 1;
        AY8910_build_volume_table(i);
    }
    // Set before the chips are initialised, because irq_handler reads it; each later failure path
    // sets it back to null.
    config = cfg;
    OPN_timers_forget(timers, MAX_2610);
    const uint8_t* adpcma_rom[MAX_2610] = {};
    int32_t adpcma_size[MAX_2610] = {};
    const uint8_t* deltat_mem[MAX_2610] = {};
    int32_t deltat_size[MAX_2610] = {};
    if (OPN_open_stereo_streams(streams, MAX_2610, cfg->count, name, cfg->fm_level_pair, rate, callback)) {
        config = nullptr;
        return 1;
    }
    for (int32_t i = 0; i < cfg->count; i++) {
        const uint32_t ar = static_cast<uint32_t>(cfg->adpcma_region[i]);
        const uint32_t dr = static_cast<uint32_t>(cfg->deltat_region[i]);
        // A region that is not loaded yields a null base and size 0, and the chip then starts
        // without those samples.
        adpcma_rom[i] = memory_region_base(ar);
        adpcma_size[i] = adpcma_rom[i] ? memory_region_size(ar) : 0;
        deltat_mem[i] = memory_region_base(dr);
        deltat_size[i] = deltat_mem[i] ? memory_region_size(dr) : 0;
    }
    // The four arrays are local, which is enough because YM2610_init copies their entries into the
    // chips. The ROM data itself is not copied and must stay loaded while the chips exist.
    if (YM2610_init(cfg->count, cfg->clock, rate, adpcma_rom, adpcma_size, deltat_mem, deltat_size, timer_handler,
                    irq_handler) != 0) {
        config = nullptr;
        return 1;
    }
    return 0;
}

}  // namespace

int32_t YM2610_init(int32_t count, int32_t clock, int32_t sample_rate, const uint8_t* const* adpcma_rom,
                    const int32_t* adpcma_size, const uint8_t* const* deltat_memory, const int32_t* deltat_size,
                    void (*timer_fn)(int32_t, int32_t, int32_t, double), void (*irq_fn)(int32_t, int32_t)) {
    if (OPN_open_chips(chips, chip_count, TYPE_NAME, count, MAX_2610) != 0) return -1;
    for (int32_t i = 0; i < count; i++) {
        OpnAdpcmChip& c = chips[i];
        // Six channels are set up for both types, so channel indices and register addresses mean
        // the same in each.
        OPN_init_chip(c.opn, i, OPN_KIND_YM2608, c.ch, 6, clock, sample_rate, timer_fn, irq_fn);
        c.adpcma_rom = adpcma_rom ? adpcma_rom[i] : nullptr;
        // A size of zero or less counts as no ROM, and the next line then drops the pointer too,
        // so the two never disagree.
        c.adpcma_rom_size = c.adpcma_rom && adpcma_size[i] > 0 ? static_cast<uint32_t>(adpcma_size[i]) : 0;
        if (!c.adpcma_rom_size) c.adpcma_rom = nullptr;
        c.deltat.memory = deltat_memory ? deltat_memory[i] : nullptr;
        c.deltat.memory_size = c.deltat.memory && deltat_size[i] > 0 ? deltat_size[i] : 0;
        if (!c.deltat.memory_size) c.deltat.memory = nullptr;
        YM2610_reset_chip(i);
    }
    ADPCMA_build_step_table();
    return 0;
}

void YM2610_shutdown() { OPN_close_chips(chips, chip_count); }

void YM2610_reset_chip(int32_t n) {
    OpnAdpcmChip* c = chip_at(n);
    if (!c) return;
    // The mask 0x03 lets through two flag bits, where the YM2608 opens five; the ends of samples
    // are reported apart, in status B.
    OPN_reset_chip(c->opn, 144, 144, 8, 0x03);
    ADPCMA_reset(*c, true);
    DeltaTUnit& dt = c->deltat;
    dt.output_base = opn_out;
    dt.address_shift = 8;
    dt.output_range = 0x10000000;
    // Copied after OPN_reset_chip, which sets the base from the divisors; copied earlier, it would
    // be stale.
    dt.freq_base = c->opn.st.freq_base;
    DELTAT_reset(dt, 3);
}

// Port 1 reads the SSG for addresses below 16, 1 for address 0xFF and 0 otherwise. Port 2 joins
// the end flags, ADPCM-A voices in bits 0-5 and delta-T in bit 7: voices 0 and 2 with delta-T
// ended give 0x85.
int32_t YM2610_read(int32_t n, int32_t a) {
    OpnAdpcmChip* c = chip_at(n);
    if (!c) return 0;
    switch (a & 3) {
    case 0: return c->opn.st.status & 0x83;
    case 1:
        if (c->opn.st.address < 16) return AY8910_read(n);
        return c->opn.st.address == 0xFF ? 1 : 0;
    case 2: return c->adpcma_end_flags | c->deltat.end_flag;
    default: return 0;
    }
}

int32_t YM2610_write(int32_t n, int32_t a, int32_t data) {
    OpnAdpcmChip* c = chip_at(n);
    if (!c) return 0;
    OpnChip& opn = c->opn;
    const int32_t v = data & 0xFF;
    switch (a & 3) {
    case 0:
        opn.st.address = static_cast<uint8_t>(v);
        if (v < 16) AY8910_write(n, 0, v);
        break;
    case 1: {
        const int32_t reg = opn.st.address;
        if (reg < 16) {
            AY8910_write(n, 1, v);
            break;
        }
        catch_up(n);
        // Tested before the delta-T range, which would otherwise take this address. A 1 bit clears
        // a standing end flag and zeroes its mask: for 0x81, voice 0 and delta-T get end_mask 0
        // and lose their flags, while voices 1-5 keep theirs.
        if (reg == 0x1C) {
            const int32_t off = ~v;
            // The mask holds the voice's own bit in the flag byte, not 0 or 1: voice 3 gets 0x08
            // or 0.
            for (int32_t k = 0; k < 6; k++) c->adpcma[k].end_mask = static_cast<uint8_t>(off & (1 << k));
            c->deltat.end_mask = static_cast<uint8_t>(off & 0x80);
            c->adpcma_end_flags &= static_cast<uint8_t>(off & 0x3F);
            c->deltat.end_flag &= static_cast<uint8_t>(off & 0x80);
        } else if (reg < 0x20) {
            // Port A addresses 0x10-0x1F map to delta-T registers from 0: 0x1B becomes 0x0B.
            DELTAT_write(c->deltat, reg - 0x10, v);
        } else if (reg < 0x30) {
            OPN_write_mode(opn, reg, v);
        } else {
            OPN_write_register(opn, reg, v);
        }
        break;
    }
    case 2:
        c->port_b_address = v;
        break;
    default:
        catch_up(n);
        // On port B, addresses below 0x30 belong to ADPCM-A; from 0x30 up they are the second FM
        // bank, so 0xB4 is written as 0x1B4.
        if (c->port_b_address >= 0x30)
            OPN_write_register(opn, c->port_b_address | 0x100, v);
        else
            ADPCMA_write(*c, c->port_b_address, v);
        break;
    }
    return opn.st.irq;
}

// Hands the engine channel index 2 and the catch_up function; a missing chip gives 0.
int32_t YM2610_timer_over(int32_t n, int32_t timer) {
    OpnAdpcmChip* c = chip_at(n);
    return c ? OPN_timer_over(c->opn, c->ch[2], n, timer, catch_up) : 0;
}

void YM2610_stream_update(int32_t n, int16_t** buffers, int32_t length) { render<false>(n, buffers, length); }
void YM2610B_stream_update(int32_t n, int16_t** buffers, int32_t length) { render<true>(n, buffers, length); }

int32_t YM2610_start(const SoundSlot* slot) { return start(slot, YM2610_stream_update); }
int32_t YM2610B_start(const SoundSlot* slot) { return start(slot, YM2610B_stream_update); }

// The timers are released while the chips still exist. Resetting the stream numbers keeps a late
// catch_up from touching a closed setup.
void YM2610_stop() {
    OPN_timers_release(timers, MAX_2610);
    YM2610_shutdown();
    config = nullptr;
    for (int32_t& s : streams) s = -1;
}

void YM2610_reset() {
    for (int32_t i = 0; i < chip_count; i++) YM2610_reset_chip(i);
}

// Fixed chip and port per handler; the offset plays no part.
uint32_t YM2610_status_A_0_r(uint32_t) { return static_cast<uint32_t>(YM2610_read(0, 0) & 0xFF); }
uint32_t YM2610_status_A_1_r(uint32_t) { return static_cast<uint32_t>(YM2610_read(1, 0) & 0xFF); }
uint32_t YM2610_data_0_r(uint32_t) { return static_cast<uint32_t>(YM2610_read(0, 1) & 0xFF); }
uint32_t YM2610_data_1_r(uint32_t) { return static_cast<uint32_t>(YM2610_read(1, 1) & 0xFF); }
uint32_t YM2610_status_B_0_r(uint32_t) { return static_cast<uint32_t>(YM2610_read(0, 2) & 0xFF); }
uint32_t YM2610_status_B_1_r(uint32_t) { return static_cast<uint32_t>(YM2610_read(1, 2) & 0xFF); }
// The interrupt state returned by YM2610_write is dropped; the driver learns of it through its
// irq_handler.
void YM2610_address_A_0_w(uint32_t, uint32_t d) { YM2610_write(0, 0, static_cast<int32_t>(d)); }
void YM2610_address_A_1_w(uint32_t, uint32_t d) { YM2610_write(1, 0, static_cast<int32_t>(d)); }
void YM2610_data_A_0_w(uint32_t, uint32_t d) { YM2610_write(0, 1, static_cast<int32_t>(d)); }
void YM2610_data_A_1_w(uint32_t, uint32_t d) { YM2610_write(1, 1, static_cast<int32_t>(d)); }
void YM2610_address_B_0_w(uint32_t, uint32_t d) { YM2610_write(0, 2, static_cast<int32_t>(d)); }
void YM2610_address_B_1_w(uint32_t, uint32_t d) { YM2610_write(1, 2, static_cast<int32_t>(d)); }
void YM2610_data_B_0_w(uint32_t, uint32_t d) { YM2610_write(0, 3, static_cast<int32_t>(d)); }
void YM2610_data_B_1_w(uint32_t, uint32_t d) { YM2610_write(1, 3, static_cast<int32_t>(d)); }
