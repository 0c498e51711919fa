// Battle Zone sound. Every counter steps at the output rate R: a counter
// loses the circuit's rate each sample and gains R each time it runs out,
// so events happen at the circuit's rate whatever R is. The latch and the
// generator are kept from one game to the next; a latch write that changes
// the value first brings the stream up to the current emulated time.
#include "boardsound/bzone.h"

#include <cmath>
#include <memory>
#include <new>

#include "core/machine.h"
#include "core/mixer.h"
#include "core/sndintrf.h"
#include "core/streams.h"

// Mixes two noise bursts and an engine tone into one stream under the control of a single latch
// byte. For each sample, render steps the noise generator first, because its bits gate the bursts,
// then adds the bursts and the engine and smooths the sum. The discharge table shapes all three,
// so start builds it before opening the stream, and once stop has freed it the stream callback
// yields silence.
const CustomConfig bzone_custom_interface = {bzone_sound_start, bzone_sound_stop, bzone_sound_update};

namespace {

struct State {
    // Bits 0 and 1 trigger the shell and make it loud, bits 2 and 3 do the same for the explosion,
    // bit 4 selects the fast engine, bit 5 enables the mixer and bit 7 runs the engine.
    uint8_t latch = 0;
    // noise
    int32_t n2 = 0;
    uint32_t lfsr = 0;
    bool f1 = false, f2 = false;
    bool shell_noise = false, explosion_noise = false;
    // shell and explosion
    int32_t s = 0, c3 = 0, e = 0, c4 = 0;
    // engine
    int32_t b = 0, c1 = 0, h = 0, a = 0, w = 0, level = 0, target = 0, slope = 0, c5 = 0;
    // output filter
    int32_t p = 0;
};

State st;
std::unique_ptr<int16_t[]> discharge;
int32_t channel = -1;

bool ensure_discharge() {
    if (discharge) return true;
    discharge.reset(new (std::nothrow) int16_t[32768]);
    if (!discharge) return false;
    // An exponential curve that falls by a factor of e every 4096 entries: 32767 at the top, 12054
    // at index 28671.
    for (int j = 0; j < 32768; j++)
        discharge[j] = static_cast<int16_t>(static_cast<int>(32767 / std::exp((32767 - j) / 4096.0)));
    return true;
}

int32_t d(int32_t x) { return discharge[x < 0 ? 0 : (x > 32767 ? 32767 : x)]; }

void noise(int32_t r) {
    // At 48000 samples a second the register shifts once every 8 samples; at rates below 6000 the
    // loop may shift several times in one sample.
    st.n2 -= 6000;
    while (st.n2 <= 0) {
        // The new bit is 1 when the two taps are equal, so the register can start from zero
        // without sticking there.
        const uint32_t bit = ((st.lfsr >> 14) & 1) == ((st.lfsr >> 3) & 1) ? 1 : 0;
        st.lfsr = (st.lfsr << 1) | bit;
        st.n2 += r;
        const bool f1 = (st.lfsr & 0x7000) != 0x7000;
        // The shell bit flips each time bits 12 to 14 stop being all ones; the explosion bit flips
        // when bit 15 rises.
        if (f1 && !st.f1) st.shell_noise = !st.shell_noise;
        st.f1 = f1;
        const bool f2 = (st.lfsr >> 15) & 1;
        if (f2 && !st.f2) st.explosion_noise = !st.explosion_noise;
        st.f2 = f2;
    }
}

// A burst: held at full while its trigger bit is set, decaying at `step`
// only while its noise bit is set, heard only then.
int32_t burst(int32_t& amplitude, int32_t& counter, bool trigger, bool noise_bit, bool loud, int32_t step, int32_t r) {
    if (trigger) amplitude = 32767;
    if (!noise_bit) return 0;
    if (amplitude > 0) {
        counter -= step;
        if (counter < 0) {
            // Takes all due steps at once: from a counter of 0, a step of 75779 at rate 48000
            // lowers the amplitude by 2 and leaves 20221.
            const int32_t g = (-counter) / r + 1;
            amplitude = amplitude > g ? amplitude - g : 0;
            counter += g * r;
        }
    }
    return loud ? d(amplitude) / 3 : d(amplitude) / 4;
}

void engine_new_target() {
    constexpr double g33 = 1.0 / 33000;
    // The tiny starting values avoid a division by zero when all four 33000 resistors lie on one
    // side.
    double ga = 1e-12, gb = 1e-12;
    ((st.a & 8) ? gb : ga) += g33;
    ((st.a == 15) ? gb : ga) += g33;
    ((st.w & 8) ? gb : ga) += g33;
    ((st.w == 15) ? gb : ga) += g33;
    const double ra = 1 / ga, rb = 1 / gb;
    // With a at 8 and w at 4, three resistors pull down and one up, giving a target of 8191.
    st.target = static_cast<int32_t>(32767 * ra / (ra + rb));
    // The slope is in level units per second and is fixed until the next target; a rise uses one
    // side's resistance, a fall the other's.
    st.slope = st.level < st.target ? static_cast<int32_t>((st.target - st.level) / (rb * 4.7e-7))
                                    : static_cast<int32_t>((st.level - st.target) / (ra * 4.7e-7));
}

int32_t engine(int32_t r) {
    // Switching the engine off freezes its state, so it resumes where it stopped.
    if (!(st.latch & 0x80)) return 0;
    const int32_t speed = (st.latch & 0x10) ? 240 : 184;
    // The speed glides by 224 units a second, so going from 184 to 240 takes a quarter of a
    // second.
    if (st.b != speed) {
        st.c1 -= 224;
        if (st.c1 <= 0) {
            do {
                st.c1 += r;
                st.b += st.b < speed ? 1 : -1;
            } while (st.c1 <= 0);
        }
    }
    st.h -= st.b;
    if (st.h <= 0) {
        do {
            st.h += r;
            // The counters cycle through 10 and 12 values, so together they repeat every 60 steps.
            if (++st.a > 15) st.a = 6;
            if (++st.w > 15) st.w = 4;
            engine_new_target();
        } while (st.h <= 0);
    }
    if (st.level != st.target) {
        st.c5 -= st.slope;
        if (st.c5 < 0) {
            const int32_t k = (-st.c5) / r + 1;
            st.c5 += k * r;
            // The move is clamped so that the level lands on the target and cannot overshoot it.
            if (st.level < st.target)
                st.level = st.target - st.level > k ? st.level + k : st.target;
            else
                st.level = st.level - st.target > k ? st.level - k : st.target;
        }
    }
    // A rising level uses the discharge curve turned upside down, a falling or settled one the
    // curve itself.
    return (st.level < st.target ? 32767 - d(32767 - st.level) : d(st.level)) / 3;
}

void render(int32_t r, int16_t* buffer, int32_t length) {
    // A rate of zero would divide by zero in burst and keep the counter loops from ending.
    if (r <= 0) r = 1;
    for (int32_t i = 0; i < length; i++) {
        noise(r);
        int32_t u = burst(st.s, st.c3, st.latch & 0x01, st.shell_noise, st.latch & 0x02, 35616, r);
        u += burst(st.e, st.c4, st.latch & 0x04, st.explosion_noise, st.latch & 0x08, 75779, r);
        u += engine(r);
        // Each of the three parts peaks at 10922, so their sum fits 16 bits. The stored value then
        // moves a quarter of the way to the new sum.
        buffer[i] = static_cast<int16_t>((u + st.p) / 2);
        st.p = (u + 3 * st.p) / 4;
    }
}

void stream_render(int32_t, int16_t* buffer, int32_t length) {
    if (!discharge) {
        for (int32_t i = 0; i < length; i++) buffer[i] = 0;
        return;
    }
    render(Machine->sample_rate, buffer, length);
}

void catch_up() {
    if (channel >= 0) stream_catch_up(channel, 0);
}

}  // namespace

void bzone_sound_w(uint32_t, uint32_t data) {
    const uint8_t v = static_cast<uint8_t>(data);
    if (v == st.latch) return;
    // Samples up to now must be rendered with the old latch, before the new value is stored.
    catch_up();
    st.latch = v;
    mixer_output_enable((v & 0x20) ? 1 : 0);
}

int32_t bzone_sound_start(const SoundSlot*) {
    if (!ensure_discharge()) return 1;
    channel = stream_init("Custom", 50, Machine->sample_rate, 0, stream_render);
    return channel < 0 ? 1 : 0;
}

void bzone_sound_stop() {
    discharge.reset();
    // With no channel, later catch-up calls do nothing, while latch writes are still recorded.
    channel = -1;
}

void bzone_sound_update() { catch_up(); }

void bzone_sound_render_for_tests(int32_t rate, int16_t* out, int32_t n) {
    if (!ensure_discharge()) return;
    render(rate, out, n);
}

BzoneSoundProbe bzone_sound_probe() {
    return {st.s, st.e, st.shell_noise, st.explosion_noise, st.b, st.level, st.target, st.latch};
}

void bzone_sound_reset_for_tests() { st = State{}; }

void bzone_sound_set_latch_for_tests(uint8_t latch) { st.latch = latch; }
