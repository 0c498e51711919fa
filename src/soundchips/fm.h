// The four-operator FM engine of the OPN family and the chip frame around it.
//
// Engine: the shared attenuation, sine and envelope tables, each chip's
// clock-dependent detune, rate, frequency and LFO tables, the operator and
// channel state, the per-channel registers 0x30-0xB6 (and 0x130-0x1B6 on
// six-channel chips), key on and off, the envelope generator, the LFO of the
// chips that have one and the per-sample channel calculation with its eight
// algorithms.
//
// Frame: the prescaler, the mode registers 0x21-0x28, timers A and B as
// requests to a timer handler of the chip type, the status byte and the
// interrupt line, the CSM retrigger and the chip reset sequence.
//
// A chip type keeps one array of records that begin with an OpnChip and add
// their own units behind it; its update loop clears the output accumulators,
// calculates each channel and folds the accumulators into samples.
#pragma once
#include <cstdint>
#include <memory>
#include <new>

#include "core/errorlog.h"

struct SoundSlot;
using StreamMultiCallback = void (*)(int32_t param, int16_t** buffers, int32_t length);

// Chip kind bits (the first byte of every OPN chip record).
constexpr uint8_t OPN_KIND_SSG = 0x01;     // has an SSG part (AY-3-8910 chip n)
constexpr uint8_t OPN_KIND_LFOPAN = 0x04;  // has the LFO and left/right pan
constexpr uint8_t OPN_KIND_6CH = 0x08;     // six channels, second register bank
constexpr uint8_t OPN_KIND_DAC = 0x10;
constexpr uint8_t OPN_KIND_ADPCM = 0x20;
constexpr uint8_t OPN_KIND_YM2203 = 0x01;
constexpr uint8_t OPN_KIND_YM2608 = 0x2D;  // also the YM2610 and YM2610B
constexpr uint8_t OPN_KIND_YM2612 = 0x1C;

// Attenuation at or above which an operator produces nothing.
constexpr int32_t OPN_ENV_CUT = 2901;
// Envelope counter: 0 .. 0x10000000 is the attack, 0x10000000 .. 0x1FFF0000
// the decay scale (0x10000 per attenuation step).
constexpr int32_t OPN_EG_AST = 0x00000000;
constexpr int32_t OPN_EG_DST = 0x10000000;
constexpr int32_t OPN_EG_OFF = 0x1FFF0000;
constexpr int32_t OPN_EG_ED = 0x1FFF0001;
// Phase step of operator 1 that marks its channel for recalculation.
constexpr uint32_t OPN_MARKED = 0xFFFFFFFFu;

enum class OpnEnvPhase : uint8_t { attack, decay, sustain, release };

// Where an operator's output goes: the working phase of another operator or
// an output accumulator. Both are 32-bit words added to with wrap-around; the
// accumulators are read back as signed values.
using OpnTarget = uint32_t*;

struct OpnSlot {
    const int32_t* detune = nullptr;  // row of the chip's detune table
    int32_t tl = 0;                   // total level, 0-4095 attenuation steps
    uint8_t key_scale = 3;            // rate index = key code >> key_scale
    const int32_t* attack_row = nullptr;
    const int32_t* decay_row = nullptr;
    const int32_t* sustain_row = nullptr;
    const int32_t* release_row = nullptr;
    int32_t sustain_level = 0;  // envelope counter ending the decay
    uint8_t ssg_type = 0;       // stored only
    uint8_t rate_index = 0;
    int32_t multiple = 1;       // twice the multiple (0 means one half)
    uint32_t phase = 0;         // one sine cycle = 2^24, wraps
    uint32_t phase_step = 0;    // OPN_MARKED on operator 1: recalculate
    OpnEnvPhase env_phase = OpnEnvPhase::release;
    int32_t env_counter = OPN_EG_OFF;
    int32_t env_end = OPN_EG_ED;
    int32_t env_step = 0;
    int32_t attack_step = 0, decay_step = 0, sustain_step = 0, release_step = 0;
    int32_t latched_tl = 0;
    uint8_t am_on = 0;
    int32_t am_depth = 0;
};

struct OpnChannel {
    OpnSlot slot[4];  // register order: operators 1, 3, 2, 4
    uint8_t pan = 3;  // 0 none, 1 right, 2 left, 3 both
    uint8_t algorithm = 0;
    uint8_t feedback_shift = 0;  // 0 = no feedback
    int32_t op1_out[2] = {};
    // Where operators 1-4 go (target[0] null: algorithm 5). The channel
    // calculation connects the operators by the algorithm itself and adds
    // its output through target[3], the accumulator of the pan.
    OpnTarget target[4] = {};
    int32_t pms_depth = 0;
    int32_t ams_depth = 0;
    uint32_t freq_step = 0;
    uint8_t block_fnum_high = 0;
    uint8_t key_code = 0;
    // Working phases of operators 2, 3 and 4 named by the targets.
    uint32_t work[3] = {};
};

// Slot indexes of the operators in register order.
constexpr int OPN_OP1 = 0, OPN_OP3 = 1, OPN_OP2 = 2, OPN_OP4 = 3;

using OpnTimerHandler = void (*)(int32_t chip, int32_t timer, int32_t count, double step);
using OpnIrqHandler = void (*)(int32_t chip, int32_t state);

struct OpnState {
    uint8_t chip = 0;
    int32_t clock = 0;
    int32_t sample_rate = 0;
    double freq_base = 0.0;   // clock / sample rate / prescaler; 0 without sound
    double timer_base = 0.0;  // seconds per timer count
    uint8_t address = 0;
    uint8_t irq = 0;
    uint8_t irq_mask = 0;
    uint8_t status = 0;
    uint32_t mode = 0;
    int32_t timer_a_value = 0, timer_a_count = 0;
    uint8_t timer_b_value = 0;
    int32_t timer_b_count = 0;
    int32_t detune[8][32] = {};
    int32_t attack_rate[94] = {};
    int32_t decay_rate[94] = {};
    OpnTimerHandler timer_handler = nullptr;
    OpnIrqHandler irq_handler = nullptr;
    uint8_t timer_model = 1;
};

struct OpnChip {
    uint8_t kind = 0;
    OpnState st;
    uint32_t sl3_freq_step[3] = {};  // 3-slot entries 0-2 (0xA8-0xAA)
    uint8_t sl3_block_fnum_high[3] = {};
    uint8_t sl3_key_code[3] = {};
    OpnChannel* channels = nullptr;
    int32_t channel_count = 0;
    uint32_t freq_table[2048] = {};
    uint32_t lfo_counter = 0;
    uint32_t lfo_step = 0;  // 0 = LFO off
    uint32_t lfo_step_table[8] = {};
    int32_t lfo_wave[512] = {};
};

// Output accumulators by pan (0 discarded, 1 right, 2 left, 3 centre) and the
// LFO values of the sample being calculated, shared by the engine and the
// chip types' update loops.
extern uint32_t opn_out[4];
extern int32_t opn_lfo_am;
extern int32_t opn_lfo_pm;

// Shared tables: built by the first chip type to start and serving it alone
// until it releases them. -1 (with a log line) when another type holds them or
// memory runs out. type_name is the chip type's display name.
int32_t OPN_tables_acquire(const char* type_name);
void OPN_tables_release();
const int32_t* OPN_attenuation_table();  // 2 x 6230
const int32_t* OPN_sine_table();         // 2048 positions in the above
const int32_t* OPN_envelope_curve();     // 8192

// Checks made before a chip type starts anything (0 fine, 1 refused, logged):
// the shared tables are free (one OPN chip type per machine), and, for a type
// with an SSG part, the machine has no AY-8910 slot (the SSG part of OPN chip
// n is AY-3-8910 chip n).
int32_t OPN_check_machine(const char* type_name, uint8_t kind);

// Engine.
void OPN_write_register(OpnChip& chip, int32_t reg, int32_t value);
void OPN_key(OpnChip& chip, int32_t value);  // register 0x28
void OPN_refresh_channel(OpnChip& chip, OpnChannel& ch);
void OPN_refresh_3slot_channel(OpnChip& chip, OpnChannel& ch);
void OPN_calc_channel(OpnChannel& ch);
// Refreshes channels 0 to count - 1 before an update, channel 3 (index 2) by
// its slots in the 3-slot and CSM modes; the channels of skip_mask's bits are
// left out.
void OPN_refresh_channels(OpnChip& chip, OpnChannel* ch, int32_t count, uint32_t skip_mask);
void OPN_csm_key_control(OpnChannel& ch);
// Steps the LFO one sample and sets opn_lfo_am and opn_lfo_pm.
void OPN_lfo_advance(OpnChip& chip);
// Folds an output total into a 16-bit sample.
inline int16_t OPN_output_sample(int32_t total) {
    if (total > 0x0FFFFFFF) total = 0x0FFFFFFF;
    if (total < -0x10000000) total = -0x10000000;
    return static_cast<int16_t>(total >> 13);
}
// Folds the sum of two accumulators (a side and the centre) into a sample.
inline int16_t OPN_output_pair(uint32_t side, uint32_t centre) {
    int64_t total = static_cast<int64_t>(static_cast<int32_t>(side)) + static_cast<int32_t>(centre);
    if (total > 0x0FFFFFFF) total = 0x0FFFFFFF;
    if (total < -0x10000000) total = -0x10000000;
    return static_cast<int16_t>(total >> 13);
}

// Frame.
void OPN_set_prescaler(OpnChip& chip, int32_t prescaler, int32_t timer_prescaler, int32_t ssg_prescaler);
void OPN_write_mode(OpnChip& chip, int32_t reg, int32_t value);
void OPN_set_timer_mode(OpnState& st, int32_t chip, int32_t value);
void OPN_set_irq_mask(OpnState& st, int32_t mask);
void OPN_set_status_flag(OpnState& st, int32_t flag);
void OPN_clear_status_flag(OpnState& st, int32_t flag);
void OPN_timer_a_over(OpnState& st);
void OPN_timer_b_over(OpnState& st);
void OPN_reset_channels(OpnState& st, OpnChannel* channels, int32_t count);
// The reset sequence shared by the chip types: prescaler, the SSG reset,
// the IRQ mask, mode 0x30, the channel reset and the pan and voice registers
// written. The chip type's own units follow it.
void OPN_reset_chip(OpnChip& chip, int32_t prescaler, int32_t timer_prescaler, int32_t ssg_prescaler,
                    int32_t irq_mask);
// Sets up a zeroed record: kind, channels, clock, sample rate and handlers.
void OPN_init_chip(OpnChip& chip, int32_t number, uint8_t kind, OpnChannel* channels, int32_t channel_count,
                   int32_t clock, int32_t sample_rate, OpnTimerHandler timer_handler, OpnIrqHandler irq_handler);

// Interface glue shared by the chip types. Each type keeps two one-shot timers
// per chip in a table of `max_chips` rows; the timer parameter is n | t << 7.
struct TimerEntry;
using OpnTimerRow = TimerEntry* [2];
// A timer of the table fired: forgets it and reports the overflow.
void OPN_timer_fired(OpnTimerRow* timers, int32_t max_chips, int32_t parameter,
                     int32_t (*timer_over)(int32_t chip, int32_t timer));
// Starts a timer of count x step seconds, or stops it when count is 0; a timer
// already running is left alone.
void OPN_timer_set(OpnTimerRow* timers, int32_t max_chips, int32_t n, int32_t t, int32_t count, double step,
                   void (*expired)(int32_t parameter));
// Releases every armed timer of the table.
void OPN_timers_release(OpnTimerRow* timers, int32_t max_chips);
// A new machine: nothing of an earlier pool is armed for these chips.
void OPN_timers_forget(OpnTimerRow* timers, int32_t max_chips);
// Passes the interrupt state of chip n to its handler, if any.
using OpnIrqLine = void (*)(int32_t state);
void OPN_irq_forward(const OpnIrqLine* handlers, int32_t max_chips, int32_t n, int32_t state);
// Overflow of timer A (0) or B (1) of chip n: timer A brings the stream up to
// date first and keys channel 3 in CSM mode. Returns the IRQ line.
int32_t OPN_timer_over(OpnChip& chip, OpnChannel& ch3, int32_t n, int32_t timer, void (*catch_up)(int32_t chip));

// The checks of a chip type's start before it opens anything: a configuration,
// 1 to max_chips chips, no slot of the type started yet and a machine the type
// fits. Logs the first that fails under `name` and returns 1, else 0.
int32_t OPN_start_check(const char* name, const char* type_name, uint8_t kind, bool has_config, int32_t count,
                        int32_t max_chips, bool started);

// Opens the left and right streams of chips 0 to count - 1, named "<name> #n
// Ch1" and "Ch2", with the levels of level_pairs (left in the low 16 bits,
// right in the high); the streams of the other chips up to max_chips are
// cleared to -1. Returns 0, or 1 after logging the chip that failed.
int32_t OPN_open_stereo_streams(int32_t* streams, int32_t max_chips, int32_t count, const char* name,
                                const int32_t* level_pairs, int32_t sample_rate, StreamMultiCallback callback);

// Opens the chip records of a type: `count` zeroed records (1 to max_chips)
// and the shared tables. Returns 0, or -1 with nothing opened.
template <typename Chip>
int32_t OPN_open_chips(std::unique_ptr<Chip[]>& chips, int32_t& chip_count, const char* type_name, int32_t count,
                       int32_t max_chips) {
    if (chips) {
        logerror("%s: already initialised\n", type_name);
        return -1;
    }
    if (count < 1 || count > max_chips) return -1;
    chips.reset(new (std::nothrow) Chip[static_cast<size_t>(count)]());
    if (!chips) {
        logerror("%s: out of memory for %d chips\n", type_name, count);
        return -1;
    }
    if (OPN_tables_acquire(type_name) != 0) {
        chips.reset();
        return -1;
    }
    chip_count = count;
    return 0;
}

// Closes what OPN_open_chips opened; nothing when it is closed.
template <typename Chip>
void OPN_close_chips(std::unique_ptr<Chip[]>& chips, int32_t& chip_count) {
    if (!chips) return;
    chips.reset();
    chip_count = 0;
    OPN_tables_release();
}
