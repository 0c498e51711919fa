// Phoenix sound board.
//
// Every level here is a capacitor voltage in units of 1/32,767 of the supply;
// a level moves by whole units at a rate given in units per second, through
// a counter that loses the rate each sample and regains the sample rate for
// each unit moved.
#include "boardsound/phoenix.h"

#include <algorithm>
#include <cstdlib>

#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "soundchips/tms36xx.h"

// Renders the board's sound sample by sample into a mono stream. For each sample two oscillators
// steer tone 1's pitch, a gliding level steers tone 2's, each tone passes through its own divider,
// and two envelopes set both the loudness and the clock rate of the noise. All of this works on
// the one state st, which the control writes also change; they bring the stream up to date first,
// so a new value affects only later samples. Without the noise table that the start builds, the
// render gives silence.
const CustomConfig phoenix_custom_interface = {phoenix_sound_start, phoenix_sound_stop, phoenix_sound_update};

namespace {

PhoenixSoundState st;
std::vector<uint32_t> noise_table;

// Units per second, indexed by bits 4-5 of control A. Index 3 needs 10,922 / 144,883 s = 75 ms to
// charge and 51 ms to discharge, about 8 cycles a second.
constexpr int32_t OSC_B_CHARGE[4] = {21430517, 446725, 212305, 144883};
constexpr int32_t OSC_B_DISCHARGE[4] = {31520923, 656685, 312088, 212979};

// Units moved for a counter that has just fallen to or below 0; puts the
// counter back above 0.
void osc_b_step(int32_t sr) {
    // The output doubles as the direction: 1 discharges down to 10,922, 0 charges up to 21,844,
    // and reaching either end clamps the level and flips it. From the initial level 0 the first
    // charge is therefore twice as long as the later ones.
    if (st.osc_b_output) {
        if (st.osc_b_level > 10922) {
            st.osc_b_counter -= OSC_B_DISCHARGE[st.capacitor];
            if (st.osc_b_counter <= 0) {
                st.osc_b_level -= phoenix_underflow_units(st.osc_b_counter, sr);
                if (st.osc_b_level < 10923) {
                    st.osc_b_level = 10922;
                    st.osc_b_output = 0;
                }
            }
        }
    } else if (st.osc_b_level < 21844) {
        st.osc_b_counter -= OSC_B_CHARGE[st.capacitor];
        if (st.osc_b_counter <= 0) {
            st.osc_b_level += phoenix_underflow_units(st.osc_b_counter, sr);
            if (st.osc_b_level >= 21844) {
                st.osc_b_level = 21844;
                st.osc_b_output = 1;
            }
        }
    }
}

void osc_a_step(int32_t sr) {
    // The same swing as oscillator B at fixed rates: about 4 s up and 2 s down.
    if (st.osc_a_output) {
        if (st.osc_a_level > 0) {
            st.osc_a_counter -= 5529;
            if (st.osc_a_counter <= 0) {
                st.osc_a_level -= phoenix_underflow_units(st.osc_a_counter, sr);
                if (st.osc_a_level < 10923) {
                    st.osc_a_level = 10922;
                    st.osc_a_output = 0;
                }
            }
        }
    } else if (st.osc_a_level < 32767) {
        st.osc_a_counter -= 2764;
        if (st.osc_a_counter <= 0) {
            st.osc_a_level += phoenix_underflow_units(st.osc_a_counter, sr);
            if (st.osc_a_level >= 21844) {
                st.osc_a_level = 21844;
                st.osc_a_output = 1;
            }
        }
    }
}

// Tone 1's control voltage and the frequency it gives.
int32_t tone1_freq(int32_t sr) {
    // Moves with the target and rate chosen on the previous sample; the new choice follows below.
    if (st.tone1_level != st.tone1_target) {
        st.tone1_counter -= st.tone1_rate;
        if (st.tone1_counter <= 0) {
            // Single steps let the level stop exactly on the target instead of passing it.
            do {
                st.tone1_counter += sr;
                st.tone1_level += st.tone1_target > st.tone1_level ? 1 : -1;
            } while (st.tone1_level != st.tone1_target && st.tone1_counter <= 0);
        }
    }
    const int32_t L = st.tone1_level;
    const int a = st.osc_a_output, b = st.osc_b_output;
    if (a && b) {
        st.tone1_target = 32767;
        // The rate is the remaining distance over a time in seconds, so the approach slows down
        // exponentially. The cast makes it 0 once the distance is 2 or less, which leaves the
        // level just short of the target.
        st.tone1_rate = static_cast<int32_t>((32767 - L) / 2.7777);
    } else if (a) {
        st.tone1_target = 17694;
        st.tone1_rate = static_cast<int32_t>(std::abs(L - 17694) / (L > 17694 ? 6.1 : 5.1));
    } else if (b) {
        st.tone1_target = 15072;
        st.tone1_rate = static_cast<int32_t>(std::abs(L - 15072) / (L > 15072 ? 5.1 : 6.1));
    } else {
        st.tone1_target = 0;
        st.tone1_rate = static_cast<int32_t>(L / 2.7777);
    }
    // Oscillator B also switches the scaling, so the pitch jumps when it flips. At L = 0 the
    // result is 8,000 Hz without b and 21,376 Hz with it; at L = 32,767 it is 10,622 Hz and 23,999
    // Hz.
    const int64_t v = b ? L + (1671117000LL - 51000LL * L) / 61000 : 10000LL * L / 61000;
    return static_cast<int32_t>(v * 16000 / 32768 + 8000);
}

// A 4-bit presettable divider: counts from the preset to 15, toggling its
// output on each reload; preset 15 stops it where it is.
int32_t divider_step(int32_t preset, int32_t freq, int32_t& counter, int32_t& count, int32_t& output, int32_t sr) {
    // One toggle takes 16 - preset clocks, so the tone is freq / (2 * (16 - preset)): preset 8 at
    // 8,000 Hz gives 500 Hz. A new preset is loaded only when the running count reaches 15.
    if (preset != 15) {
        counter -= freq;
        // A loop, because a clock above the sample rate ticks more than once per sample.
        while (counter <= 0) {
            if (count == 15) {
                count = preset;
                output ^= 1;
            } else {
                count++;
            }
            counter += sr;
        }
    }
    return output;
}

int32_t tone2_freq(int32_t sr) {
    // Bit 4 set glides down to 16,645 (199,740 / 12), clear glides up to 36,109 (433,308 / 12),
    // each at a rate proportional to the distance left.
    if (st.control_b & 0x10) {
        const double c = st.tone2_counter - (12.0 * st.tone2_level - 199740) / 0.1318384 / 5.0;
        // Below the floor the rate turns negative; the counter would only
        // climb without end, so it stops at one unit's worth.
        st.tone2_counter = static_cast<int32_t>(std::min<double>(c, sr));
        if (st.tone2_counter <= 0)
            st.tone2_level = std::max(16645, st.tone2_level - phoenix_underflow_units(st.tone2_counter, sr));
    } else {
        const double c = st.tone2_counter - (433308.0 - 12.0 * st.tone2_level) / 0.68 / 5.0;
        st.tone2_counter = static_cast<int32_t>(std::min<double>(c, sr));
        if (st.tone2_counter <= 0)
            st.tone2_level = std::min(36109, st.tone2_level + phoenix_underflow_units(st.tone2_counter, sr));
    }
    // The two ends of the glide give 5,187 Hz and 11,253 Hz.
    return static_cast<int32_t>(static_cast<int64_t>(st.tone2_level) * 10212 / 32768);
}

int32_t noise_env1_step(int32_t sr) {
    // The capacitor works inverted: bit 6 set drains it, so the returned envelope rises slowly;
    // clearing the bit charges it within milliseconds and the noise dies away quickly.
    if (st.control_a & 0x40) {
        if (st.env1_level > 0) {
            st.env1_counter -= static_cast<int32_t>(st.env1_level / 0.136);
            if (st.env1_counter <= 0)
                st.env1_level = std::max(0, st.env1_level - phoenix_underflow_units(st.env1_counter, sr));
        }
    } else if (st.env1_level < 32767) {
        st.env1_counter -= static_cast<int32_t>((32767 - st.env1_level) / 0.009044);
        if (st.env1_counter <= 0)
            st.env1_level = std::min(32767, st.env1_level + phoenix_underflow_units(st.env1_counter, sr));
    }
    return 32767 - st.env1_level;
}

int32_t noise_env2_step(int32_t sr) {
    // Not inverted, unlike the first envelope: bit 7 set rises quickly, clear decays slowly.
    if (st.control_a & 0x80) {
        if (st.env2_level < 32767) {
            st.env2_counter -= static_cast<int32_t>((32767 - st.env2_level) / 0.009044);
            if (st.env2_counter <= 0)
                st.env2_level = std::min(32767, st.env2_level + phoenix_underflow_units(st.env2_counter, sr));
        }
    } else if (st.env2_level > 0) {
        st.env2_counter -= static_cast<int32_t>(st.env2_level / 0.3196);
        if (st.env2_counter <= 0)
            st.env2_level = std::max(0, st.env2_level - phoenix_underflow_units(st.env2_counter, sr));
    }
    return st.env2_level;
}

}  // namespace

bool phoenix_build_noise_table(std::vector<uint32_t>& table) {
    try {
        table.assign(8192, 0);
    } catch (...) {
        // A failed allocation leaves the table empty, which the render and phoenix_noise_bit both
        // check for.
        table = {};
        return false;
    }
    // The feedback is 1 when bits 17 and 16 are equal, so the register can start from 0. The
    // output begins with one 0 followed by seventeen 1s.
    uint32_t s = 0;
    for (uint32_t& word : table) {
        uint32_t w = 0;
        for (int k = 0; k < 32; k++) {
            // Each bit enters at the top and has moved down to bit k after 32 steps, so the
            // earliest bit of a word ends in bit 0.
            w = (w >> 1) | ((s & 1) << 31);
            // No mask is needed: only bits 0, 16 and 17 are read, and higher ones shift out.
            s = (s << 1) | (((s >> 17) & 1) == ((s >> 16) & 1) ? 1u : 0u);
        }
        word = w;
    }
    return true;
}

PhoenixSoundState& phoenix_sound_state() { return st; }

void phoenix_sound_reset_for_test() {
    // The channel belongs to the running stream, not to the circuit, so it survives the reset.
    const int32_t channel = st.channel;
    st = PhoenixSoundState{};
    st.channel = channel;
}

int32_t phoenix_noise_bit(int32_t k) {
    if (k < 0 || static_cast<size_t>(k >> 5) >= noise_table.size()) return 0;
    return static_cast<int32_t>((noise_table[static_cast<size_t>(k >> 5)] >> (k & 31)) & 1);
}

void phoenix_sound_render(int32_t, int16_t* buffer, int32_t length) {
    // phoenix_underflow_units divides by sr, so it must not be 0.
    const int32_t sr = Machine->sample_rate > 0 ? Machine->sample_rate : 1;
    // phoenix_noise_step indexes the table without a bounds check, so an empty one must not get
    // past here.
    if (noise_table.empty()) {
        std::fill(buffer, buffer + length, int16_t{0});
        return;
    }
    for (int32_t i = 0; i < length; i++) {
        osc_b_step(sr);
        osc_a_step(sr);
        const int32_t f1 = tone1_freq(sr);
        const int32_t out1 = divider_step(st.control_a & 15, f1, st.tone1_div_counter, st.tone1_count,
                                          st.tone1_output, sr);
        const int32_t t1 = out1 ? st.tone1_amplitude : -st.tone1_amplitude;
        const int32_t f2 = tone2_freq(sr);
        const int32_t out2 = divider_step(st.control_b & 15, f2, st.tone2_div_counter, st.tone2_count,
                                          st.tone2_output, sr);
        const int32_t t2 = out2 ? st.tone2_amplitude : -st.tone2_amplitude;
        const int32_t e1 = noise_env1_step(sr);
        const int32_t e2 = noise_env2_step(sr);

        const int32_t lo = std::min(e1, e2), hi = std::max(e1, e2);
        // The midpoint of both envelopes sets the noise clock, from 588 Hz at 0 to 6,912 Hz at
        // 32,767.
        const int32_t m = lo + (hi - lo) / 2;
        phoenix_noise_step(noise_table, st.noise_counter, st.noise_position, st.noise_bit, m * 6325 / 32768 + 588,
                           sr);
        // Resamples the noise bit 400 times a second, which gives the second envelope a coarser
        // noise than the first.
        st.filtered_counter -= 400;
        if (st.filtered_counter <= 0) {
            st.filtered_bit = st.noise_bit;
            st.filtered_counter += sr;
        }
        // Noise is heard while its bit is 0. The sum lies between -65,534 and 131,068, so a
        // quarter of it fits 16 bits.
        const int32_t s = t1 + t2 + (st.noise_bit ? 0 : e1) + (st.filtered_bit ? 0 : e2);
        buffer[i] = static_cast<int16_t>(std::clamp(s / 4, -32768, 32767));
    }
}

int32_t phoenix_sound_start(const SoundSlot*) {
    if (!phoenix_build_noise_table(noise_table)) return 1;
    st.channel = stream_init("Custom", 50, Machine->sample_rate, 0, phoenix_sound_render);
    return st.channel == -1 ? 1 : 0;
}

void phoenix_sound_stop() {
    noise_table = {};
    st.channel = -1;
}

void phoenix_sound_update() { stream_catch_up(st.channel, 0); }

void phoenix_sound_control_a_w(uint32_t, uint32_t data) {
    const int32_t d = static_cast<int32_t>(data & 0xFF);
    // A repeated value has no effect. The tone amplitudes start at 0, so each tone stays silent
    // until its register first changes.
    if (d == st.control_a) return;
    stream_catch_up(st.channel, 0);
    st.control_a = d;
    // Bit 5 serves twice, as the capacitor's high bit and as the halving of tone 1. 0x68 selects
    // preset 8, capacitor 2 and amplitude 16,383.
    st.capacitor = (d >> 4) & 3;
    st.tone1_amplitude = (d & 0x20) ? 16383 : 32767;
}

void phoenix_sound_control_b_w(uint32_t, uint32_t data) {
    const int32_t d = static_cast<int32_t>(data & 0xFF);
    if (d == st.control_b) return;
    stream_catch_up(st.channel, 0);
    st.control_b = d;
    st.tone2_amplitude = (d & 0x20) ? 29788 : 32767;
    // The tune is sent whenever any bit of the register changes, not just bits 6-7.
    TMS36XX_tune_w(0, d >> 6);
}
