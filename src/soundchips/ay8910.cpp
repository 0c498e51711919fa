// AY-3-8910 programmable sound generator.
//
// Hardware: three tone generators (12-bit half-period counters clocked at
// clock / 8), a noise generator (5-bit period counted at clock / 16, 17-bit
// shift register with taps at bits 0 and 3), an envelope generator (16-bit
// period, 32 levels, hold / alternate / attack / continue shape bits), a
// 16-register file behind an address latch, and two 8-bit I/O ports whose
// direction is set by the enable register.
//
// Emulation: event-stepped rather than clock-stepped. One output sample is
// 0x8000 sub-steps; within a sample the generator runs once per noise-counter
// expiry and advances every tone counter over the whole interval, adding up
// the time each square wave spends high, so a sample carries the wave's
// average level. Output is unipolar, 0..32767 per channel.
//
// Left out: the chips' analogue output stage (channels are separate streams;
// board code filters them if it needs to).
#include "soundchips/ay8910.h"

#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/sndintrf.h"
#include "core/streams.h"

namespace {

constexpr int32_t STEP = 0x8000;  // sub-steps per output sample

// Register numbers.
enum : int32_t {
    AY_AFINE = 0, AY_ACOARSE = 1, AY_BFINE = 2, AY_BCOARSE = 3, AY_CFINE = 4, AY_CCOARSE = 5,
    AY_NOISEPER = 6, AY_ENABLE = 7, AY_AVOL = 8, AY_BVOL = 9, AY_CVOL = 10,
    AY_EFINE = 11, AY_ECOARSE = 12, AY_ESHAPE = 13, AY_PORTA = 14, AY_PORTB = 15,
};

struct AY8910State {
    int32_t channel = -1;
    int32_t sample_rate = 0;
    mem_read_handler port_a_read = nullptr;
    mem_read_handler port_b_read = nullptr;
    mem_write_handler port_a_write = nullptr;
    mem_write_handler port_b_write = nullptr;
    int32_t register_latch = 0;
    uint8_t regs[16] = {};
    uint32_t update_step = 0;
    int32_t period_a = 0, period_b = 0, period_c = 0, period_n = 0, period_e = 0;
    int32_t count_a = 0, count_b = 0, count_c = 0, count_n = 0, count_e = 0;
    uint32_t vol_a = 0, vol_b = 0, vol_c = 0, vol_e = 0;
    uint8_t envelope_a = 0, envelope_b = 0, envelope_c = 0;
    uint8_t output_a = 0, output_b = 0, output_c = 0, output_n = 0;
    int32_t count_env = 0;  // wide enough for every step of one sample at the shortest period
    uint8_t hold = 0, alternate = 0, attack = 0, holding = 0;
    int32_t rng = 0;
    uint32_t vol_table[32] = {};
};

AY8910State ays[MAX_8910];

bool valid_chip(int32_t chip) { return chip >= 0 && chip < MAX_8910; }

// Register value times the update step, limited so that counters and their
// adjustments stay within 32 bits even for clocks far below any real board's.
int32_t scaled_period(uint32_t value, uint32_t step) {
    const uint64_t p = static_cast<uint64_t>(value) * step;
    return p > 0x3FFFFFFFu ? 0x3FFFFFFF : static_cast<int32_t>(p);
}

// Sets a counter's period and moves its counter by the change, so the part of
// the current half period already run is kept.
void set_period(int32_t& period, int32_t& count, int32_t new_period) {
    const int32_t old = period;
    period = new_period;
    count += period - old;
    if (count <= 0) count = 1;
}

void set_tone_period(AY8910State& psg, int32_t channel) {
    const uint32_t value = psg.regs[2 * channel + 1] * 256u + psg.regs[2 * channel];
    int32_t p = scaled_period(value, psg.update_step);
    if (p == 0) p = static_cast<int32_t>(psg.update_step);
    int32_t* periods[3] = {&psg.period_a, &psg.period_b, &psg.period_c};
    int32_t* counts[3] = {&psg.count_a, &psg.count_b, &psg.count_c};
    set_period(*periods[channel], *counts[channel], p);
}

// One tone channel over `event` sub-steps; when `count_high` the time the
// square wave spends high is added to `high`.
inline void step_tone(int32_t& count, int32_t period, uint8_t& output, int32_t& high, int32_t event,
                      bool count_high) {
    if (count_high) {
        if (output) high += count;
        count -= event;
        while (count <= 0) {
            count += period;
            if (count > 0) {
                output ^= 1;
                if (output) high += period;
                break;
            }
            count += period;
            high += period;
        }
        if (output) high -= count;
    } else {
        count -= event;
        while (count <= 0) {
            count += period;
            if (count > 0) {
                output ^= 1;
                break;
            }
            count += period;
        }
    }
}

void port_write(int32_t chip, int32_t reg, int32_t data) {
    AY8910State& psg = ays[chip];
    const bool is_a = reg == AY_PORTA;
    const char port = is_a ? 'A' : 'B';
    if (!(psg.regs[AY_ENABLE] & (is_a ? 0x40 : 0x80)))
        logerror("warning: write to 8910 #%d Port %c set as input\n", chip, port);
    mem_write_handler w = is_a ? psg.port_a_write : psg.port_b_write;
    if (w)
        w(0, static_cast<uint32_t>(data));
    else
        logerror("PC %04x: warning - write %02x to 8910 #%d Port %c\n", active_cpu_pc(), data, chip, port);
}

void read_port(int32_t chip, int32_t reg) {
    AY8910State& psg = ays[chip];
    const bool is_a = reg == AY_PORTA;
    const char port = is_a ? 'A' : 'B';
    if (psg.regs[AY_ENABLE] & (is_a ? 0x40 : 0x80))
        logerror("warning: read from 8910 #%d Port %c set as output\n", chip, port);
    mem_read_handler r = is_a ? psg.port_a_read : psg.port_b_read;
    if (r)
        psg.regs[reg] = static_cast<uint8_t>(r(0));
    else
        logerror("PC %04x: warning - read 8910 #%d Port %c\n", active_cpu_pc(), chip, port);
}

}  // namespace

void AY8910_store_register(int32_t chip, int32_t reg, int32_t data) {
    if (!valid_chip(chip) || reg < 0 || reg > 15) return;
    AY8910State& psg = ays[chip];
    uint8_t* r = psg.regs;
    r[reg] = static_cast<uint8_t>(data);
    switch (reg) {
    case AY_AFINE:
    case AY_ACOARSE:
        r[AY_ACOARSE] &= 0x0F;
        set_tone_period(psg, 0);
        break;
    case AY_BFINE:
    case AY_BCOARSE:
        r[AY_BCOARSE] &= 0x0F;
        set_tone_period(psg, 1);
        break;
    case AY_CFINE:
    case AY_CCOARSE:
        r[AY_CCOARSE] &= 0x0F;
        set_tone_period(psg, 2);
        break;
    case AY_NOISEPER: {
        // The shift register steps every 16 x period clocks (clock / (16 x NP),
        // as the tone's frequency), twice the tone counters' unit; 0 acts as 1.
        r[AY_NOISEPER] &= 0x1F;
        set_period(psg.period_n, psg.count_n, scaled_period(r[AY_NOISEPER] ? r[AY_NOISEPER] : 1, 2 * psg.update_step));
        break;
    }
    case AY_ENABLE:
        break;
    case AY_AVOL:
    case AY_BVOL:
    case AY_CVOL: {
        r[reg] &= 0x1F;
        const uint8_t env = r[reg] & 0x10;
        const uint32_t level = r[reg] & 0x0F;
        const uint32_t vol = env ? psg.vol_e : psg.vol_table[level ? level * 2 + 1 : 0];
        if (reg == AY_AVOL) {
            psg.envelope_a = env;
            psg.vol_a = vol;
        } else if (reg == AY_BVOL) {
            psg.envelope_b = env;
            psg.vol_b = vol;
        } else {
            psg.envelope_c = env;
            psg.vol_c = vol;
        }
        break;
    }
    case AY_EFINE:
    case AY_ECOARSE: {
        int32_t p = scaled_period(r[AY_ECOARSE] * 256u + r[AY_EFINE], psg.update_step);
        // Period 0 steps twice as fast as period 1 (never slower than once
        // per sub-step).
        if (p == 0) p = static_cast<int32_t>(psg.update_step >> 1);
        if (p == 0) p = 1;
        set_period(psg.period_e, psg.count_e, p);
        break;
    }
    case AY_ESHAPE:
        r[AY_ESHAPE] &= 0x0F;
        psg.attack = (r[AY_ESHAPE] & 0x04) ? 0x1F : 0x00;
        if ((r[AY_ESHAPE] & 0x08) == 0) {
            // No continue: one attack or decay, then hold at level 0.
            psg.hold = 1;
            psg.alternate = psg.attack;
        } else {
            psg.hold = r[AY_ESHAPE] & 0x01;
            psg.alternate = r[AY_ESHAPE] & 0x02;
        }
        psg.count_env = 31;
        psg.holding = 0;
        psg.count_e = psg.period_e;
        psg.vol_e = psg.vol_table[psg.count_env ^ psg.attack];
        if (psg.envelope_a) psg.vol_a = psg.vol_e;
        if (psg.envelope_b) psg.vol_b = psg.vol_e;
        if (psg.envelope_c) psg.vol_c = psg.vol_e;
        break;
    case AY_PORTA:
    case AY_PORTB:
        port_write(chip, reg, r[reg]);
        break;
    default:
        break;
    }
}

void AY8910_write_register(int32_t chip, int32_t reg, int32_t data) {
    if (!valid_chip(chip) || reg < 0 || reg > 15) return;
    AY8910State& psg = ays[chip];
    if (reg < 14) {
        // The stream runs up to now with the old settings; an unchanged value
        // needs no catch-up, except the shape, whose write restarts the envelope.
        if (reg == AY_ESHAPE || (data & 0xFF) != psg.regs[reg]) stream_catch_up(psg.channel, 0);
    }
    AY8910_store_register(chip, reg, data);
}

int32_t AY8910_read_register(int32_t chip, int32_t reg) {
    if (!valid_chip(chip) || reg < 0 || reg > 15) return 0;
    if (reg == AY_PORTA || reg == AY_PORTB) read_port(chip, reg);
    return ays[chip].regs[reg];
}

void AY8910_write(int32_t chip, int32_t a, int32_t data) {
    if (!valid_chip(chip)) return;
    if (a & 1)
        AY8910_write_register(chip, ays[chip].register_latch, data);
    else
        ays[chip].register_latch = data & 0x0F;
}

int32_t AY8910_read(int32_t chip) {
    if (!valid_chip(chip)) return 0;
    return AY8910_read_register(chip, ays[chip].register_latch) & 0xFF;
}

void AY8910_stream_update(int32_t chip, int16_t** buffer, int32_t length) {
    if (!valid_chip(chip) || length <= 0) return;
    // Longer calls run in pieces, so that length x 0x8000 fits the counters.
    constexpr int32_t MAX_PIECE = 16384;
    if (length > MAX_PIECE) {
        for (int32_t done = 0; done < length; done += MAX_PIECE) {
            int16_t* piece[3] = {buffer[0] + done, buffer[1] + done, buffer[2] + done};
            AY8910_stream_update(chip, piece, length - done < MAX_PIECE ? length - done : MAX_PIECE);
        }
        return;
    }
    AY8910State& psg = ays[chip];
    int16_t* buf_a = buffer[0];
    int16_t* buf_b = buffer[1];
    int16_t* buf_c = buffer[2];
    const uint8_t enable = psg.regs[AY_ENABLE];
    const int32_t whole = length * STEP;

    // A tone that is off is held high; a channel that is off or silent only
    // keeps its counter ahead, so it runs no toggles during this call.
    if (enable & 0x01) {
        if (psg.count_a <= whole) psg.count_a += whole;
        psg.output_a = 1;
    } else if (psg.regs[AY_AVOL] == 0) {
        if (psg.count_a <= whole) psg.count_a += whole;
    }
    if (enable & 0x02) {
        if (psg.count_b <= whole) psg.count_b += whole;
        psg.output_b = 1;
    } else if (psg.regs[AY_BVOL] == 0) {
        if (psg.count_b <= whole) psg.count_b += whole;
    }
    if (enable & 0x04) {
        if (psg.count_c <= whole) psg.count_c += whole;
        psg.output_c = 1;
    } else if (psg.regs[AY_CVOL] == 0) {
        if (psg.count_c <= whole) psg.count_c += whole;
    }
    if ((enable & 0x38) == 0x38) {
        if (psg.count_n <= whole) psg.count_n += whole;
    }
    // Bit set: the channel's noise is off or the noise output is high.
    uint8_t outn = psg.output_n | enable;

    for (int32_t i = 0; i < length; i++) {
        int32_t vol_a = 0, vol_b = 0, vol_c = 0;
        int32_t left = STEP;
        do {
            const int32_t event = psg.count_n < left ? psg.count_n : left;
            step_tone(psg.count_a, psg.period_a, psg.output_a, vol_a, event, (outn & 0x08) != 0);
            step_tone(psg.count_b, psg.period_b, psg.output_b, vol_b, event, (outn & 0x10) != 0);
            step_tone(psg.count_c, psg.period_c, psg.output_c, vol_c, event, (outn & 0x20) != 0);
            psg.count_n -= event;
            if (psg.count_n <= 0) {
                // Bits 0 and 1 of the shift register differ: the output flips.
                if ((psg.rng + 1) & 2) {
                    psg.output_n = static_cast<uint8_t>(~psg.output_n);
                    outn = psg.output_n | psg.regs[AY_ENABLE];
                }
                // 17-bit shift register: bit 0 XOR bit 3 enters at bit 16,
                // so the sequence repeats every 2^17 - 1 shifts.
                psg.rng = (psg.rng >> 1) | (((psg.rng ^ (psg.rng >> 3)) & 1) << 16);
                psg.count_n += psg.period_n;
            }
            left -= event;
        } while (left > 0);

        if (!psg.holding) {
            psg.count_e -= STEP;
            if (psg.count_e <= 0) {
                do {
                    psg.count_env--;
                    psg.count_e += psg.period_e;
                } while (psg.count_e <= 0);
                if (psg.count_env < 0) {
                    if (psg.hold) {
                        if (psg.alternate) psg.attack ^= 0x1F;
                        psg.holding = 1;
                        psg.count_env = 0;
                    } else {
                        // An odd number of whole ramps passed: the direction flips.
                        if (psg.alternate && (psg.count_env & 0x20)) psg.attack ^= 0x1F;
                        psg.count_env &= 0x1F;
                    }
                }
                psg.vol_e = psg.vol_table[psg.count_env ^ psg.attack];
                if (psg.envelope_a) psg.vol_a = psg.vol_e;
                if (psg.envelope_b) psg.vol_b = psg.vol_e;
                if (psg.envelope_c) psg.vol_c = psg.vol_e;
            }
        }

        buf_a[i] = static_cast<int16_t>((static_cast<uint32_t>(vol_a) * psg.vol_a) >> 15);
        buf_b[i] = static_cast<int16_t>((static_cast<uint32_t>(vol_b) * psg.vol_b) >> 15);
        buf_c[i] = static_cast<int16_t>((static_cast<uint32_t>(vol_c) * psg.vol_c) >> 15);
    }
}

void AY8910_set_clock(int32_t chip, int32_t clock) {
    if (!valid_chip(chip) || clock <= 0) return;
    AY8910State& psg = ays[chip];
    // Sub-steps in 8 input clocks: the tone counters' unit.
    const double step = static_cast<double>(STEP) * psg.sample_rate * 8.0 / clock;
    psg.update_step = step >= 1.0 ? (step < 0x3FFFFFFF ? static_cast<uint32_t>(step) : 0x3FFFFFFFu) : 1u;
}

void AY8910_set_volume(int32_t chip, int32_t channel, int32_t volume) {
    if (!valid_chip(chip) || ays[chip].channel < 0) return;
    for (int32_t ch = 0; ch < 3; ch++)
        if (channel == ch || channel == -1) mixer_channel_volume_set(ays[chip].channel + ch, volume);
}

void AY8910_reset_chip(int32_t chip) {
    if (!valid_chip(chip)) return;
    AY8910State& psg = ays[chip];
    psg.register_latch = 0;
    psg.rng = 1;
    psg.output_a = psg.output_b = psg.output_c = 0;
    psg.output_n = 0xFF;
    // No catch-up here: the reset may run before the stream exists.
    for (int32_t i = 0; i < AY_PORTA; i++) AY8910_store_register(chip, i, 0);
}

// 1.5 dB per step from 32767 down; entry 0 is silence.
void AY8910_build_volume_table(int32_t chip) {
    if (!valid_chip(chip)) return;
    AY8910State& psg = ays[chip];
    double out = 32767.0;
    for (int32_t i = 31; i > 0; i--) {
        psg.vol_table[i] = static_cast<uint32_t>(out + 0.5);
        out /= 1.188502227;
    }
    psg.vol_table[0] = 0;
}

int32_t AY8910_init_chip(const SoundSlot* slot, int32_t chip, int32_t clock, int32_t level, int32_t sample_rate,
                         mem_read_handler port_a_read, mem_read_handler port_b_read,
                         mem_write_handler port_a_write, mem_write_handler port_b_write) {
    if (!valid_chip(chip)) return 1;
    AY8910State& psg = ays[chip];
    psg = AY8910State{};
    psg.sample_rate = sample_rate;
    psg.port_a_read = port_a_read;
    psg.port_b_read = port_b_read;
    psg.port_a_write = port_a_write;
    psg.port_b_write = port_b_write;

    char names[3][40];
    const char* name_ptrs[3];
    int32_t levels[3];
    for (int32_t i = 0; i < 3; i++) {
        std::snprintf(names[i], sizeof names[i], "%s #%d Ch %c", sound_slot_name(slot), chip, 'A' + i);
        name_ptrs[i] = names[i];
        levels[i] = level;
    }
    psg.channel = stream_init_multichannel(3, name_ptrs, levels, sample_rate, chip, AY8910_stream_update);
    if (psg.channel == -1) return 1;
    AY8910_set_clock(chip, clock);
    AY8910_reset_chip(chip);
    return 0;
}

int32_t AY8910_start(const SoundSlot* slot) {
    const AY8910Config* cfg = slot ? static_cast<const AY8910Config*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("AY-8910: no configuration\n");
        return 1;
    }
    if (cfg->count < 1 || cfg->count > MAX_8910) {
        logerror("AY-8910: %d chips asked for, at most %d supported\n", cfg->count, MAX_8910);
        return 1;
    }
    if (cfg->clock <= 0) {
        logerror("AY-8910: bad clock %d\n", cfg->clock);
        return 1;
    }
    for (int32_t i = 0; i < cfg->count; i++) {
        if (AY8910_init_chip(slot, i, cfg->clock, cfg->level[i] & 0xFFFF, Machine->sample_rate, cfg->port_a_read[i],
                             cfg->port_b_read[i], cfg->port_a_write[i], cfg->port_b_write[i]))
            return 1;
        AY8910_build_volume_table(i);
    }
    return 0;
}

// Handlers: the chip number is in the name.
void AY8910_address_0_w(uint32_t, uint32_t data) { AY8910_write(0, 0, static_cast<int32_t>(data)); }
void AY8910_address_1_w(uint32_t, uint32_t data) { AY8910_write(1, 0, static_cast<int32_t>(data)); }
void AY8910_address_2_w(uint32_t, uint32_t data) { AY8910_write(2, 0, static_cast<int32_t>(data)); }
void AY8910_address_3_w(uint32_t, uint32_t data) { AY8910_write(3, 0, static_cast<int32_t>(data)); }
void AY8910_address_4_w(uint32_t, uint32_t data) { AY8910_write(4, 0, static_cast<int32_t>(data)); }
void AY8910_data_0_w(uint32_t, uint32_t data) { AY8910_write(0, 1, static_cast<int32_t>(data)); }
void AY8910_data_1_w(uint32_t, uint32_t data) { AY8910_write(1, 1, static_cast<int32_t>(data)); }
void AY8910_data_2_w(uint32_t, uint32_t data) { AY8910_write(2, 1, static_cast<int32_t>(data)); }
void AY8910_data_3_w(uint32_t, uint32_t data) { AY8910_write(3, 1, static_cast<int32_t>(data)); }
void AY8910_data_4_w(uint32_t, uint32_t data) { AY8910_write(4, 1, static_cast<int32_t>(data)); }
uint32_t AY8910_data_0_r(uint32_t) { return static_cast<uint32_t>(AY8910_read(0)); }
uint32_t AY8910_data_1_r(uint32_t) { return static_cast<uint32_t>(AY8910_read(1)); }
uint32_t AY8910_data_2_r(uint32_t) { return static_cast<uint32_t>(AY8910_read(2)); }
uint32_t AY8910_data_3_r(uint32_t) { return static_cast<uint32_t>(AY8910_read(3)); }
uint32_t AY8910_data_4_r(uint32_t) { return static_cast<uint32_t>(AY8910_read(4)); }
