// YM2151 (four-operator FM) synthesiser.
//
// Hardware: 32 operators in eight channels, eight connection algorithms,
// feedback on the first operator, per-operator ADSR envelopes with key
// scaling, detune (DT1, DT2) and frequency multipliers, an LFO with four
// waveforms driving amplitude and pitch modulation, two timers that raise an
// interrupt, and a two-bit control output (CT1/CT2) on register 0x1B.
//
// Emulation: table driven. Operators keep a 16.16 phase and a 26-bit
// attenuation counter; output is an amplitude table indexed by the level
// (total level, envelope, AM) plus the log-sine of the phase. Tables that
// depend on the clock and the output rate are built at start in floating
// point and used with integer arithmetic while rendering. The timers are the
// core's one-shot timers, re-armed at each expiry.
//
// Left out: the noise generator (register 0x0F is only stored) and a busy
// bit in the status.
#include "soundchips/ym2151.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/random.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"

namespace {

// Thirteen halvings of 512 entries each: 256 logarithmic steps, each a positive and a negative
// value. Adding 512 to an index halves the amplitude, and bit 0 carries the sign.
constexpr int32_t AMP_ENTRIES = 13 * 512;  // 6656
// Eleven octaves of 768 steps, 64 to the semitone.
constexpr int32_t FREQ_ENTRIES = 11 * 768;
// A level counts eight amplitude entries, and 832 * 8 = 6656 is the table's length, so from here
// on even the sine's peak falls off its end.
constexpr int32_t LEVEL_LIMIT = 832;       // level index from which an operator is silent
// The top of the 26-bit counter. Its whole part, 1023, lies above LEVEL_LIMIT, so the operator is
// silent whatever its total level.
constexpr int32_t COUNTER_SILENT = 0x3FFFFFF;

// The values matter: key_off compares with EG_RELEASE to find the sounding phases, and
// channel_output ORs four states together to see whether all are off.
enum : int32_t { EG_OFF = 0, EG_RELEASE = 1, EG_DECAY2 = 2, EG_DECAY1 = 3, EG_ATTACK = 4 };

// Upward shifts in 1/64 semitones: 384 is six semitones, 608 nine and a half.
constexpr int32_t dt2_table[4] = {0, 384, 500, 608};

// Detune amounts by key code divided by 4, for the low two bits of DT1. The third bit only flips
// the sign, which build_chip_tables handles with mirrored rows.
constexpr uint8_t dt1_table[4][32] = {
    {0},
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 8, 8},
    {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 16, 16, 16},
    {2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 22, 22, 22, 22},
};

// Note within the octave for the low nibble of a key code.
constexpr int32_t kc_note[16] = {0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 12};

// One operator: register fields in table-ready form, the increments derived from them, and the
// running state. A change to kc, kf, dt2, multiplier, dt1_row, ks or a row has to be followed by
// the matching calculation, since rendering reads only the derived increments.
struct OpmOperator {
    uint32_t phase;
    uint32_t phase_increment;
    int32_t detune_increment;
    // Twice the register's multiplier, with 1 for a register value of 0, so the half multiplier
    // stays an integer.
    uint32_t multiplier;
    uint32_t dt1_row;
    int32_t dt2;
    int32_t* connect;  // null: X, Y and Z (algorithm 5's M1)
    int32_t fb_shift;
    // The last two outputs, used by the first operator of a channel for its feedback.
    int32_t prev_out, cur_out;
    uint32_t kc, kc_index, kf;
    uint32_t pms, ams;
    uint32_t am_mask;
    int32_t state;
    // Attenuation in 16.16 form: 0 is loudest, and the whole part is added to the level.
    int32_t counter;
    int32_t tl;
    int32_t delta_attack, delta_decay1, delta_decay2, delta_release;
    int32_t d1l;
    int32_t key;
    int32_t ks;
    int32_t row_attack, row_decay1, row_decay2, row_release;
};

// A chip's operators lie in four groups of eight, M1, M2, C1 and C2, so channel ch owns entries
// ch, ch + 8, ch + 16 and ch + 24. The operators' connect pointers aim at this chip's own
// accumulators, so a copied chip would still write into the first one.
struct OpmChip {
    OpmOperator op[32];
    uint32_t left_mask[8], right_mask[8];
    // Sums for one channel and one sample: x modulates C1, y modulates M2, z modulates C2, and out
    // is heard.
    int32_t acc_x, acc_y, acc_z, acc_out;
    uint32_t lfo_phase, lfo_increment, lfo_wave;
    int32_t pm_depth, am_depth;
    int32_t lfo_am, lfo_pm;
    int32_t test, noise, control, ct;
    int32_t status;
    int32_t timer_a_value, timer_b_value;
    int32_t timer_a_armed_value, timer_b_armed_value;
    // Null while the timer is stopped, which is how a control write tells whether to arm it.
    TimerEntry* timer_a;
    TimerEntry* timer_b;
    int32_t clock, rate;
    void (*irq)(int32_t);
    mem_write_handler port_write;
    // Per-chip tables.
    uint32_t freq[FREQ_ENTRIES];
    int32_t dt1_freq[8 * 16 * 32];
    uint32_t lfo_freq[256];
    int32_t env_table[128];
    double timer_a_period[1024];
    double timer_b_period[256];
};

// Shared tables.
int32_t amp_table[AMP_ENTRIES];
int32_t log_sine[1024];
int32_t lfo_table[4 * 1024];
int32_t depth_table[128];
int32_t d1l_table[16];
int32_t kc_index_table[128];

std::unique_ptr<OpmChip[]> chips;
int32_t chip_count = 0;

// Conversions that stay defined for any clock and rate.
uint32_t to_u32(double v) { return v <= 0.0 ? 0u : (v >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(v)); }
int32_t to_i32(double v) {
    return v <= -2147483648.0 ? INT32_MIN : (v >= 2147483647.0 ? INT32_MAX : static_cast<int32_t>(v));
}

// Logarithmic indexes are added together and bit 0 is the sign, so magnitudes are kept even: 7
// becomes 8.
int32_t even_up(int32_t r) { return (r & 1) ? r + 1 : r; }

// Builds the tables that depend on neither clock nor rate. They hold attenuations as logarithms,
// so multiplying amplitudes becomes adding indexes into amp_table.
void build_shared_tables() {
    for (int32_t n = 0; n < 256; n++) {
        // Step 0 gives 65358, then 4084 after the shift and 8168 as the loudest output; step 255
        // gives 4096, so the next row continues at half the size.
        const int32_t x = static_cast<int32_t>(std::floor(65536.0 / std::pow(2.0, (n + 1) / 256.0)));
        const int32_t a = x >> 4;
        const int32_t v = 4 * ((a >> 1) + (a & 1));
        for (int32_t r = 0; r < 13; r++) {
            amp_table[512 * r + 2 * n] = v >> r;
            amp_table[512 * r + 2 * n + 1] = -(v >> r);
        }
    }
    for (int32_t j = 0; j < 1024; j++) {
        // Sampling at odd half steps keeps the sine away from zero, where the logarithm would be
        // infinite. Entry 0 is 4274 and its mirror half a cycle later 4275, the odd value marking
        // the minus sign.
        const double s = std::sin((2 * j + 1) * M_PI / 1024.0);
        const int32_t r = even_up(static_cast<int32_t>(2.0 * 256.0 * std::log2(1.0 / std::fabs(s))));
        log_sine[j] = r + (s < 0 ? 1 : 0);
    }
    for (int32_t w = 0; w < 4; w++) {
        // For each waveform, b is the amplitude modulation, 0 to 255, and z the pitch modulation,
        // -128 to 127. They are stored as neighbouring pairs, hence the factor 2 in the index.
        for (int32_t pos = 0; pos < 512; pos++) {
            int32_t b = 0, z = 0;
            switch (w) {
            case 0:
                b = 255 - (pos >> 1);
                z = pos < 256 ? pos >> 1 : (pos >> 1) - 256;
                break;
            case 1:
                b = pos < 256 ? 255 : 0;
                z = pos < 256 ? 127 : -128;
                break;
            case 2:
                b = pos < 256 ? 255 - pos : pos - 256;
                z = pos < 128 ? pos : (pos < 384 ? 255 - pos : pos - 511);
                break;
            default:
                // The random waveform is drawn once here, so it repeats with each LFO cycle.
                b = vorn_rand() & 0xFF;
                z = (vorn_rand() & 0xFF) - 128;
                break;
            }
            // A zero has no logarithm, so it is given an attenuation that lies beyond AMP_ENTRIES
            // and that opm_render turns into 0: log2(25500) * 512 is about 7494, against 6656
            // entries.
            const double qa = b == 0 ? 25500.0 : 255.0 / b;
            const double qp = z == 0 ? 12700.0 : (z > 0 ? 127.0 / z : 128.0 / -z);
            lfo_table[w * 1024 + 2 * pos] = even_up(static_cast<int32_t>(2.0 * 256.0 * std::log2(qa)));
            lfo_table[w * 1024 + 2 * pos + 1] =
                even_up(static_cast<int32_t>(2.0 * 256.0 * std::log2(qp))) + (z < 0 ? 1 : 0);
        }
    }
    for (int32_t l = 0; l < 128; l++) {
        // Depth 127 gives index 2566, which amp_table turns into 253, the strongest amplitude
        // modulation. Depth 0 lands past the table and switches the modulation off.
        const double q = l == 0 ? 819200.0 : 8192.0 / (2.0 * l);
        depth_table[l] = even_up(static_cast<int32_t>(2.0 * 256.0 * std::log2(q)));
    }
    // Each sustain step is 32 level units, but 15 jumps to 31 * 32 = 992, which is beyond the
    // silent level.
    for (int32_t e = 0; e < 16; e++) d1l_table[e] = (e == 15 ? 31 : e) * 32 * 65536;
    // Key code 0x4A is octave 4, note 8: 4 * 768 + 8 * 64 + 768 = 4352. The added octave leaves
    // room below the lowest note for pitch modulation, which swings down by up to 504 steps.
    for (int32_t kc = 0; kc < 128; kc++) kc_index_table[kc] = (kc >> 4) * 768 + 64 * kc_note[kc & 15] + 768;
}

// Builds the tables that depend on this chip's clock and output rate; c.clock and c.rate must be
// set first, and rate must not be 0.
void build_chip_tables(OpmChip& c) {
    const double clk = c.clock;
    const double rate = c.rate;
    for (int32_t i = 0; i < 768; i++) {
        // The frequency in Hz becomes a 16.16 step through a 1024-entry sine. At a clock of
        // 3579545, index 4352 is 3.4375 * 2 Hz shifted up five octaves, 220 Hz, and the doubled
        // multiplier of 1 makes it 440 Hz.
        const double f = (clk / 3579545.0) * 3.4375 * std::pow(2.0, (i + 256) / 768.0) * 1024.0 / rate * 65536.0;
        const uint32_t base = to_u32(f);
        for (int32_t k = 0; k < 11; k++) c.freq[i + 768 * k] = base << k;
    }
    for (int32_t d = 0; d < 4; d++)
        for (int32_t m = 0; m < 16; m++)
            for (int32_t k = 0; k < 32; k++) {
                const double base = dt1_table[d][k] * (clk / 8.0) / 16777216.0 * 1024.0 / rate;
                // The factor mirrors OpmOperator::multiplier, so detune grows with the operator's
                // frequency. The row order follows the register bits, DT1 above MUL, which lets a
                // register value times 32 select a row directly.
                const double v = m == 0 ? base * 65536.0 : base * 65536.0 * 2.0 * m;
                const int32_t iv = to_i32(v);
                c.dt1_freq[(d * 16 + m) * 32 + k] = iv;
                c.dt1_freq[((d + 4) * 16 + m) * 32 + k] = -iv;
            }
    for (int32_t v = 0; v < 256; v++) {
        const int32_t i = 255 - v;
        const double h = std::pow(2.0, i >> 4);
        const double hz = std::fabs(clk / 65536.0 / h - (clk / 65536.0 / 32.0 / h) * ((i & 15) + 1));
        // A full LFO cycle is the whole 32-bit phase: 512 table positions times 2^23.
        c.lfo_freq[v] = to_u32(hz * 512.0 / rate * 8388608.0);
    }
    // A rate of 0 uses row 0, and key scaling adds at most 31, so these 34 zeros hold such an
    // envelope still at any pitch.
    for (int32_t i = 0; i < 34; i++) c.env_table[i] = 0;
    for (int32_t j = 2; j < 64; j++) {
        const double factor = j >= 60 ? 1.0 : 1.0 + (j & 3) * 0.25;
        // Any step of a whole counter range or more ends the phase at once.
        const int32_t step = to_i32((clk / rate) * factor * std::pow(2.0, j >> 2) / 786432.0 * 65536.0);
        c.env_table[32 + j] = step < 0x4000000 ? step : 0x4000000;
    }
    // Fast rates plus key scaling can index past 95, so the fastest step is repeated to the end of
    // the table.
    for (int32_t i = 96; i < 128; i++) c.env_table[i] = c.env_table[95];
    // Periods in seconds; a larger register value means a shorter period. At a clock of 3579545,
    // value 0 gives about 18.3 ms for timer A and 73.2 ms for timer B.
    for (int32_t v = 0; v < 1024; v++) c.timer_a_period[v] = 64.0 * (1024 - v) / clk;
    for (int32_t v = 0; v < 256; v++) c.timer_b_period[v] = 1024.0 * (256 - v) / clk;
}

bool valid(int32_t n) { return chips && n >= 0 && n < chip_count; }

// Clamps instead of failing, because detune and pitch modulation are added to the index before the
// lookup.
uint32_t freq_entry(const OpmChip& c, int32_t index) {
    if (index < 0) index = 0;
    if (index >= FREQ_ENTRIES) index = FREQ_ENTRIES - 1;
    return c.freq[index];
}

void calc_frequency(const OpmChip& c, OpmOperator& op) {
    op.phase_increment = op.multiplier * freq_entry(c, static_cast<int32_t>(op.kf + op.kc_index) + op.dt2);
    // The shift reduces the 7-bit key code to one of the 32 columns of a detune row.
    op.detune_increment = c.dt1_freq[op.dt1_row + (op.kc >> 2)];
}

// Key scaling moves higher notes to faster entries: attack row 72 with key code 74 and a shift of
// 3 uses 72 + 9 = 81. An attack past 93 gets a full-range step, so it finishes in one sample.
int32_t env_increment(const OpmChip& c, const OpmOperator& op, int32_t row, bool attack) {
    const int32_t index = row + static_cast<int32_t>(op.kc >> op.ks);
    if (attack && index > 93) return 0x4000000;
    return c.env_table[index < 128 ? index : 127];
}

void calc_envelope(const OpmChip& c, OpmOperator& op) {
    op.delta_attack = env_increment(c, op, op.row_attack, true);
    op.delta_decay1 = env_increment(c, op, op.row_decay1, false);
    op.delta_decay2 = env_increment(c, op, op.row_decay2, false);
    op.delta_release = env_increment(c, op, op.row_release, false);
}

// The handler is called only when the status leaves zero, so a second flag raised on top of the
// first causes no second call.
void raise_flag(OpmChip& c, int32_t flag) {
    const int32_t before = c.status;
    c.status |= flag;
    if (before == 0 && c.irq) c.irq(1);
}

// Drops the interrupt only when the last raised flag goes.
void clear_flag(OpmChip& c, int32_t flag) {
    if (!(c.status & flag)) return;
    const bool only = c.status == flag;
    c.status &= ~flag;
    if (only && c.irq) c.irq(0);
}

void timer_a_expired(int32_t n);
void timer_b_expired(int32_t n);

// The period is taken from the register at this moment, so a value written while the timer runs
// takes effect at the next arming.
void arm_timer_a(OpmChip& c, int32_t n) {
    c.timer_a_armed_value = c.timer_a_value;
    c.timer_a = timer_arm_once(c.timer_a_period[c.timer_a_value & 1023], n, timer_a_expired);
}

void arm_timer_b(OpmChip& c, int32_t n) {
    c.timer_b_armed_value = c.timer_b_value;
    c.timer_b = timer_arm_once(c.timer_b_period[c.timer_b_value & 255], n, timer_b_expired);
}

void timer_a_expired(int32_t n) {
    if (!valid(n)) return;
    OpmChip& c = chips[n];
    // The one-shot entry is spent, so the pointer is dropped before re-arming. Re-arming comes
    // before the flag so that an interrupt handler which stops the timer by a control write finds
    // the new entry and releases it.
    c.timer_a = nullptr;
    arm_timer_a(c, n);
    if (c.control & 0x04) raise_flag(c, 0x01);
}

void timer_b_expired(int32_t n) {
    if (!valid(n)) return;
    OpmChip& c = chips[n];
    c.timer_b = nullptr;
    arm_timer_b(c, n);
    if (c.control & 0x08) raise_flag(c, 0x02);
}

void release_timers(OpmChip& c) {
    if (c.timer_a) timer_release(c.timer_a);
    if (c.timer_b) timer_release(c.timer_b);
    c.timer_a = c.timer_b = nullptr;
}

// Chooses the accumulator each operator adds to. Algorithm 0, {x, y, z}, forms the chain M1, C1,
// M2, C2; in algorithm 7 all four add to the output.
void set_connection(OpmChip& c, int32_t ch, int32_t algorithm) {
    OpmOperator& m1 = c.op[ch];
    OpmOperator& m2 = c.op[ch + 8];
    OpmOperator& c1 = c.op[ch + 16];
    OpmOperator& c2 = c.op[ch + 24];
    int32_t* x = &c.acc_x;
    int32_t* y = &c.acc_y;
    int32_t* z = &c.acc_z;
    int32_t* out = &c.acc_out;
    // The order is M1, C1, M2, the order of evaluation, and not that of the operator groups in
    // OpmChip::op.
    struct Targets {
        int32_t *m1, *c1, *m2;
    };
    const Targets t[8] = {{x, y, z}, {y, y, z}, {z, y, z}, {x, z, z},
                          {x, out, z}, {nullptr, out, out}, {x, out, out}, {out, out, out}};
    m1.connect = t[algorithm].m1;
    c1.connect = t[algorithm].c1;
    m2.connect = t[algorithm].m2;
    c2.connect = out;
}

// A key already down is not restarted. The attenuation counter is left alone, so the attack begins
// at whatever level the previous note had reached.
void key_on(OpmOperator& op) {
    if (op.key) return;
    op.key = 1;
    op.phase = 0;
    op.state = EG_ATTACK;
}

void key_off(OpmOperator& op) {
    if (!op.key) return;
    op.key = 0;
    // An operator that is already off must stay off and not fall back into release.
    if (op.state > EG_RELEASE) op.state = EG_RELEASE;
}

// The phase's fraction is dropped and the modulation added in unsigned arithmetic, where wrapping
// is harmless because only ten index bits are kept. The level is scaled by 8 to amplitude entries,
// so 64 level units halve the output.
inline int32_t op_output(const OpmOperator& op, int32_t level, uint32_t modulation) {
    const uint32_t index = (((op.phase & 0xFFFF0000u) + modulation) >> 16) & 1023;
    const int32_t a = 8 * level + log_sine[index];
    return a < AMP_ENTRIES ? amp_table[a] : 0;
}

inline int32_t op_level(const OpmOperator& op, int32_t am) {
    return op.tl + (op.counter >> 16) + static_cast<int32_t>(static_cast<uint32_t>(am) & op.am_mask);
}

// Computes one sample of a channel into acc_out. The order M1, C1, M2, C2 is required, since each
// operator reads an accumulator that the earlier ones have filled.
void channel_output(OpmChip& c, int32_t ch) {
    c.acc_x = c.acc_y = c.acc_z = c.acc_out = 0;
    OpmOperator& m1 = c.op[ch];
    OpmOperator& m2 = c.op[ch + 8];
    OpmOperator& c1 = c.op[ch + 16];
    OpmOperator& c2 = c.op[ch + 24];
    // Four operators off (counter silent, so every level reaches the limit)
    // and no feedback history left: the channel outputs 0 and changes nothing
    // that is heard, so it is skipped.
    if ((m1.state | m2.state | c1.state | c2.state) == EG_OFF && (m1.prev_out | m1.cur_out) == 0) return;
    // Sensitivities 1, 2 and 3 scale the LFO value by 1, 2 and 4.
    const int32_t am = m1.ams ? c.lfo_am << (m1.ams - 1) : 0;
    if (m1.pms) {
        // Sensitivities 1 to 5 shift the LFO value down, 6 and 7 double and quadruple it. The peak
        // of 126 gives 63 steps, nearly a semitone, at 5, and 504 steps at 7.
        const int32_t b = m1.pms < 6 ? c.lfo_pm >> (6 - m1.pms) : c.lfo_pm * (1 << (m1.pms - 5));
        if (b != 0) {
            for (OpmOperator* op : {&m1, &m2, &c1, &c2}) {
                const int32_t index = static_cast<int32_t>(op->kf + op->kc_index) + b + op->dt2;
                // opm_render adds the plain increment later, so only the difference between the
                // modulated and the plain one is added here.
                op->phase += op->multiplier * freq_entry(c, index) - op->phase_increment;
            }
        }
    }
    int32_t level = op_level(m1, am);
    if (level < LEVEL_LIMIT) {
        // Feedback uses the sum of the two latest outputs. What M1 passes on is its output from
        // the previous sample; the new one is stored for the next.
        const int32_t sum = m1.prev_out + m1.cur_out;
        m1.prev_out = m1.cur_out;
        if (m1.connect) {
            *m1.connect += m1.cur_out;
        } else {
            c.acc_x += m1.cur_out;
            c.acc_y += m1.cur_out;
            c.acc_z += m1.cur_out;
        }
        m1.cur_out = op_output(m1, level, static_cast<uint32_t>(sum) << m1.fb_shift);
    } else {
        // A silent M1 shifts zeros through its history, which is empty after two samples and then
        // allows the early return above.
        m1.prev_out = m1.cur_out;
        m1.cur_out = 0;
    }
    level = op_level(c1, am);
    // Shifting by 15 turns each unit of modulation into half a sine step, so a full output of 8168
    // moves the phase by 4084 steps, almost four cycles.
    if (level < LEVEL_LIMIT) *c1.connect += op_output(c1, level, static_cast<uint32_t>(c.acc_x) << 15);
    level = op_level(m2, am);
    if (level < LEVEL_LIMIT) *m2.connect += op_output(m2, level, static_cast<uint32_t>(c.acc_y) << 15);
    level = op_level(c2, am);
    if (level < LEVEL_LIMIT) c.acc_out += op_output(c2, level, static_cast<uint32_t>(c.acc_z) << 15);
}

// Moves one envelope on by one output sample. Attack lowers the counter along a curve, the other
// phases raise it in a straight line.
void advance_envelope(OpmOperator& op) {
    switch (op.state) {
    case EG_ATTACK: {
        const int32_t old = op.counter;
        const int32_t linear = old - op.delta_attack;
        // Counts the whole level units the linear step crosses; the fraction is taken off at once
        // and each unit is then replaced by a larger cut. At 512 units a cut is 32 + 1 = 33 units,
        // near zero it is 1, so the attack starts fast and flattens out.
        int32_t steps = (old >> 16) - (linear >> 16);
        op.counter = old - (op.delta_attack & 0xFFFF);
        while (steps-- > 0 && op.counter >= 0x10000) op.counter -= ((op.counter >> 20) * 0x10000) + 0x10000;
        if (op.counter < 0x10000) {
            if (op.counter < 0) op.counter = 0;
            op.state = EG_DECAY1;
        }
        break;
    }
    case EG_DECAY1:
        op.counter += op.delta_decay1;
        if (static_cast<uint32_t>(op.counter) >= static_cast<uint32_t>(op.d1l)) {
            // Clamps to the sustain level, so the second decay starts there however large the last
            // step was. A sustain level of 0 ends the first decay after one sample.
            op.counter = op.d1l;
            op.state = EG_DECAY2;
        }
        break;
    case EG_DECAY2:
    case EG_RELEASE:
        op.counter += op.state == EG_DECAY2 ? op.delta_decay2 : op.delta_release;
        if (op.counter >= 0x4000000) {
            op.state = EG_OFF;
            op.counter = COUNTER_SILENT;
        }
        break;
    default:
        break;
    }
}

int16_t clip16(int32_t v) { return static_cast<int16_t>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v)); }

}  // namespace

// Returns 0 on success, -1 when chips already exist and 1 for a bad count or lack of memory.
int32_t opm_init(int32_t num, int32_t clock, int32_t rate) {
    if (chips) return -1;
    if (num < 1 || num > MAX_2151) return 1;
    chips.reset(new (std::nothrow) OpmChip[num]);
    if (!chips) return 1;
    chip_count = num;
    build_shared_tables();
    for (int32_t i = 0; i < num; i++) {
        OpmChip& c = chips[i];
        // Zeroing bytes requires OpmChip to remain plain data. It also leaves the handlers null,
        // so the reset below calls none.
        std::memset(static_cast<void*>(&c), 0, sizeof c);
        c.clock = clock;
        c.rate = rate ? rate : 44100;
        build_chip_tables(c);
        opm_reset_chip(i);
    }
    return 0;
}

void opm_shutdown() {
    // The chips' timers go with them, so none fires into freed state.
    for (int32_t i = 0; i < chip_count && chips; i++) release_timers(chips[i]);
    chips.reset();
    chip_count = 0;
}

// Restores registers and envelopes but keeps the handlers, clock, rate and per-chip tables.
void opm_reset_chip(int32_t n) {
    if (!valid(n)) return;
    OpmChip& c = chips[n];
    for (OpmOperator& op : c.op) {
        op = OpmOperator{};
        op.counter = COUNTER_SILENT;
        op.state = EG_OFF;
        // Key code 0 is C# of octave 0; a later write of 0 is no change, so
        // the operator must already carry that note's index.
        op.kc_index = static_cast<uint32_t>(kc_index_table[0]);
    }
    c.lfo_phase = c.lfo_increment = c.lfo_wave = 0;
    c.pm_depth = depth_table[0] + 512;
    c.am_depth = depth_table[0];
    c.lfo_am = c.lfo_pm = 0;
    // The flags go, and with them an interrupt the chip was raising.
    const bool raised = c.status != 0;
    c.test = c.control = c.status = 0;
    if (raised && c.irq) c.irq(0);
    c.timer_a_value = c.timer_b_value = 0;
    c.timer_a_armed_value = c.timer_b_armed_value = 0;
    release_timers(c);
    for (int32_t ch = 0; ch < 8; ch++) set_connection(c, ch, 0);
    // Goes through the register path so that the port handler also sees its two output bits return
    // to 0.
    opm_write_register(n, 0x1B, 0);
    // Writing zeros is not idle work: it derives fields for which zero is not the right stored
    // value, such as multiplier 1, key scaling shift 5 and release row 34, and with them the
    // increments.
    for (int32_t r = 0x20; r < 0x100; r++) opm_write_register(n, r, 0);
}

// Decodes one register write. The stream should be up to date beforehand, as data_port_w ensures,
// because the change applies from the next rendered sample.
void opm_write_register(int32_t n, int32_t reg, int32_t data) {
    if (!valid(n)) return;
    OpmChip& c = chips[n];
    reg &= 0xFF;
    data &= 0xFF;
    // From 0x40 up, the low five bits number the operator directly.
    OpmOperator& op = c.op[reg & 0x1F];
    switch (reg & 0xE0) {
    case 0x00:
        switch (reg) {
        case 0x01:
            c.test = data;
            if (data & 2) c.lfo_phase = 0;
            break;
        case 0x08: {
            const int32_t ch = data & 7;
            // The key bits come in the order M1, C1, M2, C2, while the operators are stored as M1,
            // M2, C1, C2, hence the offsets 0, 16, 8 and 24.
            if (data & 0x08) key_on(c.op[ch]); else key_off(c.op[ch]);
            if (data & 0x10) key_on(c.op[ch + 16]); else key_off(c.op[ch + 16]);
            if (data & 0x20) key_on(c.op[ch + 8]); else key_off(c.op[ch + 8]);
            if (data & 0x40) key_on(c.op[ch + 24]); else key_off(c.op[ch + 24]);
            break;
        }
        case 0x0F:
            c.noise = data;
            break;
        case 0x10:
            // Timer A's ten bits are split: the upper eight arrive here, the lower two through
            // register 0x11, and each write keeps the other part.
            c.timer_a_value = (c.timer_a_value & 3) | (data << 2);
            break;
        case 0x11:
            c.timer_a_value = (c.timer_a_value & 0x3FC) | (data & 3);
            break;
        case 0x12:
            c.timer_b_value = data;
            break;
        case 0x14:
            c.control = data;
            if (data & 0x20) clear_flag(c, 0x02);
            if (data & 0x10) clear_flag(c, 0x01);
            // Clearing the start bit releases the timer. Setting it again while the timer runs
            // changes nothing, so repeated control writes do not stretch the period.
            if (!(data & 0x02)) {
                if (c.timer_b) {
                    timer_release(c.timer_b);
                    c.timer_b = nullptr;
                }
            } else if (!c.timer_b) {
                arm_timer_b(c, n);
            }
            if (data & 0x01) {
                if (!c.timer_a) arm_timer_a(c, n);
            } else if (c.timer_a) {
                timer_release(c.timer_a);
                c.timer_a = nullptr;
            }
            break;
        case 0x18:
            c.lfo_increment = c.lfo_freq[data];
            break;
        case 0x19:
            // Bit 7 picks which of the two depths the value sets. The extra 512 on the pitch depth
            // halves it, giving a swing of about 126 either way.
            if (data & 0x80)
                c.pm_depth = depth_table[data & 0x7F] + 512;
            else
                c.am_depth = depth_table[data & 0x7F];
            break;
        case 0x1B:
            c.ct = data;
            c.lfo_wave = static_cast<uint32_t>(data & 3) * 1024;
            if (c.port_write) c.port_write(0, static_cast<uint32_t>(data >> 6));
            break;
        default:
            logerror("YM2151 Write %02x to undocumented register #%02x\n", data, reg);
            break;
        }
        break;
    case 0x20: {
        const int32_t ch = reg & 7;
        switch (reg & 0x18) {
        case 0x00: {
            OpmOperator& m1 = c.op[ch];
            m1.fb_shift = (data & 0x38) ? ((data >> 3) & 7) + 6 : 0;
            c.left_mask[ch] = (data & 0x40) ? ~0u : 0u;
            c.right_mask[ch] = (data & 0x80) ? ~0u : 0u;
            set_connection(c, ch, data & 7);
            break;
        }
        case 0x08: {
            const uint32_t kc = static_cast<uint32_t>(data & 0x7F);
            // A channel's four operators share one key code, so comparing the first is enough to
            // skip the recalculation.
            if (kc != c.op[ch].kc) {
                for (int32_t k = 0; k < 4; k++) {
                    OpmOperator& o = c.op[ch + 8 * k];
                    o.kc = kc;
                    o.kc_index = static_cast<uint32_t>(kc_index_table[kc]);
                    calc_frequency(c, o);
                    calc_envelope(c, o);
                }
            }
            break;
        }
        case 0x10: {
            const uint32_t kf = static_cast<uint32_t>(data >> 2);
            if (kf != c.op[ch].kf) {
                for (int32_t k = 0; k < 4; k++) {
                    OpmOperator& o = c.op[ch + 8 * k];
                    o.kf = kf;
                    calc_frequency(c, o);
                }
            }
            break;
        }
        default:
            // Both sensitivities are kept only in the channel's M1, where channel_output reads
            // them.
            c.op[ch].pms = static_cast<uint32_t>((data >> 4) & 7);
            c.op[ch].ams = static_cast<uint32_t>(data & 3);
            break;
        }
        break;
    }
    case 0x40: {
        const uint32_t row = static_cast<uint32_t>(data & 0x7F) * 32;
        const uint32_t mul = (data & 15) ? 2u * (data & 15) : 1u;
        if (row != op.dt1_row || mul != op.multiplier) {
            op.dt1_row = row;
            op.multiplier = mul;
            calc_frequency(c, op);
        }
        break;
    }
    case 0x60:
        // One step is 8 level units, so values from 104 up reach LEVEL_LIMIT and silence the
        // operator even at full envelope.
        op.tl = (data & 0x7F) * 8;
        break;
    case 0x80: {
        const int32_t ks = 5 - (data >> 6);
        const int32_t row = (data & 0x1F) ? 2 * (data & 0x1F) + 32 : 0;
        const bool ks_changed = ks != op.ks;
        // Has to be stored before the increments are recalculated, since env_increment reads it.
        // All four rates depend on it, not just the attack rate held in this register.
        op.ks = ks;
        if (row != op.row_attack || ks_changed) {
            op.row_attack = row;
            op.delta_attack = env_increment(c, op, op.row_attack, true);
        }
        if (ks_changed) {
            op.delta_decay1 = env_increment(c, op, op.row_decay1, false);
            op.delta_decay2 = env_increment(c, op, op.row_decay2, false);
            op.delta_release = env_increment(c, op, op.row_release, false);
        }
        break;
    }
    case 0xA0:
        op.am_mask = (data & 0x80) ? ~0u : 0u;
        op.row_decay1 = (data & 0x1F) ? 2 * (data & 0x1F) + 32 : 0;
        op.delta_decay1 = env_increment(c, op, op.row_decay1, false);
        break;
    case 0xC0: {
        const int32_t dt2 = dt2_table[data >> 6];
        if (dt2 != op.dt2) {
            op.dt2 = dt2;
            calc_frequency(c, op);
        }
        op.row_decay2 = (data & 0x1F) ? 2 * (data & 0x1F) + 32 : 0;
        op.delta_decay2 = env_increment(c, op, op.row_decay2, false);
        break;
    }
    default:  // 0xE0
        op.d1l = d1l_table[data >> 4];
        // The 4-bit release rate is spread over the 5-bit range as 2 * RR + 1. Rate 0 gives row
        // 34, which still moves, so a released note dies away even then.
        op.row_release = 4 * (data & 15) + 34;
        op.delta_release = env_increment(c, op, op.row_release, false);
        break;
    }
}

int32_t opm_read_status(int32_t n) { return valid(n) ? chips[n].status : 0; }

void opm_set_irq_handler(int32_t n, void (*handler)(int32_t)) {
    if (valid(n)) chips[n].irq = handler;
}

void opm_set_port_write_handler(int32_t n, mem_write_handler handler) {
    if (valid(n)) chips[n].port_write = handler;
}

// Renders each sample in a fixed order: channels, LFO, then phases and envelopes. The LFO values
// found here are therefore first heard in the following sample.
void opm_render(int32_t n, int16_t** buffers, int32_t length) {
    if (!valid(n) || length <= 0) return;
    OpmChip& c = chips[n];
    int16_t* left = buffers[0];
    int16_t* right = buffers[1];
    for (int32_t i = 0; i < length; i++) {
        int32_t l = 0, r = 0;
        for (int32_t ch = 0; ch < 8; ch++) {
            channel_output(c, ch);
            // The masks are all ones or all zeros, so panning switches a side on or off without a
            // branch.
            l += static_cast<int32_t>(static_cast<uint32_t>(c.acc_out) & c.left_mask[ch]);
            r += static_cast<int32_t>(static_cast<uint32_t>(c.acc_out) & c.right_mask[ch]);
        }
        left[i] = clip16(l);
        right[i] = clip16(r);

        uint32_t pos;
        // Test bit 1 holds the LFO at the start of its waveform for as long as it is set.
        if (c.test & 2) {
            c.lfo_phase = 0;
            pos = c.lfo_wave;
        } else {
            pos = c.lfo_wave + 2 * ((c.lfo_phase >> 23) & 511);
        }
        // Adding the depth to the waveform's logarithmic index multiplies the two; a sum past the
        // table counts as no modulation.
        const int32_t am_index = lfo_table[pos] + c.am_depth;
        const int32_t pm_index = lfo_table[pos + 1] + c.pm_depth;
        c.lfo_am = am_index < AMP_ENTRIES ? amp_table[am_index] : 0;
        c.lfo_pm = pm_index < AMP_ENTRIES ? amp_table[pm_index] : 0;

        if (!(c.test & 2)) c.lfo_phase += c.lfo_increment;
        // An operator that is off is silent and its phase restarts at key on,
        // so only the others advance.
        for (OpmOperator& op : c.op) {
            if (op.state == EG_OFF) continue;
            op.phase += op.phase_increment + static_cast<uint32_t>(op.detune_increment);
            advance_envelope(op);
        }
    }
}

// Returns a copy, so the caller cannot disturb the chip; a bad chip or operator number gives
// zeros.
OpmOperatorView opm_operator_view(int32_t n, int32_t op) {
    if (!valid(n) || op < 0 || op > 31) return {};
    const OpmOperator& o = chips[n].op[op];
    return {o.phase, o.phase_increment, o.detune_increment, o.state, o.counter, o.key};
}

int32_t opm_amplitude_entry(int32_t i) { return i >= 0 && i < AMP_ENTRIES ? amp_table[i] : 0; }
int32_t opm_log_sine_entry(int32_t i) { return i >= 0 && i < 1024 ? log_sine[i] : 0; }

// ---------------------------------------------------------------------------
// The chip interface

namespace {

// Links the sound slot to the emulated chips. mode stays 0 until start has fully succeeded, and
// the port functions do nothing until then.
struct YM2151Interface {
    int32_t mode = 0;  // 1 emulated
    const YM2151Config* config = nullptr;
    int32_t channel[MAX_2151] = {-1, -1, -1};
    int32_t latch[MAX_2151] = {};
};

YM2151Interface ym;

void data_port_w(int32_t chip, uint32_t data) {
    // The chip number is checked before it indexes the channel array.
    if (ym.mode != 1 || !valid(chip)) return;
    // Samples due before this write must be rendered with the old register contents.
    stream_catch_up(ym.channel[chip], 0);
    opm_write_register(chip, ym.latch[chip], static_cast<int32_t>(data));
}

uint32_t status_r(int32_t chip) {
    // No catch-up is needed here: the flags are set by timers and cleared by register writes, not
    // by rendering.
    if (ym.mode != 1) return 0;
    return static_cast<uint32_t>(opm_read_status(chip));
}

}  // namespace

int32_t YM2151_start_mode(const SoundSlot* slot, int32_t mode) {
    const YM2151Config* cfg = slot ? static_cast<const YM2151Config*>(slot->sound_interface) : nullptr;
    ym = YM2151Interface{};
    ym.config = cfg;
    if (!cfg) {
        logerror("YM-2151: no configuration\n");
        return 1;
    }
    if (mode != 1) return 1;
    if (cfg->num < 1 || cfg->num > MAX_2151) {
        logerror("YM-2151: %d chips asked for, 1 to %d supported\n", cfg->num, MAX_2151);
        return 1;
    }
    if (cfg->clock <= 0) {
        logerror("YM-2151: bad clock %d\n", cfg->clock);
        return 1;
    }
    const int32_t rate = Machine->sample_rate ? Machine->sample_rate : 1000;
    for (int32_t i = 0; i < cfg->num; i++) {
        char names[2][40];
        const char* name_ptrs[2];
        // The low 16 bits are the level of the first output, the left one, and the high 16 bits
        // that of the second.
        int32_t levels[2] = {cfg->level_pair[i] & 0xFFFF, (cfg->level_pair[i] >> 16) & 0xFFFF};
        for (int32_t k = 0; k < 2; k++) {
            std::snprintf(names[k], sizeof names[k], "%s #%d Ch%d", sound_slot_name(slot), i, k + 1);
            name_ptrs[k] = names[k];
        }
        ym.channel[i] = stream_init_multichannel(2, name_ptrs, levels, rate, i, opm_render);
        if (ym.channel[i] == -1) {
            logerror("YM-2151: chip %d: cannot open its stream\n", i);
            return 1;
        }
    }
    if (opm_init(cfg->num, cfg->clock, Machine->sample_rate) != 0) {
        logerror("YM-2151: cannot start the chips\n");
        return 1;
    }
    ym.mode = 1;
    // Installed after opm_init, so the reset inside it does not reach the board's handlers.
    for (int32_t i = 0; i < cfg->num; i++) {
        opm_set_irq_handler(i, cfg->irq_handler[i]);
        opm_set_port_write_handler(i, cfg->port_write[i]);
    }
    return 0;
}

int32_t YM2151_start(const SoundSlot* slot) { return YM2151_start_mode(slot, 1); }

void YM2151_stop() {
    // Shuts the chips down only if start completed; clearing mode then turns later port accesses
    // into no-ops.
    if (ym.mode == 1) opm_shutdown();
    ym.mode = 0;
}

void YM2151_reset_all() {
    if (ym.mode != 1) return;
    for (int32_t i = 0; i < chip_count; i++) {
        // Plays out what was due before the reset wipes the operators.
        stream_catch_up(ym.channel[i], 0);
        opm_reset_chip(i);
    }
}

// Selecting a register makes no sound change, so only the data write that follows brings the
// stream up to date.
void YM2151_register_port_0_w(uint32_t, uint32_t data) { ym.latch[0] = static_cast<int32_t>(data & 0xFF); }
void YM2151_register_port_1_w(uint32_t, uint32_t data) { ym.latch[1] = static_cast<int32_t>(data & 0xFF); }
void YM2151_register_port_2_w(uint32_t, uint32_t data) { ym.latch[2] = static_cast<int32_t>(data & 0xFF); }
void YM2151_data_port_0_w(uint32_t, uint32_t data) { data_port_w(0, data); }
void YM2151_data_port_1_w(uint32_t, uint32_t data) { data_port_w(1, data); }
void YM2151_data_port_2_w(uint32_t, uint32_t data) { data_port_w(2, data); }
uint32_t YM2151_status_0_r(uint32_t) { return status_r(0); }
uint32_t YM2151_status_1_r(uint32_t) { return status_r(1); }
uint32_t YM2151_status_2_r(uint32_t) { return status_r(2); }
