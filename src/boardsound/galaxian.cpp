// Galaxian sound board.
//
// Every waveform but the tone is computed once at start and looped on a mixer
// channel: the noise from an 18-bit shift register clocked at 8 kHz, the
// shoot sound from a step-by-step model of its RC network and 555 timer, the
// background hum as a square of 17 high and 15 low samples. The tone
// generator is a stream at 96 kHz that steps through one of four 16-sample
// resistor-ladder waves every 256 - pitch clocks.
//
// The optional recorded samples (shot and death) are asked for but sample
// loading is off in this program, so the synthesised sounds always play.
#include "boardsound/galaxian.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/machine.h"
#include "core/mixer.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"

// Turns port writes into volume, timer and pitch changes on sounds that are already running.
// galaxian_sound_start claims the channels, builds the waves and starts the loops at volume 0, so
// most handlers only have to open or close a channel. Two repeating timers work between writes:
// one fades the noise, the other sweeps galaxian_lfo_freq, which galaxian_sound_update passes on
// to the three background channels. The tone is rendered on demand, so its handlers catch the
// stream up before changing the pitch or shape.
const CustomConfig galaxian_custom_interface = {galaxian_sound_start, galaxian_sound_stop, galaxian_sound_update};

int32_t galaxian_noise_volume = 0;
// Sweeps down from 185 to 93 and jumps back.
int32_t galaxian_lfo_freq = 185;
int32_t galaxian_tone_pitch = 255;

namespace {

constexpr int NOISE_RATE = 8000;
constexpr int TONE_RATE = 96000;
// build_shoot compares the wave with this value to tell high from low, so the noise may hold only
// plus and minus this level.
constexpr int16_t NOISE_AMPLITUDE = 17920;

const char* sample_names[] = {"*galaxian", "shot.wav", "death.wav", nullptr};

// The mixer is handed pointers into these two vectors, so they must not be resized or freed while
// their channels play.
std::vector<int16_t> noise_wave;
std::vector<int16_t> shoot_wave;
int32_t shoot_length = 0;  // samples
int8_t tone_waves[4][16];
// 17 high and 15 low.
constexpr int16_t background_wave[32] = {
    16384, 16384, 16384, 16384, 16384, 16384, 16384, 16384, 16384, 16384, 16384,
    16384, 16384, 16384, 16384, 16384, 16384, -16384, -16384, -16384, -16384, -16384,
    -16384, -16384, -16384, -16384, -16384, -16384, -16384, -16384, -16384, -16384};

int32_t noise_channel = -1, shoot_channel = -1, background_channel = -1, tone_stream = -1;
TimerEntry* noise_timer = nullptr;
TimerEntry* lfo_timer = nullptr;
int32_t lfo_bits[4] = {};
int32_t tone_volume = 0;
int32_t tone_counter = 0, tone_position = 0;
// The last values written, kept to detect a bit going from 0 to 1.
int32_t last_shoot = 0, last_noise = 0;
const Sample* shoot_sample = nullptr;
const Sample* death_sample = nullptr;

// The shift register rule shared with the starfield: shift left, and set
// bit 0 when bits 17 and 5 of the shifted value agree.
uint32_t lfsr_step(uint32_t g) {
    g <<= 1;
    if (((g >> 17) & 1) == ((g >> 5) & 1)) g |= 1;
    return g;
}

void build_noise() {
    // Zero works as a seed because equal bits feed in a 1: the register runs 0, 1, 3, 7 and so on.
    uint32_t g = 0;
    int64_t countdown = 4000;
    for (int i = 0; i < GALAXIAN_NOISE_LENGTH; i++) {
        // Each output sample takes 6144000 / 8000 = 768 register steps; the countdown returns to
        // 4000 every time, so no drift arises.
        countdown -= 6144000;
        while (countdown < 0) {
            g = lfsr_step(g);
            countdown += 8000;
        }
        noise_wave[static_cast<size_t>(i)] = (g & 0x20000) ? NOISE_AMPLITUDE : -NOISE_AMPLITUDE;
    }
}

// The shoot sound: a 555 in astable mode whose control voltage follows two
// RC stages fed by the noise, its output fading once the key closes.
void build_shoot(int rate) {
    // With no sample rate there is no wave to fill, and the divisions below would fail.
    if (rate <= 0) return;
    const double r = rate;
    double v = 5.0;
    const double vK = std::exp(-10.0 / r);
    double key = 0.2;
    // The key stays at 0.2 for a tenth of a second, 4410 samples at 44100 Hz; only then does the
    // fade begin.
    int keycount = static_cast<int>(0.1 * r);
    double c28 = 4.1715277777777775;
    const double c28K = std::exp(-(1 / 1.034) / r);
    double c29 = 3.8430555555555554;
    const double c29K1 = std::exp(-4545.454545 / r);
    const double c29K2 = std::exp(-1000.0 / r);
    double cnt = 0;
    const double step = 2666.6666666666665 / r;
    const double duty = 32000.0 / 54000.0;
    double ncnt = 0;
    const double nstep = 8000.0 / r;
    for (int i = 0; i < shoot_length; i++) {
        // The noise is read at its own 8 kHz pace, repeating samples at higher output rates and
        // wrapping at the end.
        const double noise_level =
            noise_wave[static_cast<size_t>(static_cast<int64_t>(ncnt) % GALAXIAN_NOISE_LENGTH)] == NOISE_AMPLITUDE ? 4.5
                                                                                                              : 0.2;
        ncnt += nstep;
        // The length of one 555 cycle follows c29. At its starting 3.84 the threshold is 0.92,
        // which at 44100 Hz and a step of 0.0605 makes about 15 samples; a higher voltage lowers
        // the pitch.
        const double threshold = c29 * 0.8 / (10.0 / 3.0);
        cnt += step;
        // Subtracting, rather than setting to 0, carries the remainder over and keeps the average
        // pitch right.
        if (cnt >= threshold) cnt -= threshold;
        int16_t sample = 0;
        if (cnt < threshold * duty) {
            sample = static_cast<int16_t>(static_cast<int32_t>(v / 5 * 32767));
            // The level falls only during the high part of a cycle. The exact comparison holds
            // because key takes just the two literal values.
            if (key == 4.5) v *= vK;
        }
        shoot_wave[static_cast<size_t>(i)] = sample;
        // Each line moves a voltage by the fraction 1 - K towards its source. They run in
        // sequence, every one using the result of the one before, so reordering them changes the
        // sound.
        c28 += (c29 - c28) - (c29 - c28) * c28K;
        c28 += (key - c28) - (key - c28) * c28K;
        c29 += (c28 - c29) - (c28 - c29) * c29K1;
        c29 += (noise_level - c29) - (noise_level - c29) * c29K2;
        if (key == 0.2 && --keycount == 0) key = 4.5;
    }
}

int8_t ladder(double x, double y) {
    // Algebraically 128 * y / (x + y) - 64, with y the conductance to the high side. Equal sides
    // give 0, and nearly everything high gives 63.
    return static_cast<int8_t>(static_cast<int32_t>(128 * (1 / x) / (1 / x + 1 / y) - 64));
}

void build_tone_waves() {
    for (int i = 0; i < 16; i++) {
        // Tiny conductances stand in for an unconnected side, so ladder does not divide by zero.
        double a0 = 1e-12, a1 = 1e-12, b0 = 1e-12, b1 = 1e-12;
        auto add = [](bool set, double g, double& on, double& off) { (set ? on : off) += g; };
        add(i & 1, 1.0 / 33000, a1, a0);
        add(i & 1, 1.0 / 33000, b1, b0);
        add(i & 4, 1.0 / 22000, a1, a0);
        add(i & 4, 1.0 / 22000, b1, b0);
        // The sums keep growing between these calls: shape 1 is shape 0 plus one resistor, and
        // shape 3 builds on shape 2. For i = 1, shape 0 has 1/33000 high and 1/22000 low, a share
        // of 0.4, which gives -12.
        tone_waves[0][i] = ladder(a0, a1);
        add(i & 4, 1.0 / 10000, a1, a0);
        tone_waves[1][i] = ladder(a0, a1);
        add(i & 8, 1.0 / 15000, b1, b0);
        tone_waves[2][i] = ladder(b0, b1);
        // The two sides are swapped here: a set bit pulls down.
        add(i & 4, 1.0 / 10000, b0, b1);
        tone_waves[3][i] = ladder(b0, b1);
    }
}

void galaxian_tone_render(int32_t, int16_t* buffer, int32_t length) {
    // Pitch 255 is silence, and the wave position stands still meanwhile.
    if (galaxian_tone_pitch == 255) {
        for (int32_t i = 0; i < length; i++) buffer[i] = 0;
        return;
    }
    const int8_t* wave = tone_waves[tone_volume & 3];
    for (int32_t i = 0; i < length; i++) {
        int32_t sum = 0;
        // Sixteen clocks are summed per output sample, 1.536 MHz in all. Pitch 192 holds each wave
        // step for 64 clocks, so the 16 steps repeat at 1500 Hz. The largest sum, 16 x 63 x 16 =
        // 16128, fits 16 bits.
        for (int s = 0; s < 16; s++) {
            if (tone_counter > 255) {
                // A new pitch takes effect at this reload, not in the middle of a step.
                tone_counter = galaxian_tone_pitch;
                tone_position = (tone_position + 1) & 15;
            }
            sum += wave[tone_position];
            tone_counter++;
        }
        buffer[i] = static_cast<int16_t>(sum * 16);
    }
}

void galaxian_noise_decay(int32_t) {
    if (galaxian_noise_volume > 0) {
        // Falls by a tenth plus one: 100, 89, 80, 71. The extra one lets small values reach 0, and
        // the result cannot go negative.
        galaxian_noise_volume -= galaxian_noise_volume / 10 + 1;
        mixer_channel_volume_set(noise_channel, galaxian_noise_volume);
    }
}

void galaxian_lfo_step(int32_t) {
    if (galaxian_lfo_freq >= 94)
        galaxian_lfo_freq--;
    else
        galaxian_lfo_freq = 185;
}

// Clearing the pointer matters: galaxian_noise_w takes a null noise_timer to mean that no fade is
// running.
void release(TimerEntry*& t) {
    if (t) timer_release(t);
    t = nullptr;
}

}  // namespace

void galaxian_sound_reset_state() {
    for (int32_t& b : lfo_bits) b = 0;
    galaxian_lfo_freq = 185;
}

int8_t galaxian_tone_wave(int shape, int position) { return tone_waves[shape & 3][position & 15]; }

// Maps 0 to noise, 1 to shoot and 2-4 to the background channels; anything else gives -1.
int32_t galaxian_sound_channel(int n) {
    if (n == 0) return noise_channel;
    if (n == 1) return shoot_channel;
    return n >= 2 && n <= 4 && background_channel >= 0 ? background_channel + n - 2 : -1;
}

int32_t galaxian_sound_start(const SoundSlot*) {
    Machine->samples = load_game_samples(sample_names, Machine->gamedrv ? Machine->gamedrv->name : nullptr);
    const SampleSet* set = Machine->samples;
    shoot_sample = set && set->total > 0 ? set->sample[0].get() : nullptr;
    death_sample = set && set->total > 1 ? set->sample[1].get() : nullptr;

    noise_channel = mixer_claim_channel(50);
    shoot_channel = mixer_claim_channel(50);
    const int32_t levels[3] = {6, 6, 6};
    background_channel = mixer_claim_channels(3, levels);
    if (noise_channel < 0 || shoot_channel < 0 || background_channel < 0) return 1;
    mixer_channel_name_set(noise_channel, "Noise");
    mixer_channel_name_set(shoot_channel, "Shoot");
    for (int i = 0; i < 3; i++) {
        static const char* names[3] = {"Background #0", "Background #1", "Background #2"};
        mixer_channel_name_set(background_channel + i, names[i]);
    }

    const int rate = Machine->sample_rate > 0 ? Machine->sample_rate : 0;
    shoot_length = 2 * rate;
    try {
        noise_wave.assign(GALAXIAN_NOISE_LENGTH, 0);
        shoot_wave.assign(static_cast<size_t>(shoot_length), 0);
    } catch (...) {
        noise_wave = {};
        shoot_wave = {};
        return 1;
    }
    // The noise must come first, because build_shoot reads it.
    build_noise();
    build_shoot(rate);
    build_tone_waves();

    noise_timer = nullptr;
    lfo_timer = nullptr;
    galaxian_noise_volume = 0;
    galaxian_tone_pitch = 0;
    tone_volume = 0;
    tone_counter = 0;
    tone_position = 0;
    last_shoot = 0;
    last_noise = 0;
    tone_stream = stream_init("Tone", 36, TONE_RATE, 0, galaxian_tone_render);
    if (tone_stream < 0) return 1;

    if (!death_sample) {
        // Volume goes to 0 before the loop starts, so nothing is heard until galaxian_noise_w
        // raises it.
        mixer_channel_volume_set(noise_channel, 0);
        mixer_channel_play_16bit(noise_channel, noise_wave.data(), GALAXIAN_NOISE_LENGTH, NOISE_RATE, 1);
    }
    if (!shoot_sample) {
        mixer_channel_volume_set(shoot_channel, 0);
        mixer_channel_play_16bit(shoot_channel, shoot_wave.data(), std::min(13000, 2 * shoot_length),
                                 2672, 1);
    }
    for (int i = 0; i < 3; i++) {
        mixer_channel_volume_set(background_channel + i, 0);
        mixer_channel_play_16bit(background_channel + i, background_wave, 64, 1000, 1);
    }
    return 0;
}

void galaxian_sound_stop() {
    release(lfo_timer);
    release(noise_timer);
    // The channels are stopped before the vectors are emptied, as they play straight from that
    // memory.
    mixer_channel_stop(noise_channel);
    mixer_channel_stop(shoot_channel);
    for (int i = 0; i < 3; i++) mixer_channel_stop(background_channel + i);
    noise_wave = {};
    shoot_wave = {};
    shoot_sample = death_sample = nullptr;
}

void galaxian_sound_update() {
    const uint32_t f = static_cast<uint32_t>(galaxian_lfo_freq);
    // Multiplying before dividing keeps the precision. At 185 the rates are 11840, 7969 and 6147,
    // and 32 samples per cycle make tones of about 370, 249 and 192 Hz.
    mixer_channel_frequency_set(background_channel + 0, static_cast<int32_t>(f * 66560 / 1040));
    mixer_channel_frequency_set(background_channel + 1, static_cast<int32_t>(f * 44800 / 1040));
    mixer_channel_frequency_set(background_channel + 2, static_cast<int32_t>(f * 34560 / 1040));
}

// ---------------------------------------------------------------------------
// Handlers

void galaxian_lfo_w(uint32_t offset, uint32_t data) {
    if (offset > 3) return;
    const int32_t bit = static_cast<int32_t>(data & 1);
    // A repeated value must not re-arm the timer, which would restart its current period.
    if (lfo_bits[offset] == bit) return;
    lfo_bits[offset] = bit;
    double r0 = 1.0 / 330000, r1 = 1e-12;
    static constexpr double ohms[4] = {1000000, 470000, 220000, 100000};
    // Every bit switches its resistor to one side of a divider; the 330k one stays on the r0 side.
    for (int i = 0; i < 4; i++) (lfo_bits[i] ? r1 : r0) += 1.0 / ohms[i];
    release(lfo_timer);
    const double R0 = 1 / r0, R1 = 1 / r1;
    const double rx = 100000 + 2000000 * R0 / (R0 + R1);
    // The sweep time is split into 92 steps. All bits clear give rx near 100000 and a period of
    // about 0.00069; all set give about 0.0126, a much slower sweep.
    lfo_timer = timer_arm_repeating(0.639 * rx / 92 * 1e-6, 0, galaxian_lfo_step);
}

void galaxian_background_w(uint32_t offset, uint32_t data) {
    if (offset > 2 || background_channel < 0) return;
    // The wave keeps looping; the bit only opens or closes the volume.
    mixer_channel_volume_set(background_channel + static_cast<int32_t>(offset), (data & 1) ? 100 : 0);
}

void galaxian_noise_w(uint32_t, uint32_t data) {
    if (death_sample) {
        if ((data & 1) && !(last_noise & 1)) sample_play_on_mixer_channel(noise_channel, *death_sample, 0);
        last_noise = static_cast<int32_t>(data);
        return;
    }
    if (data & 1) {
        // Switching on again cancels a running fade, which would otherwise pull the fresh volume
        // down.
        release(noise_timer);
        galaxian_noise_volume = 100;
        mixer_channel_volume_set(noise_channel, galaxian_noise_volume);
    } else if (galaxian_noise_volume == 100 && !noise_timer) {
        // A second switch-off while the fade runs must not start a second timer.
        noise_timer = timer_arm_repeating(GALAXIAN_NOISE_DECAY_PERIOD, 0, galaxian_noise_decay);
    }
}

void galaxian_shoot_w(uint32_t, uint32_t data) {
    // Only a change from 0 to 1 fires, so holding the bit does not restart the shot.
    if ((data & 1) && !(last_shoot & 1)) {
        if (shoot_sample) {
            sample_play_on_mixer_channel(shoot_channel, *shoot_sample, 0);
        } else {
            // Replaces the loop begun at start with a single pass from the first sample.
            mixer_channel_play_16bit(shoot_channel, shoot_wave.data(), shoot_length, Machine->sample_rate, 0);
            mixer_channel_volume_set(shoot_channel, 50);
        }
    }
    last_shoot = static_cast<int32_t>(data);
}

void galaxian_tone_volume_w(uint32_t offset, uint32_t data) {
    if (offset > 1) return;
    stream_catch_up(tone_stream, 0);
    // The two bits pick one of the four wave shapes: offset 1 with data 1 selects shape 2 or 3,
    // depending on bit 0.
    tone_volume = (tone_volume & ~(1 << offset)) | static_cast<int32_t>((data & 1) << offset);
}

void galaxian_tone_pitch_w(uint32_t, uint32_t data) {
    stream_catch_up(tone_stream, 0);
    galaxian_tone_pitch = static_cast<int32_t>(data & 0xFF);
}
