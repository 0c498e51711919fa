// Pleiads sound board (and the Naughty Boy and Pop Flamer variants).
//
// Levels move by whole units as on the Phoenix board. Two envelopes (A5 and
// C5) regain the sample rate only once per underflow while discharging, so
// a fast discharge outruns its counter and empties within a few dozen
// samples.
#include "boardsound/pleiads.h"

#include <algorithm>
#include <vector>

#include "boardsound/phoenix.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "soundchips/tms36xx.h"

// Renders three tones and a noise into one mono stream, with one render for all three boards. A
// board's start copies its parameter set into st.p and then calls the common start, which builds
// the noise table and opens the stream. From then on the three control latches decide, sample by
// sample, which capacitors charge or discharge, and the capacitor levels set pitches and loudness.
// Control writes render up to the present before they change a latch, but only while the stream is
// running.
const CustomConfig pleiads_custom_interface = {pleiads_sound_start, pleiads_sound_stop, pleiads_sound_update};
const CustomConfig naughtyb_custom_interface = {naughtyb_sound_start, pleiads_sound_stop, pleiads_sound_update};
const CustomConfig popflame_custom_interface = {popflame_sound_start, pleiads_sound_stop, pleiads_sound_update};

namespace {

PleiadsSoundState st;
std::vector<uint32_t> noise_table;

// Filled by position, so the values must follow the member order of PleiadsParams.
constexpr PleiadsParams PLEIADS = {3.3, 2.2, 0.000726, 0.1, 0.1, 0.066, 0.022, 0.0033, 0.1,
                                   351, 582, 1315, 33, 47, 20, 47, 1412};
constexpr PleiadsParams NAUGHTYB = {3.3, 2.2, 0.000726, 0.1, 0.1, 0.5, 0.2, 0.0033, 0.1,
                                    351, 322, 1315, 100, 78, 20, 47, 713};
constexpr PleiadsParams POPFLAME = {3.3, 2.2, 0.000726, 0.02, 0.02, 0.000242, 0.00022, 0.22, 0.1,
                                    1309, 1108, 1315, 33, 47, 20, 20, 713};

// Charges toward 32,767 with the given time; the counter regains n x sr.
void charge(PleiadsEnv& e, double time, int32_t sr) {
    // The rate is the distance left over the time in seconds, cut to a whole number. A time of 3.3
    // gives rate 0 at 3 units left, so such a charge stops at 32,764.
    if (e.level >= 32767) return;
    e.counter -= static_cast<int32_t>((32767 - e.level) / time);
    if (e.counter <= 0) e.level = std::min(32767, e.level + phoenix_underflow_units(e.counter, sr));
}

// Discharges toward floor; `once`: the counter regains sr once per underflow.
void discharge(PleiadsEnv& e, double time, int32_t floor, bool once, int32_t sr) {
    if (e.level <= floor) return;
    e.counter -= static_cast<int32_t>((e.level - floor) / time);
    if (e.counter <= 0) {
        // At 48,000 samples a second, level 32,767 and time 0.1, the rate is 327,670 and the first
        // sample moves 7 units. With `once` the counter gets back 48,000 instead of 336,000, so
        // the deficit grows and the next sample moves 13 units instead of 7.
        const int32_t n = (-e.counter) / sr + 1;
        e.counter += once ? sr : n * sr;
        e.level = std::max(floor, e.level - n);
    }
}

// Flips an oscillator's output by the parity of the units it has moved.
inline void oscillate(int32_t& counter, int32_t& output, int32_t rate, int32_t sr) {
    // The rate counts flips, so the tone is half of it. Rates above sr can move several units in a
    // sample: three flip the output, two leave it as it was.
    counter -= rate;
    if (counter <= 0) output ^= phoenix_underflow_units(counter, sr) & 1;
}

int32_t start_variant(const PleiadsParams& p, const char* name) {
    // Must come before the common start, since the render reads its parameters from st.p.
    st.p = p;
    return pleiads_sound_common_start(name);
}

}  // namespace

PleiadsSoundState& pleiads_sound_state() { return st; }

void pleiads_sound_reset_for_test() {
    // Keeps what a start has set up, the channel, the running flag and the parameters, so a
    // running stream goes on with a cleared circuit.
    const PleiadsSoundState keep = st;
    st = PleiadsSoundState{};
    st.channel = keep.channel;
    st.running = keep.running;
    st.p = keep.p;
}

void pleiads_sound_render(int32_t, int16_t* buffer, int32_t length) {
    const int32_t sr = Machine->sample_rate > 0 ? Machine->sample_rate : 1;
    if (noise_table.empty()) {
        std::fill(buffer, buffer + length, int16_t{0});
        return;
    }
    const PleiadsParams& p = st.p;
    for (int32_t i = 0; i < length; i++) {
        // Tone 1: 8 kHz through the divider.
        const int32_t preset = st.latch_a & 15;
        // The tone is 8,000 / (2 * (16 - preset)) Hz: preset 0 gives 250 Hz, preset 14 gives 2,000
        // Hz. Preset 15 freezes the output, which then adds a constant to the mix.
        if (preset != 15) {
            st.tone1_counter -= 8000;
            while (st.tone1_counter <= 0) {
                if (st.tone1_count == 15) {
                    st.tone1_count = preset;
                    st.tone1_output ^= 1;
                } else {
                    st.tone1_count++;
                }
                st.tone1_counter += sr;
            }
        }
        const int32_t t1 = st.tone1_output ? 32767 : -32767;

        if (st.latch_b & 0x10)
            charge(st.b4, p.b4_charge, sr);
        else
            discharge(st.b4, p.b4_discharge, 0, false, sr);
        // Inverted, so charging B4 lowers tone 2's pitch and discharging raises it.
        const int32_t v = 32767 - st.b4.level;

        int32_t t2 = 0;
        // With bit 5 clear both oscillators pause and keep their phase. With B4 empty they also
        // pause, but t2 keeps its last value instead of 0.
        if (st.latch_b & 0x20) {
            if (v < 32767) {
                oscillate(st.tone2_counter1, st.tone2_output1, p.f1 * v / 32768, sr);
                oscillate(st.tone2_counter2, st.tone2_output2,
                          static_cast<int32_t>(p.f2 / 3.0 + (2.0 * p.f2 / 3.0) * v / 33768.0), sr);
            }
            t2 = ((st.tone2_output1 ? 32767 : -32767) + (st.tone2_output2 ? 32767 : -32767)) / 2;
        }

        // The discharge stops at 4,587, so tone 3 keeps a minimum pitch. Before the first charge
        // the level is 0, below that floor, and stays there.
        if (st.latch_c & 0x10)
            charge(st.c4, p.c4_charge, sr);
        else
            discharge(st.c4, p.c4_discharge, 4587, false, sr);
        if (st.latch_c & 0x20)
            charge(st.c5, p.c5_charge, sr);
        else
            discharge(st.c5, p.c5_discharge, 0, true, sr);
        if (st.latch_a & 0x20)
            charge(st.a5, p.a5_charge, sr);
        else
            discharge(st.a5, p.a5_discharge, 0, true, sr);

        // The noise bit from the previous sample switches the control level between two values,
        // which roughens tone 3's pitch. With rl equal to rh, a C4 level of 10,000 gives 21,383
        // for bit 1 and 5,000 for bit 0.
        const int32_t c4 = st.c4.level;
        const int32_t k =
            st.noise_bit ? c4 + (32767 - c4) * p.rl / (p.rl + p.rh) : c4 * p.rh / (p.rl + p.rh);
        oscillate(st.tone3_counter, st.tone3_output, p.f3 * k / 32768, sr);
        const int32_t w = p.rc + p.ra;
        // A weighted mean of both envelopes, so either one alone can sound tone 3 and together
        // they stay within 32,767.
        const int32_t mag3 = st.c5.level * p.rc / w + st.a5.level * p.ra / w;
        const int32_t t3 = st.tone3_output ? mag3 : -mag3;

        // With bit 6 clear A6 drains only on samples whose noise bit is 1 and holds on the others,
        // so its decay takes longer than the 0.1 s constant suggests.
        if (st.latch_a & 0x40)
            charge(st.a6, p.a6_charge, sr);
        else if (st.noise_bit)
            discharge(st.a6, 0.1, 0, false, sr);

        // Bit 4 doubles the noise clock: an fn of 1,500 gives 1,000 instead of 500.
        phoenix_noise_step(noise_table, st.noise_counter, st.noise_position, st.noise_bit,
                           (st.latch_a & 0x10) ? (2 * p.fn) / 3 : p.fn / 3, sr);
        // Bit 7 adds a constant full level to the A6 envelope, up to 65,534 in all; the mix halves
        // it.
        int32_t tn = st.a6.level + ((st.latch_a & 0x80) ? 32767 : 0);
        if (!st.noise_bit) tn = -tn;

        const int32_t s = t1 / 2 + t2 / 2 + t3 + tn / 2;
        // The sum can reach about 98,300, so it must be clipped; a bare cast would wrap loud
        // passages to the opposite sign.
        buffer[i] = static_cast<int16_t>(s >= 32768 ? 32767 : s < -32767 ? -32768 : s);
    }
}

int32_t pleiads_sound_start(const SoundSlot*) { return start_variant(PLEIADS, "Custom (Pleiads)"); }
int32_t naughtyb_sound_start(const SoundSlot*) { return start_variant(NAUGHTYB, "Custom (Naughty Boy)"); }
int32_t popflame_sound_start(const SoundSlot*) { return start_variant(POPFLAME, "Custom (Pop Flamer)"); }

int32_t pleiads_sound_common_start(const char* name) {
    if (!phoenix_build_noise_table(noise_table)) return 1;
    st.channel = stream_init(name, 40, Machine->sample_rate, 0, pleiads_sound_render);
    if (st.channel == -1) return 1;
    // Set only once the stream exists; until then the control writes just store their latches.
    st.running = true;
    return 0;
}

void pleiads_sound_stop() {
    noise_table = {};
    // With this cleared, later updates and control writes no longer touch the stream, whose
    // channel number is gone.
    st.running = false;
    st.channel = -1;
}

void pleiads_sound_update() {
    if (st.running) stream_catch_up(st.channel, 0);
}

void pleiads_sound_control_a_w(uint32_t, uint32_t data) {
    const int32_t d = static_cast<int32_t>(data & 0xFF);
    if (d == st.latch_a) return;
    // Samples up to now must still be rendered with the old latch.
    if (st.running) stream_catch_up(st.channel, 0);
    st.latch_a = d;
}

void pleiads_sound_control_b_w(uint32_t, uint32_t data) {
    const int32_t d = static_cast<int32_t>(data & 0xFF);
    if (d == st.latch_b) return;
    logerror("pleiads_sound_control_b_w $%02x\n", d);
    int32_t octave = (d >> 6) & 3;
    // The top two bits allow four octaves, but 3 is played as 2: 0xE5 sends octave 2, note 5, and
    // switches tone 2 on.
    if (octave == 3) octave = 2;
    TMS36XX_octave_note_w(0, octave, d & 15);
    if (st.running) stream_catch_up(st.channel, 0);
    st.latch_b = d;
}

void pleiads_sound_control_c_w(uint32_t, uint32_t data) {
    const int32_t d = static_cast<int32_t>(data & 0xFF);
    if (d == st.latch_c) return;
    logerror("pleiads_sound_control_c_w $%02x\n", d);
    if (st.running) stream_catch_up(st.channel, 0);
    // The render uses only bits 4 and 5, for the C4 and C5 capacitors.
    st.latch_c = d;
}
