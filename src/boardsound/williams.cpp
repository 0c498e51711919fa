// Williams sound boards and their shared speed-ups.
#include "boardsound/williams.h"

#include <cmath>
#include <cstring>

#include "boardlogic/6821pia.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"
#include "cpu/m6809/m6809.h"
#include "soundchips/adpcm.h"
#include "soundchips/hc55516.h"
#include "soundchips/ym2151.h"

namespace {

// Runs three kinds of Williams sound board and takes two jobs over from their 6809 programs:
// counting YM2151 timer ticks and playing samples. The program's own RAM variables stay the
// meeting point: handlers placed on them work out the tick counter from elapsed time when it is
// touched, and stream callbacks read and update the sample pointers. The YM2151 timer writes set
// the period that paces both. This state is shared, so one board is served at a time, and its
// setup has to run before the handlers: it fills in the CPU, the region and the watched addresses,
// then resets the state.
WilliamsAccelState st{};
int32_t board_pia = 0;

constexpr double YM2151_CLOCK = 3579580.0;
// The CVSD decoder as a reset or a finished sample leaves it.
constexpr CvsdDecoder CVSD_RESET{0xAA, 0.0416, 0.0};
// A delay that does not run out in practice, so a timer armed with it serves as a stopwatch.
constexpr double NEVER = 1e30;
// Also a valid index: the reset gives timer_period a third entry of 1.0, so a lookup without a
// running timer stays in bounds and is not zero.
constexpr int32_t TIMER_NONE = 2;

uint16_t get_word(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
// Stores in the 6809's big-endian order and drops everything above 16 bits, so a counter or
// address that passes 0xFFFF wraps round to 0.
void put_word(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

uint8_t* cpu_region(int32_t cpu) { return memory_region_base(MEMREGION_CPU1 + uint32_t(cpu)); }
int32_t cpu_region_size(int32_t cpu) { return memory_region_size(MEMREGION_CPU1 + uint32_t(cpu)); }

// Does nothing when called; its address marks the reference timer as ours for release_own and
// williams_counter_enable.
void reference_expired(int32_t) {}

// Releases a timer of ours. The pointer may outlive the timer system of an
// earlier run, whose pool slot may now serve someone else: only a slot still
// armed with our callback is ours (each callback is armed only here, after
// the previous timer was released).
void release_own(TimerEntry*& t, TimerCallback callback) {
    if (t && t->callback == callback) timer_release(t);
    t = nullptr;
}

}  // namespace

WilliamsAccelState& williams_accel_state() { return st; }

// ---------------------------------------------------------------------------
// Timer model and counter.

void williams_counter_add_ticks(uint32_t ticks) {
    // Without a watched counter there is nothing to advance. The divisor is 1 to 256 once the
    // state has been reset, so the divisions below are sound.
    if (!st.counter_down || !st.counter_value) return;
    const uint32_t div = uint32_t(st.adjusted_divisor);
    // Does in one go what a count-down per tick would do. With divisor 10, a count of 3 and 25
    // ticks, 3 - 5 = -2 becomes 8, and the carry is 2 + 1 = 3.
    int32_t t = int32_t(*st.counter_down) - int32_t(ticks % div);
    uint32_t carry = ticks / div;
    if (t < 0) {
        t += int32_t(div);
        carry++;
    }
    put_word(st.counter_value, get_word(st.counter_value) + carry);
    *st.counter_down = uint8_t(t);
}

void williams_counter_update() {
    // During the freeze after a reset, or with no timer running, time passes without being turned
    // into ticks.
    if (st.active_timer == TIMER_NONE || st.frozen || !st.reference_timer) return;
    const double elapsed = timer_time_since_start(st.reference_timer) + st.time_leftover;
    const double period = st.timer_period[st.active_timer];
    // Returning without rearming lets the stopwatch run on, so short intervals between reads add
    // up instead of being lost.
    if (elapsed < period) return;
    const double ticks = std::floor(elapsed / period);
    // The part of a tick left over goes into the next update: 3.4 periods give 3 ticks and carry
    // 0.4 of a period forward.
    st.time_leftover = elapsed - ticks * period;
    timer_rearm(st.reference_timer, NEVER);
    // The remainder keeps the tick count within 32 bits, as converting a larger double to uint32_t
    // is undefined.
    williams_counter_add_ticks(uint32_t(std::fmod(ticks, 4294967296.0)));
}

void williams_ym2151_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    if (!(offset & 1)) {
        st.current_register = uint8_t(data);
        // Selecting 0x10 to 0x14 is noted here but not passed to the chip, because the timer loads
        // and the timer control are modelled below.
        if (data < 0x10 || data > 0x14) YM2151_register_port_0_w(0, data);
        return;
    }
    switch (st.current_register) {
        case 0x10:
            // Time up to now has to be counted at the old period, so the counter is brought up to
            // date before the period changes. The other timer loads do the same.
            williams_counter_update();
            st.timer_value[0] = int32_t(((data << 2) | (st.timer_value[0] & 3)) & 0x3FF);
            // The 10-bit load counts up to 1024. A load of 512 gives 512 steps of 64 clocks, about
            // 9.15 ms; 1023 gives one step, about 17.9 microseconds.
            st.timer_period[0] = st.timer_base * (1024 - st.timer_value[0]);
            break;
        case 0x11:
            williams_counter_update();
            st.timer_value[0] = int32_t((st.timer_value[0] & 0x3FC) | (data & 3));
            st.timer_period[0] = st.timer_base * (1024 - st.timer_value[0]);
            break;
        case 0x12:
            williams_counter_update();
            st.timer_value[1] = int32_t(data);
            // This timer has 8 bits and steps 16 times slower: a load of 192 gives 64 * 16 = 1024
            // base steps, about 18.3 ms.
            st.timer_period[1] = st.timer_base * (256 - int32_t(data)) * 16;
            break;
        case 0x14:
            // Bits 0 and 2 must both be set to start the first timer, bits 1 and 3 the second,
            // while clearing bit 0 or bit 1 alone is enough to stop one. A write that repeats the
            // present state changes nothing.
            if ((data & 5) == 5 && !st.timer_active[0]) {
                williams_counter_update();
                st.timer_active[0] = 1;
                st.active_timer = 0;
            } else if (!(data & 1) && st.timer_active[0]) {
                st.timer_active[0] = 0;
                st.active_timer = st.timer_active[1] ? 1 : TIMER_NONE;
            }
            if ((data & 0x0A) == 0x0A && !st.timer_active[1]) {
                williams_counter_update();
                // One timer at a time drives the counter. If a write starts both, this second
                // block wins; when one stops, the other takes over if it is still active.
                st.active_timer = 1;
                st.timer_active[1] = 1;
            } else if (!(data & 2) && st.timer_active[1]) {
                st.timer_active[1] = 0;
                st.active_timer = st.timer_active[0] ? 0 : TIMER_NONE;
            }
            break;
        default:
            YM2151_data_port_0_w(0, data);
            break;
    }
}

void williams_counter_down_w(uint32_t, uint32_t data) {
    // Ticks due so far have to carry into the counter word before the program's new count replaces
    // the old one.
    williams_counter_update();
    if (st.counter_down) *st.counter_down = uint8_t(data);
}

uint32_t williams_counter_down_r(uint32_t) {
    williams_counter_update();
    return st.counter_down ? *st.counter_down : 0;
}

void williams_counter_divisor_w(uint32_t, uint32_t data) {
    williams_counter_update();
    if (st.counter_divisor) *st.counter_divisor = uint8_t(data);
    // A divisor byte of 0 stands for 256, as with an 8-bit count that wraps; it also keeps the
    // division in williams_counter_add_ticks from dividing by zero.
    st.adjusted_divisor = (data & 0xFF) ? int32_t(data & 0xFF) : 256;
}

void williams_counter_value_w(uint32_t offset, uint32_t data) {
    if (offset & 1) williams_counter_update();
    if (st.counter_value) st.counter_value[offset & 1] = uint8_t(data);
    // A store to the counter breaks the run of equal reads by which an idle loop is recognised.
    st.hotspot_hits = 0;
}

uint32_t williams_counter_value_r(uint32_t offset) {
    if (!st.counter_value) return 0;
    const uint16_t pc = uint16_t(read_active_cpu_register(REG_PREVIOUSPC));
    if (!(offset & 1)) {
        const uint32_t last = st.last_read_pc;
        // A second read from an instruction at most 16 bytes further on gets the same count as the
        // first. After a read at 0x8100, one at 0x8106 is not updated, but a repeat at 0x8100 is.
        if (!(last < pc && pc <= last + 16)) williams_counter_update();
        st.last_read_pc = pc;
    } else if (pc == uint16_t(st.hotspot_start + 6)) {
        const uint16_t value = get_word(st.counter_value);
        // The first read of a new value sets the hits to 0, so the fifth equal read in a row
        // reaches 4. From then on each such read takes 50 cycles off the CPU's slice, which
        // shortens the time spent waiting for the next tick.
        st.hotspot_hits = (value == st.last_hotspot_value) ? uint16_t(st.hotspot_hits + 1) : 0;
        st.last_hotspot_value = value;
        if (st.hotspot_hits >= 4 && active_cpu >= 0 && cpu_run_state[active_cpu].ops &&
            cpu_run_state[active_cpu].ops->icount)
            *cpu_run_state[active_cpu].ops->icount -= 50;
    }
    return st.counter_value[offset & 1];
}

// Searches from start for the idle loop, where mem is the host address of CPU address 0. Byte 3
// may have any value, but byte 7 must repeat it, so both places name the same operand. Returns 0
// and leaves hotspot_start as it was if nothing matches.
int32_t williams_find_hotspot(const uint8_t* mem, uint32_t start) {
    // The pattern is 12 bytes long: the last candidate is 0xFFF4.
    for (uint32_t a = start; mem && a + 11 <= 0xFFFF; a++) {
        const uint8_t* p = mem + a;
        if (p[0] == 0x1A && p[1] == 0x50 && p[2] == 0x93 && p[4] == 0xE3 && p[5] == 0x4C && p[6] == 0x9E &&
            p[7] == p[3] && p[8] == 0xAF && p[9] == 0x4C && p[10] == 0x1C && p[11] == 0xAF) {
            st.hotspot_start = uint16_t(a);
            logerror("Found hotspot @ %04X", a);
            return 1;
        }
    }
    logerror("Found no hotspot!");
    return 0;
}

// Ends the freeze that a reset begins. The stopwatch is restarted so that the frozen time does not
// arrive as a burst of ticks, but only if the timer slot still carries our callback. On the NARC
// board value 5 then selects master bank 1.
void williams_counter_enable(int32_t) {
    st.frozen = 0;
    st.enable_timer = nullptr;
    if (st.reference_timer && st.reference_timer->callback == reference_expired)
        timer_rearm(st.reference_timer, NEVER);
    if (st.kind == WILLIAMS_NARC) williams_narc_master_bank_w(0, 5);
}

// ---------------------------------------------------------------------------
// Players.

namespace {

uint32_t player_address(const uint8_t* ref) {
    // The sample pointer is a RAM word on some programs and is kept in the Y register on others,
    // marked by a null ref.
    if (ref) return get_word(ref);
    return read_cpu_register(st.cpu, M6809_Y) & 0xFFFF;
}

void set_player_address(uint8_t* ref, uint32_t v) {
    if (ref) {
        put_word(ref, v);
    } else {
        write_cpu_register(st.cpu, M6809_Y, v & 0xFFFF);
    }
}

// Offset into the region of CPU address 0 of the sample data; the data of
// address A lies at base + A.
int64_t dac_base(uint8_t s) {
    switch (st.kind) {
        case WILLIAMS_CVSD: {
            int32_t chip = s & 3;
            if (chip == 3) chip = 0;
            // Must agree with williams_cvsd_bank_w. State 5 is chip 1, bank 1, which gives base
            // 0x30000, so CPU address 0x8000 falls on region offset 0x38000.
            return int64_t(chip) * 0x20000 + ((s >> 2) & 3) * 0x8000 + 0x8000;
        }
        // The bank window starts at 0x4000 here, so 0xC000 + 0x4000 leads to the first bank at
        // region offset 0x10000.
        case WILLIAMS_ADPCM: return int64_t(s & 7) * 0x8000 + 0xC000;
        default: return int64_t((s & 4) ? (s & 3) : 0) * 0x8000 + 0xC000;
    }
}

int64_t cvsd_base(uint8_t bank) {
    int32_t chip = bank & 3;
    if (chip == 3) chip = 0;
    return int64_t(chip) * 0x20000 + ((bank >> 2) & 3) * 0x8000 + 0x8000;
}

double active_period() { return st.timer_period[st.active_timer]; }

// Source units per output sample in 16.16 fixed point. One byte per tick of 125 microseconds at
// 32000 Hz gives about 16384, so a new byte is taken at every fourth sample. Callers first check
// that a timer is running.
uint32_t step_for(int32_t per_tick) {
    const int32_t rate = Machine->sample_rate > 0 ? Machine->sample_rate : 44100;
    return uint32_t(double(per_tick) / active_period() * 65536.0 / rate);
}

}  // namespace

void williams_dac_state_w(uint32_t, uint32_t data) {
    // Samples up to this moment must still be made under the old state.
    if (st.dac_stream >= 0) stream_catch_up(st.dac_stream, 0);
    // A clear bit 7 starts a sample. The step is worked out 1 ms later rather than at once, from
    // the timer period in force by then.
    if (!(data & 0x80) && st.active_timer != TIMER_NONE) timer_arm_once(0.001, 0, williams_dac_step_update);
    if (st.dac_state) *st.dac_state = uint8_t(data);
}

void williams_cvsd_state_w(uint32_t offset, uint32_t data) {
    if (st.cvsd_stream >= 0) stream_catch_up(st.cvsd_stream, 0);
    // The first byte holds the bits left and the idle flag, the second the sample byte being
    // shifted out, so only a write to the first can start a sample.
    if (!(offset & 1) && !(data & 0x80) && st.active_timer != TIMER_NONE)
        timer_arm_once(0.001, 0, williams_cvsd_step_update);
    if (st.cvsd_state) st.cvsd_state[offset & 1] = uint8_t(data);
}

void williams_dac_step_update(int32_t) {
    // While the program has FIRQ masked, the step is left alone and tried again every millisecond,
    // so the period is read only once FIRQ is open.
    if (read_cpu_register(st.cpu, M6809_CC) & M6809_CC_F) {
        timer_arm_once(0.001, 0, williams_dac_step_update);
        return;
    }
    if (st.active_timer != TIMER_NONE) st.dac_step = step_for(st.dac_bytes_per_tick);
}

void williams_cvsd_step_update(int32_t) {
    if (read_cpu_register(st.cpu, M6809_CC) & M6809_CC_F) {
        timer_arm_once(0.001, 0, williams_cvsd_step_update);
        return;
    }
    if (st.active_timer != TIMER_NONE) st.cvsd_step = step_for(st.cvsd_bits_per_tick);
}

void williams_dac_stream_update(int32_t, int16_t* buffer, int32_t length) {
    if (length <= 0) return;
    // Bit 7 set means idle, and null pointers mean that no DAC player was watched for this
    // program; both give silence.
    if (!st.dac_state || (*st.dac_state & 0x80) || !st.region || !st.dac_end) {
        std::memset(buffer, 0, sizeof(int16_t) * size_t(length));
        return;
    }
    const int64_t base = dac_base(*st.dac_state);
    int64_t p = base + player_address(st.dac_address);
    int64_t end = base + get_word(st.dac_end);
    if (end > st.region_size) end = st.region_size;  // never read past the region
    // The gain is 0 to 63, so the largest sample is 63 * 255 = 16065 and fits in 16 bits.
    const uint32_t gain = st.dac_volume ? (*st.dac_volume >> 2) : 0;
    for (int32_t i = 0; i < length; i++) {
        // The fraction counts source bytes owed. A reset leaves it at 0x10000, so the first output
        // sample fetches a byte at once; a step above 0x10000 takes several bytes and keeps the
        // last.
        while (st.dac_fraction >= 0x10000) {
            if (p >= end) {
                *st.dac_state |= 0x80;
                // Bit 7 in the program's own RAM tells it that the sample is over. The rest of the
                // buffer is silent, and the fraction stays at one byte owed, so the next sample
                // starts without delay.
                std::memset(buffer + i, 0, sizeof(int16_t) * size_t(length - i));
                set_player_address(st.dac_address, uint32_t(p - base));
                return;
            }
            st.dac_value = uint16_t(gain * st.region[p]);
            p++;
            st.dac_fraction -= 0x10000;
        }
        buffer[i] = int16_t(st.dac_value);
        st.dac_fraction += st.dac_step;
    }
    // The pointer goes back to the program's variable after each block, so the program and the
    // next call both see how far playback has come.
    set_player_address(st.dac_address, uint32_t(p - base));
}

int16_t williams_cvsd_decode_bit(int32_t bit) { return hc55516_edge_step(st.cvsd, bit ? 1 : 0); }

void williams_cvsd_stream_update(int32_t, int16_t* buffer, int32_t length) {
    if (length <= 0) return;
    if (!st.cvsd_state || (st.cvsd_state[0] & 0x80) || !st.region || !st.cvsd_end || !st.cvsd_bank) {
        std::memset(buffer, 0, sizeof(int16_t) * size_t(length));
        return;
    }
    const int64_t base = cvsd_base(*st.cvsd_bank);
    int64_t p = base + player_address(st.cvsd_address);
    int64_t end = base + get_word(st.cvsd_end);
    if (end > st.region_size) end = st.region_size;
    uint8_t bitpos = st.cvsd_state[0];
    uint8_t data = st.cvsd_state[1];
    for (int32_t i = 0; i < length; i++) {
        while (st.cvsd_fraction >= 0x10000) {
            // The end is tested only when a new byte is needed, so all eight bits of the last byte
            // are played.
            if (bitpos == 0) {
                if (p >= end) {
                    st.cvsd_fraction = 0x10000;
                    st.cvsd = CVSD_RESET;
                    std::memset(buffer + i, 0, sizeof(int16_t) * size_t(length - i));
                    set_player_address(st.cvsd_address, uint32_t(p - base));
                    // 0xFF sets the idle bit, which stops the player until the program writes a
                    // new state.
                    st.cvsd_state[0] = 0xFF;
                    st.cvsd_state[1] = data;
                    return;
                }
                data = st.region[p++];
                bitpos = 8;
            }
            bitpos--;
            // After the decrement bitpos runs from 7 down to 0, so the mask goes from 0x01 up to
            // 0x80 and the lowest bit is played first.
            st.cvsd_sample = williams_cvsd_decode_bit(data & (0x80 >> bitpos));
            st.cvsd_fraction -= 0x10000;
        }
        buffer[i] = st.cvsd_sample;
        st.cvsd_fraction += st.cvsd_step;
    }
    set_player_address(st.cvsd_address, uint32_t(p - base));
    st.cvsd_state[0] = bitpos;
    st.cvsd_state[1] = data;
}

// Puts timers, counter and both players into their idle state. A set-up passes first = 1 to create
// the reference timer as well; a reset during play passes 0 and keeps the one that exists.
void williams_sound_state_reset(int32_t first) {
    st.timer_base = 64.0 / YM2151_CLOCK;
    st.timer_period[0] = st.timer_period[1] = st.timer_period[2] = 1.0;
    st.timer_value[0] = st.timer_value[1] = 0;
    st.timer_active[0] = st.timer_active[1] = 0;
    st.current_register = 0x13;
    st.active_timer = TIMER_NONE;
    YM2151_reset_all();

    st.adjusted_divisor = 256;
    st.last_hotspot_value = 0xFFFF;
    st.hotspot_hits = 0;
    st.time_leftover = 0;
    st.last_read_pc = 0;
    if (first) {
        release_own(st.reference_timer, reference_expired);
        st.reference_timer = timer_arm_once(NEVER, 0, reference_expired);
    }
    // For three seconds the counter takes no ticks; williams_counter_enable lifts this.
    st.frozen = 1;
    // A pending enable timer is always released, so that only the newest one
    // ends the freeze.
    release_own(st.enable_timer, williams_counter_enable);
    st.enable_timer = timer_arm_once(3.0, 0, williams_counter_enable);

    st.cvsd_step = 0;
    // One whole unit owed makes the first output sample fetch data straight away.
    st.cvsd_fraction = 0x10000;
    st.cvsd_sample = 0;
    st.cvsd = CVSD_RESET;

    st.dac_step = 0;
    st.dac_fraction = 0x10000;
    st.dac_value = 0;

    // Drops interrupts left pending from before the reset. On the NARC board the slave is the CPU
    // after the master and needs the same.
    if (st.cpu >= 0 && st.cpu < total_cpu_count()) {
        drive_irq_line(st.cpu, M6809_FIRQ_LINE, 0);
        drive_irq_line(st.cpu, M6809_IRQ_LINE, 0);
        drive_nmi_line(st.cpu, 0);
        if (st.kind == WILLIAMS_NARC && st.cpu + 1 < total_cpu_count()) {
            drive_irq_line(st.cpu + 1, M6809_FIRQ_LINE, 0);
            drive_irq_line(st.cpu + 1, M6809_IRQ_LINE, 0);
            drive_nmi_line(st.cpu + 1, 0);
        }
    }
}

// ---------------------------------------------------------------------------
// Boards.

namespace {

// The level is in the low byte and the pan above it; in the YM2151 entries the left channel fills
// the low 16 bits and the right channel the high 16.
constexpr int32_t MIXER_LEFT_10 = 10 | (MIXER_PAN_LEFT << 8);
constexpr int32_t MIXER_RIGHT_10 = 10 | (MIXER_PAN_RIGHT << 8);

const YM2151Config cvsd_ym2151{1, 3579580, {MIXER_LEFT_10 | (MIXER_RIGHT_10 << 16)}, {williams_cvsd_ym2151_irq}, {}};
const YM2151Config adpcm_ym2151{1, 3579580, {MIXER_LEFT_10 | (MIXER_RIGHT_10 << 16)}, {williams_ym2151_irq}, {}};
const DACConfig one_dac{1, {50}};
const DACConfig two_dacs{2, {50, 50}};
const HC55516Config one_cvsd{1, {80}};
const OKIM6295Config adpcm_oki{1, {8000}, {int32_t(MEMREGION_SOUND1)}, {50}};

const Pia6821Interface cvsd_pia_intf{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     [](int, int data) { williams_dac0_w(0, uint32_t(data)); },
                                     nullptr, nullptr, nullptr, williams_firq_w, williams_nmi_w};

void cvsd_digit_w(uint32_t, uint32_t data) { HC55516_digit_clock_clear_w(0, data); }
void cvsd_clock_set_w(uint32_t, uint32_t data) { HC55516_clock_set_w(0, data); }
uint32_t oki_status_r(uint32_t) { return uint32_t(OKIM6295_status_r(0)); }
void oki_data_w(uint32_t, uint32_t data) { OKIM6295_data_w(0, int32_t(data)); }

void cvsd_command_fire(int32_t data) {
    // The command byte is set before the two control inputs, so an interrupt they raise already
    // finds the new byte at the port.
    PIA6821_set_input_b(board_pia, data & 0xFF);
    PIA6821_set_input_cb1(board_pia, data & 0x100);
    PIA6821_set_input_cb2(board_pia, data & 0x200);
}

// Region sizes the bank layouts and fixed-ROM copies need.
constexpr int32_t CVSD_REGION = 0x10000 + 3 * 0x20000;
constexpr int32_t ADPCM_REGION = 0x10000 + 8 * 0x8000;
constexpr int32_t NARC_MASTER_REGION = 0x10000 + 4 * 0x8000;
constexpr int32_t NARC_SLAVE_REGION = 0x10000 + 8 * 0x8000;

bool region_ok(int32_t cpu, int32_t need) {
    // The index is checked first, as the region lookups depend on it. On failure the set-ups stop
    // before copying ROM or watching RAM.
    if (cpu >= 0 && cpu < MAX_CPU && cpu_region(cpu) && cpu_region_size(cpu) >= need) return true;
    logerror("Williams sound: region of CPU %d too short (needs 0x%X bytes)\n", cpu, unsigned(need));
    return false;
}

uint8_t* ram(uint32_t address) { return cpu_address_host_pointer(st.cpu, address); }

// Once installed, the handlers have to store the bytes themselves through the pointers kept here.
// The counter is a word and so covers two addresses; the divisor needs no read handler, since its
// byte does not change on its own.
void watch_counter(uint32_t down, uint32_t divisor, uint32_t value) {
    st.counter_down = install_new_read_handler(st.cpu, down, down, williams_counter_down_r);
    install_new_write_handler(st.cpu, down, down, williams_counter_down_w);
    st.counter_divisor = install_new_write_handler(st.cpu, divisor, divisor, williams_counter_divisor_w);
    st.counter_value = install_new_read_handler(st.cpu, value, value + 1, williams_counter_value_r);
    install_new_write_handler(st.cpu, value, value + 1, williams_counter_value_w);
}

// address 0: the player keeps its address in Y.
void watch_cvsd(uint32_t state, uint32_t address, uint32_t end, uint32_t bank, int32_t bits) {
    st.cvsd_state = install_new_write_handler(st.cpu, state, state + 1, williams_cvsd_state_w);
    st.cvsd_address = address ? ram(address) : nullptr;
    st.cvsd_end = ram(end);
    st.cvsd_bank = ram(bank);
    st.cvsd_bits_per_tick = bits;
}

// As with the CVSD player, an address of 0 means the pointer is in Y. Only the state byte gets a
// handler; the other variables are read directly when samples are made.
void watch_dac(uint32_t state, uint32_t address, uint32_t end, uint32_t volume, int32_t bytes) {
    st.dac_state = install_new_write_handler(st.cpu, state, state, williams_dac_state_w);
    st.dac_address = address ? ram(address) : nullptr;
    st.dac_end = ram(end);
    st.dac_volume = ram(volume);
    st.dac_bytes_per_tick = bytes;
}

void forget_watches() {
    st.counter_down = st.counter_divisor = st.counter_value = nullptr;
    st.dac_state = st.dac_address = st.dac_end = st.dac_volume = nullptr;
    st.cvsd_state = st.cvsd_address = st.cvsd_end = st.cvsd_bank = nullptr;
}

void begin_setup(int32_t cpu, int32_t kind) {
    st.cpu = cpu;
    st.kind = kind;
    st.region = cpu_region(cpu);
    st.region_size = st.region ? cpu_region_size(cpu) : 0;
    // Pointers from an earlier board must not survive, as the set-up may return before it installs
    // new ones.
    forget_watches();
}

}  // namespace

// The banked window reaches 0xFFFF and so includes the reset vector, which means a bank must be
// selected before the CPU leaves reset.
const ReadRange williams_cvsd_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x2000, 0x2001, williams_ym2151_status_r},
    {0x4000, 0x4003, williams_cvsd_pia_r},
    {0x8000, 0xFFFF, MAP_BANK6},
    {},
};
const WriteRange williams_cvsd_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x2000, 0x2001, williams_ym2151_w},
    {0x4000, 0x4003, williams_cvsd_pia_w},
    {0x6000, 0x6000, cvsd_digit_w},
    {0x6800, 0x6800, cvsd_clock_set_w},
    {0x7800, 0x7800, williams_cvsd_bank_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// The fixed ROM from 0xC000 is filled by the set-up, which copies the last 16K of the region
// there.
const ReadRange williams_adpcm_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2401, 0x2401, williams_ym2151_status_r},
    {0x2C00, 0x2C00, oki_status_r},
    {0x3000, 0x3000, williams_adpcm_command_r},
    {0x4000, 0xBFFF, MAP_BANK6},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange williams_adpcm_writemem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2000, williams_adpcm_bank_w},
    {0x2400, 0x2401, williams_ym2151_w},
    {0x2800, 0x2800, williams_dac0_w},
    {0x2C00, 0x2C00, oki_data_w},
    {0x3400, 0x3400, williams_adpcm_oki_bank_w},
    {0x3C00, 0x3C00, MAP_NOP},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};
const ReadRange williams_narc_master_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2001, 0x2001, williams_ym2151_status_r},
    {0x3000, 0x3000, MAP_NOP},
    {0x3400, 0x3400, williams_narc_master_command_r},
    {0x4000, 0xBFFF, MAP_BANK6},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange williams_narc_master_writemem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2001, williams_ym2151_w},
    {0x2800, 0x2800, write_sound_latch3_w},  // the talkback the main board reads
    {0x2C00, 0x2C00, williams_narc_slave_command_w},
    {0x3000, 0x3000, williams_dac0_w},
    {0x3800, 0x3800, williams_narc_master_bank_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};
// The slave uses bank 5 and the master bank 6, so each CPU can move its window without disturbing
// the other.
const ReadRange williams_narc_slave_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x3000, 0x3000, MAP_NOP},
    {0x3400, 0x3400, williams_narc_slave_command_r},
    {0x4000, 0xBFFF, MAP_BANK5},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange williams_narc_slave_writemem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2000, cvsd_clock_set_w},
    {0x2400, 0x2400, cvsd_digit_w},
    {0x3000, 0x3000, williams_dac1_w},
    {0x3800, 0x3800, williams_narc_slave_bank_w},
    {0x3C00, 0x3C00, MAP_NOP},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const CpuSlot williams_cvsd_cpu{CPU_M6809 | CPU_AUDIO_FLAG, 2000000, williams_cvsd_readmem, williams_cvsd_writemem};
const CpuSlot williams_adpcm_cpu{CPU_M6809 | CPU_AUDIO_FLAG, 2000000, williams_adpcm_readmem, williams_adpcm_writemem};
const CpuSlot williams_narc_master_cpu{CPU_M6809 | CPU_AUDIO_FLAG, 2000000, williams_narc_master_readmem,
                                       williams_narc_master_writemem};
const CpuSlot williams_narc_slave_cpu{CPU_M6809 | CPU_AUDIO_FLAG, 2000000, williams_narc_slave_readmem,
                                      williams_narc_slave_writemem};

const CustomConfig williams_custom_interface{williams_sound_start, williams_sound_stop, williams_sound_update};

const SoundSlot williams_cvsd_sound[] = {
    {SOUND_CUSTOM, &williams_custom_interface},
    {SOUND_YM2151, &cvsd_ym2151},
    {SOUND_DAC, &one_dac},
    {SOUND_HC55516, &one_cvsd},
    {},
};
const SoundSlot williams_adpcm_sound[] = {
    {SOUND_CUSTOM, &williams_custom_interface},
    {SOUND_YM2151, &adpcm_ym2151},
    {SOUND_DAC, &one_dac},
    {SOUND_OKIM6295, &adpcm_oki},
    {},
};
const SoundSlot williams_narc_sound[] = {
    {SOUND_CUSTOM, &williams_custom_interface},
    {SOUND_YM2151, &adpcm_ym2151},
    {SOUND_DAC, &two_dacs},
    {SOUND_HC55516, &one_cvsd},
    {},
};

// Handlers.

uint32_t williams_ym2151_status_r(uint32_t offset) { return YM2151_status_0_r(offset); }
uint32_t williams_cvsd_pia_r(uint32_t offset) { return uint32_t(PIA6821_read(board_pia, int(offset))); }
void williams_cvsd_pia_w(uint32_t offset, uint32_t data) { PIA6821_write(board_pia, int(offset), int(data & 0xFF)); }

void williams_cvsd_bank_w(uint32_t, uint32_t data) {
    if (!st.region || st.region_size < CVSD_REGION) return;
    uint32_t chip = data & 3;
    if (chip == 3) chip = 0;
    // Value 9 is chip 1, bank 2: 0x10000 + 0x20000 + 0x10000 = 0x40000. The highest choice, chip 2
    // and bank 3, ends exactly at CVSD_REGION.
    set_memory_bank(6, st.region + 0x10000 + chip * 0x20000 + ((data >> 2) & 3) * 0x8000);
}

void williams_adpcm_bank_w(uint32_t, uint32_t data) {
    if (!st.region || st.region_size < ADPCM_REGION) return;
    set_memory_bank(6, st.region + 0x10000 + (data & 7) * 0x8000);
}

void williams_narc_master_bank_w(uint32_t, uint32_t data) {
    if (!st.region || st.region_size < NARC_MASTER_REGION) return;
    // Bit 2 has to be set for bits 0 and 1 to count: 5 selects bank 1, while 0 to 3 all select
    // bank 0.
    const uint32_t b = (data & 4) ? (data & 3) : 0;
    set_memory_bank(6, st.region + 0x10000 + b * 0x8000);
}

void williams_narc_slave_bank_w(uint32_t, uint32_t data) {
    // st.region belongs to the master, so the slave's region is looked up separately.
    uint8_t* slave = cpu_region(st.cpu + 1);
    if (!slave || cpu_region_size(st.cpu + 1) < NARC_SLAVE_REGION) return;
    set_memory_bank(5, slave + 0x10000 + (data & 7) * 0x8000);
}

uint32_t williams_adpcm_command_r(uint32_t) {
    // Reading the command also acknowledges it, which lets the next one raise the line again.
    drive_irq_line(st.cpu, M6809_IRQ_LINE, 0);
    return read_sound_latch1_r(0);
}

uint32_t williams_narc_master_command_r(uint32_t) {
    drive_nmi_line(st.cpu, 0);
    drive_irq_line(st.cpu, M6809_IRQ_LINE, 0);
    return read_sound_latch1_r(0);
}

void williams_narc_slave_command_w(uint32_t, uint32_t data) {
    // The latch is filled before FIRQ is raised, so the slave cannot fetch an old command.
    write_sound_latch2_w(0, data & 0xFF);
    drive_irq_line(st.cpu + 1, M6809_FIRQ_LINE, 1);
}

uint32_t williams_narc_slave_command_r(uint32_t) {
    drive_irq_line(st.cpu + 1, M6809_FIRQ_LINE, 0);
    return read_sound_latch2_r(0);
}

void williams_dac0_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, int32_t(data & 0xFF)); }
void williams_dac1_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(1, int32_t(data & 0xFF)); }

void williams_adpcm_oki_bank_w(uint32_t, uint32_t data) {
    // Bit 2 clear gives offset 0; with it set, bit 0 chooses between 0x40000 (value 5) and 0x80000
    // (value 4).
    const int32_t offset = !(data & 4) ? 0 : (data & 1) ? 0x40000 : 0x80000;
    OKIM6295_set_voice_base(0, -1, offset);
}

void williams_firq_w(int state) { drive_irq_line(st.cpu, M6809_FIRQ_LINE, state ? 1 : 0); }
void williams_nmi_w(int state) { drive_nmi_line(st.cpu, state ? 1 : 0); }
// The PIA input is active low, so the interrupt level is inverted; the set-up puts it at 1, the
// idle level.
void williams_cvsd_ym2151_irq(int32_t level) { PIA6821_set_input_ca1(board_pia, !level); }
void williams_ym2151_irq(int32_t level) { drive_irq_line(st.cpu, M6809_FIRQ_LINE, level ? 1 : 0); }

int32_t williams_sound_start(const SoundSlot*) {
    const int32_t rate = Machine->sample_rate;
    // A stream index below 0 is tolerated later, since the state handlers check it before catching
    // up.
    st.dac_stream = stream_init("Accelerated DAC", 50, rate, 0, williams_dac_stream_update);
    st.cvsd_stream = stream_init("Accelerated CVSD", 50, rate, 0, williams_cvsd_stream_update);
    return 0;
}

void williams_sound_stop() {}
void williams_sound_update() {}

// Entry points of the main board.

void williams_cvsd_board_command_w(uint32_t, uint32_t data) {
    // The command goes through a timer of zero length, so the PIA inputs change in the timer
    // callback and not inside the main CPU's write. Bits 8 and 9 travel with the byte as control
    // inputs.
    timer_arm_once(0.0, int32_t(data & 0x3FF), cvsd_command_fire);
}

void williams_cvsd_board_reset_w(int32_t state) {
    if (state) {
        // The vectors lie in the banked window, so bank 0 is put back before the CPU can restart.
        williams_cvsd_bank_w(0, 0);
        williams_sound_state_reset(0);
        drive_reset_line(st.cpu, 1);
    } else {
        drive_reset_line(st.cpu, 0);
    }
}

void williams_adpcm_board_command_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data & 0xFF);
    // Bit 9 is active low: 0x012 latches 0x12 and raises IRQ, while 0x212 only latches it.
    if (!(data & 0x200)) drive_irq_line(st.cpu, M6809_IRQ_LINE, 1);
}

void williams_adpcm_board_reset_w(int32_t state) {
    if (state) {
        williams_adpcm_bank_w(0, 0);
        williams_sound_state_reset(0);
        drive_reset_line(st.cpu, 1);
    } else {
        drive_reset_line(st.cpu, 0);
    }
}

void williams_narc_board_command_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data & 0xFF);
    // Bit 8 low raises NMI and bit 9 low raises IRQ; the master clears both lines when it reads
    // the command.
    if (!(data & 0x100)) drive_nmi_line(st.cpu, 1);
    if (!(data & 0x200)) drive_irq_line(st.cpu, M6809_IRQ_LINE, 1);
}

void williams_narc_board_reset_w(int32_t state) {
    if (state) {
        williams_narc_master_bank_w(0, 0);
        williams_narc_slave_bank_w(0, 0);
        williams_sound_state_reset(0);
        drive_reset_line(st.cpu, 1);
        drive_reset_line(st.cpu + 1, 1);
    } else {
        drive_reset_line(st.cpu, 0);
        drive_reset_line(st.cpu + 1, 0);
    }
}

// Set-ups.

void williams_cvsd_board_setup(int32_t cpu, int32_t pia) {
    begin_setup(cpu, WILLIAMS_CVSD);
    board_pia = pia;
    PIA6821_configure(pia, 0, &cvsd_pia_intf);
    if (!region_ok(cpu, CVSD_REGION)) return;
    williams_cvsd_board_reset_w(1);
    williams_cvsd_board_reset_w(0);
    // The reset vector of bank 0 identifies the sound program, and with it the RAM addresses of
    // its variables. For an unknown vector nothing is watched, and the counter and players return
    // early.
    switch (get_word(st.region + 0x10000 + 0x7FFE)) {
        case 0x8045:
            watch_counter(0x0217, 0x0216, 0x0214);
            watch_cvsd(0x0220, 0, 0x021D, 0x021F, 1);
            break;
        case 0x8067:
            watch_counter(0x0239, 0x0238, 0x0236);
            watch_cvsd(0x023E, 0, 0x0242, 0x022B, 1);
            break;
        case 0x80C8:
            watch_counter(0x023A, 0x0238, 0x0236);
            // This program keeps its CVSD pointer in RAM and plays four bits per tick; its DAC
            // player uses Y and two bytes per tick.
            watch_cvsd(0x023F, 0x0241, 0x0243, 0x022B, 4);
            watch_dac(0x022C, 0, 0x0234, 0x0231, 2);
            break;
        default: break;
    }
    // Bank 0 of chip 0 at 0x8000-0xFFFF.
    williams_find_hotspot(st.region + 0x8000, 0x8000);
    PIA6821_set_input_ca1(pia, 1);
    // Only this call arms the reference timer, without which williams_counter_update returns at
    // once.
    williams_sound_state_reset(1);
}

void williams_adpcm_board_setup(int32_t cpu) {
    begin_setup(cpu, WILLIAMS_ADPCM);
    if (!region_ok(cpu, ADPCM_REGION)) return;
    // The last 16K, 0x4C000 to 0x4FFFF, become the fixed ROM. This must come before the reset
    // pulse and the vector test, as both rely on the vectors at the top.
    std::memcpy(st.region + 0xC000, st.region + 0x4C000, 0x4000);
    williams_adpcm_board_reset_w(1);
    williams_adpcm_board_reset_w(0);
    const uint16_t vector = get_word(st.region + 0xFFFE);
    if (vector == 0xDD51 || vector == 0xDD55) {
        watch_counter(0x0238, 0x0236, 0x0234);
        watch_dac(0x023A, 0, 0x0232, 0x022F, 1);
    }
    williams_sound_state_reset(1);
}

void williams_narc_board_setup(int32_t cpu) {
    begin_setup(cpu, WILLIAMS_NARC);
    // Both regions are checked before either copy, since each copy reads up to the very end of its
    // region.
    if (!region_ok(cpu, NARC_MASTER_REGION) || !region_ok(cpu + 1, NARC_SLAVE_REGION)) return;
    std::memcpy(st.region + 0xC000, st.region + 0x2C000, 0x4000);
    uint8_t* slave = cpu_region(cpu + 1);
    std::memcpy(slave + 0xC000, slave + 0x4C000, 0x4000);
    williams_narc_board_reset_w(1);
    williams_narc_board_reset_w(0);
    if (get_word(st.region + 0xFFFE) == 0xC060) {
        watch_counter(0x0249, 0x0248, 0x0246);
        watch_dac(0x023C, 0, 0x0244, 0x0241, 1);
    }
    // The search covers the fixed ROM alone, where region offsets and CPU addresses are the same.
    williams_find_hotspot(st.region, 0xC000);
    williams_sound_state_reset(1);
}
