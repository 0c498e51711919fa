// SN76496 programmable sound generator.
//
// Hardware: three tone channels (10-bit half-period counters at clock / 16;
// a period of 0 counts 1,024), a noise channel (white or periodic, fixed
// rates or following tone channel 2) driven by a 15-bit shift register, and
// 4-bit attenuation in 2 dB steps. The CPU writes latch bytes (register
// number and low 4 bits) and data bytes (the high 6 bits of the last latched
// tone period).
//
// Noise: the register shifts right and its bit 0 is the output. White noise
// feeds bits 0 XOR 1 back into bit 14 (a sequence of 32,767 shifts);
// periodic noise feeds bit 0 back, so the single bit set at a restart
// rotates through the register: one pulse in 15 shifts. Every noise-control
// write restarts the register.
//
// Emulation: one output sample is 65536 step units; each square wave is
// integrated over the sample (the time it is high is what is summed), so
// tones above the output rate do not alias into noise. Output is unipolar,
// 0..32767.
#include "soundchips/sn76496.h"

#include <cstdio>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/streams.h"

namespace {

constexpr int32_t STEP = 0x10000;          // step units per output sample
constexpr int32_t MAX_OUTPUT = 0x7FFF;
constexpr uint32_t NOISE_START = 0x4000;   // shift register after start and each noise write: bit 14
constexpr int32_t ZERO_PERIOD = 1024;      // a tone period of 0 counts the whole 10-bit range

struct SN76496State {
    int32_t channel = -1;
    int32_t sample_rate = 0;
    uint32_t update_step = 0;
    int32_t vol_table[16] = {};
    int32_t registers[8] = {};
    int32_t last_register = 0;
    int32_t volume[4] = {};
    uint32_t rng = 0;
    bool white = false;  // white noise (noise control bit 2), else periodic
    // 64-bit: a silent channel's counter may gain a whole call's worth of
    // step units (16384 samples x 65536) on top of its current value.
    int64_t period[4] = {};
    int64_t count[4] = {};
    int32_t output[4] = {};
};

SN76496State sns[MAX_76496];

bool valid_chip(int32_t chip) { return chip >= 0 && chip < MAX_76496; }

void set_clock(SN76496State& r, int32_t clock) {
    // Step units per clock / 16: the tone counters' unit.
    const uint64_t rate = r.sample_rate > 0 ? static_cast<uint64_t>(r.sample_rate) : 0;
    const uint64_t step = static_cast<uint64_t>(STEP) * 16 * rate / static_cast<uint64_t>(clock);
    // At least one unit, so every counter moves; at most what 32 bits hold.
    r.update_step = step == 0 ? 1u : step > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(step);
}

// Noise period for the noise control's rate bits: a fixed multiple of the
// update step, or twice tone channel 2's period.
void set_noise_period(SN76496State& r) {
    const int32_t n = r.registers[6] & 3;
    r.period[3] = n == 3 ? 2 * r.period[2] : static_cast<int64_t>(r.update_step) << (5 + n);
}

void set_tone_period(SN76496State& r, int32_t reg) {
    const int32_t c = reg / 2;
    r.period[c] = static_cast<int64_t>(r.update_step) * (r.registers[reg] ? r.registers[reg] : ZERO_PERIOD);
    if (reg == 4 && (r.registers[6] & 3) == 3) r.period[3] = 2 * r.period[2];
}

// Restarts the noise register; the output is its bit 0.
void restart_noise(SN76496State& r) {
    r.rng = NOISE_START;
    r.output[3] = static_cast<int32_t>(r.rng & 1);
}

// One shift of the noise register; returns the new output bit.
inline int32_t shift_noise(SN76496State& r) {
    const uint32_t feedback = r.white ? (r.rng ^ (r.rng >> 1)) & 1 : r.rng & 1;
    r.rng = (r.rng >> 1) | (feedback << 14);
    return static_cast<int32_t>(r.rng & 1);
}

}  // namespace

void SN76496_write(int32_t chip, int32_t data) {
    if (!valid_chip(chip)) return;
    SN76496State& r = sns[chip];
    stream_catch_up(r.channel, 0);
    data &= 0xFF;
    if (data & 0x80) {
        const int32_t n = (data >> 4) & 7;
        r.last_register = n;
        r.registers[n] = (r.registers[n] & 0x3F0) | (data & 0x0F);
        switch (n) {
        case 0:
        case 2:
        case 4:
            set_tone_period(r, n);
            break;
        case 6:
            r.white = (r.registers[6] & 4) != 0;
            set_noise_period(r);
            // Every noise-control write restarts the shift register.
            restart_noise(r);
            break;
        default:  // 1, 3, 5, 7: attenuation
            r.volume[n / 2] = r.vol_table[data & 0x0F];
            break;
        }
    } else {
        const int32_t n = r.last_register;
        if (n == 0 || n == 2 || n == 4) {
            r.registers[n] = ((data << 4) & 0x3F0) | (r.registers[n] & 0x0F);
            set_tone_period(r, n);
        }
    }
}

void SN76496_render(int32_t chip, int16_t* buffer, int32_t length) {
    if (!valid_chip(chip) || length <= 0) return;
    SN76496State& r = sns[chip];
    const int64_t whole = static_cast<int64_t>(length) * STEP;

    // A silent channel only keeps its counter ahead, so it needs no toggles.
    for (int32_t i = 0; i < 4; i++)
        if (r.volume[i] == 0 && r.count[i] <= whole) r.count[i] += whole;

    for (int32_t s = 0; s < length; s++) {
        int64_t high[4];
        for (int32_t i = 0; i < 3; i++) {
            high[i] = 0;
            if (r.output[i]) high[i] += r.count[i];
            r.count[i] -= STEP;
            while (r.count[i] <= 0) {
                r.count[i] += r.period[i];
                if (r.count[i] > 0) {
                    r.output[i] ^= 1;
                    if (r.output[i]) high[i] += r.period[i];
                    break;
                }
                // A whole period passed: one half of it high, the output as it was.
                r.count[i] += r.period[i];
                high[i] += r.period[i];
            }
            if (r.output[i]) high[i] -= r.count[i];
        }

        high[3] = 0;
        int64_t left = STEP;
        do {
            const int64_t next = r.count[3] < left ? r.count[3] : left;
            if (r.output[3]) high[3] += r.count[3];
            r.count[3] -= next;
            if (r.count[3] <= 0) {
                r.output[3] = shift_noise(r);
                r.count[3] += r.period[3];
                if (r.output[3]) high[3] += r.period[3];
            }
            if (r.output[3]) high[3] -= r.count[3];
            left -= next;
        } while (left > 0);

        int64_t out = high[0] * r.volume[0] + high[1] * r.volume[1] + high[2] * r.volume[2] + high[3] * r.volume[3];
        if (out > static_cast<int64_t>(MAX_OUTPUT) * STEP) out = static_cast<int64_t>(MAX_OUTPUT) * STEP;
        buffer[s] = static_cast<int16_t>(out >> 16);
    }
}

// One third of full scale at attenuation 0 (three tones may sound at once),
// raised by gain x 0.2 dB and limited there; 2 dB less per step; 15 is off.
void SN76496_build_volume_table(int32_t chip, int32_t gain) {
    if (!valid_chip(chip)) return;
    SN76496State& r = sns[chip];
    const double third = static_cast<double>(MAX_OUTPUT / 3);
    double out = third;
    for (int32_t i = 0; i < (gain & 0xFF); i++) out *= 1.023292992;
    for (int32_t i = 0; i < 15; i++) {
        r.vol_table[i] = out > third ? MAX_OUTPUT / 3 : static_cast<int32_t>(out);
        out /= 1.258925412;
    }
    r.vol_table[15] = 0;
}

int32_t SN76496_init_chip(int32_t chip, int32_t clock, int32_t volume, int32_t sample_rate) {
    if (!valid_chip(chip) || clock <= 0) return 1;
    SN76496State& r = sns[chip];
    r = SN76496State{};
    char name[40];
    std::snprintf(name, sizeof name, "SN76496 #%d", chip);
    r.channel = stream_init(name, volume & 0xFF, sample_rate, chip, SN76496_render);
    if (r.channel == -1) return 1;
    r.sample_rate = sample_rate;
    set_clock(r, clock);
    for (int32_t i = 0; i < 4; i++) r.volume[i] = 0;
    r.last_register = 0;
    for (int32_t i = 0; i < 8; i += 2) {
        r.registers[i] = 0;
        r.registers[i + 1] = 0x0F;
    }
    // Periods from the cleared registers (tone period 0 counts 1,024); every
    // counter starts one unit from its first step.
    for (int32_t i = 0; i < 4; i++) {
        r.output[i] = 0;
        r.count[i] = r.update_step;
    }
    for (int32_t reg = 0; reg < 6; reg += 2) set_tone_period(r, reg);
    set_noise_period(r);
    restart_noise(r);
    return 0;
}

int32_t SN76496_start(const SoundSlot* slot) {
    const SN76496Config* cfg = slot ? static_cast<const SN76496Config*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("SN76496: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_76496) {
        logerror("SN76496: %d chips asked for, at most %d supported\n", cfg->num, MAX_76496);
        return 1;
    }
    for (int32_t i = 0; i < cfg->num; i++) {
        if (cfg->clock[i] <= 0) {
            logerror("SN76496: bad clock %d for chip %d\n", cfg->clock[i], i);
            return 1;
        }
        if (SN76496_init_chip(i, cfg->clock[i], cfg->level[i] & 0xFF, Machine->sample_rate)) return 1;
        SN76496_build_volume_table(i, (cfg->level[i] >> 8) & 0xFF);
    }
    return 0;
}

void SN76496_data_0_w(uint32_t, uint32_t data) { SN76496_write(0, static_cast<int32_t>(data)); }
void SN76496_data_1_w(uint32_t, uint32_t data) { SN76496_write(1, static_cast<int32_t>(data)); }
void SN76496_data_2_w(uint32_t, uint32_t data) { SN76496_write(2, static_cast<int32_t>(data)); }
void SN76496_data_3_w(uint32_t, uint32_t data) { SN76496_write(3, static_cast<int32_t>(data)); }
