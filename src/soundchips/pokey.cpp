// POKEY sound and control.
//
// Hardware: four 8-bit frequency dividers clocked at one of two base rates
// (clock / 28 or clock / 114) or at the chip clock itself, which can be
// joined in pairs into 16-bit dividers; each channel's output is gated by the
// 5-bit polynomial and takes a pure square wave, the 4-bit polynomial or the
// 9/17-bit polynomial; channels 3 and 4 can reset channels 1 and 2 (the
// high-pass filters). Beside the sound: timers on channels 1, 2 and 4 with
// interrupt status and enable, eight pot counters, RANDOM from the 9/17-bit
// polynomial, a serial port and a keyboard scanner.
//
// Emulation: the generator jumps from event to event (the next channel
// transition or the next output sample) and keeps a running sum of the
// channels that are high; the polynomial positions advance lazily by the
// clocks elapsed. The stream carries half the sum: 0 for a silent chip,
// 22,320 for four channels at full volume. A volume-only channel adds its
// whole volume as a constant (the level of a tone's high half); a channel
// that cannot be heard as a waveform (volume 0, or a pure tone faster than
// the sample rate) adds half its volume, the wave's average.
//
// Left out: the serial port moves no data (SEROUT only raises its events);
// the two-tone mode of SKCTL.
#include "soundchips/pokey.h"

#include <cstdio>
#include <memory>
#include <new>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"

namespace {

// AUDC bits.
constexpr uint8_t NOTPOLY5 = 0x80;
constexpr uint8_t POLY4 = 0x40;
constexpr uint8_t PURE = 0x20;
constexpr uint8_t VOLUME_ONLY = 0x10;
constexpr uint8_t VOLUME_MASK = 0x0F;

// AUDCTL bits.
constexpr uint8_t POLY9 = 0x80;
constexpr uint8_t CH1_HICLK = 0x40;
constexpr uint8_t CH3_HICLK = 0x20;
constexpr uint8_t CH12_JOINED = 0x10;
constexpr uint8_t CH34_JOINED = 0x08;
constexpr uint8_t CH1_FILTER = 0x04;
constexpr uint8_t CH2_FILTER = 0x02;
constexpr uint8_t CLK_15KHZ = 0x01;

// Interrupt bits.
constexpr uint8_t IRQ_BREAK = 0x80;
constexpr uint8_t IRQ_KEYBD = 0x40;
constexpr uint8_t IRQ_SERIN = 0x20;
constexpr uint8_t IRQ_SEROR = 0x10;
constexpr uint8_t IRQ_SEROC = 0x08;
constexpr uint8_t IRQ_TIMR4 = 0x04;
constexpr uint8_t IRQ_TIMR2 = 0x02;
constexpr uint8_t IRQ_TIMR1 = 0x01;

// SKSTAT bits (active-high here).
constexpr uint8_t SK_OVERRUN = 0x20;
constexpr uint8_t SK_SHIFT = 0x08;
constexpr uint8_t SK_KEYBD = 0x04;
constexpr uint8_t SK_SEROUT = 0x02;

// SKCTL bits.
constexpr uint8_t SK_RESET = 0x03;
constexpr uint8_t SK_PADDLE = 0x04;

// Four channels at volume 15 sum to 4 * 15 * 744 = 44,640. That is too large for an int16_t, which
// is why stream_update halves the sum to 22,320 before storing it.
constexpr uint32_t VOLUME_STEP = 744;
// Clocks added to the AUDF value to form a divisor. The low-clock add counts base-clock ticks and
// is multiplied along with AUDF; the two high-clock adds are chip clocks and are not multiplied.
constexpr int32_t DIVADD_LOCLK = 1;
constexpr int32_t DIVADD_HICLK = 4;
constexpr int32_t DIVADD_HICLK_JOINED = 7;
// A counter at NEVER belongs to a channel with no waveform: it is not
// stepped, so it never expires.
constexpr int32_t NEVER = 0x7FFFFFFF;

constexpr int32_t POLY9_SIZE = 511;
constexpr int32_t POLY17_SIZE = 131071;

// Indices into channel_timer, not channel numbers: channel 3 has no timer, so channel 4 sits at
// index 2.
constexpr int32_t TIMER1 = 0, TIMER2 = 1, TIMER4 = 2;

POKEYConfig config;
POKEYState pokey[MAXPOKEYS];
// Counts the chips that are fully started. It is 0 before POKEY_start succeeds for a chip and
// after POKEY_stop, which makes valid_chip turn away handlers and late timer callbacks.
int32_t chip_count = 0;

uint8_t poly4[15];
uint8_t poly5[31];
// The poly tables hold one output bit per entry for the sound channels, and the rand tables hold a
// byte per entry for RANDOM. The two kinds are walked with separate positions, so reading RANDOM
// does not disturb the sound.
std::unique_ptr<uint8_t[]> poly9;
std::unique_ptr<uint8_t[]> poly17;
std::unique_ptr<uint8_t[]> rand9;
std::unique_ptr<uint8_t[]> rand17;

bool valid_chip(int32_t chip) { return chip >= 0 && chip < chip_count && chip < MAXPOKEYS; }

// Microseconds per pot count.
double pot_count_us(const POKEYState& p) {
    // At a clock of 1,789,790 Hz a count takes 64 us, so a full scan of 228 counts lasts 14,592
    // us. With SK_PADDLE set a count takes about 0.56 us and the same scan 128 us. Other clocks
    // scale the time inversely.
    const double k = (p.SKCTL & SK_PADDLE) ? 64.0 * 2.0 / 228.0 : 64.0;
    return k * 1789790.0 / config.clock;
}

void free_tables() {
    poly9.reset();
    poly17.reset();
    rand9.reset();
    rand17.reset();
}

// The parameter packs the chip above three interrupt bits: chip 2 with joined channels 1 and 2
// gives 2 * 8 + 3 = 19, which unpacks to chip 2 and bits 3. The bits are masked with IRQEN at
// expiry, so a timer still running for a disabled interrupt raises nothing.
void timer_fired(int32_t param) {
    const int32_t chip = param >> 3;
    if (!valid_chip(chip)) return;
    POKEYState& p = pokey[chip];
    const uint8_t bits = static_cast<uint8_t>(param & 7) & p.IRQEN;
    if (bits) {
        p.IRQST |= bits;
        if (p.interrupt) p.interrupt(bits);
    }
}

void pot_done(int32_t param) {
    const int32_t chip = param >> 3;
    if (!valid_chip(chip)) return;
    POKEYState& p = pokey[chip];
    const int32_t pot = param & 7;
    // The null handle tells POKEY_read_register that the conversion is over and the latched POT
    // value applies. It also keeps the next scan from releasing a one-shot that has already fired.
    p.pot_timer[pot] = nullptr;
    p.ALLPOT &= static_cast<uint8_t>(~(1 << pot));
}

// A serial or keyboard event: raised only when enabled.
void raise_event(POKEYState& p, uint8_t bit) {
    if (p.IRQEN & bit) {
        p.IRQST |= bit;
        if (p.interrupt) p.interrupt(bit);
    }
}

// The chip is shifted by 8 here, not 3, because the event bits reach beyond the low three. The
// one-shots that lead here keep no handle, so POKEY_stop cannot release them; the valid_chip test
// drops one that fires while no chip is running.
void serial_event(int32_t param) {
    const int32_t chip = param >> 8;
    if (!valid_chip(chip)) return;
    raise_event(pokey[chip], static_cast<uint8_t>(param & 0xFF));
}

// Only for ch 0, 1 or 3: channel index 2 would fall through to the timer of channel 4. The result
// is a reference, so callers see the slot itself, which is null when no timer is armed.
TimerEntry*& timer_of(POKEYState& p, int32_t ch) {
    return p.channel_timer[ch == 0 ? TIMER1 : ch == 1 ? TIMER2 : TIMER4];
}

// New divisor, volume and audibility of channel ch (0-3).
void recompute(int32_t chip, int32_t ch) {
    POKEYState& p = pokey[chip];
    const int32_t m = static_cast<int32_t>(p.clock_multiplier);
    const int32_t f1 = p.AUDF[0], f2 = p.AUDF[1], f3 = p.AUDF[2], f4 = p.AUDF[3];
    int32_t n;
    switch (ch) {
    case 0:
        // On the high clock AUDF counts chip clocks directly: AUDF 16 gives 16 + 4 = 20. On the
        // base clock it counts ticks of m clocks: (16 + 1) * 28 = 476.
        n = (p.AUDCTL & CH1_HICLK) ? f1 + DIVADD_HICLK : (f1 + DIVADD_LOCLK) * m;
        break;
    case 1:
        // When joined, channel 2 takes the 16-bit value with channel 1 as its low byte. AUDF2 = 1
        // and AUDF1 = 16 give 272, so 272 + 7 = 279 on channel 1's high clock, or 273 * 28 = 7,644
        // on the base clock. This is why a write to AUDF1 must recompute channel 2 as well.
        if (p.AUDCTL & CH12_JOINED)
            n = (p.AUDCTL & CH1_HICLK) ? f2 * 256 + f1 + DIVADD_HICLK_JOINED : (f2 * 256 + f1 + DIVADD_LOCLK) * m;
        else
            n = (f2 + DIVADD_LOCLK) * m;
        break;
    case 2:
        n = (p.AUDCTL & CH3_HICLK) ? f3 + DIVADD_HICLK : (f3 + DIVADD_LOCLK) * m;
        break;
    default:
        if (p.AUDCTL & CH34_JOINED)
            n = (p.AUDCTL & CH3_HICLK) ? f4 * 256 + f3 + DIVADD_HICLK_JOINED : (f4 * 256 + f3 + DIVADD_LOCLK) * m;
        else
            n = (f4 + DIVADD_LOCLK) * m;
        break;
    }
    const uint8_t audc = p.AUDC[ch];
    // Volume is always rebuilt from AUDC, so the halving further down never builds up over
    // repeated calls.
    p.volume[ch] = (audc & VOLUME_MASK) * VOLUME_STEP;
    p.divisor[ch] = n;
    // A shorter divisor takes effect at once, while a longer one waits for the next reload. This
    // also wakes a channel that was parked at NEVER; if it turns out to be inaudible still, it is
    // parked again below.
    if (n < p.counter[ch]) p.counter[ch] = n;

    // Timers are created only by start_timers; here an existing one just gets the new period.
    // Channel 3 has none, and a chip without an interrupt callback skips the work.
    if (ch != 2 && p.interrupt) {
        TimerEntry* t = timer_of(p, ch);
        if (t) timer_rearm(t, static_cast<double>(n) / config.clock);
    }

    // The last test drops pure tones whose half-period is shorter than one output sample. At
    // 1,789,790 Hz and 44,100 samples per second, clocks_per_sample >> 8 is 40, so a pure tone
    // with a divisor below 40 becomes a constant.
    bool audible = !((audc & VOLUME_ONLY) || (audc & VOLUME_MASK) == 0 ||
                     ((audc & PURE) && static_cast<uint32_t>(n) < (p.clocks_per_sample >> 8)));
    // A channel driving a filter must keep expiring, because its expiry is what resets the
    // filtered channel in stream_update. It therefore counts as audible even at volume 0.
    if (ch == 2 && (p.AUDCTL & CH1_FILTER)) audible = true;
    if (ch == 3 && (p.AUDCTL & CH2_FILTER)) audible = true;
    p.audible[ch] = audible ? 1 : 0;
    // Volume only forces the output to the volume level, the level of a
    // tone's high half; a filter channel keeps its divider running for the
    // filter even so.
    if (audc & VOLUME_ONLY) p.output[ch] = 1;
    // With the output held at 1, the next stream_update includes this volume in its starting sum,
    // and the NEVER counter keeps it there as a constant level.
    if (!audible) {
        p.output[ch] = 1;
        p.counter[ch] = NEVER;
        // A waveform that cannot be heard is its average: half the volume.
        if (!(audc & VOLUME_ONLY)) p.volume[ch] >>= 1;
    }
}

// Each pass handles whichever comes first, a channel expiry or an output sample, and moves time
// forward by exactly that many clocks. The sum is rebuilt on entry because register writes between
// calls change volumes and outputs; inside the loop it is only adjusted, so every output change
// must be matched by a change to the sum.
void stream_update(POKEYState& p, int16_t* buffer, int32_t length) {
    uint32_t sum = 0;
    for (int32_t ch = 0; ch < 4; ch++)
        if (p.output[ch]) sum += p.volume[ch];

    int32_t done = 0;
    while (done < length) {
        // Finds the channel that expires next; on a tie the lowest channel goes first, and the
        // others follow in later passes with an event of 0 clocks.
        int32_t ch = 0;
        for (int32_t c = 1; c < 4; c++)
            if (p.counter[c] < p.counter[ch]) ch = c;
        const int32_t event = p.counter[ch];
        // The test is strict, so a sample due at the same clock as a transition is written first
        // and still shows the level before it. If all counters are at NEVER, this branch is not
        // taken and only samples are produced.
        if (static_cast<uint32_t>(event) < p.sample_countdown) {
            for (int32_t c = 0; c < 4; c++)
                if (p.counter[c] != NEVER) p.counter[c] -= event;
            p.sample_countdown -= static_cast<uint32_t>(event);
            p.poly_advance += static_cast<uint32_t>(event);
            p.counter[ch] = p.audible[ch] ? p.divisor[ch] : NEVER;

            // Only an expiry looks at the polynomials, so the clocks gathered since the last one,
            // including those spent on samples, are applied here in one step. The moduli match the
            // table lengths of 15, 31, 511 and 131,071 entries.
            p.poly4_pos = (p.poly4_pos + p.poly_advance) % 15;
            p.poly5_pos = (p.poly5_pos + p.poly_advance) % 31;
            p.poly9_pos = (p.poly9_pos + p.poly_advance) % POLY9_SIZE;
            p.poly17_pos = (p.poly17_pos + p.poly_advance) % POLY17_SIZE;
            p.poly_advance = 0;

            const uint8_t audc = p.AUDC[ch];
            const uint8_t old = p.output[ch];
            // A volume-only output stays at the volume level.
            if (!(audc & VOLUME_ONLY) && ((audc & NOTPOLY5) || poly5[p.poly5_pos])) {
                // Reached when the 5-bit polynomial is bypassed or its current bit is 1; otherwise
                // the output holds its old value. PURE takes precedence over POLY4, and with
                // neither set the long polynomial is used, 9 or 17 bits by AUDCTL.
                if (audc & PURE)
                    p.output[ch] ^= 1;
                else if (audc & POLY4)
                    p.output[ch] = poly4[p.poly4_pos];
                else
                    p.output[ch] = (p.AUDCTL & POLY9) ? poly9[p.poly9_pos] : poly17[p.poly17_pos];
            }
            if (p.output[ch] != old && p.audible[ch]) {
                if (p.output[ch])
                    sum += p.volume[ch];
                else
                    sum -= p.volume[ch];
            }
            // The filters: channel 3 resets channel 1, channel 4 channel 2.
            if ((ch == 2 && (p.AUDCTL & CH1_FILTER)) || (ch == 3 && (p.AUDCTL & CH2_FILTER))) {
                // Channels 3 and 4 filter channels 1 and 2, two indices below. An output that is
                // high has its volume in the sum, so forcing it low must take that volume out
                // again; a volume-only channel is exempt and keeps its level.
                const int32_t low = ch - 2;
                if (p.output[low] && !(p.AUDC[low] & VOLUME_ONLY)) {
                    p.output[low] = 0;
                    if (p.audible[ch]) sum -= p.volume[low];
                }
            }
        } else {
            // The next expiry is no earlier than this sample, so no counter goes below zero here.
            for (int32_t c = 0; c < 4; c++)
                if (p.counter[c] != NEVER) p.counter[c] -= static_cast<int32_t>(p.sample_countdown);
            p.poly_advance += p.sample_countdown;
            p.sample_countdown = 0;
            // clocks_per_sample has 8 fraction bits, and the remainder is carried to avoid drift.
            // At 1,789,790 Hz and 44,100 samples per second it is 10,389: the first sample sets a
            // countdown of 40 with 149 left over, and the next has 149 + 10,389 = 10,538, giving
            // 41 with 42 left over.
            const uint32_t next = p.sample_fraction + p.clocks_per_sample;
            if (next >= 256) {
                p.sample_countdown = next >> 8;
                p.sample_fraction = next & 255;
            } else {
                // Less than a whole clock has accumulated, so the countdown stays 0 and the next
                // sample follows at once.
                p.sample_fraction = next;
            }
            buffer[done++] = static_cast<int16_t>(sum / 2);
        }
    }
    if (p.random_timer) timer_rearm(p.random_timer, TIME_NEVER);
}

// Replaces the old timers with new ones built from the current divisors, so all channels restart
// from the same moment. The divisors must already be up to date from recompute.
void start_timers(int32_t chip) {
    POKEYState& p = pokey[chip];
    for (TimerEntry*& t : p.channel_timer) {
        if (t) timer_release(t);
        t = nullptr;
    }
    p.poly_advance = 0;
    // The dividers restart at once. A channel without a waveform keeps its
    // counter at "never": restarted, its output would change and take its
    // constant level out of the mix.
    for (int32_t ch = 0; ch < 4; ch++)
        if (p.audible[ch]) p.counter[ch] = 0;
    const double clock = config.clock;
    // Joined channels 1 and 2 share a single timer that runs at channel 2's 16-bit divisor and
    // raises both interrupt bits. A divisor of 4 or less gets no timer, which covers the value of
    // 4 every channel starts with.
    if (p.AUDCTL & CH12_JOINED) {
        if (p.divisor[1] > 4)
            p.channel_timer[TIMER2] =
                timer_arm_repeating(p.divisor[1] / clock, chip * 8 + (IRQ_TIMR1 | IRQ_TIMR2), timer_fired);
    } else {
        if (p.divisor[0] > 4)
            p.channel_timer[TIMER1] = timer_arm_repeating(p.divisor[0] / clock, chip * 8 + IRQ_TIMR1, timer_fired);
        if (p.divisor[1] > 4)
            p.channel_timer[TIMER2] = timer_arm_repeating(p.divisor[1] / clock, chip * 8 + IRQ_TIMR2, timer_fired);
    }
    // When channels 3 and 4 are joined, channel 4 also needs a bit set in the upper half of AUDC4
    // to get a timer.
    const bool ch4_timer = (p.AUDCTL & CH34_JOINED) ? ((p.AUDC[3] & 0xF0) != 0 && p.divisor[3] > 4) : p.divisor[3] > 4;
    if (ch4_timer)
        p.channel_timer[TIMER4] = timer_arm_repeating(p.divisor[3] / clock, chip * 8 + IRQ_TIMR4, timer_fired);
    // New timers are switched on or off to match IRQEN as it stands; write_irqen handles later
    // changes.
    const uint8_t bits[3] = {IRQ_TIMR1, IRQ_TIMR2, IRQ_TIMR4};
    for (int32_t i = 0; i < 3; i++)
        if (p.channel_timer[i]) timer_enable(p.channel_timer[i], (p.IRQEN & bits[i]) ? 1 : 0);
}

void write_irqen(POKEYState& p, uint8_t d) {
    // Clearing an enable bit whose interrupt is pending acknowledges it: with IRQST 0x01, writing
    // 0xFE leaves IRQST at 0. Pending bits that stay enabled are kept.
    if (p.IRQST & static_cast<uint8_t>(~d)) {
        p.IRQST &= d;
    } else {
        const uint8_t bits[3] = {IRQ_TIMR1, IRQ_TIMR2, IRQ_TIMR4};
        for (int32_t i = 0; i < 3; i++)
            if (p.channel_timer[i] && ((p.IRQEN ^ d) & bits[i]))
                timer_enable(p.channel_timer[i], (d & bits[i]) ? 1 : 0);
    }
    p.IRQEN = d;
}

void start_pot_scan(int32_t chip) {
    POKEYState& p = pokey[chip];
    // A set bit means the pot is still converting; pot_done clears it. A pot without a handler or
    // a value gets no timer, so its bit stays set.
    p.ALLPOT = 0xFF;
    for (int32_t pot = 0; pot < 8; pot++) {
        // A conversion cut short by a new scan loses its timer and its latch goes to 0xFF. Without
        // the release, the old timer would end the new conversion early.
        if (p.pot_timer[pot]) {
            timer_release(p.pot_timer[pot]);
            p.pot_timer[pot] = nullptr;
            p.POT[pot] = 0xFF;
        }
        if (!p.pot_read[pot]) continue;
        // The signed cast lets a handler report "no value" as -1, which must be tested before
        // negative values are clamped to 0.
        int32_t r = static_cast<int32_t>(p.pot_read[pot](static_cast<uint32_t>(pot)));
        if (r == -1) continue;
        if (r > 228) r = 228;
        if (r < 0) r = 0;
        // The final count is stored at once, but until the timer fires a read reports the elapsed
        // count instead. A value of 100 at 1,789,790 Hz takes 100 * 64 = 6,400 us.
        p.POT[pot] = static_cast<uint8_t>(r);
        p.pot_timer[pot] = timer_arm_once(TIME_IN_USEC(r * pot_count_us(p)), chip * 8 + pot, pot_done);
    }
}

void serial_out(int32_t chip, int32_t offset, uint8_t data) {
    POKEYState& p = pokey[chip];
    if (p.serial_out_write) p.serial_out_write(static_cast<uint32_t>(offset), data);
    p.SKSTAT |= SK_SEROUT;
    // The two events follow the write by 0.2 ms and 2 ms. Whether each raises an interrupt is
    // decided by IRQEN when it fires, not now.
    timer_arm_once(0.0002, (chip << 8) | IRQ_SEROR, serial_event);
    timer_arm_once(0.002, (chip << 8) | IRQ_SEROC, serial_event);
}

// Elapsed time on random_timer is converted to chip clocks, and both positions move on by that
// amount, so switching between 9 and 17 bits finds either one current. The time counts from the
// last read or stream update, since both rearm the timer. With both SK_RESET bits clear the
// positions stand still and the last value is returned.
uint8_t read_random(POKEYState& p) {
    if (p.SKCTL & SK_RESET) {
        const uint32_t adjust =
            p.random_timer ? static_cast<uint32_t>(timer_time_since_start(p.random_timer) * config.clock) : 0;
        p.rand9_pos = static_cast<uint32_t>((static_cast<uint64_t>(p.rand9_pos) + adjust) % POLY9_SIZE);
        p.rand17_pos = static_cast<uint32_t>((static_cast<uint64_t>(p.rand17_pos) + adjust) % POLY17_SIZE);
        p.RANDOM = (p.AUDCTL & POLY9) ? rand9[p.rand9_pos] : rand17[p.rand17_pos];
    }
    if (p.random_timer) timer_rearm(p.random_timer, TIME_NEVER);
    return p.RANDOM;
}

// Starts at 0, and the added constant moves the generator off it. For poly4 (size 4, shifts 3 and
// 1, add 4) x runs 0, 4, 6, 7, 15, 3, so the table begins 0, 0, 0, 1, 1, 1. The table needs room
// for 2^size - 1 entries, and rand needs a size of at least 8 for its shift.
void build(uint8_t* table, int32_t size, int32_t left, int32_t right, int32_t add, bool rand) {
    const uint32_t mask = (1u << size) - 1;
    uint32_t x = 0;
    for (uint32_t i = 0; i < mask; i++) {
        table[i] = rand ? static_cast<uint8_t>(x >> (size - 8)) : static_cast<uint8_t>(x & 1);
        x = ((x << left) + (x >> right) + static_cast<uint32_t>(add)) & mask;
    }
}

}  // namespace

void POKEY_build_poly(uint8_t* table, int32_t size, int32_t left, int32_t right, int32_t add) {
    build(table, size, left, right, add, false);
}

void POKEY_build_rand(uint8_t* table, int32_t size, int32_t left, int32_t right, int32_t add) {
    build(table, size, left, right, add, true);
}

// Points at the live record, so its contents change as the chip runs; null before the start and
// after the stop.
const POKEYState* POKEY_state(int32_t chip) { return valid_chip(chip) ? &pokey[chip] : nullptr; }
const uint8_t* POKEY_poly4() { return poly4; }
const uint8_t* POKEY_poly5() { return poly5; }

void POKEY_stream_update_0(int32_t, int16_t* buffer, int32_t length) { stream_update(pokey[0], buffer, length); }
void POKEY_stream_update_1(int32_t, int16_t* buffer, int32_t length) { stream_update(pokey[1], buffer, length); }
void POKEY_stream_update_2(int32_t, int16_t* buffer, int32_t length) { stream_update(pokey[2], buffer, length); }
void POKEY_stream_update_3(int32_t, int16_t* buffer, int32_t length) { stream_update(pokey[3], buffer, length); }

namespace {
constexpr StreamCallback stream_updates[MAXPOKEYS] = {POKEY_stream_update_0, POKEY_stream_update_1,
                                                      POKEY_stream_update_2, POKEY_stream_update_3};
}

void POKEY_catch_up_all() {
    for (int32_t i = 0; i < chip_count; i++) stream_catch_up(pokey[i].stream, 0);
}

int32_t POKEY_start(const SoundSlot* slot) {
    // The configuration is checked in full before the global state is touched, so a rejected one
    // changes nothing. Every failure returns 1, success 0.
    const POKEYConfig* cfg = slot ? static_cast<const POKEYConfig*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("Pokey: no configuration\n");
        return 1;
    }
    if (cfg->count < 1 || cfg->count > MAXPOKEYS) {
        logerror("Pokey: %d chips asked for, 1 to %d supported\n", cfg->count, MAXPOKEYS);
        return 1;
    }
    if (cfg->clock <= 0) {
        logerror("Pokey: bad clock %d\n", cfg->clock);
        return 1;
    }
    config = *cfg;
    chip_count = 0;

    // The sizes are one more than the 511 and 131,071 entries that build fills.
    poly9.reset(new (std::nothrow) uint8_t[512]);
    rand9.reset(new (std::nothrow) uint8_t[512]);
    poly17.reset(new (std::nothrow) uint8_t[131072]);
    rand17.reset(new (std::nothrow) uint8_t[131072]);
    if (!poly9 || !rand9 || !poly17 || !rand17) {
        free_tables();
        logerror("Pokey: cannot allocate the polynomial tables\n");
        return 1;
    }
    POKEY_build_poly(poly4, 4, 3, 1, 0x00004);
    POKEY_build_poly(poly5, 5, 3, 2, 0x00008);
    POKEY_build_poly(poly9.get(), 9, 2, 7, 0x00080);
    POKEY_build_poly(poly17.get(), 17, 7, 10, 0x18000);
    POKEY_build_rand(rand9.get(), 9, 2, 7, 0x00080);
    POKEY_build_rand(rand17.get(), 17, 7, 10, 0x18000);

    const int32_t rate = Machine->sample_rate;
    for (int32_t i = 0; i < config.count; i++) {
        POKEYState& p = pokey[i];
        p = POKEYState{};
        // Clocks per output sample with 8 fraction bits; the product is formed in 64 bits because
        // clock * 256 can exceed 32. A rate of 0 avoids the division and uses 1.
        p.clocks_per_sample =
            rate > 0 ? static_cast<uint32_t>(static_cast<uint64_t>(config.clock) * 256 / static_cast<uint32_t>(rate))
                     : 1;
        for (int32_t& d : p.divisor) d = 4;
        p.clock_multiplier = 28;
        p.KBCODE = 0x09;
        p.SKCTL = SK_RESET;
        // Never meant to fire: it serves as a stopwatch whose elapsed time read_random turns into
        // polynomial steps.
        p.random_timer = timer_arm_once(TIME_NEVER, i, nullptr);
        // The configuration is indexed by pot and then chip, while each chip's record keeps just
        // its own eight handlers.
        for (int32_t pot = 0; pot < 8; pot++) p.pot_read[pot] = config.pot_read[pot][i];
        p.all_pots_read = config.all_pots_read[i];
        p.serial_in_read = config.serial_in_read[i];
        p.serial_out_write = config.serial_out_write[i];
        p.interrupt = config.interrupt[i];
        char name[40];
        std::snprintf(name, sizeof name, "%s #%d", sound_slot_name(slot), i);
        p.stream = stream_init(name, config.level[i], rate, i, stream_updates[i]);
        if (p.stream == -1) {
            logerror("Pokey #%d: cannot open its stream\n", i);
            // Chips 0 to i - 1 are complete, so this count lets POKEY_stop release their timers
            // along with the tables.
            chip_count = i;
            POKEY_stop();
            return 1;
        }
        chip_count = i + 1;
    }
    return 0;
}

void POKEY_stop() {
    // The channel and pot timers call back into the chips: none outlives them.
    for (int32_t i = 0; i < chip_count; i++) {
        POKEYState& p = pokey[i];
        for (TimerEntry*& t : p.channel_timer)
            if (t) timer_release(t), t = nullptr;
        for (TimerEntry*& t : p.pot_timer)
            if (t) timer_release(t), t = nullptr;
        if (p.random_timer) timer_release(p.random_timer), p.random_timer = nullptr;
    }
    chip_count = 0;
    free_tables();
}

void POKEY_write_register(int32_t chip, int32_t offset, int32_t data) {
    if (!valid_chip(chip)) return;
    POKEYState& p = pokey[chip];
    // Samples up to this moment must be generated with the old register values, so the stream is
    // brought up to date before anything changes.
    stream_catch_up(p.stream, 0);
    const uint8_t d = static_cast<uint8_t>(data);
    switch (offset & 15) {
    case 0x00:
        // Rewriting the same value returns early, here and in the other sound registers, and
        // leaves the running counter and timer alone.
        if (d == p.AUDF[0]) return;
        p.AUDF[0] = d;
        recompute(chip, 0);
        // Channel 1's AUDF is the low byte of the joined divisor. Register 4 does the same for
        // channel 4.
        if (p.AUDCTL & CH12_JOINED) recompute(chip, 1);
        break;
    case 0x01:
        if (d == p.AUDC[0]) return;
        p.AUDC[0] = d;
        recompute(chip, 0);
        break;
    case 0x02:
        if (d == p.AUDF[1]) return;
        p.AUDF[1] = d;
        recompute(chip, 1);
        break;
    case 0x03:
        if (d == p.AUDC[1]) return;
        p.AUDC[1] = d;
        recompute(chip, 1);
        break;
    case 0x04:
        if (d == p.AUDF[2]) return;
        p.AUDF[2] = d;
        recompute(chip, 2);
        if (p.AUDCTL & CH34_JOINED) recompute(chip, 3);
        break;
    case 0x05:
        if (d == p.AUDC[2]) return;
        p.AUDC[2] = d;
        recompute(chip, 2);
        break;
    case 0x06:
        if (d == p.AUDF[3]) return;
        p.AUDF[3] = d;
        recompute(chip, 3);
        break;
    case 0x07:
        if (d == p.AUDC[3]) return;
        p.AUDC[3] = d;
        recompute(chip, 3);
        break;
    case 0x08:
        if (d == p.AUDCTL) return;
        p.AUDCTL = d;
        p.clock_multiplier = (d & CLK_15KHZ) ? 114 : 28;
        // AUDCTL selects clocks, joining and filters, so a change can affect the divisor or
        // audibility of every channel.
        for (int32_t ch = 0; ch < 4; ch++) recompute(chip, ch);
        break;
    case 0x09:
        start_timers(chip);
        break;
    case 0x0A:
        // Clears the top three status bits, among them the overrun flag set by POKEY_set_key; the
        // key and shift states remain.
        p.SKSTAT &= 0x1F;
        break;
    case 0x0B:
        start_pot_scan(chip);
        break;
    case 0x0C:
        break;
    case 0x0D:
        serial_out(chip, offset, d);
        break;
    case 0x0E:
        write_irqen(p, d);
        break;
    case 0x0F:
        if (d == p.SKCTL) return;
        p.SKCTL = d;
        // Clearing both reset bits also disables and acknowledges all interrupts and clears the
        // latched status bits, through the ordinary register writes.
        if (!(d & SK_RESET)) {
            POKEY_write_register(chip, 0x0E, 0);
            POKEY_write_register(chip, 0x0A, 0);
        }
        break;
    }
}

int32_t POKEY_read_register(int32_t chip, int32_t offset) {
    if (!valid_chip(chip)) return 0;
    POKEYState& p = pokey[chip];
    const int32_t reg = offset & 15;
    switch (reg) {
    case 0x0: case 0x1: case 0x2: case 0x3: case 0x4: case 0x5: case 0x6: case 0x7: {
        const int32_t pot = reg & 7;
        // Outside any CPU's execution active_cpu is negative, so the log shows a program counter
        // of 0.
        if (!p.pot_read[pot]) {
            logerror("PC %04x: warning - read p[%d] #%d POT%d\n", active_cpu < 0 ? 0 : active_cpu_pc(), chip, chip,
                     pot);
            return 0;
        }
        // A pot still converting reads the count reached so far; one left
        // without a conversion (no value, or no timer) keeps its latch.
        if ((p.ALLPOT & (1 << pot)) && p.pot_timer[pot])
            return static_cast<int32_t>(
                       static_cast<uint32_t>(timer_time_since_start(p.pot_timer[pot]) * 1e6 / pot_count_us(p))) &
                   0xFF;
        return p.POT[pot];
    }
    case 0x8:
        if (p.all_pots_read) return static_cast<int32_t>(p.all_pots_read(static_cast<uint32_t>(offset)) & 0xFF);
        return p.ALLPOT;
    case 0x9:
        return p.KBCODE;
    case 0xA:
        return read_random(p);
    case 0xD:
        if (p.serial_in_read) p.SERIN = static_cast<uint8_t>(p.serial_in_read(static_cast<uint32_t>(offset)));
        return p.SERIN;
    case 0xE:
        // The status is kept active-high, so with nothing pending this reads 0xFF.
        return p.IRQST ^ 0xFF;
    case 0xF:
        return p.SKSTAT ^ 0xFF;
    default:
        return 0;
    }
}

uint32_t POKEY_registers_0_r(uint32_t offset) { return static_cast<uint32_t>(POKEY_read_register(0, offset)); }
uint32_t POKEY_registers_1_r(uint32_t offset) { return static_cast<uint32_t>(POKEY_read_register(1, offset)); }
uint32_t POKEY_registers_2_r(uint32_t offset) { return static_cast<uint32_t>(POKEY_read_register(2, offset)); }
uint32_t POKEY_registers_3_r(uint32_t offset) { return static_cast<uint32_t>(POKEY_read_register(3, offset)); }
void POKEY_registers_0_w(uint32_t offset, uint32_t data) { POKEY_write_register(0, offset, data); }
void POKEY_registers_1_w(uint32_t offset, uint32_t data) { POKEY_write_register(1, offset, data); }
void POKEY_registers_2_w(uint32_t offset, uint32_t data) { POKEY_write_register(2, offset, data); }
void POKEY_registers_3_w(uint32_t offset, uint32_t data) { POKEY_write_register(3, offset, data); }

uint32_t POKEY_quad_registers_r(uint32_t offset) {
    if (offset >= 0x40) return 0;
    // Address bits 3 and 4 pick the chip, and bit 5 becomes bit 3 of the register. Offset 0x2A
    // gives (5 & ~4) = chip 1 and 2 | 8 = register 0x0A, its RANDOM.
    const int32_t chip = static_cast<int32_t>((offset >> 3) & ~4u);
    const int32_t reg = static_cast<int32_t>((offset % 8) | ((offset & 0x20) >> 2));
    return static_cast<uint32_t>(POKEY_read_register(chip, reg));
}

void POKEY_quad_registers_w(uint32_t offset, uint32_t data) {
    if (offset >= 0x40) return;
    const int32_t chip = static_cast<int32_t>((offset >> 3) & ~4u);
    const int32_t reg = static_cast<int32_t>((offset % 8) | ((offset & 0x20) >> 2));
    POKEY_write_register(chip, reg, static_cast<int32_t>(data));
}

namespace {
void serial_in_after(int32_t chip, int32_t clocks) {
    if (!valid_chip(chip)) return;
    // The delay is given in chip clocks and turned into seconds. IRQEN is checked when the event
    // fires.
    timer_arm_once(static_cast<double>(clocks) / config.clock, (chip << 8) | IRQ_SERIN, serial_event);
}
}  // namespace

void POKEY_serial_in_after_0(int32_t clocks) { serial_in_after(0, clocks); }
void POKEY_serial_in_after_1(int32_t clocks) { serial_in_after(1, clocks); }
void POKEY_serial_in_after_2(int32_t clocks) { serial_in_after(2, clocks); }
void POKEY_serial_in_after_3(int32_t clocks) { serial_in_after(3, clocks); }

void POKEY_set_break(int32_t chip, int32_t shift) {
    if (!valid_chip(chip)) return;
    POKEYState& p = pokey[chip];
    // The shift state is recorded even when the break interrupt is disabled.
    if (shift)
        p.SKSTAT |= SK_SHIFT;
    else
        p.SKSTAT &= static_cast<uint8_t>(~SK_SHIFT);
    if (p.IRQEN & IRQ_BREAK) {
        p.IRQST |= IRQ_BREAK;
        if (p.interrupt) p.interrupt(IRQ_BREAK);
    }
}

void POKEY_set_key(int32_t chip, int32_t code, int32_t make) {
    if (!valid_chip(chip)) return;
    POKEYState& p = pokey[chip];
    // The code is latched on release as well as on press, but only a press updates shift or raises
    // an interrupt.
    p.KBCODE = static_cast<uint8_t>(code);
    if (make) {
        p.SKSTAT |= SK_KEYBD;
        if (code & 0x40)
            p.SKSTAT |= SK_SHIFT;
        else
            p.SKSTAT &= static_cast<uint8_t>(~SK_SHIFT);
        if (p.IRQEN & IRQ_KEYBD) {
            // The previous key's interrupt is still pending, so its code has just been
            // overwritten; the overrun flag records this and must be tested before the bit is set
            // again.
            if (p.IRQST & IRQ_KEYBD) p.SKSTAT |= SK_OVERRUN;
            p.IRQST |= IRQ_KEYBD;
            if (p.interrupt) p.interrupt(IRQ_KEYBD);
        }
    } else {
        p.SKSTAT &= static_cast<uint8_t>(~SK_KEYBD);
    }
}

void POKEY_set_break_0(int32_t shift) { POKEY_set_break(0, shift); }
void POKEY_set_break_1(int32_t shift) { POKEY_set_break(1, shift); }
void POKEY_set_break_2(int32_t shift) { POKEY_set_break(2, shift); }
void POKEY_set_break_3(int32_t shift) { POKEY_set_break(3, shift); }
void POKEY_set_key_0(int32_t code, int32_t make) { POKEY_set_key(0, code, make); }
void POKEY_set_key_1(int32_t code, int32_t make) { POKEY_set_key(1, code, make); }
void POKEY_set_key_2(int32_t code, int32_t make) { POKEY_set_key(2, code, make); }
void POKEY_set_key_3(int32_t code, int32_t make) { POKEY_set_key(3, code, make); }
