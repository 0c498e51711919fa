// N2A03 sound: the sound unit built into the N2A03 CPU.
//
// Hardware: two square channels (duty, envelope, sweep, length counter), a
// 32-step triangle with a linear counter, a noise channel from a 15-bit
// shift register, and a delta-modulation channel (DMC) that plays 1-bit
// samples from the CPU's memory and can interrupt the CPU when a sample ends.
//
// Emulation: one or two chips, each writing 16-bit mono samples into a frame
// buffer of its own as the frame goes on (a register write first renders up
// to the current point of the frame) and handing the frame to its mixer
// channel at the frame update. Every length, envelope, sweep and linear
// timing counts output samples and derives from the samples of a frame; the
// noise comes from a table made by a 13-bit shift register, whose state
// carries over from one start to the next.
//
// The DMC's interrupt goes to the chip's own CPU, the one whose region holds
// its samples: during that CPU's own register write it is taken at once on
// the live context; otherwise (another CPU running, or the frame update) the
// CPU's IRQ line is pulsed, once per rendering pass.
//
// Left out: the frame sequencer register (0x4017 stores only), the status
// register (reads return the last byte written), the DMC's memory-read
// cycle stealing.
#include "soundchips/n2a03snd.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"

// The N2A03 core's extra IRQ input: takes an IRQ at once on the live context.
void n2a03_irq_entry();

namespace {

constexpr double CPU_CLOCK = 1789772.727;
constexpr int32_t NOISE_TABLE_SIZE = 16384;
constexpr uint32_t NOISE_POWER_ON = 17;
constexpr uint32_t REGISTERS = 0x18;

// The chip's length counter table counts half frames; these are whole frames.
constexpr uint8_t length_frames[32] = {5,  127, 10, 1,  20, 2,  40, 3,  80, 4,  30, 5,  7,  6,  13, 7,
                                       6,  8,   12, 9,  24, 10, 48, 11, 96, 12, 36, 13, 8,  14, 16, 15};
// The highest timer period (the 11-bit field) whose sweep target
// t + (t >> shift) stays within 0x7FF, for each shift.
constexpr int32_t sweep_limit[8] = {1023, 1365, 1638, 1820, 1927, 1985, 2016, 2032};
// Below this timer period the sweep unit mutes a square.
constexpr int32_t SQUARE_MIN_TIMER = 8;
// Periods in CPU cycles (NTSC).
constexpr int32_t noise_period[16] = {4, 8, 16, 32, 64, 96, 128, 160, 202, 254, 380, 508, 762, 1016, 2034, 4068};
constexpr int32_t dmc_period[16] = {428, 380, 340, 320, 286, 254, 226, 214, 190, 160, 142, 128, 106, 84, 72, 54};
constexpr uint8_t duty_steps[4] = {2, 4, 8, 12};

struct N2A03SoundChip {
    N2A03Square square[2];
    N2A03Triangle triangle;
    N2A03Noise noise;
    N2A03Dmc dmc;
    uint8_t registers[REGISTERS];
    std::unique_ptr<int16_t[]> buffer;
    int32_t position;  // samples rendered this frame
    int32_t owner_cpu;  // the CPU whose region holds the samples, or -1
};

N2A03SoundChip chips[MAX_N2A03_SOUND];
int32_t chip_count = 0;

int32_t samples_per_frame = 0;
int32_t playback_rate = 0;
float cycles_per_sample = 0.0f;
int32_t buffer_bytes = 0;
int32_t first_channel = 0;
int32_t envelope_delay[32];
int32_t linear_delay[128];
int32_t length_samples[32];
uint8_t noise_table[NOISE_TABLE_SIZE];
uint32_t noise_register = NOISE_POWER_ON;

bool valid_chip(int32_t chip) { return chip >= 0 && chip < chip_count; }

// The CPU number of a CPU region (a region code, or a region number whose
// code is one), else -1.
int32_t cpu_of_region(int32_t region) {
    uint32_t code = uint32_t(region);
    if (region >= 0 && region < MAX_MEMORY_REGIONS) code = Machine->memory_region_type[region];
    code &= MEMREGION_CODE_MASK;
    return code >= MEMREGION_CPU1 && code <= MEMREGION_CPU8 ? int32_t(code - MEMREGION_CPU1) : -1;
}

// The envelope of a square or the noise: steps once every (n + 1) / 4 frames;
// with reg 0 bit 5 it loops, else it stops at 15.
void envelope_tick(uint8_t reg0, float& phase, uint8_t& envelope) {
    phase -= 4;
    while (phase < 0) {
        phase += float(envelope_delay[reg0 & 15]);
        if (reg0 & 0x20)
            envelope = uint8_t((envelope + 1) & 15);
        else if (envelope < 15)
            envelope++;
    }
}

int32_t volume_of(uint8_t reg0, uint8_t envelope) { return (reg0 & 0x10) ? reg0 & 15 : 15 - envelope; }

void dmc_restart(N2A03Dmc& ch) {
    ch.address = 0xC000u + ch.reg[2] * 64u;
    ch.remaining = ch.reg[3] * 16u + 1;
    ch.bits_left = int32_t(ch.remaining * 8);
}

// Sample bytes: past 0xFFFF the address goes on at 0x8000, as on the chip;
// past the region's end the bytes read 0.
uint8_t dmc_read(N2A03Dmc& ch) {
    uint8_t v = ch.address < ch.memory_size && ch.memory ? ch.memory[ch.address] : 0;
    ch.address = ch.address >= 0xFFFF ? 0x8000 : ch.address + 1;
    return v;
}

// Hands a DMC interrupt to the chip's CPU.
void deliver_irq(const N2A03SoundChip& c, bool in_write) {
    if (c.owner_cpu < 0) {
        // No CPU region: the running CPU, if any, takes it.
        if (active_cpu >= 0) n2a03_irq_entry();
        return;
    }
    if (in_write && active_cpu == c.owner_cpu)
        n2a03_irq_entry();
    else
        drive_irq_line(c.owner_cpu, 0, LINE_PULSE);
}

void render(int32_t chip, int32_t end, bool in_write) {
    N2A03SoundChip& c = chips[chip];
    if (playback_rate == 0 || !c.buffer) return;
    end = std::min(end, samples_per_frame);
    c.dmc.irq = false;
    for (int32_t i = c.position; i < end; i++) {
        int32_t s = N2A03_sound_square_sample(c.square[0]) + N2A03_sound_square_sample(c.square[1]) +
                    N2A03_sound_triangle_sample(c.triangle) + N2A03_sound_noise_sample(c.noise) +
                    N2A03_sound_dmc_sample(c.dmc);
        s = std::clamp(s, -128, 127);
        c.buffer[size_t(i)] = int16_t(s * 256);
    }
    if (end > c.position) c.position = end;
    if (c.dmc.irq) {
        c.dmc.irq = false;
        deliver_irq(c, in_write);
    }
}

void registers_w(int32_t chip, uint32_t offset, uint32_t data) {
    if (!valid_chip(chip) || offset >= REGISTERS) return;
    chips[chip].registers[offset] = uint8_t(data);
    render(chip, scale_by_sound_frame_progress(samples_per_frame), true);
    N2A03_sound_apply_write(chip, offset, uint8_t(data));
}

uint32_t registers_r(int32_t chip, uint32_t offset) {
    if (!valid_chip(chip) || offset >= REGISTERS) return 0;
    return chips[chip].registers[offset];
}

}  // namespace

// ---------------------------------------------------------------------------
// Channels.

int8_t N2A03_sound_square_sample(N2A03Square& ch) {
    if (!ch.enabled) return 0;
    const uint8_t r0 = ch.reg[0], r1 = ch.reg[1];
    envelope_tick(r0, ch.envelope_phase, ch.envelope);
    if (ch.length > 0 && !(r0 & 0x20)) ch.length--;
    if (ch.length == 0) return 0;
    // Muted: a timer period below 8, or (sweeping up) a sweep target past
    // 0x7FF. The upper half of the period is the timer period plus 1.
    const auto muted = [r1](uint32_t period) {
        const int32_t timer = int32_t(period >> 16) - 1;
        return timer < SQUARE_MIN_TIMER || (!(r1 & 8) && timer > sweep_limit[r1 & 7]);
    };
    if ((r1 & 0x80) && (r1 & 7)) {
        ch.sweep_phase -= 2;
        while (ch.sweep_phase < 0) {
            ch.sweep_phase += float(envelope_delay[(r1 >> 4) & 7]);
            // The sweep leaves the period of a muted channel alone.
            if (muted(ch.period)) continue;
            const uint32_t delta = ch.period >> (r1 & 7);
            ch.period = (r1 & 8) ? ch.period - delta : ch.period + delta;
        }
    }
    if (muted(ch.period)) return 0;
    const int32_t upper = int32_t(ch.period >> 16);
    ch.phase -= cycles_per_sample;
    while (ch.phase < 0) {
        ch.phase += float(upper);
        ch.step = uint8_t((ch.step + 1) & 15);
    }
    const int32_t volume = volume_of(r0, ch.envelope);
    return int8_t(ch.step < duty_steps[r0 >> 6] ? -volume : volume);
}

int8_t N2A03_sound_triangle_sample(N2A03Triangle& ch) {
    if (!ch.enabled) return 0;
    const uint8_t r0 = ch.reg[0];
    if (!ch.counting && !(r0 & 0x80)) {
        if (ch.write_delay) ch.write_delay--;
        if (ch.write_delay == 0) ch.counting = true;
    }
    if (ch.counting) {
        if (ch.linear > 0) ch.linear--;
        if (ch.length && !(r0 & 0x80)) ch.length--;
        if (ch.length == 0) return 0;
    }
    if (ch.linear == 0) return 0;
    const int32_t p = ((ch.reg[3] & 7) * 256 | ch.reg[2]) + 1;
    if (p < 4) return 0;
    ch.phase -= cycles_per_sample;
    while (ch.phase < 0) {
        ch.phase += float(p);
        ch.step = uint8_t((ch.step + 1) & 31);
        int32_t v = (ch.step & 7) * 2;
        if (ch.step & 8) v = 16 - v;
        if (ch.step & 16) v = -v;
        ch.level = float(v);
    }
    return int8_t(ch.level);
}

int8_t N2A03_sound_noise_sample(N2A03Noise& ch) {
    if (!ch.enabled) return 0;
    const uint8_t r0 = ch.reg[0], r2 = ch.reg[2];
    envelope_tick(r0, ch.envelope_phase, ch.envelope);
    if (!(r0 & 0x20) && ch.length > 0) ch.length--;
    if (ch.length == 0) return 0;
    ch.phase -= cycles_per_sample;
    while (ch.phase < 0) {
        ch.phase += float(noise_period[r2 & 15]);
        ch.position++;
        if (ch.position >= ((r2 & 0x80) ? 93u : uint32_t(NOISE_TABLE_SIZE))) ch.position = 0;
    }
    const int32_t volume = volume_of(r0, ch.envelope);
    const uint8_t e = noise_table[ch.position];
    const int32_t out = std::min(volume, int32_t(e));
    return int8_t((e & 0x80) ? -out : out);
}

int8_t N2A03_sound_dmc_sample(N2A03Dmc& ch) {
    if (ch.enabled) {
        ch.phase -= cycles_per_sample;
        while (ch.phase < 0) {
            ch.phase += float(dmc_period[ch.reg[0] & 15]);
            if (ch.bits_left <= 0) {
                if (ch.reg[0] & 0x40) {
                    dmc_restart(ch);
                } else {
                    if (ch.reg[0] & 0x80) ch.irq = true;
                    break;
                }
            }
            // Each byte is read as its first bit (bit 0) is played.
            ch.bits_left--;
            const int32_t bit = 7 - (ch.bits_left & 7);
            if (bit == 0) {
                ch.current = dmc_read(ch);
                ch.remaining--;
            }
            // The 7-bit output counter moves by 2, and not at all where
            // that would take it out of 0-127 (level -64..63).
            if ((ch.current >> bit) & 1) {
                if (ch.level <= 61) ch.level = int8_t(ch.level + 2);
            } else if (ch.level >= -62) {
                ch.level = int8_t(ch.level - 2);
            }
        }
    }
    ch.level = int8_t(std::clamp<int32_t>(ch.level, -64, 63));
    return int8_t(ch.level >> 1);
}

// ---------------------------------------------------------------------------
// Register writes.

void N2A03_sound_apply_write(int32_t chip, uint32_t offset, uint8_t data) {
    if (!valid_chip(chip)) return;
    N2A03SoundChip& c = chips[chip];
    switch (offset) {
    case 0x00: case 0x01: case 0x04: case 0x05:
        c.square[offset >> 2].reg[offset & 3] = data;
        break;
    case 0x02: case 0x06: {
        N2A03Square& s = c.square[offset >> 2];
        s.reg[2] = data;
        if (s.enabled) s.period = uint32_t((s.reg[3] & 7) * 256 + data + 1) << 16;
        break;
    }
    case 0x03: case 0x07: {
        N2A03Square& s = c.square[offset >> 2];
        s.reg[3] = data;
        if (s.enabled) {
            s.length = length_samples[data >> 3];
            s.envelope = 0;
            s.period = uint32_t((data & 7) * 256 + s.reg[2] + 1) << 16;
        }
        break;
    }
    case 0x08:
        c.triangle.reg[0] = data;
        if (c.triangle.enabled && !c.triangle.counting) c.triangle.linear = linear_delay[data & 0x7F];
        break;
    case 0x0A: c.triangle.reg[2] = data; break;
    case 0x0B:
        c.triangle.reg[3] = data;
        c.triangle.write_delay = 3;
        if (c.triangle.enabled) {
            c.triangle.counting = false;
            c.triangle.length = length_samples[data >> 3];
            c.triangle.linear = linear_delay[c.triangle.reg[0] & 0x7F];
        }
        break;
    case 0x0C: c.noise.reg[0] = data; break;
    case 0x0E: c.noise.reg[2] = data; break;
    case 0x0F:
        c.noise.reg[3] = data;
        if (c.noise.enabled) {
            c.noise.envelope = 0;
            c.noise.length = length_samples[data >> 3];
        }
        break;
    case 0x10: c.dmc.reg[0] = data; break;
    case 0x11:
        c.dmc.reg[1] = data & 0x7F;
        c.dmc.level = int8_t((data & 0x7F) - 64);
        break;
    case 0x12: c.dmc.reg[2] = data; break;
    case 0x13: c.dmc.reg[3] = data; break;
    case 0x15:
        for (int i = 0; i < 2; i++) {
            c.square[i].enabled = (data >> i) & 1;
            if (!c.square[i].enabled) c.square[i].length = 0;
        }
        c.triangle.enabled = data & 4;
        if (!c.triangle.enabled) {
            c.triangle.length = 0;
            c.triangle.linear = 0;
            c.triangle.write_delay = 0;
            c.triangle.counting = false;
        }
        c.noise.enabled = data & 8;
        if (!c.noise.enabled) c.noise.length = 0;
        if (data & 0x10) {
            // A sample starts again unless one is still playing.
            if (!c.dmc.enabled || c.dmc.bits_left <= 0) {
                c.dmc.enabled = true;
                dmc_restart(c.dmc);
            }
        } else {
            c.dmc.enabled = false;
        }
        break;
    default: break;  // 0x09, 0x0D, 0x14, 0x16, 0x17
    }
}

void N2A03_sound_render_to_now(int32_t chip) {
    if (!valid_chip(chip)) return;
    render(chip, scale_by_sound_frame_progress(samples_per_frame), active_cpu >= 0);
}

void N2A03_sound_registers_0_w(uint32_t offset, uint32_t data) { registers_w(0, offset, data); }
void N2A03_sound_registers_1_w(uint32_t offset, uint32_t data) { registers_w(1, offset, data); }
uint32_t N2A03_sound_registers_0_r(uint32_t offset) { return registers_r(0, offset); }
uint32_t N2A03_sound_registers_1_r(uint32_t offset) { return registers_r(1, offset); }

// ---------------------------------------------------------------------------
// Tables.

void N2A03_sound_build_sync_tables(int32_t spf) {
    for (int32_t i = 0; i < 32; i++) envelope_delay[i] = spf * (i + 1);
    for (int32_t i = 0; i < 128; i++) linear_delay[i] = (spf * i) >> 2;
}

void N2A03_sound_build_length_table(int32_t* table, const uint8_t* frames, int32_t spf) {
    for (int32_t i = 0; i < 32; i++) table[i] = spf * frames[i];
}

void N2A03_sound_build_noise_table(uint8_t* table, int32_t bits, int32_t size) {
    for (int32_t i = 0; i < size; i++) {
        const uint32_t bit = (noise_register ^ (noise_register >> 1)) & 1;
        noise_register = (noise_register >> 1) | (bit << (bits - 1));
        table[i] = uint8_t(noise_register);
    }
}

void N2A03_sound_reset_noise_register() { noise_register = NOISE_POWER_ON; }

// ---------------------------------------------------------------------------
// Start, stop, update.

int32_t nintendo_sound_chip_count(const SoundSlot* slot) { return sound_config_word(slot, 0); }

int32_t N2A03_sound_start(const SoundSlot* slot) {
    const auto* cfg = slot ? static_cast<const NintendoSoundConfig*>(slot->sound_interface) : nullptr;
    if (!cfg) return 1;
    if (cfg->count < 1 || cfg->count > MAX_N2A03_SOUND) {
        logerror("N2A03 sound: %d chips asked for, at most %d can be had\n", cfg->count, MAX_N2A03_SOUND);
        return 1;
    }
    const float fps = Machine->drv ? Machine->drv->frames_per_second : 60.0f;
    samples_per_frame = fps > 0 ? int32_t(float(Machine->sample_rate) / fps) : 0;
    playback_rate = int32_t(float(samples_per_frame) * fps);
    chip_count = cfg->count;
    cycles_per_sample = playback_rate > 0 ? float(CPU_CLOCK / playback_rate) : 0.0f;
    buffer_bytes = 2 * samples_per_frame;  // one frame of 16-bit samples

    N2A03_sound_build_noise_table(noise_table, 13, NOISE_TABLE_SIZE);
    N2A03_sound_build_length_table(length_samples, length_frames, samples_per_frame);
    N2A03_sound_build_sync_tables(samples_per_frame);

    for (int32_t i = 0; i < chip_count; i++) {
        N2A03SoundChip& c = chips[i];
        c.buffer.reset();
        c = N2A03SoundChip{};
        c.buffer.reset(new (std::nothrow) int16_t[size_t(buffer_bytes / 2 + 1)]());
        if (!c.buffer) {
            for (int32_t j = 0; j <= i; j++) chips[j].buffer.reset();
            chip_count = 0;
            return 1;
        }
        c.dmc.memory = memory_region_base(uint32_t(cfg->region[i]));
        const int32_t size = memory_region_size(uint32_t(cfg->region[i]));
        c.dmc.memory_size = c.dmc.memory && size > 0 ? uint32_t(size) : 0;
        c.owner_cpu = cpu_of_region(cfg->region[i]);
    }

    first_channel = mixer_claim_channels(chip_count, cfg->level);
    if (first_channel < 0) {
        N2A03_sound_stop();
        return 1;
    }
    char name[40];
    for (int32_t i = 0; i < chip_count; i++) {
        std::snprintf(name, sizeof name, "%s #%d", sound_slot_name(slot), i);
        mixer_channel_name_set(first_channel + i, name);
    }
    return 0;
}

void N2A03_sound_stop() {
    for (N2A03SoundChip& c : chips) c.buffer.reset();
    chip_count = 0;
}

void N2A03_sound_update() {
    if (playback_rate == 0) return;
    for (int32_t i = 0; i < chip_count; i++) {
        render(i, samples_per_frame, false);
        chips[i].position = 0;
        if (chips[i].buffer) mixer_channel_feed_16bit(first_channel + i, chips[i].buffer.get(), buffer_bytes, playback_rate);
    }
}
