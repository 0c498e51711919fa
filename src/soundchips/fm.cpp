// The OPN FM engine and chip frame: the four-operator voices of the YM2203,
// YM2608, YM2610/B and YM2612 with their envelopes, LFO, timers, status and
// interrupt line.
//
// Hardware: per channel four operators (sine oscillators whose output level is
// an exponential of an attenuation), connected by one of eight algorithms,
// operator 1 with self-feedback; per operator an ADSR envelope with key
// scaling, a frequency multiple and detune; channel index 2 may give each
// operator its own frequency (3-slot and CSM modes); two interval timers set
// status flags and drive an interrupt line; the LFO chips add amplitude and
// phase modulation and left/right pan.
//
// Emulation: one output sample per call of the channel calculation. The sine
// and exponential come from shared tables (an output is one table read at the
// sine position offset by the attenuation); the envelope is a counter that
// advances by a rate-table step and runs an end action per phase; the phases
// and the LFO counter are 32-bit unsigned words that wrap. Floating point is
// used only when tables are built.
//
// Left out: the SSG-type envelopes (0x90-0x9F are stored and reported only).
#include "soundchips/fm.h"

#include <cmath>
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

// Output accumulators indexed by a channel's two pan bits: entry 3 gathers channels heard on both
// sides, entry 0 those on neither. OPN_calc_channel only adds to an entry, so the four must be
// zeroed before each sample.
uint32_t opn_out[4] = {};
// Both LFO values are globals rather than chip state: OPN_lfo_advance writes them for one chip,
// and the channel calculations that follow read them. With several chips, advance a chip's LFO
// right before calculating that chip's channels.
int32_t opn_lfo_am = 0;
int32_t opn_lfo_pm = 0;

namespace {

// Attenuation steps of 0.0234375 dB; a sine table position of SIN_ZERO names
// the first silent entry.
constexpr int32_t TL_TABLE_LEN = 6230;
// 3328 steps of 0.0234375 dB make 78 dB; from there on the attenuation table holds zeros. The 2902
// entries that follow leave room for an envelope attenuation added to a silent sine position.
constexpr int32_t SIN_ZERO = 3328;
constexpr double EG_STEP = 0.0234375;
constexpr int32_t SIN_LEN = 2048;
constexpr int32_t CURVE_LEN = 8192;

// The attenuation table has a positive half and a negated half, TL_TABLE_LEN apart. A sine entry
// carries the sign by pointing into one half or the other, so one addition and one read give a
// signed output.
struct SharedTables {
    int32_t attenuation[2 * TL_TABLE_LEN];
    int32_t sine[SIN_LEN];
    int32_t curve[CURVE_LEN];
};

std::unique_ptr<SharedTables> tables;
// Non-null while the tables are in use. The pointer itself is kept, not a copy of the text, so the
// name passed to OPN_tables_acquire must outlive the ownership.
const char* tables_owner = nullptr;

// Raw pointers into the shared tables for the per-sample paths.
const int32_t* attenuation = nullptr;
const int32_t* sine = nullptr;
const int32_t* curve = nullptr;

// Envelope counter positions in the linear half of the curve, 3 dB apart: 0x10800000 >> 16 is
// 4224, which reads 128 steps, or 3 dB. The last entry jumps from 42 dB to 93 dB.
constexpr int32_t SUSTAIN_LEVELS[16] = {
    0x10000000, 0x10800000, 0x11000000, 0x11800000, 0x12000000, 0x12800000, 0x13000000, 0x13800000,
    0x14000000, 0x14800000, 0x15000000, 0x15800000, 0x16000000, 0x16800000, 0x17000000, 0x1F800000};
// Doubled multiples, so that register value 0 can mean one half. The frequency table is scaled to
// half a step to match.
constexpr int32_t MULTIPLES[16] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
// Rate 0 must stand still under any key scaling. A row starting at entry 0 of the rate tables
// would yield non-zero steps from rate index 4 on, so this row of 32 zeros, one per possible rate
// index, takes its place.
constexpr int32_t ZERO_ROW[32] = {};
constexpr uint8_t KEY_CODES[16] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3};
constexpr uint8_t DETUNE_BASE[4][32] = {
    {0},
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 8, 8},
    {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 16, 16, 16},
    {2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 22, 22, 22, 22},
};
constexpr double LFO_RATES[8] = {3.98, 5.56, 6.02, 6.37, 6.88, 9.63, 48.1, 72.2};
constexpr double PMS_CENTS[8] = {0, 3.4, 6.7, 10, 14, 20, 40, 80};
// Tremolo depths in attenuation steps: 59, 251 and 503 are about 1.4, 5.9 and 11.8 dB at the LFO's
// peak.
constexpr int32_t AMS_STEPS[4] = {0, 59, 251, 503};

// A table value truncated to an integer, limited to [0, limit].
int32_t trunc_limited(double v, int32_t limit) {
    // Written as a negated test so that NaN gives 0 as well as zero and negative values. The limit
    // below matters because converting a double outside the integer's range is undefined.
    if (!(v > 0.0)) return 0;
    return v >= static_cast<double>(limit) ? limit : static_cast<int32_t>(v);
}
uint32_t trunc_limited_u(double v) {
    if (!(v > 0.0)) return 0;
    return v >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
}

void build_shared(SharedTables& t) {
    for (int32_t i = 0; i < TL_TABLE_LEN; i++) {
        int32_t v = 0;
        // Entry 0 is full scale, 2^26 - 1. Entry 256 lies 6 dB lower, at roughly half of it.
        if (i < SIN_ZERO) v = static_cast<int32_t>(67108863.0 / std::pow(10.0, i * EG_STEP / 20.0));
        t.attenuation[i] = v;
        t.attenuation[TL_TABLE_LEN + i] = -v;
    }
    // The logarithm has no value at the zero crossings, so those two entries are set by hand to
    // the first silent position.
    t.sine[0] = t.sine[SIN_LEN / 2] = SIN_ZERO;
    // One quarter wave is computed and mirrored into the other three; the second half of the cycle
    // points into the negated table. Entry 1 is 50.26 dB down, giving step 2144, and entry 512,
    // the crest, gives 0.
    for (int32_t i = 1; i <= SIN_LEN / 4; i++) {
        const double pom = 20.0 * std::log10(1.0 / std::sin(2.0 * M_PI * i / SIN_LEN));
        const int32_t j = trunc_limited(pom / EG_STEP, SIN_ZERO);
        t.sine[i] = t.sine[SIN_LEN / 2 - i] = j;
        t.sine[SIN_LEN / 2 + i] = t.sine[SIN_LEN - i] = TL_TABLE_LEN + j;
    }
    for (int32_t j = 0; j < 4096; j++) {
        // The lower half is the attack, an eighth power that falls quickly and then flattens:
        // position 0 reads 4088 steps, position 2048 only 15, position 4095 zero. The upper half
        // is the decay scale, where position and attenuation rise together.
        t.curve[j] = static_cast<int32_t>(std::pow((4095 - j) / 4096.0, 8) * 4096.0);
        t.curve[4096 + j] = j;
    }
}

OpnChannel& chip_channel(OpnChip& chip, int32_t c) { return chip.channels[c]; }

// Flags the whole channel through operator 1's phase step. The mark is not a usable step, so
// OPN_refresh_channel or OPN_refresh_3slot_channel has to replace it before OPN_calc_channel runs.
void mark(OpnChannel& ch) { ch.slot[OPN_OP1].phase_step = OPN_MARKED; }

bool csm_on(const OpnChip& chip) { return (chip.st.mode & 0x80) != 0; }

// The working phase an operator feeds, by algorithm: operators 1-4.
void set_algorithm(OpnChannel& ch) {
    // The targets are addresses, of an accumulator chosen by pan and of this channel's own work
    // words. They must be set again when the pan or algorithm changes, and a channel copied
    // elsewhere would still point into the old one.
    uint32_t* out = &opn_out[ch.pan & 3];
    uint32_t* w2 = &ch.work[0];
    uint32_t* w3 = &ch.work[1];
    uint32_t* w4 = &ch.work[2];
    OpnTarget* t = ch.target;
    switch (ch.algorithm) {
    case 0: t[0] = w2; t[1] = w3; t[2] = w4; t[3] = out; break;
    case 1: t[0] = w3; t[1] = w3; t[2] = w4; t[3] = out; break;
    case 2: t[0] = w4; t[1] = w3; t[2] = w4; t[3] = out; break;
    case 3: t[0] = w2; t[1] = w4; t[2] = w4; t[3] = out; break;
    case 4: t[0] = w2; t[1] = out; t[2] = w4; t[3] = out; break;
    // Operator 1 feeds three operators here, which a single target cannot express; null marks that
    // case.
    case 5: t[0] = nullptr; t[1] = out; t[2] = out; t[3] = out; break;
    case 6: t[0] = w2; t[1] = out; t[2] = out; t[3] = out; break;
    default: t[0] = out; t[1] = out; t[2] = out; t[3] = out; break;
    }
}

void key_on(OpnSlot& s) {
    // A key that is already down does not retrigger. That includes a note which has faded out in
    // its sustain phase: it needs a key off before it can start again.
    if (s.env_phase != OpnEnvPhase::release) return;
    s.env_phase = OpnEnvPhase::attack;
    s.phase = 0;
    s.env_counter = OPN_EG_AST;
    s.env_end = OPN_EG_DST;
    s.env_step = s.attack_step;
}

// The attack half of the curve cannot be used for a falling level, so the counter is converted
// first. At attack position 2048 the curve reads 15 steps, and the release then begins 15 steps
// into the decay scale, without a jump in loudness.
void key_off(OpnSlot& s) {
    if (s.env_phase == OpnEnvPhase::release) return;
    // Still attacking: continue from the same level on the decay scale.
    if (s.env_counter < OPN_EG_DST) s.env_counter = (curve[s.env_counter >> 16] << 16) + OPN_EG_DST;
    s.env_phase = OpnEnvPhase::release;
    s.env_end = OPN_EG_OFF;
    s.env_step = s.release_step;
}

// Steps a slot's envelope one sample and returns its attenuation.
inline int32_t envelope(OpnSlot& s) {
    // At most one phase change happens per sample. Each change sets the counter to the new phase's
    // starting point, so any overshoot is dropped rather than carried over.
    s.env_counter += s.env_step;
    if (s.env_counter >= s.env_end) {
        switch (s.env_phase) {
        case OpnEnvPhase::attack:
            s.env_phase = OpnEnvPhase::decay;
            s.env_counter = OPN_EG_DST;
            s.env_end = s.sustain_level;
            s.env_step = s.decay_step;
            break;
        case OpnEnvPhase::decay:
            s.env_phase = OpnEnvPhase::sustain;
            s.env_counter = s.sustain_level;
            s.env_end = OPN_EG_OFF;
            s.env_step = s.sustain_step;
            break;
        case OpnEnvPhase::sustain:
        case OpnEnvPhase::release:
            // The phase stays sustain or release after the fade, which key_on and key_off depend
            // on. A rate write can make the step non-zero again; reaching the new end then comes
            // back here and returns the counter to the off position.
            s.env_counter = OPN_EG_OFF;
            s.env_end = OPN_EG_ED;
            s.env_step = 0;
            break;
        }
    }
    // Uses the latched level, not the register's, so that in CSM mode a level written between
    // retriggers waits for the next one.
    int32_t a = curve[s.env_counter >> 16] + s.latched_tl;
    if (s.am_depth)
        a += static_cast<int32_t>((static_cast<uint32_t>(s.am_depth) * static_cast<uint32_t>(opn_lfo_am)) >> 16);
    return a;
}

// The output of an operator at a phase and attenuation. The tables come in as
// locals: stores through an operator's target could otherwise alias them.
inline int32_t wave(const int32_t* att, const int32_t* sin_t, uint32_t phase, int32_t a) {
    // One cycle is 2^24 phase units, of which the top 11 bits pick the sine entry. The attenuation
    // must stay below 6230 - 3328 = 2902, or the index would leave its half of the table; callers
    // therefore test against OPN_ENV_CUT first.
    return att[sin_t[(phase >> 13) & 0x7FF] + a];
}

// fnum and block to a frequency step and key code.
void decode_frequency(const OpnChip& chip, uint8_t block_fnum_high, int32_t low, uint32_t& step, uint8_t& key_code) {
    // The table holds steps for block 7 and each lower block halves them. With fnum 1024 and block
    // 4, the key code is (4 << 2) | 2 = 18 and the step is freq_table[1024] >> 3. The stored high
    // byte is masked to six bits, which keeps block within 0-7 and the shift non-negative.
    const int32_t fnum = (block_fnum_high & 7) * 256 + low;
    const int32_t block = block_fnum_high >> 3;
    key_code = static_cast<uint8_t>((block << 2) | KEY_CODES[fnum >> 7]);
    step = chip.freq_table[fnum] >> (7 - block);
}

void refresh_slot(OpnSlot& s, uint32_t freq_step, uint8_t key_code) {
    // A negative detune is added as an unsigned word; the wrap makes it a subtraction.
    s.phase_step = freq_step * static_cast<uint32_t>(s.multiple) + static_cast<uint32_t>(s.detune[key_code]);
    const uint8_t rate_index = static_cast<uint8_t>(key_code >> s.key_scale);
    // Rate register writes refresh the steps at the current index themselves, so only a changed
    // index needs new lookups. The running phase keeps its env_step, and the new rates come in
    // with the next phase or rate write.
    if (s.rate_index != rate_index) {
        s.rate_index = rate_index;
        s.attack_step = s.attack_row[rate_index];
        s.decay_step = s.decay_row[rate_index];
        s.sustain_step = s.sustain_row[rate_index];
        s.release_step = s.release_row[rate_index];
    }
    s.latched_tl = s.tl;
}

}  // namespace

// Returns 0 when the tables are ready and -1 when they are taken or memory runs out. The owner is
// recorded last, so a failed allocation leaves them free for another attempt.
int32_t OPN_tables_acquire(const char* type_name) {
    if (tables_owner) {
        logerror("%s: the OPN tables already serve the %s (one OPN chip type per machine)\n", type_name,
                 tables_owner);
        return -1;
    }
    tables.reset(new (std::nothrow) SharedTables);
    if (!tables) {
        logerror("%s: out of memory for the OPN tables\n", type_name);
        return -1;
    }
    build_shared(*tables);
    attenuation = tables->attenuation;
    sine = tables->sine;
    curve = tables->curve;
    tables_owner = type_name;
    return 0;
}

// Clears the raw pointers along with the storage they point into. No channel may be calculated or
// keyed off until the tables are acquired again.
void OPN_tables_release() {
    tables.reset();
    attenuation = sine = curve = nullptr;
    tables_owner = nullptr;
}

const int32_t* OPN_attenuation_table() { return attenuation; }
const int32_t* OPN_sine_table() { return sine; }
const int32_t* OPN_envelope_curve() { return curve; }

int32_t OPN_check_machine(const char* type_name, uint8_t kind) {
    if (tables_owner) {
        logerror("%s: the OPN tables already serve the %s (one OPN chip type per machine)\n", type_name,
                 tables_owner);
        return 1;
    }
    const MachineDescription* drv = Machine->drv;
    // A chip without an SSG half does not use the AY-8910 chip states, so an AY-8910 slot beside
    // it causes no clash.
    if (!drv || !(kind & OPN_KIND_SSG)) return 0;
    for (const SoundSlot& s : drv->sound) {
        if (s.sound_type == SOUND_DUMMY) break;
        if (s.sound_type == SOUND_AY8910) {
            logerror("%s: the machine also has an AY-8910 slot; the SSG of chip n is AY-8910 chip n\n", type_name);
            return 1;
        }
    }
    return 0;
}

void OPN_write_register(OpnChip& chip, int32_t reg, int32_t value) {
    const uint8_t v = static_cast<uint8_t>(value);
    int32_t c = reg & 3;
    // The low two address bits select the channel, and value 3 names none. The second bank adds 3:
    // register 0x135 reaches channel index 4, slot index 1.
    if (c == 3) return;
    const bool second_bank = reg >= 0x100;
    if (second_bank) c += 3;
    if (c >= chip.channel_count) return;
    const int32_t r = reg & 0xFF;
    OpnChannel& ch = chip_channel(chip, c);
    OpnSlot& s = ch.slot[(r >> 2) & 3];
    const bool lfo_chip = (chip.kind & OPN_KIND_LFOPAN) != 0;

    switch (r & 0xF0) {
    case 0x30:
        s.multiple = MULTIPLES[v & 0x0F];
        s.detune = chip.st.detune[(v >> 4) & 7];
        mark(ch);
        break;
    case 0x40:
        // Scales 7 bits to attenuation steps of about 0.75 dB per unit: 1 gives 32, 8 gives 258 (6
        // dB), and 127 gives 4095 (96 dB).
        s.tl = ((v & 0x7F) * 129) >> 2;
        // In CSM mode channel index 2 takes its levels at the retrigger.
        if (!(c == 2 && csm_on(chip))) s.latched_tl = s.tl;
        break;
    case 0x50:
        // Stored as a right shift of the key code: setting 0 shifts by 3, so rates vary little
        // over the keyboard, and setting 3 shifts by 0 and uses the full code.
        s.key_scale = static_cast<uint8_t>(3 - (v >> 6));
        // The row starts at twice the register rate and is indexed by rate_index, 0-31. Rate 31
        // therefore reads up to entry 62 + 31 = 93, which is why the rate tables extend past 63.
        s.attack_row = (v & 0x1F) ? &chip.st.attack_rate[2 * (v & 0x1F)] : ZERO_ROW;
        s.attack_step = s.attack_row[s.rate_index];
        // A phase in progress takes the new rate at once; the other phases pick theirs up when
        // they begin.
        if (s.env_phase == OpnEnvPhase::attack) s.env_step = s.attack_step;
        mark(ch);
        break;
    case 0x60:
        s.decay_row = (v & 0x1F) ? &chip.st.decay_rate[2 * (v & 0x1F)] : ZERO_ROW;
        s.decay_step = s.decay_row[s.rate_index];
        if (s.env_phase == OpnEnvPhase::decay) s.env_step = s.decay_step;
        if (lfo_chip) {
            s.am_on = v >> 7;
            s.am_depth = ch.ams_depth * s.am_on;
        }
        break;
    case 0x70:
        s.sustain_row = (v & 0x1F) ? &chip.st.decay_rate[2 * (v & 0x1F)] : ZERO_ROW;
        s.sustain_step = s.sustain_row[s.rate_index];
        if (s.env_phase == OpnEnvPhase::sustain) s.env_step = s.sustain_step;
        break;
    case 0x80:
        s.sustain_level = SUSTAIN_LEVELS[v >> 4];
        // The release has four bits, mapped to the odd five-bit rates: value 15 starts at entry
        // 62, the same row as rate 31. Value 0 starts at entry 2 and so needs no zero row.
        s.release_row = &chip.st.decay_rate[4 * (v & 0x0F) + 2];
        s.release_step = s.release_row[s.rate_index];
        if (s.env_phase == OpnEnvPhase::release) s.env_step = s.release_step;
        break;
    case 0x90:
        s.ssg_type = v & 0x0F;
        if (v & 0x08)
            logerror("OPN %d,%d,%d :SSG-TYPE envelope selected (not supported )\n", chip.st.chip, c, (r >> 2) & 3);
        break;
    case 0xA0:
        switch ((r >> 2) & 3) {
        case 0:
            // The low byte triggers the change and combines with the high byte stored earlier.
            // Writing the high byte alone has no effect on the pitch, so it has to come first.
            decode_frequency(chip, ch.block_fnum_high, v, ch.freq_step, ch.key_code);
            mark(ch);
            break;
        case 1:
            ch.block_fnum_high = v & 0x3F;
            break;
        case 2:
            if (second_bank) break;
            decode_frequency(chip, chip.sl3_block_fnum_high[r & 3], v, chip.sl3_freq_step[r & 3],
                             chip.sl3_key_code[r & 3]);
            // These registers belong to channel index 2 whatever channel their address bits
            // suggest, so that channel is marked instead of ch.
            mark(chip_channel(chip, 2));
            break;
        case 3:
            if (second_bank) break;
            chip.sl3_block_fnum_high[r & 3] = v & 0x3F;
            break;
        }
        break;
    case 0xB0:
        switch ((r >> 2) & 3) {
        case 0: {
            ch.algorithm = v & 7;
            const int32_t fb = (v >> 3) & 7;
            // Feedback 7 becomes shift 2 and feedback 1 shift 8. With both past outputs at full
            // scale that displaces the phase by two cycles and by 1/32 of a cycle.
            ch.feedback_shift = static_cast<uint8_t>(fb ? 9 - fb : 0);
            set_algorithm(ch);
            break;
        }
        case 1:
            if (!lfo_chip) break;
            ch.pms_depth = static_cast<int32_t>(0.00125 * PMS_CENTS[v & 7] * 1024.0);
            ch.ams_depth = AMS_STEPS[(v >> 4) & 3];
            // An operator's depth combines the channel's setting with its own enable bit, so a
            // write to either register recomputes it.
            for (OpnSlot& sl : ch.slot) sl.am_depth = ch.ams_depth * sl.am_on;
            ch.pan = (v >> 6) & 3;
            set_algorithm(ch);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void OPN_key(OpnChip& chip, int32_t value) {
    int32_t c = value & 3;
    if (c == 3) return;
    if ((value & 4) && (chip.kind & OPN_KIND_6CH)) c += 3;
    if (c >= chip.channel_count) return;
    // In CSM mode timer A keys this channel, through OPN_csm_key_control.
    if (c == 2 && csm_on(chip)) return;
    OpnChannel& ch = chip_channel(chip, c);
    // Bits 4-7: operators 1, 2, 3, 4.
    constexpr int OPS[4] = {OPN_OP1, OPN_OP2, OPN_OP3, OPN_OP4};
    // All four operators follow the value on each write. After 0xF1, writing 0x31 releases
    // operators 3 and 4 while 1 and 2 sound on without a restart.
    for (int i = 0; i < 4; i++) {
        if (value & (0x10 << i))
            key_on(ch.slot[OPS[i]]);
        else
            key_off(ch.slot[OPS[i]]);
    }
}

// Costs one comparison on an unchanged channel. Refreshing operator 1 overwrites the mark, so a
// burst of register writes leads to a single recalculation.
void OPN_refresh_channel(OpnChip&, OpnChannel& ch) {
    if (ch.slot[OPN_OP1].phase_step != OPN_MARKED) return;
    for (OpnSlot& s : ch.slot) refresh_slot(s, ch.freq_step, ch.key_code);
}

void OPN_refresh_3slot_channel(OpnChip& chip, OpnChannel& ch) {
    if (ch.slot[OPN_OP1].phase_step != OPN_MARKED) return;
    // The frequency registers are not in operator order: entries 1, 2 and 0 serve operators 1, 2
    // and 3, and operator 4 keeps the channel's own frequency.
    refresh_slot(ch.slot[OPN_OP1], chip.sl3_freq_step[1], chip.sl3_key_code[1]);
    refresh_slot(ch.slot[OPN_OP2], chip.sl3_freq_step[2], chip.sl3_key_code[2]);
    refresh_slot(ch.slot[OPN_OP3], chip.sl3_freq_step[0], chip.sl3_key_code[0]);
    refresh_slot(ch.slot[OPN_OP4], ch.freq_step, ch.key_code);
}

void OPN_calc_channel(OpnChannel& ch) {
    // At the LFO's positive peak, 32768 x 102 / 65536 = 51, which shifts the steps by 51/1024,
    // about 5 percent. The division truncates toward zero, so small swings take the plain path.
    const int32_t pm = static_cast<int32_t>((static_cast<int64_t>(opn_lfo_pm) * ch.pms_depth) / 65536);
    if (pm == 0) {
        for (OpnSlot& s : ch.slot) s.phase += s.phase_step;
    } else {
        for (OpnSlot& s : ch.slot) {
            // Read as signed because a negative detune on a very low note can push the step below
            // zero; as unsigned it would be scaled as a huge number.
            const int64_t step = static_cast<int32_t>(s.phase_step);
            s.phase += static_cast<uint32_t>(step + (pm * step) / 1024);
        }
    }
    // Each envelope moves one step per call, audible or not, so a channel has to be calculated
    // exactly once per output sample.
    const int32_t a1 = envelope(ch.slot[OPN_OP1]);
    const int32_t a2 = envelope(ch.slot[OPN_OP2]);
    const int32_t a3 = envelope(ch.slot[OPN_OP3]);
    const int32_t a4 = envelope(ch.slot[OPN_OP4]);
    // The connections of the algorithm in locals: m2-m4 are the working
    // phases of operators 2-4, `sum` what reaches the output accumulator.
    uint32_t m2 = ch.slot[OPN_OP2].phase;
    uint32_t m3 = ch.slot[OPN_OP3].phase;
    uint32_t m4 = ch.slot[OPN_OP4].phase;
    const int32_t* const att = attenuation;
    const int32_t* const sin_t = sine;
    uint32_t o1 = 0;
    if (a1 < OPN_ENV_CUT) {
        uint32_t w1 = ch.slot[OPN_OP1].phase;
        // Feedback uses the sum of the last two outputs, which has to be read before the history
        // moves on. When operator 1 is below the cut, the whole block is skipped and the history
        // stays as it was.
        if (ch.feedback_shift) {
            w1 += static_cast<uint32_t>((ch.op1_out[0] + ch.op1_out[1]) >> ch.feedback_shift);
            ch.op1_out[1] = ch.op1_out[0];
        }
        const int32_t out = wave(att, sin_t, w1, a1);
        ch.op1_out[0] = out;
        o1 = static_cast<uint32_t>(out);
    }
    // Results are unsigned words so that negative samples and phase sums wrap with defined
    // behaviour; modulation is plain addition to the phase.
    auto op = [att, sin_t](uint32_t phase, int32_t a) {
        return a < OPN_ENV_CUT ? static_cast<uint32_t>(wave(att, sin_t, phase, a)) : 0u;
    };
    uint32_t sum;
    switch (ch.algorithm) {
    case 0:  // 1 -> 2 -> 3 -> 4
        m2 += o1;
        m3 += op(m2, a2);
        m4 += op(m3, a3);
        sum = op(m4, a4);
        break;
    case 1:  // (1 + 2) -> 3 -> 4
        m3 += o1 + op(m2, a2);
        m4 += op(m3, a3);
        sum = op(m4, a4);
        break;
    case 2:  // (1 + (2 -> 3)) -> 4
        m4 += o1;
        m3 += op(m2, a2);
        m4 += op(m3, a3);
        sum = op(m4, a4);
        break;
    case 3:  // ((1 -> 2) + 3) -> 4
        m2 += o1;
        m4 += op(m2, a2);
        m4 += op(m3, a3);
        sum = op(m4, a4);
        break;
    case 4:  // (1 -> 2) + (3 -> 4)
        m2 += o1;
        sum = op(m2, a2);
        m4 += op(m3, a3);
        sum += op(m4, a4);
        break;
    case 5:  // 1 -> each of 2, 3, 4
        m2 += o1;
        m3 += o1;
        m4 += o1;
        sum = op(m2, a2) + op(m3, a3) + op(m4, a4);
        break;
    case 6:  // (1 -> 2) + 3 + 4
        m2 += o1;
        sum = op(m2, a2) + op(m3, a3) + op(m4, a4);
        break;
    default:  // 1 + 2 + 3 + 4
        sum = o1 + op(m2, a2) + op(m3, a3) + op(m4, a4);
        break;
    }
    *ch.target[3] += sum;
}

void OPN_csm_key_control(OpnChannel& ch) {
    // Key off has to come first because key_on acts only on a released slot. The levels are
    // latched in between, so the new attack starts with the latest register values.
    for (OpnSlot& s : ch.slot) key_off(s);
    for (OpnSlot& s : ch.slot) s.latched_tl = s.tl;
    for (OpnSlot& s : ch.slot) key_on(s);
}

void OPN_lfo_advance(OpnChip& chip) {
    // A stopped LFO gives zero for both values, meaning no modulation. The counter keeps its
    // position, and the wave resumes from there.
    if (chip.lfo_step == 0) {
        opn_lfo_am = opn_lfo_pm = 0;
        return;
    }
    chip.lfo_counter += chip.lfo_step;
    // The top nine bits index the 512-entry triangle. Amplitude modulation takes it as 0 to 65536;
    // phase modulation takes it centred, -32768 to 32768.
    const int32_t w = chip.lfo_wave[chip.lfo_counter >> 23];
    opn_lfo_am = w;
    opn_lfo_pm = w - 0x8000;
}

// Rebuilds tables only. Steps already cached in slots and channels keep the old scale until
// registers or refreshes replace them; OPN_reset_chip rewrites the registers afterwards.
void OPN_set_prescaler(OpnChip& chip, int32_t prescaler, int32_t timer_prescaler, int32_t ssg_prescaler) {
    OpnState& st = chip.st;
    const double clock = st.clock;
    // Internal samples per output sample: a clock of 8 MHz over 144 at an output rate of 55556 Hz
    // gives about 1.0. The timer base on the next line is in seconds per count, 18 microseconds
    // for 8 MHz and 144. The clock must not be 0.
    st.freq_base = st.sample_rate ? (clock / st.sample_rate) / prescaler : 0.0;
    st.timer_base = 1.0 / (clock / timer_prescaler);
    if (ssg_prescaler) {
        // Widened to 64 bits because doubling a large clock would overflow. A clock of 4 MHz with
        // prescaler 4 gives the SSG 2 MHz; prescaler 0 leaves the SSG alone.
        const int64_t ssg_clock = static_cast<int64_t>(st.clock) * 2 / ssg_prescaler;
        AY8910_set_clock(st.chip, ssg_clock > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(ssg_clock));
    }
    const double fb = st.freq_base;

    for (int32_t d = 0; d < 4; d++)
        for (int32_t k = 0; k < 32; k++) {
            st.detune[d][k] = trunc_limited(DETUNE_BASE[d][k] * fb * 8.0, 0x7FFFFFFF);
            st.detune[d + 4][k] = -st.detune[d][k];
        }

    // A step of a whole envelope range or more ends its phase in one sample,
    // so steps are limited there; the counters then stay within 32 bits.
    for (int32_t i = 0; i < 4; i++) st.attack_rate[i] = st.decay_rate[i] = 0;
    // Four entries make an octave, with factors 1, 1.25, 1.5 and 1.75, and each octave doubles the
    // speed. At a frequency base of 1, entry 4 crosses the 2^28 envelope range in steps of 672 for
    // attack and 48 for decay. The last four entries drop the fraction.
    for (int32_t i = 4; i < 64; i++) {
        double r = fb;
        if (i < 60) r *= 1.0 + (i & 3) * 0.25;
        r *= std::ldexp(1.0, (i >> 2) - 1);
        r *= std::ldexp(1.0, 28);
        st.attack_rate[i] = trunc_limited(r / 399128.0, 0x0FFFFFFF);
        st.decay_rate[i] = trunc_limited(r / 5514396.0, 0x0FFFFFFF);
    }
    st.attack_rate[62] = st.attack_rate[63] = 0x0FFFFFFF;
    // Key scaling can index past 63, up to 93; those entries repeat the fastest rate.
    for (int32_t i = 64; i < 94; i++) {
        st.attack_rate[i] = st.attack_rate[63];
        st.decay_rate[i] = st.decay_rate[63];
    }

    // At a frequency base of 1, fnum 1024 gives 524288. Doubled by the register multiple 1, that
    // is 2^20 per sample, so a block 7 note completes its 2^24 cycle in 16 samples.
    for (int32_t i = 0; i < 2048; i++) chip.freq_table[i] = trunc_limited_u(i * fb * 512.0);
    for (int32_t j = 0; j < 512; j++) chip.lfo_wave[j] = j < 256 ? j * 256 : (512 - j) * 256;
    // The LFO rates hold at an internal rate of 8 MHz / 144; the LFO divides
    // the internal clock, so a slower clock gives a slower LFO.
    for (int32_t k = 0; k < 8; k++) {
        if (st.sample_rate) {
            // The step divides a full 32-bit turn by the samples in one LFO period. At 55556 Hz
            // and a frequency base of 1, 3.98 Hz takes about 13959 samples, a step near 307700.
            const double rate = st.sample_rate;
            chip.lfo_step_table[k] =
                trunc_limited_u(4294967296.0 / ((rate / LFO_RATES[k]) / (fb * rate / (8000000.0 / 144.0))));
        } else {
            chip.lfo_step_table[k] = 0;
        }
    }
}

void OPN_set_status_flag(OpnState& st, int32_t flag) {
    st.status |= static_cast<uint8_t>(flag);
    // The handler hears only about changes of the line, so a second flag raised while the line is
    // active makes no further call.
    if (!st.irq && (st.status & st.irq_mask)) {
        st.irq = 1;
        if (st.irq_handler) st.irq_handler(st.chip, 1);
    }
}

void OPN_clear_status_flag(OpnState& st, int32_t flag) {
    st.status &= static_cast<uint8_t>(~flag);
    if (st.irq && !(st.status & st.irq_mask)) {
        st.irq = 0;
        if (st.irq_handler) st.irq_handler(st.chip, 0);
    }
}

void OPN_set_irq_mask(OpnState& st, int32_t mask) {
    st.irq_mask = static_cast<uint8_t>(mask);
    // Zero flags change no status bits but test them against the new mask. At most one of the two
    // calls finds the line in the wrong state and switches it.
    OPN_set_status_flag(st, 0);
    OPN_clear_status_flag(st, 0);
}

void OPN_set_timer_mode(OpnState& st, int32_t chip, int32_t value) {
    st.mode = static_cast<uint32_t>(value & 0xFF);
    if (value & 0x20) OPN_clear_status_flag(st, 0x02);
    if (value & 0x10) OPN_clear_status_flag(st, 0x01);
    if (value & 0x02) {
        // A non-zero count means the timer is running, and setting the load bit again does not
        // restart it. The period is 256 minus the value, times 16: value 200 gives 896 counts. A
        // handler call with count 0 stops the timer.
        if (st.timer_b_count == 0) {
            st.timer_b_count = (256 - st.timer_b_value) * 16;
            if (st.timer_handler) st.timer_handler(chip, 1, st.timer_b_count, st.timer_base);
        }
    } else if (st.timer_b_count) {
        st.timer_b_count = 0;
        if (st.timer_handler) st.timer_handler(chip, 1, 0, st.timer_base);
    }
    if (value & 0x01) {
        if (st.timer_a_count == 0) {
            st.timer_a_count = 1024 - st.timer_a_value;
            if (st.timer_handler) st.timer_handler(chip, 0, st.timer_a_count, st.timer_base);
        }
    } else if (st.timer_a_count) {
        st.timer_a_count = 0;
        if (st.timer_handler) st.timer_handler(chip, 0, 0, st.timer_base);
    }
}

void OPN_timer_a_over(OpnState& st) {
    // The enable bit governs only the status flag. The timer reloads either way, with the value
    // registers as they stand now.
    if (st.mode & 0x04) OPN_set_status_flag(st, 0x01);
    st.timer_a_count = 1024 - st.timer_a_value;
    if (st.timer_handler) st.timer_handler(st.chip, 0, st.timer_a_count, st.timer_base);
}

void OPN_timer_b_over(OpnState& st) {
    if (st.mode & 0x08) OPN_set_status_flag(st, 0x02);
    st.timer_b_count = (256 - st.timer_b_value) * 16;
    if (st.timer_handler) st.timer_handler(st.chip, 1, st.timer_b_count, st.timer_base);
}

void OPN_write_mode(OpnChip& chip, int32_t reg, int32_t value) {
    OpnState& st = chip.st;
    const int32_t v = value & 0xFF;
    switch (reg) {
    case 0x22:
        if (chip.kind & OPN_KIND_LFOPAN) chip.lfo_step = (v & 8) ? chip.lfo_step_table[v & 7] : 0;
        break;
    case 0x24:
        // Timer A's ten bits arrive in two registers, the upper eight here and the lower two in
        // 0x25: 0xFA and 0 make 1000, a period of 24 counts. A running timer uses the new value
        // from its next load.
        st.timer_a_value = (st.timer_a_value & 3) | (v << 2);
        break;
    case 0x25:
        st.timer_a_value = (st.timer_a_value & 0x3FC) | (v & 3);
        break;
    case 0x26:
        st.timer_b_value = static_cast<uint8_t>(v);
        break;
    case 0x27: {
        // Bits 6-7 choose where channel 3's operators take their frequencies
        // from; a change takes effect at once.
        const bool ch3_mode_changed = ((st.mode ^ static_cast<uint32_t>(v)) & 0xC0) != 0;
        OPN_set_timer_mode(st, st.chip, v);
        if (ch3_mode_changed && chip.channel_count > 2) mark(chip_channel(chip, 2));
        break;
    }
    case 0x28:
        OPN_key(chip, v);
        break;
    default:
        break;
    }
}

void OPN_reset_channels(OpnState& st, OpnChannel* channels, int32_t count) {
    st.status = 0;
    st.mode = 0;
    if (st.irq) {
        st.irq = 0;
        if (st.irq_handler) st.irq_handler(st.chip, 0);
    }
    // Counts are cleared without telling the timer handler, so running timers have to be stopped
    // beforehand, as OPN_reset_chip does.
    st.timer_a_value = st.timer_a_count = 0;
    st.timer_b_value = 0;
    st.timer_b_count = 0;
    for (int32_t c = 0; c < count; c++) {
        OpnChannel& ch = channels[c];
        ch.freq_step = 0;
        ch.pan = 3;
        for (OpnSlot& s : ch.slot) {
            // Gives a fresh slot valid rows to read; pointers from an earlier run remain, since
            // they lead into the chip's own tables.
            if (!s.detune) s.detune = st.detune[0];
            if (!s.attack_row) s.attack_row = s.decay_row = s.sustain_row = s.release_row = ZERO_ROW;
            s.ssg_type = 0;
            s.env_phase = OpnEnvPhase::release;
            s.env_counter = OPN_EG_OFF;
            s.env_end = OPN_EG_ED;
            s.env_step = 0;
        }
        set_algorithm(ch);
    }
}

void OPN_reset_chip(OpnChip& chip, int32_t prescaler, int32_t timer_prescaler, int32_t ssg_prescaler,
                    int32_t irq_mask) {
    OPN_set_prescaler(chip, prescaler, timer_prescaler, ssg_prescaler);
    // Comes after the prescaler because the SSG reset writes period registers, which are scaled by
    // the clock step just set.
    if (chip.kind & OPN_KIND_SSG) AY8910_reset_chip(chip.st.chip);
    OPN_set_irq_mask(chip.st, irq_mask);
    // Clears both flags and stops running timers through their handler. This has to precede
    // OPN_reset_channels, which zeroes the counts by which a running timer is recognised.
    OPN_write_mode(chip, 0x27, 0x30);
    OPN_reset_channels(chip.st, chip.channels, chip.channel_count);
    const bool six = (chip.kind & OPN_KIND_6CH) != 0;
    // 0xC0 turns on both pan bits with no LFO depth. The zero fill below starts at 0xB2 so as not
    // to undo it, and runs downward so that frequency high bytes are written before the low bytes
    // that apply them.
    for (int32_t r = 0xB6; r >= 0xB4; r--) {
        OPN_write_register(chip, r, 0xC0);
        if (six) OPN_write_register(chip, r | 0x100, 0xC0);
    }
    for (int32_t r = 0xB2; r >= 0x30; r--) {
        OPN_write_register(chip, r, 0);
        if (six) OPN_write_register(chip, r | 0x100, 0);
    }
}

// Only records the settings; the channel array stays the caller's and must live as long as the
// chip. OPN_reset_chip has to follow, since it builds the tables from the clock and sample rate
// stored here.
void OPN_init_chip(OpnChip& chip, int32_t number, uint8_t kind, OpnChannel* channels, int32_t channel_count,
                   int32_t clock, int32_t sample_rate, OpnTimerHandler timer_handler, OpnIrqHandler irq_handler) {
    chip.kind = kind;
    chip.st.chip = static_cast<uint8_t>(number);
    chip.channels = channels;
    chip.channel_count = channel_count;
    chip.st.clock = clock;
    chip.st.sample_rate = sample_rate;
    chip.st.timer_model = 1;
    chip.st.timer_handler = timer_handler;
    chip.st.irq_handler = irq_handler;
}

void OPN_timer_fired(OpnTimerRow* timers, int32_t max_chips, int32_t parameter,
                     int32_t (*timer_over)(int32_t chip, int32_t timer)) {
    // The parameter packs the chip into bits 0-6 and the timer into bit 7, as OPN_timer_set builds
    // it: 0x81 is chip 1, timer B.
    const int32_t n = parameter & 0x7F;
    const int32_t t = (parameter >> 7) & 1;
    if (n >= max_chips) return;
    // Emptied before the overflow routine runs, because that reloads the timer through
    // OPN_timer_set, which arms only an empty entry.
    timers[n][t] = nullptr;
    timer_over(n, t);
}

void OPN_timer_set(OpnTimerRow* timers, int32_t max_chips, int32_t n, int32_t t, int32_t count, double step,
                   void (*expired)(int32_t parameter)) {
    if (n < 0 || n >= max_chips || t < 0 || t > 1) return;
    // Count 0 cancels. Otherwise an entry that is already armed keeps its present expiry; 24
    // counts of 18 microseconds arm a new one for 432.
    if (count == 0) {
        if (timers[n][t]) timer_release(timers[n][t]);
        timers[n][t] = nullptr;
        return;
    }
    if (!timers[n][t]) timers[n][t] = timer_arm_once(count * step, n | (t << 7), expired);
}

void OPN_timers_release(OpnTimerRow* timers, int32_t max_chips) {
    for (int32_t n = 0; n < max_chips; n++)
        for (TimerEntry*& t : timers[n]) {
            if (t) timer_release(t);
            t = nullptr;
        }
}

// Drops the entries without releasing them, for use when the timers themselves are already gone;
// otherwise OPN_timers_release is the one to call.
void OPN_timers_forget(OpnTimerRow* timers, int32_t max_chips) {
    for (int32_t n = 0; n < max_chips; n++) timers[n][0] = timers[n][1] = nullptr;
}

void OPN_irq_forward(const OpnIrqLine* handlers, int32_t max_chips, int32_t n, int32_t state) {
    if (handlers && n >= 0 && n < max_chips && handlers[n]) handlers[n](state);
}

int32_t OPN_timer_over(OpnChip& chip, OpnChannel& ch3, int32_t n, int32_t timer, void (*catch_up)(int32_t chip)) {
    if (timer) {
        OPN_timer_b_over(chip.st);
    } else {
        // Timer A can retrigger a channel in CSM mode, so the stream is first rendered up to this
        // moment with the old state. Timer B changes no sound and needs no catch-up.
        catch_up(n);
        OPN_timer_a_over(chip.st);
        if (chip.st.mode & 0x80) OPN_csm_key_control(ch3);
    }
    return chip.st.irq;
}

int32_t OPN_start_check(const char* name, const char* type_name, uint8_t kind, bool has_config, int32_t count,
                        int32_t max_chips, bool started) {
    if (!has_config) {
        logerror("%s: no configuration\n", name);
        return 1;
    }
    if (count < 1 || count > max_chips) {
        if (max_chips == 2)
            logerror("%s: %d chips asked for, 1 or 2 supported\n", name, count);
        else
            logerror("%s: %d chips asked for, at most %d supported\n", name, count, max_chips);
        return 1;
    }
    if (started) {
        logerror("%s: already started (one %s slot per machine)\n", name, type_name);
        return 1;
    }
    return OPN_check_machine(name, kind) ? 1 : 0;
}

int32_t OPN_open_stereo_streams(int32_t* streams, int32_t max_chips, int32_t count, const char* name,
                                const int32_t* level_pairs, int32_t sample_rate, StreamMultiCallback callback) {
    // Every entry starts as -1, so after a failure part way through the unopened chips can be told
    // from the opened ones.
    for (int32_t i = 0; i < max_chips; i++) streams[i] = -1;
    for (int32_t i = 0; i < count; i++) {
        char names[2][40];
        const char* name_ptrs[2] = {names[0], names[1]};
        for (int32_t s = 0; s < 2; s++) std::snprintf(names[s], sizeof names[s], "%s #%d Ch%d", name, i, s + 1);
        // One word holds both levels: the low half for the first stream, the high half for the
        // second. The unsigned cast keeps a set top bit from spreading. 0x00640032 gives 0x32 and
        // 0x64.
        const int32_t levels[2] = {level_pairs[i] & 0xFFFF,
                                   static_cast<int32_t>(static_cast<uint32_t>(level_pairs[i]) >> 16)};
        streams[i] = stream_init_multichannel(2, name_ptrs, levels, sample_rate, i, callback);
        if (streams[i] < 0) {
            logerror("%s: cannot open the FM streams of chip %d\n", name, i);
            return 1;
        }
    }
    return 0;
}

// Run this before OPN_calc_channel so that no marked step is used as a frequency. Bit k of the
// mask skips channel k, and position 2 must be the chip's channel index 2, since mode bits 6-7
// apply to it.
void OPN_refresh_channels(OpnChip& chip, OpnChannel* ch, int32_t count, uint32_t skip_mask) {
    for (int32_t k = 0; k < count; k++) {
        if (skip_mask & (1u << k)) continue;
        if (k == 2 && (chip.st.mode & 0xC0))
            OPN_refresh_3slot_channel(chip, ch[k]);
        else
            OPN_refresh_channel(chip, ch[k]);
    }
}
