// OPL FM engine (the two-operator synthesis of the YM3812, YM3526 and, by
// translation, the YM2413).
//
// Hardware: 18 operators (slots) in nine channels, FM or additive
// connection, feedback on the first slot, four waveforms, ADSR envelopes with
// key-scaled rates and levels, a tremolo (AM) and a vibrato LFO, five rhythm
// instruments on channels 6-8, two timers and an interrupt output.
//
// Emulation: every slot keeps a 32-bit phase (waveform index in bits 13-23)
// and an envelope counter over three ranges (attack, decay/sustain/release,
// off) mapped to an attenuation through one curve. Output is a level table
// in the log domain: level[waveform entry + attenuation]. Tables that depend
// on the clock and the rate are built at creation; rendering is integer-only.
// The timers are run by the owner through the timer handler.
//
// Register 0x08: the note select bit (bit 6) picks the F-number bit that
// joins the block in the key code; CSM speech (bit 7) is left out.
#include "soundchips/fmopl.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <new>

#include "core/random.h"

namespace {

constexpr int32_t ENV_ATTACK = 2, ENV_DECAY = 1, ENV_RELEASE = 0;
// Shifted right by 16, the envelope counter indexes env_curve: 0x10000000 is entry 4096, where the
// decay line starts at no attenuation, and 0x20000000 is entry 8192, the silent one.
constexpr uint32_t EVC_DECAY_START = 0x10000000;
constexpr uint32_t EVC_OFF = 0x20000000;
// An attenuation of 4095 units is about 96 dB. From this value on level_table holds 0, and the
// render code tests against it before it looks a level up.
constexpr int32_t SILENT = 4095;

// Maps the low five bits of a slot register to channel * 2 + slot, or -1 where no slot answers.
// Offset 3 gives 1, the second slot of channel 0; offset 8 gives 6, the first slot of channel 3.
constexpr int32_t slot_of_offset[32] = {0,  2,  4,  1,  3,  5,  -1, -1, 6,  8,  10, 7,  9,  11, -1, -1,
                                        12, 14, 16, 13, 15, 17, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Multiples are stored doubled so that setting 0, one half, stays an integer. The channel
// increment fc is scaled to half the plain rate to match.
constexpr uint32_t mul_table[16] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20, 24, 24, 30, 30};

// One sustain step is 0x800000, which is 128 entries of env_curve or 3 dB. Setting 15 jumps to 31
// steps, 93 dB.
constexpr uint32_t sl_table(int32_t sl) { return sl == 15 ? 0x1F800000u : 0x10000000u + sl * 0x800000u; }

// Key-scale level by block and F-number bits 6-9, in 0.125 dB (the top
// entry is 42 dB: 6 dB an octave over seven octaves).
constexpr uint16_t ksl_table[8][16] = {
    {0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 18, 24, 30, 36, 42, 48},
    {0, 0, 0, 0, 0, 18, 30, 42, 48, 60, 66, 72, 78, 84, 90, 96},
    {0, 0, 0, 30, 48, 66, 78, 90, 96, 108, 114, 120, 126, 132, 138, 144},
    {0, 0, 48, 78, 96, 114, 126, 138, 144, 156, 162, 168, 174, 180, 186, 192},
    {0, 48, 96, 126, 144, 162, 174, 186, 192, 204, 210, 216, 222, 228, 234, 240},
    {0, 96, 144, 174, 192, 210, 222, 234, 240, 252, 258, 264, 270, 276, 282, 288},
    {0, 144, 192, 222, 240, 258, 270, 282, 288, 300, 306, 312, 318, 324, 330, 336},
};

// Attenuation units (0.0234375 dB) of a key-scale-level entry: 0.125 dB is
// 16/3 units, and every entry is a multiple of 6, so the result is exact.
constexpr int32_t ksl_units(int32_t eighth_db) { return eighth_db * 16 / 3; }
constexpr bool ksl_entries_convert_exactly() {
    for (const auto& row : ksl_table)
        for (uint16_t v : row)
            if (v % 6) return false;
    return true;
}
static_assert(ksl_entries_convert_exactly());

// Shift of the key-scale level for KSL 0-3: none, 3.0, 1.5 and 6.0 dB an
// octave.
constexpr int32_t ksl_shift_of[4] = {31, 1, 2, 0};

// Shared tables, built when the first chip is created.
int32_t level_table[2 * 8192];
// Entries are offsets into level_table, not samples: an attenuation for the positive half wave,
// and 8192 plus an attenuation for the negative half. Adding the envelope to an entry therefore
// keeps the sign.
int32_t wave_table[4 * 2048];
// The extra entry, 8192, serves a counter resting exactly on EVC_OFF.
int32_t env_curve[8193];
int32_t am_table[2 * 512];
int32_t vib_table[2 * 512];
// Counts live chips. The tables are built again whenever a chip is created while the count is 0.
int32_t table_users = 0;

void build_shared_tables() {
    for (int32_t i = 0; i < 8192; i++) {
        // 256 units are 6 dB, so entry 256 is about half of entry 0. The full level is just under
        // 2^26, which becomes 8191 after the final shift by 13.
        const int32_t v = i < SILENT ? static_cast<int32_t>(67108863.0 / std::pow(10.0, i * 0.0234375 / 20.0)) : 0;
        level_table[i] = v;
        level_table[8192 + i] = -v;
    }
    int32_t* sine = wave_table;
    // The sine is zero at these two points and its logarithm has no finite value, so they are set
    // to silence by hand.
    sine[0] = sine[1024] = SILENT;
    // One quarter of the sine fills all four by mirroring. The largest entry, at j = 1, is about
    // 2144 units, so with an attenuation below SILENT the sum stays inside its own 8192-entry half
    // of level_table.
    for (int32_t j = 1; j <= 512; j++) {
        const int32_t h =
            static_cast<int32_t>(20.0 * std::log10(1.0 / std::sin(2.0 * M_PI * j / 2048.0)) / 0.0234375);
        sine[j] = sine[1024 - j] = h;
        sine[1024 + j] = sine[2048 - j] = 8192 + h;
    }
    // The other waveforms come from the sine: its positive half followed by silence, the positive
    // half twice, and the rising quarter of each half with silence after it.
    for (int32_t k = 0; k < 2048; k++) {
        wave_table[2048 + k] = k < 1024 ? sine[k] : SILENT;
        wave_table[4096 + k] = sine[k & 1023];
        wave_table[6144 + k] = (k & 0x200) ? SILENT : sine[k & 1023];
    }
    // Attack: at each envelope step the chip lowers the attenuation (9 bits
    // of 0.1875 dB) by an eighth of itself, rounded so that it keeps falling
    // by at least one unit, until it reaches 0: from 511, 35 steps, the last
    // few of them within 0.5 dB of full level. The attack counter spans the
    // whole attack time, so the curve spreads those steps evenly over it
    // (straight lines between them, in 8 of this table's units per chip
    // unit): the level rises steeply at first and comes to full level as the
    // counter ends.
    int32_t steps[64];
    int32_t last = 0;
    steps[0] = 511;
    while (steps[last] > 0 && last < 63) {
        // The complement shifted right rounds downwards, so even 1 moves: ~1 is -2, shifted it is
        // -1, and the result is 0. From 511 the first step subtracts 64 and gives 447.
        steps[last + 1] = steps[last] + (~steps[last] >> 3);
        last++;
    }
    for (int32_t k = 0; k < 4096; k++) {
        // For k up to 4095 the index i stays below last, so steps[i + 1] is always a filled entry.
        // At k = 2048 with 35 steps the position is 17.5, midway between steps 17 and 18.
        const int32_t i = k * last / 4096;
        const double frac = static_cast<double>(k) * last / 4096.0 - i;
        const double units = steps[i] + (steps[i + 1] - steps[i]) * frac;
        env_curve[k] = static_cast<int32_t>(units * 8.0 + 0.5);
    }
    // Decay and release are straight lines in dB: one unit for each 0x10000 of the counter.
    for (int32_t k = 4096; k < 8192; k++) env_curve[k] = k - 4096;
    env_curve[8192] = SILENT;
    for (int32_t k = 0; k < 512; k++) {
        const double p = (1.0 + std::sin(2.0 * M_PI * k / 512.0)) / 2.0;
        // Tremolo only adds attenuation, from 0 up to 42 units (about 1 dB) in the first half of
        // the table and 204 units (about 4.8 dB) in the second.
        am_table[k] = static_cast<int32_t>(p * 42.6667);
        am_table[512 + k] = static_cast<int32_t>(p * 204.8);
        const double v = 15.36 * std::sin(2.0 * M_PI * k / 512.0);
        // Vibrato is a factor with 256 as unity, applied with a shift by 8. The shallow half runs
        // from 254 to 257, the deep half from 253 to 258.
        vib_table[k] = static_cast<int32_t>(256.0 + v * 0.07);
        vib_table[512 + k] = static_cast<int32_t>(256.0 + v * 0.14);
    }
}

// The row for a rate setting of 0: the step is 0 for each of the 16 key-scale values, so the
// envelope stands still.
const uint32_t zero_row[16] = {};

// Conversions that stay defined for any clock and rate.
uint32_t to_u32(double v) { return v <= 0.0 ? 0u : (v >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(v)); }
int32_t to_i32(double v) {
    return v <= -2147483648.0 ? INT32_MIN : (v >= 2147483647.0 ? INT32_MAX : static_cast<int32_t>(v));
}

}  // namespace

// State of one operator. The row pointers lead into the tables of the chip that owns the slot, so
// an OplChip must not be copied or moved as plain memory.
struct OplSlot {
    int32_t tl;       // total level x 32
    int32_t tll;      // tl + key-scale level
    int32_t ksr_shift;
    // Start of the four-entry group for the programmed rate; ksr, 0 to 15, is added as the index
    // and may run on into the following groups.
    const uint32_t* attack_row;
    const uint32_t* decay_row;
    const uint32_t* release_row;
    uint32_t sl;
    int32_t ksl_shift;
    int32_t ksr;
    uint32_t mul;
    uint32_t cnt;
    uint32_t incr;
    // 1 holds the sustain level until key-off; 0 lets the slot pass from decay into release by
    // itself.
    int32_t eg_type;
    int32_t eg_phase;
    // The envelope counter, followed by the end value of the current phase and the step added for
    // each sample. A change of phase has to set all three consistently.
    uint32_t evc;
    uint32_t eve;
    uint32_t evs;
    uint32_t attack_step, decay_step, release_step;
    int32_t am;
    int32_t vib;
    const int32_t* wave;
};

struct OplChannel {
    OplSlot slot[2];
    int32_t fb;
    int32_t con;
    // Where the first slot's output goes: out_acc when the slots are added, feedback_acc when the
    // first modulates the second. It points into the owning chip.
    int32_t* connect1;
    int32_t op1_out[2];
    // Bits 0-9 are the F-number and bits 10-12 the block.
    uint32_t block_fnum;
    int32_t kcode;
    uint32_t fc;
    int32_t ksl_base;
    // The last key bit written to the channel register. The rhythm register keys slots without
    // touching it.
    int32_t key_on;
};

struct OplChip {
    int32_t type;
    int32_t clock;
    int32_t rate;
    double freqbase;
    double timer_base;
    int32_t address;
    int32_t status;
    int32_t status_mask;
    // Timer periods in units of timer_base seconds; st holds the matching start bits.
    int32_t t[2];
    uint8_t st[2];
    OplChannel ch[9];
    int32_t max_ch;
    int32_t note_select;  // 0: key code takes F-number bit 9; 1: bit 8
    int32_t rhythm;
    int32_t wavesel;
    // The highest index is rate 15 * 4 plus key scale 15, which is 75, hence 76 entries.
    uint32_t ar_table[76];
    uint32_t dr_table[76];
    uint32_t fn_table[1024];
    const int32_t* ams_table;
    const int32_t* vib_table;
    uint32_t ams_cnt, ams_incr;
    uint32_t vib_cnt, vib_incr;
    OplTimerHandler timer_handler;
    int32_t timer_param;
    OplIrqHandler irq_handler;
    int32_t irq_param;
    OplUpdateHandler update_handler;
    int32_t update_param;
    // Render scratch.
    int32_t out_acc;
    int32_t feedback_acc;
    int32_t am_value;
    int32_t vib_value;
};

namespace {

// Fills the tables that depend on clock and rate. The index is the rate times 4 plus key scale:
// every four entries double the speed, and the low two bits add quarters in between. With freqbase
// 1, entry 4 crosses the attack range in about 141280 samples and the decay range in about
// 1956000.
void init_chip_tables(OplChip& c) {
    for (int32_t i = 0; i < 4; i++) c.ar_table[i] = c.dr_table[i] = 0;
    for (int32_t i = 4; i <= 60; i++) {
        const double factor = i == 60 ? 1.0 : 1.0 + (i & 3) * 0.25;
        const double r = c.freqbase * factor * std::pow(2.0, (i >> 2) - 1) * 268435456.0;
        c.ar_table[i] = static_cast<uint32_t>(to_i32(r / 141280.0));
        c.dr_table[i] = static_cast<uint32_t>(to_i32(r / 1956000.0));
    }
    // One less than the whole attack range: the first sample after key-on is already at full
    // level, and the second enters decay. The loop also replaces entry 60 computed above.
    for (int32_t i = 60; i < 76; i++) c.ar_table[i] = 0x0FFFFFFF;
    for (int32_t i = 61; i < 76; i++) c.dr_table[i] = c.dr_table[60];
    for (int32_t i = 0; i < 1024; i++) c.fn_table[i] = to_u32(c.freqbase * i * 1024.0);
    if (c.rate) {
        // The 32-bit counter wraps once per LFO period and its top nine bits index the 512-entry
        // table. The rates are 3.7 Hz and 6.4 Hz at a 3.6 MHz clock and scale with it.
        c.ams_incr = to_u32(4294967296.0 / c.rate * 3.7 * (c.clock / 3600000.0));
        c.vib_incr = to_u32(4294967296.0 / c.rate * 6.4 * (c.clock / 3600000.0));
    } else {
        c.ams_incr = c.vib_incr = 0;
    }
}

// Bit 7 is the interrupt output. The handler is called only when that bit rises, so a second
// enabled flag arriving while it is set causes no further call.
void status_set(OplChip& c, int32_t flag) {
    c.status |= flag;
    if (!(c.status & 0x80) && (c.status & c.status_mask & 0x7F)) {
        c.status |= 0x80;
        if (c.irq_handler) c.irq_handler(c.irq_param, 1);
    }
}

// Clears flags and drops the interrupt output once no enabled flag remains; a flag still standing
// for the other timer keeps it raised.
void status_reset(OplChip& c, int32_t flag) {
    c.status &= ~flag;
    if ((c.status & 0x80) && !(c.status & c.status_mask & 0x7F)) {
        c.status &= 0x7F;
        if (c.irq_handler) c.irq_handler(c.irq_param, 0);
    }
}

void status_set_mask(OplChip& c, int32_t mask) {
    c.status_mask = mask;
    // Setting and clearing no flags makes both functions weigh the standing flags against the new
    // mask. At most one of the two changes the output.
    status_set(c, 0);
    status_reset(c, 0);
}

// Restarts the waveform and the envelope from their beginnings, whatever level the slot had.
// Callers call it only on a change of the key bit, so rewriting the same value does not strike the
// note again.
void slot_key_on(OplSlot& s) {
    s.cnt = 0;
    s.eg_phase = ENV_ATTACK;
    s.evc = 0;
    s.eve = EVC_DECAY_START;
    s.evs = s.attack_step;
}

// Decaying towards the sustain level; a held sustain (EG type set) ends its
// decay with the end point moved to the off value.
inline bool decaying(const OplSlot& s) { return s.eg_phase == ENV_DECAY && s.eve != EVC_OFF; }

// The phase in progress takes its current step: after a rate write or a key
// code change. A held sustain and a finished release stay where they are.
void retime_phase(OplSlot& s) {
    if (s.eg_phase == ENV_ATTACK)
        s.evs = s.attack_step;
    else if (decaying(s))
        s.evs = s.decay_step;
    else if (s.eg_phase == ENV_RELEASE && s.evc < EVC_OFF)
        s.evs = s.release_step;
}

void slot_key_off(OplSlot& s) {
    // Also covers a slot that decayed into release by itself or has finished, whose counter and
    // end value must stay as they are.
    if (s.eg_phase == ENV_RELEASE) return;
    // Attack positions lie on a different part of the curve, so a key-off during attack moves to
    // the start of the decay line, and the release falls from full level.
    if (s.evc < EVC_DECAY_START) s.evc = EVC_DECAY_START;
    s.eg_phase = ENV_RELEASE;
    s.eve = EVC_OFF;
    s.evs = s.release_step;
}

// Derives the slot's increment, rate steps and level from channel values, so fc, kcode and
// ksl_base must be current. The steps are looked up again only when the key scale changes; key
// code 11 gives 11 with shift 0 and 2 with shift 2.
void calc_fcslot(OplChannel& ch, OplSlot& s) {
    s.incr = ch.fc * s.mul;
    const int32_t ksr = ch.kcode >> s.ksr_shift;
    if (s.ksr != ksr) {
        s.ksr = ksr;
        s.attack_step = s.attack_row[ksr];
        s.decay_step = s.decay_row[ksr];
        s.release_step = s.release_row[ksr];
        // The phase in progress (a key-on written with the new block
        // included) runs at the new rate from here on.
        retime_phase(s);
    }
    // KSL 0 uses a shift of 31, which turns any base level into 0.
    s.tll = s.tl + (ch.ksl_base >> s.ksl_shift);
}

void set_mul(OplChip& c, int32_t slot, int32_t v) {
    OplChannel& ch = c.ch[slot / 2];
    OplSlot& s = ch.slot[slot & 1];
    s.mul = mul_table[v & 15];
    s.ksr_shift = (v & 0x10) ? 0 : 2;
    s.eg_type = (v & 0x20) ? 1 : 0;
    s.vib = (v & 0x40) ? 1 : 0;
    s.am = (v & 0x80) ? 1 : 0;
    // The multiple and the key-scale shift both feed derived values, so these are worked out at
    // once.
    calc_fcslot(ch, s);
}

void set_ksl_tl(OplChip& c, int32_t slot, int32_t v) {
    OplChannel& ch = c.ch[slot / 2];
    OplSlot& s = ch.slot[slot & 1];
    s.ksl_shift = ksl_shift_of[(v >> 6) & 3];
    // One total level step is 32 units, 0.75 dB.
    s.tl = (v & 0x3F) * 32;
    s.tll = s.tl + (ch.ksl_base >> s.ksl_shift);
}

void set_ar_dr(OplChip& c, int32_t slot, int32_t v) {
    OplSlot& s = c.ch[slot / 2].slot[slot & 1];
    const int32_t ar = v >> 4;
    const int32_t dr = v & 15;
    s.attack_row = ar ? &c.ar_table[ar << 2] : zero_row;
    // The stored ksr picks the entry, because a new rate leaves the key scale unchanged.
    s.attack_step = s.attack_row[s.ksr];
    s.decay_row = dr ? &c.dr_table[dr << 2] : zero_row;
    s.decay_step = s.decay_row[s.ksr];
    retime_phase(s);
}

void set_sl_rr(OplChip& c, int32_t slot, int32_t v) {
    OplSlot& s = c.ch[slot / 2].slot[slot & 1];
    const int32_t sl = v >> 4;
    const int32_t rr = v & 15;
    s.sl = sl_table(sl);
    // A decay in progress aims at the new level. If the counter is already past it, the next
    // envelope step sets the counter to that level.
    if (decaying(s)) s.eve = s.sl;
    s.release_row = rr ? &c.dr_table[rr << 2] : zero_row;
    s.release_step = s.release_row[s.ksr];
    retime_phase(s);
}

// The key code that key-scaled rates add: the block and one F-number bit,
// bit 9 or, with note select set, bit 8.
int32_t key_code(const OplChip& c, uint32_t block_fnum) {
    const uint32_t block = (block_fnum >> 10) & 7;
    const uint32_t bit = (block_fnum >> (c.note_select ? 8 : 9)) & 1;
    return static_cast<int32_t>((block << 1) | bit);
}

// Recomputes all that follows from pitch. The three channel values come first because calc_fcslot
// reads them for both slots.
void block_fnum_changed(OplChip& c, OplChannel& ch) {
    ch.ksl_base = ksl_units(ksl_table[(ch.block_fnum >> 10) & 7][(ch.block_fnum >> 6) & 15]);
    // Example with freqbase 1: F-number 580 in block 4 gives 593920 >> 3 = 74240. Multiple 1
    // doubles it to 148480, and a cycle of 2^24 then takes about 113 samples, or 440 Hz at 49716
    // samples a second.
    ch.fc = c.fn_table[ch.block_fnum & 1023] >> (7 - ((ch.block_fnum >> 10) & 7));
    ch.kcode = key_code(c, ch.block_fnum);
    calc_fcslot(ch, ch.slot[0]);
    calc_fcslot(ch, ch.slot[1]);
}

// Decodes by the top three bits of the register number. The value is cut to eight bits first,
// since the setters take its high nibble by a plain shift.
void write_register(OplChip& c, int32_t r, int32_t v) {
    v &= 0xFF;
    r &= 0xFF;
    switch (r & 0xE0) {
    case 0x00:
        switch (r) {
        case 0x01:
            if (c.type & OPL_TYPE_WAVESEL) {
                c.wavesel = v & 0x20;
                // Clearing the enable bit puts all slots back on the sine; until it is set again,
                // writes to the waveform registers are ignored.
                if (!c.wavesel)
                    for (OplChannel& ch : c.ch) ch.slot[0].wave = ch.slot[1].wave = wave_table;
            }
            break;
        case 0x02:
            // The count runs up to 256, so 255 is the shortest period, 4 units, and 0 the longest,
            // 1024 units. A new value reaches the owner at the next start or expiry.
            c.t[0] = (256 - v) * 4;
            break;
        case 0x03:
            c.t[1] = (256 - v) * 16;
            break;
        case 0x04:
            // With bit 7 set the write only clears flags; mask and start bits in the same value
            // are ignored.
            if (v & 0x80) {
                status_reset(c, 0x7F);
            } else {
                status_reset(c, v & 0x78);
                // A set bit in the register disables its flag, so the bits are inverted: writing
                // 0x20 leaves 0x40 enabled and 0x20 off.
                status_set_mask(c, ((v & 0x78) ^ 0x78) | 1);
                const uint8_t st2 = (v >> 1) & 1;
                // The handler hears only of changes, so writing the start bit of a running timer
                // again does not restart its period.
                if (c.st[1] != st2) {
                    c.st[1] = st2;
                    if (c.timer_handler) c.timer_handler(c.timer_param + 1, st2 ? c.t[1] * c.timer_base : 0.0);
                }
                const uint8_t st1 = v & 1;
                if (c.st[0] != st1) {
                    c.st[0] = st1;
                    if (c.timer_handler) c.timer_handler(c.timer_param, st1 ? c.t[0] * c.timer_base : 0.0);
                }
            }
            break;
        case 0x08: {
            const int32_t note_select = (v >> 6) & 1;
            if (c.note_select != note_select) {
                c.note_select = note_select;
                for (OplChannel& ch : c.ch) block_fnum_changed(c, ch);
            }
            break;
        }
        default:
            break;
        }
        break;
    case 0x20: {
        const int32_t s = slot_of_offset[r & 0x1F];
        if (s >= 0) set_mul(c, s, v);
        break;
    }
    case 0x40: {
        const int32_t s = slot_of_offset[r & 0x1F];
        if (s >= 0) set_ksl_tl(c, s, v);
        break;
    }
    case 0x60: {
        const int32_t s = slot_of_offset[r & 0x1F];
        if (s >= 0) set_ar_dr(c, s, v);
        break;
    }
    case 0x80: {
        const int32_t s = slot_of_offset[r & 0x1F];
        if (s >= 0) set_sl_rr(c, s, v);
        break;
    }
    case 0xA0: {
        // This register shares its top bits with the F-number group and has to be caught before
        // the channel number is taken from its low four bits.
        if (r == 0xBD) {
            c.ams_table = &am_table[(v & 0x80) ? 512 : 0];
            c.vib_table = &vib_table[(v & 0x40) ? 512 : 0];
            const int32_t old = c.rhythm;
            c.rhythm = v & 0x3F;
            if (c.rhythm & 0x20) {
                // Only drum bits that differ from the previous write key a slot on or off.
                const int32_t changed = (old ^ c.rhythm) & 0x1F;
                OplChannel& ch6 = c.ch[6];
                OplChannel& ch7 = c.ch[7];
                OplChannel& ch8 = c.ch[8];
                if (changed & 0x10) {
                    if (v & 0x10) {
                        ch6.op1_out[0] = ch6.op1_out[1] = 0;
                        slot_key_on(ch6.slot[0]);
                        slot_key_on(ch6.slot[1]);
                    } else {
                        slot_key_off(ch6.slot[0]);
                        slot_key_off(ch6.slot[1]);
                    }
                }
                if (changed & 0x08) (v & 0x08) ? slot_key_on(ch7.slot[1]) : slot_key_off(ch7.slot[1]);
                if (changed & 0x04) (v & 0x04) ? slot_key_on(ch8.slot[0]) : slot_key_off(ch8.slot[0]);
                if (changed & 0x02) (v & 0x02) ? slot_key_on(ch8.slot[1]) : slot_key_off(ch8.slot[1]);
                if (changed & 0x01) (v & 0x01) ? slot_key_on(ch7.slot[0]) : slot_key_off(ch7.slot[0]);
            }
            break;
        }
        const int32_t n = r & 0x0F;
        if (n > 8) break;
        OplChannel& ch = c.ch[n];
        uint32_t block_fnum;
        if (!(r & 0x10)) {
            // Each of the two registers replaces its own part of block_fnum and keeps the other.
            // Between two writes the channel briefly plays a mixture of old and new pitch.
            block_fnum = (ch.block_fnum & 0x1F00) | static_cast<uint32_t>(v);
        } else {
            block_fnum = (static_cast<uint32_t>(v & 0x1F) << 8) | (ch.block_fnum & 0xFF);
            const int32_t key = (v & 0x20) ? 1 : 0;
            if (ch.key_on != key) {
                ch.key_on = key;
                if (key) {
                    ch.op1_out[0] = ch.op1_out[1] = 0;
                    slot_key_on(ch.slot[0]);
                    slot_key_on(ch.slot[1]);
                } else {
                    slot_key_off(ch.slot[0]);
                    slot_key_off(ch.slot[1]);
                }
            }
        }
        if (ch.block_fnum != block_fnum) {
            ch.block_fnum = block_fnum;
            block_fnum_changed(c, ch);
        }
        break;
    }
    case 0xC0: {
        const int32_t n = r & 0x0F;
        if (n > 8) break;
        OplChannel& ch = c.ch[n];
        // Settings 1 to 7 become right shifts 8 to 2, and 0 means no feedback. At shift 2, two
        // full outputs of nearly 2^26 move the phase by about 2^25, two whole cycles.
        ch.fb = (v & 0x0E) ? 9 - ((v >> 1) & 7) : 0;
        ch.con = v & 1;
        ch.connect1 = ch.con ? &c.out_acc : &c.feedback_acc;
        break;
    }
    case 0xE0: {
        const int32_t s = slot_of_offset[r & 0x1F];
        if (s < 0 || !c.wavesel) break;
        c.ch[s / 2].slot[s & 1].wave = &wave_table[(v & 3) * 2048];
        break;
    }
    default:
        break;
    }
}

// One envelope step; the slot's attenuation for this sample.
inline int32_t slot_envelope(const OplChip& c, OplSlot& s) {
    s.evc += s.evs;
    if (s.evc >= s.eve) {
        switch (s.eg_phase) {
        case ENV_ATTACK:
            s.eg_phase = ENV_DECAY;
            s.evc = EVC_DECAY_START;
            // With sustain level 0 the end equals the start, and the decay is over at the next
            // step.
            s.eve = s.sl;
            s.evs = s.decay_step;
            break;
        case ENV_DECAY:
            // Removes the overshoot of the last step, so a held note rests exactly on the sustain
            // level.
            s.evc = s.sl;
            s.eve = EVC_OFF;
            if (s.eg_type) {
                s.evs = 0;
            } else {
                s.eg_phase = ENV_RELEASE;
                s.evs = s.release_step;
            }
            break;
        default:
            s.evc = EVC_OFF;
            // An end value one above the resting counter keeps this branch from being taken again
            // for every later sample.
            s.eve = EVC_OFF + 1;
            s.evs = 0;
            break;
        }
    }
    return s.tll + env_curve[s.evc >> 16] + (s.am ? c.am_value : 0);
}

inline void advance_phase(const OplChip& c, OplSlot& s) {
    if (s.vib)
        s.cnt += static_cast<uint32_t>((static_cast<uint64_t>(s.incr) * static_cast<uint32_t>(c.vib_value)) >> 8);
    else
        s.cnt += s.incr;
}

inline int32_t wave_level(const int32_t* wave, uint32_t phase, int32_t attenuation) {
    // The mask lets the phase, including any modulation added to it, wrap at the end of the
    // waveform.
    return level_table[wave[(phase >> 13) & 2047] + attenuation];
}

// Slot 1 with feedback into its target (or the given accumulator).
inline void render_slot1(OplChip& c, OplChannel& ch, int32_t* target) {
    OplSlot& s = ch.slot[0];
    const int32_t a = slot_envelope(c, s);
    if (a < SILENT) {
        advance_phase(c, s);
        if (ch.fb) {
            // The sum of the last two outputs shifts the phase, which damps the oscillation a
            // single previous sample would cause.
            const int32_t feedback = (ch.op1_out[0] + ch.op1_out[1]) >> ch.fb;
            ch.op1_out[1] = ch.op1_out[0];
            ch.op1_out[0] = wave_level(s.wave, s.cnt + static_cast<uint32_t>(feedback), a);
            *target += ch.op1_out[0];
        } else {
            *target += wave_level(s.wave, s.cnt, a);
        }
    } else {
        // While silent, the feedback history empties in two samples, so old output does not
        // modulate a later sound.
        ch.op1_out[1] = ch.op1_out[0];
        ch.op1_out[0] = 0;
    }
}

inline void render_channel(OplChip& c, OplChannel& ch) {
    // Cleared for each channel: with the additive connection nothing is written here, and the
    // second slot then runs unmodulated.
    c.feedback_acc = 0;
    render_slot1(c, ch, ch.connect1);
    OplSlot& s = ch.slot[1];
    const int32_t a = slot_envelope(c, s);
    if (a < SILENT) {
        advance_phase(c, s);
        c.out_acc += wave_level(s.wave, s.cnt + static_cast<uint32_t>(c.feedback_acc), a);
    }
}

void render_rhythm(OplChip& c) {
    // One random bit per sample, worth 0 or 256 units (6 dB), shared by the snare, the hi-hat and
    // the tone below.
    const int32_t noise = (vorn_rand() & 1) * 256;
    OplChannel& ch6 = c.ch[6];
    OplChannel& ch7 = c.ch[7];
    OplChannel& ch8 = c.ch[8];

    // Bass drum: slot 1 modulates slot 2 whatever the connection.
    c.feedback_acc = 0;
    render_slot1(c, ch6, &c.feedback_acc);
    {
        OplSlot& s = ch6.slot[1];
        const int32_t a = slot_envelope(c, s);
        if (a < SILENT) {
            advance_phase(c, s);
            c.out_acc += 2 * wave_level(s.wave, s.cnt + static_cast<uint32_t>(c.feedback_acc), a);
        }
    }

    OplSlot& hh_slot = ch7.slot[0];
    OplSlot& sd_slot = ch7.slot[1];
    OplSlot& tom_slot = ch8.slot[0];
    OplSlot& cym_slot = ch8.slot[1];
    // Snare and hi-hat get their noise as extra attenuation, so their level jumps by 6 dB at
    // random.
    const int32_t env_sd = slot_envelope(c, sd_slot) + noise;
    const int32_t env_tom = slot_envelope(c, tom_slot);
    const int32_t env_cym = slot_envelope(c, cym_slot);
    const int32_t env_hh = slot_envelope(c, hh_slot) + noise;
    const uint32_t vib = static_cast<uint32_t>(c.vib_value);

    // Both branches give the same speed at vibrato 256: twice the slot increment here, then 8
    // times and 48 times the channel increment for the next two. The mask drops whole cycles of
    // 2^24, which do not alter the waveform position.
    if (hh_slot.vib)
        hh_slot.cnt += static_cast<uint32_t>((static_cast<uint64_t>(hh_slot.incr) * vib) >> 7) & 0xFFFFFF;
    else
        hh_slot.cnt += 2 * hh_slot.incr;
    if (sd_slot.vib)
        sd_slot.cnt += static_cast<uint32_t>((static_cast<uint64_t>(ch7.fc) * vib) >> 5) & 0xFFFFFF;
    else
        sd_slot.cnt += 8 * ch7.fc;
    advance_phase(c, tom_slot);
    if (cym_slot.vib)
        cym_slot.cnt += static_cast<uint32_t>((static_cast<uint64_t>(ch8.fc) * vib * 3) >> 4) & 0xFFFFFF;
    else
        cym_slot.cnt += 48 * ch8.fc;

    // The cymbal slot is not heard directly; its output shifts the phase used for the cymbal and
    // hi-hat sounds.
    const int32_t tone = wave_level(cym_slot.wave, cym_slot.cnt, noise);
    // Envelopes and phases are crossed: the snare envelope plays the hi-hat slot's wave, while
    // cymbal and hi-hat share the snare slot's wave and differ only in envelope.
    if (env_sd < SILENT) c.out_acc += 8 * wave_level(hh_slot.wave, hh_slot.cnt, env_sd);
    if (env_tom < SILENT) c.out_acc += 2 * wave_level(tom_slot.wave, tom_slot.cnt, env_tom);
    const uint32_t cym_phase = sd_slot.cnt + static_cast<uint32_t>(tone);
    if (env_cym < SILENT) c.out_acc += 2 * wave_level(sd_slot.wave, cym_phase, env_cym);
    if (env_hh < SILENT) c.out_acc += 2 * wave_level(sd_slot.wave, cym_phase, env_hh);
}

}  // namespace

OplChip* opl_create(int32_t type, int32_t clock, int32_t rate) {
    OplChip* c = new (std::nothrow) OplChip;
    if (!c) return nullptr;
    // The zeroed state has no handlers, so the reset below calls nothing outside, and its slots
    // count as released.
    std::memset(static_cast<void*>(c), 0, sizeof *c);
    if (table_users++ == 0) build_shared_tables();
    c->type = type;
    c->clock = clock;
    c->rate = rate;
    // Chip samples (clock / 72) per output sample; a clock of 3579545 at 44100 Hz gives about
    // 1.127. A rate of 0 gives 0 and avoids the division.
    c->freqbase = rate ? static_cast<double>(clock) / rate / 72.0 : 0.0;
    c->timer_base = clock > 0 ? 72.0 / clock : 0.0;
    c->max_ch = 9;
    init_chip_tables(*c);
    opl_reset_chip(c);
    return c;
}

void opl_destroy(OplChip* chip) {
    if (!chip) return;
    if (table_users > 0) table_users--;
    delete chip;
}

void opl_reset_chip(OplChip* chip) {
    if (!chip) return;
    OplChip& c = *chip;
    // Pointers get valid targets before the register writes, which can read through them.
    c.ams_table = am_table;
    c.vib_table = vib_table;
    for (OplChannel& ch : c.ch) {
        ch.connect1 = &c.feedback_acc;
        for (OplSlot& s : ch.slot) {
            s.attack_row = s.decay_row = s.release_row = zero_row;
            s.wave = wave_table;
        }
    }
    // Drops an active interrupt, and the write to register 4 below stops running timers through
    // the handler. The handlers themselves stay installed.
    status_reset(c, 0x7F);
    write_register(c, 0x01, 0);
    write_register(c, 0x02, 0);
    write_register(c, 0x03, 0);
    write_register(c, 0x04, 0);
    write_register(c, 0x08, 0);
    for (int32_t r = 0xFF; r >= 0x20; r--) write_register(c, r, 0);
    // The loop has set all release rates to 0, with which a sounding slot would hold its level for
    // good, so the envelopes are placed directly in the off state.
    for (OplChannel& ch : c.ch)
        for (OplSlot& s : ch.slot) {
            s.wave = wave_table;
            s.evc = EVC_OFF;
            s.eve = EVC_OFF + 1;
            s.evs = 0;
        }
}

int32_t opl_write(OplChip* chip, int32_t port, int32_t data) {
    if (!chip) return 0;
    if (!(port & 1)) {
        chip->address = data & 0xFF;
    } else {
        // Called before the register changes, so the owner can render up to this moment with the
        // old settings. Latching an address changes no sound and needs no call.
        if (chip->update_handler) chip->update_handler(chip->update_param, 0);
        write_register(*chip, chip->address, data);
    }
    return chip->status >> 7;
}

int32_t opl_read(OplChip* chip, int32_t port) {
    if (!chip || (port & 1)) return 0;
    // Flags disabled by the mask read as 0, though they stay stored and appear if they are enabled
    // later.
    return chip->status & (chip->status_mask | 0x80);
}

int32_t opl_timer_expired(OplChip* chip, int32_t timer) {
    if (!chip) return 0;
    timer &= 1;
    status_set(*chip, timer ? 0x20 : 0x40);
    // Arms the timer again with the period now in its register, so it repeats until its start bit
    // is cleared.
    if (chip->timer_handler) chip->timer_handler(chip->timer_param + timer, chip->t[timer] * chip->timer_base);
    return chip->status >> 7;
}

// Timer 1 reports with param and timer 2 with param + 1, so an owner of several chips needs params
// at least two apart.
void opl_set_timer_handler(OplChip* chip, OplTimerHandler handler, int32_t param) {
    if (!chip) return;
    chip->timer_handler = handler;
    chip->timer_param = param;
}

void opl_set_irq_handler(OplChip* chip, OplIrqHandler handler, int32_t param) {
    if (!chip) return;
    chip->irq_handler = handler;
    chip->irq_param = param;
}

void opl_set_update_handler(OplChip* chip, OplUpdateHandler handler, int32_t param) {
    if (!chip) return;
    chip->update_handler = handler;
    chip->update_param = param;
}

// Writes length mono samples. For each one the LFO values are set first because the slots read
// them, then the channels add into out_acc; with rhythm on, channels 6 to 8 are left to
// render_rhythm.
void opl_render(OplChip* chip, int16_t* buffer, int32_t length) {
    if (!chip || length <= 0) return;
    OplChip& c = *chip;
    const bool rhythm = (c.rhythm & 0x20) != 0;
    const int32_t melodic = rhythm ? 6 : 9;
    for (int32_t i = 0; i < length; i++) {
        c.ams_cnt += c.ams_incr;
        c.am_value = c.ams_table[c.ams_cnt >> 23];
        c.vib_cnt += c.vib_incr;
        c.vib_value = c.vib_table[c.vib_cnt >> 23];
        c.out_acc = 0;
        for (int32_t n = 0; n < melodic; n++) render_channel(c, c.ch[n]);
        if (rhythm) render_rhythm(c);
        // At worst the sum is 28 full levels, 12 from six additive channels and 16 from the drums,
        // about 1.88e9, so 32 bits hold it. The limits below shift down to exactly -32768 and
        // 32767.
        int32_t out = c.out_acc;
        if (out < -0x10000000) out = -0x10000000;
        if (out > 0x0FFFE000) out = 0x0FFFE000;
        buffer[i] = static_cast<int16_t>(out >> 13);
    }
}

OplSlotView opl_slot_view(const OplChip* chip, int32_t channel, int32_t slot) {
    if (!chip || channel < 0 || channel > 8 || slot < 0 || slot > 1) return {};
    const OplSlot& s = chip->ch[channel].slot[slot];
    return {s.cnt, s.incr, s.eg_phase, s.evc, s.evs};
}

// Indexes from 8192 up give the negative levels; an index outside the table gives 0.
int32_t opl_level_entry(int32_t i) { return i >= 0 && i < 2 * 8192 ? level_table[i] : 0; }
