// Exidy 6502 board sound.
//
// Targ circuit: the tone is a mixer channel looping a 32-sample waveform
// whose rate follows the tone value (125,000 or 525,000 Hz over 255 - value);
// the sound port's bits drive the DAC and start and stop the samples.
//
// Sound board: six mixer channels loop a square wave (16 bytes alternating 0
// and 127); the 8253's counts (3,579,546 Hz over the count) and the 6840's
// (894,886 Hz over the count) set their rates, the control words and the
// effects register their volumes. The RIOT's timer counts down at the CPU
// clock over its divider and interrupts the sound CPU; its port A carries
// the Z80's reset (bit 4) and the CVSD link's flag bits.
#include "boardsound/exidy.h"

#include <cmath>

#include "boardlogic/6821pia.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/mixer.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "soundchips/hc55516.h"

// Turns register writes of two sound circuits into mixer, sample and DAC calls. For the Targ
// circuit, targ_sound_w compares each write with the last one and steers one looping waveform. For
// the sound board, the 8253, 6840 and effects writes update exidy_sound, and tone_frequency and
// tone_volume pass the result to six looping square waves, while two cross-wired PIAs link the
// CPUs and the RIOT timer interrupts the sound CPU. The start functions must run first because
// they claim the channels. The RIOT and CVSD port handlers share exidy_riot_porta.
int32_t targ_type = 0;
TargToneState targ_tone;
ExidySoundState exidy_sound;
uint8_t exidy_riot_porta = 0xFF;

const CustomConfig targ_custom_interface = {targ_sound_start, targ_sound_stop, nullptr};
const CustomConfig exidy_custom_interface = {exidy_sound_start, exidy_sound_stop, nullptr};

namespace {

// Two banks of 16 steps, picked by targ_tone.bank (0 or 16) plus the index. No entry is 0 or 0xFF,
// the two values that targ_tone_set treats as silence.
constexpr uint8_t targ_tone_table[32] = {
    0xE5, 0xE5, 0xED, 0xED, 0xE5, 0xE5, 0xED, 0xED, 0xE7, 0xE7, 0xEF, 0xEF, 0xE7, 0xE7, 0xEF, 0xEF,
    0xC1, 0xE1, 0xC9, 0xE9, 0xC5, 0xE5, 0xCD, 0xED, 0xC3, 0xE3, 0xCB, 0xEB, 0xC7, 0xE7, 0xCF, 0xEF,
};
constexpr int8_t targ_waveform[32] = {15,  15,  15,  6,   6,   9,   9,   6,   6,   9,   6,   13,  15,  15,  13,  0,
                                      -26, -34, -31, -26, -20, -26, -25, -25, -25, -20, -20, -20, -25, -31, -31, -25};
// One cycle is two samples long, so the pitch heard is half the channel's rate: an 8253 count of
// 1,000 gives a rate of 3,579 and a tone of about 1,790 Hz.
constexpr int8_t square_wave[16] = {0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127};

constexpr double SOUND_CPU_CLOCK = 894886.0;
constexpr double CLOCK_8253 = 3579546.0;

TimerEntry* riot_timer = nullptr;

void targ_volume(int32_t volume) {
    targ_tone.volume = volume;
    if (targ_tone.channel >= 0) mixer_channel_volume_set(targ_tone.channel, volume);
}

void targ_frequency(int32_t frequency) {
    targ_tone.frequency = frequency;
    if (targ_tone.channel >= 0) mixer_channel_frequency_set(targ_tone.channel, frequency);
}

void targ_tone_set(uint8_t value) {
    const int32_t base = targ_type == 1 ? 125000 : 525000;
    targ_tone.last_value = value;
    // Both values mute the tone, and 0xFF would also divide by zero below. The rate is left alone,
    // but last_value already holds the new value.
    if (value == 0 || value == 0xFF) {
        targ_volume(0);
        return;
    }
    // With value 0xE5 the divisor is 26, giving 4,807 Hz from the lower base and 20,192 Hz from
    // the higher one.
    targ_frequency(base / (255 - value));
    // While on is 0 the volume works out as 0, so a tone written then changes the rate silently.
    targ_volume(targ_tone.on * 100);
}

void tone_frequency(int k, int32_t frequency) {
    exidy_sound.tone[k].frequency = frequency;
    if (exidy_sound.tone[k].channel >= 0) mixer_channel_frequency_set(exidy_sound.tone[k].channel, frequency);
}

void tone_volume(int k, int32_t volume) {
    exidy_sound.tone[k].volume = volume;
    if (exidy_sound.tone[k].channel >= 0) mixer_channel_volume_set(exidy_sound.tone[k].channel, volume);
}

// Claims three channels, tones 0-2 for the 8253 and 3-5 for the 6840, and starts their loops at
// volume 0 so that later writes need only set rate and volume. After a failed claim the negative
// channel number stays in the record, where the setters test it and exidy_sound_start finds it.
void claim_tones(int first) {
    for (int k = first; k < first + 3; k++) {
        const int32_t ch = mixer_claim_channel(25);
        exidy_sound.tone[k] = ExidyToneChannel{};
        exidy_sound.tone[k].channel = ch;
        if (ch < 0) continue;
        mixer_channel_volume_set(ch, 0);
        mixer_channel_play_8bit(ch, square_wave, 16, 1000, 1);
    }
}

// PIA 0 sits in the main CPU's map, PIA 1 in the sound CPU's; each one's
// outputs are the other's inputs.
void pia0_out_a(int, int data) { PIA6821_set_input_b(1, data); }
void pia0_out_b(int, int data) { PIA6821_set_input_a(1, data); }
// The control lines cross the same way as the data ports: port A and CA2 arrive at the other PIA's
// port B and CB1, port B and CB2 at its port A and CA1. Each strobe thus lands on the same side as
// its data.
void pia0_out_ca2(int, int data) { PIA6821_set_input_cb1(1, data); }
void pia0_out_cb2(int, int data) { PIA6821_set_input_ca1(1, data); }
void pia1_out_a(int, int data) { PIA6821_set_input_b(0, data); }
void pia1_out_b(int, int data) { PIA6821_set_input_a(0, data); }
void pia1_out_ca2(int, int data) { PIA6821_set_input_cb1(0, data); }
void pia1_out_cb2(int, int data) { PIA6821_set_input_ca1(0, data); }
void exidy_sound_irq(int state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

const Pia6821Interface pia0_intf = {nullptr,    nullptr,    nullptr,     nullptr,     nullptr, nullptr,
                                    pia0_out_a, pia0_out_b, pia0_out_ca2, pia0_out_cb2, nullptr, nullptr};
// Only this PIA has an interrupt function, so the link can interrupt the sound CPU but not the
// main CPU.
const Pia6821Interface pia1_intf = {nullptr,    nullptr,    nullptr,     nullptr,     nullptr, nullptr,
                                    pia1_out_a, pia1_out_b, pia1_out_ca2, pia1_out_cb2, nullptr, exidy_sound_irq};

// Runs the timer's two phases. The first expiry (state 1) sets the flag, interrupts if enabled and
// starts a second run of 255 clocks, about 285 microseconds; the second expiry leaves the timer
// idle in state 0.
void riot_timer_fired(int32_t) {
    if (exidy_sound.riot_state == 1) {
        // The flag is set even with the interrupt disabled, so the sound program can poll for the
        // time-out.
        exidy_sound.riot_irq_flag |= 0x80;
        if (exidy_sound.riot_irq_enable) raise_cpu_interrupt(1, m6502_core_ops.irq_int_code);
        exidy_sound.riot_state = 2;
        riot_timer = timer_arm_once(255.0 / SOUND_CPU_CLOCK, 0, riot_timer_fired);
    } else {
        // Dropping the expired entry keeps exidy_riot_w from releasing it later and makes timer
        // reads return 0.
        riot_timer = nullptr;
        exidy_sound.riot_state = 0;
    }
}

// A count of 0 is taken as 1 to avoid dividing by zero; the quotient is truncated.
int32_t frequency_of(double clock, uint16_t count) { return static_cast<int32_t>(clock / (count ? count : 1)); }

}  // namespace

void exidy_sound_reset_for_test() {
    targ_type = 0;
    targ_tone = TargToneState{};
    exidy_sound = ExidySoundState{};
    exidy_riot_porta = 0xFF;
    riot_timer = nullptr;
}

// ---------------------------------------------------------------------------
// Targ, Spectar, Side Track

int32_t targ_sound_start(const SoundSlot*) {
    // These boards have no PIA link: what an earlier game configured must
    // not answer the reads of 0x5200-0x520F.
    PIA6821_clear_config();
    targ_tone = TargToneState{};
    targ_tone.channel = mixer_claim_channel(50);
    if (targ_tone.channel < 0) return 1;
    // The volume goes to 0 before the loop starts, so nothing is heard until a tone value arrives.
    mixer_channel_volume_set(targ_tone.channel, 0);
    mixer_channel_play_8bit(targ_tone.channel, targ_waveform, 32, 1000, 1);
    targ_tone.frequency = 1000;
    return 0;
}

void targ_sound_stop() {
    if (targ_tone.channel >= 0) mixer_channel_stop(targ_tone.channel);
}

void targ_sound_w(uint32_t offset, uint32_t data) {
    const uint8_t d = static_cast<uint8_t>(data);
    if (offset & 1) {
        if (targ_type == 1) {
            targ_tone.bank = (d & 2) ? 16 : 0;
            // Only a rising bit 0 advances the step, so a bank change alone isn't heard until the
            // next one. The index moves before the lookup: after bit 7 of the sound port has
            // cleared it, the first step plays entry 1, and 15 wraps to 0.
            if ((d & 1) && !(targ_tone.last_register & 1)) {
                targ_tone.index = static_cast<uint8_t>((targ_tone.index + 1) & 15);
                targ_tone_set(targ_tone_table[targ_tone.bank + targ_tone.index]);
            }
        } else {
            targ_tone_set(d);
        }
        targ_tone.last_register = d;
        return;
    }
    const uint8_t last = targ_tone.last_port;
    // The edge tests use the previous port value, so writing the same byte twice doesn't restart a
    // sample.
    const auto rose = [&](uint8_t bit) { return (d & bit) && !(last & bit); };
    const auto fell = [&](uint8_t bit) { return !(d & bit) && (last & bit); };
    if ((d ^ last) & 0x01) DAC_write_8bit_unipolar(0, (d & 1) ? 255 : 0);
    // Bit 1 is active low: its fall starts sample 1 unless channel 0 is still playing, and its
    // rise stops it.
    if (fell(0x02) && !sample_playing(0)) sample_start(0, 1, 0);
    if (rose(0x02)) sample_stop(0);
    if (rose(0x20)) sample_start(1, (d & 0x40) ? 2 : 0, 0);
    // Bit 4 overrides bit 3. Clearing bit 4 alone starts nothing; channel 2 waits for bit 3 to
    // change while bit 4 is low.
    if (d & 0x10)
        sample_stop(2);
    else if ((d ^ last) & 0x08)
        sample_start(2, (d & 0x08) ? 3 : 4, 1);
    if (fell(0x80)) {
        targ_tone.on = 0;
        targ_tone.index = 0;
        // A last value of 0xFF would divide by zero here, and neither excluded value has a rate of
        // its own to restore.
        if (targ_tone.last_value != 0 && targ_tone.last_value != 0xFF)
            targ_frequency((targ_type == 1 ? 125000 : 525000) / (255 - targ_tone.last_value));
        targ_volume(0);
    }
    // This only permits sound: the volume stays at 0 until the next tone write passes through
    // targ_tone_set.
    if (rose(0x80)) targ_tone.on = 1;
    targ_tone.last_port = d;
}

// ---------------------------------------------------------------------------
// The sound board

int32_t exidy_sound_start(const SoundSlot*) {
    for (int k = 0; k < 3; k++) exidy_sound.count8253[k] = 0, exidy_sound.toggle8253[k] = 0;
    claim_tones(0);
    PIA6821_configure(0, 0, &pia0_intf);
    PIA6821_configure(1, 0, &pia1_intf);
    PIA6821_reset_all();
    riot_timer = nullptr;
    exidy_sound.riot_divider = 1;
    exidy_sound.riot_state = 0;
    exidy_sound.riot_irq_flag = 0;
    exidy_sound.riot_irq_enable = 0;
    for (int k = 0; k < 3; k++) exidy_sound.cr[k] = 0, exidy_sound.count6840[k] = 0, exidy_sound.volume6840[k] = 0;
    exidy_sound.msb = 0;
    exidy_sound.sfx_control = 0;
    claim_tones(3);
    exidy_riot_porta = 0xFF;
    // All six channels are required. The test comes last, so a failed start still leaves the PIAs
    // configured and the registers cleared.
    for (int k = 0; k < 6; k++)
        if (exidy_sound.tone[k].channel < 0) return 1;
    return 0;
}

void exidy_sound_stop() {
    for (int k = 0; k < 3; k++)
        if (exidy_sound.tone[k].channel >= 0) mixer_channel_stop(exidy_sound.tone[k].channel);
}

void exidy_riot_w(uint32_t offset, uint32_t data) {
    const uint32_t reg = offset & 0x7F;
    if (reg == 0) {
        // The whole byte is kept because other handlers read its bits back: mtrap_cvsd_port_r bits
        // 0-3 and exidy_riot_r bit 7. Bit 4 low holds CPU 2 in reset.
        exidy_riot_porta = static_cast<uint8_t>(data);
        drive_reset_line(2, (data & 0x10) ? LINE_CLEAR : LINE_ASSERT);
        return;
    }
    if (reg == 7) {
        exidy_sound.riot_reg7 = static_cast<uint8_t>(data);
        return;
    }
    // The address carries the settings: bit 3 enables the interrupt and the low two bits pick the
    // divider. Writing 100 to 0x1E gives 100 * 64 = 6,400 clocks with the interrupt on, about 7.15
    // ms.
    if ((reg >= 0x14 && reg <= 0x17) || (reg >= 0x1C && reg <= 0x1F)) {
        static constexpr int32_t dividers[4] = {1, 8, 64, 1024};
        exidy_sound.riot_irq_enable = (reg & 8) ? 1 : 0;
        exidy_sound.riot_divider = dividers[reg & 3];
        exidy_sound.riot_irq_flag &= 0x7F;  // writing the timer clears its flag
        // A countdown still running must go first, or its expiry would be taken for that of the
        // new one.
        if (riot_timer) timer_release(riot_timer);
        riot_timer = timer_arm_once((data & 0xFF) * exidy_sound.riot_divider / SOUND_CPU_CLOCK, 0, riot_timer_fired);
        exidy_sound.riot_state = 1;
        return;
    }
    logerror("Undeclared RIOT write: %x=%x\n", reg, data & 0xFF);
}

uint32_t exidy_riot_r(uint32_t offset) {
    const uint32_t reg = offset & 7;
    switch (reg) {
        // Returns the bit that mtrap_cvsd_port_w stores in bit 7 of port A, moved down to bit 0.
        case 2: return (exidy_riot_porta & 0x80) ? 1 : 0;
        case 4:
        case 6: {
            exidy_sound.riot_irq_flag = 0;
            if (!riot_timer) return 0;
            // After the time-out the timer counts down once per clock,
            // whatever divider it was started with.
            const double tick = (exidy_sound.riot_state == 1 ? exidy_sound.riot_divider : 1) / SOUND_CPU_CLOCK;
            const double t =
                exidy_sound.riot_state == 1 ? timer_time_since_start(riot_timer) : timer_time_to_expiry(riot_timer);
            return static_cast<uint32_t>(t / tick) & 0xFF;
        }
        case 5:
        case 7: {
            // Reading acknowledges the time-out, so the flag is copied before it is cleared: the
            // first read gives 0x80 and the next 0.
            const uint8_t flag = exidy_sound.riot_irq_flag;
            exidy_sound.riot_irq_flag = 0;
            return flag;
        }
        default:
            logerror("Undeclared RIOT read: %x  PC:%x\n", reg, active_cpu_pc());
            return 0xFF;
    }
}

uint32_t exidy_8253_r(uint32_t offset) {
    logerror("8253(R): %x\n", offset);
    return 0;
}

void exidy_8253_w(uint32_t offset, uint32_t data) {
    const int k = static_cast<int>(offset & 3);
    if (k == 3) {
        const int counter = static_cast<int>((data >> 6) & 3);
        // The top two bits name the counter; 3 matches none of the three, so the word is ignored.
        if (counter == 3) return;
        exidy_sound.toggle8253[counter] = 0;  // a control word restarts the count's byte order
        tone_frequency(counter, frequency_of(CLOCK_8253, exidy_sound.count8253[counter]));
        // With bits 1-3 all zero the counter is muted; any other setting sounds it at volume 60.
        tone_volume(counter, (data & 0x0E) ? 60 : 0);
        return;
    }
    uint16_t& count = exidy_sound.count8253[k];
    // Counts arrive low byte first, and the rate changes only with the high byte, so a
    // half-written count is never heard. 0xE8 then 0x03 makes 1,000 and a rate of 3,579.
    if (!exidy_sound.toggle8253[k]) {
        count = static_cast<uint16_t>((count & 0xFF00) | (data & 0xFF));
        exidy_sound.toggle8253[k] = 1;
    } else {
        count = static_cast<uint16_t>((count & 0x00FF) | (data & 0xFF) << 8);
        exidy_sound.toggle8253[k] = 0;
        tone_frequency(k, frequency_of(CLOCK_8253, count));
    }
}

uint32_t exidy_6840_r(uint32_t offset) {
    logerror("6840R %x\n", offset);
    return 0;
}

void exidy_6840_w(uint32_t offset, uint32_t data) {
    const uint8_t d = static_cast<uint8_t>(data);
    switch (offset & 7) {
        case 0:
            // Bit 0 of the second control register decides whether address 0 reaches the first or
            // the third, so the program has to write address 1 before switching between them.
            if (exidy_sound.cr[1] & 1) {
                exidy_sound.cr[0] = d;
                // Zero in bits 3-5 mutes the tone at once. A non-zero field doesn't unmute it;
                // that waits for the next count write.
                if (!(d & 0x38)) tone_volume(3, 0);
            } else {
                exidy_sound.cr[2] = d;
                if (!(d & 0x38)) tone_volume(5, 0);
            }
            break;
        case 1:
            exidy_sound.cr[1] = d;
            if (!(d & 0x38)) tone_volume(4, 0);
            break;
        // All three timers share this high byte. It takes effect when an odd address supplies the
        // low byte, so it must be written first.
        case 2:
        case 4:
        case 6: exidy_sound.msb = d; break;
        default: {
            const int t = static_cast<int>((offset & 7) - 3) / 2;  // 3, 5, 7 -> timers 0, 1, 2
            // With 0x01 held as the high byte, writing 0x00 to address 5 gives timer 1 a count of
            // 256, which sets tone 4 to 3,495 Hz.
            const uint16_t count = static_cast<uint16_t>(exidy_sound.msb << 8 | d);
            exidy_sound.count6840[t] = count;
            if (count == 0 || (t == 0 && (exidy_sound.sfx_control & 0x02))) {
                tone_volume(3 + t, 0);
                break;
            }
            tone_frequency(3 + t, frequency_of(SOUND_CPU_CLOCK, count));
            // Scales the 3-bit volume so that 7 gives 60, the level of a sounding 8253 tone, and 3
            // gives 25.
            tone_volume(3 + t, exidy_sound.volume6840[t] * 60 / 7);
            break;
        }
    }
}

void exidy_sfx_w(uint32_t offset, uint32_t data) {
    const int r = static_cast<int>(offset & 3);
    if (r == 0) {
        exidy_sound.sfx_control = static_cast<uint8_t>(data);
        if (!(data & 0x02)) tone_volume(3, 0);
        return;
    }
    // Registers 1-3 hold the volumes of timers 0-2. A new value is heard only after that timer's
    // next count write.
    exidy_sound.volume6840[r - 1] = static_cast<uint8_t>(data & 7);
}

uint32_t mtrap_cvsd_port_r(uint32_t port) {
    if (!(port & 0x80)) {
        // Rearranges the low bits of port A: bits 1 and 2 move to 0 and 1, bit 0 moves to 2 and
        // bit 3 stays, so 0x01 reads as 4 and 0x06 as 3.
        const uint8_t b = exidy_riot_porta;
        return ((b >> 1) & 3) | ((b & 1) << 2) | (b & 8);
    }
    if (port & 0x40) return 0;
    // Derives a free-running clock from emulated time: a tick lasts 17 microseconds and bit 7 is
    // set during odd ticks, a full period of 34 microseconds.
    const double ticks = std::floor(timer_current_time() * 58823.529411764706);
    return std::fmod(ticks, 2.0) != 0.0 ? 0x80 : 0;
}

void mtrap_cvsd_port_w(uint32_t port, uint32_t data) {
    // Port bits 4 and 5 are active-low selects tested separately, so one write can reach both the
    // chip and the flag.
    if (!(port & 0x10)) {
        // The same data bit goes with the clock's low and then its high phase, so each write
        // clocks exactly one bit into the chip.
        HC55516_digit_clock_clear_w(0, data & 1);
        HC55516_clock_set_w(0, data & 1);
    }
    // Replaces only bit 7, the flag that the sound CPU reads through the RIOT; the other bits must
    // survive because they belong to the sound CPU's own port write.
    if (!(port & 0x20)) exidy_riot_porta = static_cast<uint8_t>((exidy_riot_porta & 0x7F) | (data & 1) << 7);
}
