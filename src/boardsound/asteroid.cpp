// Asteroids and Asteroids Deluxe sound: the discrete circuits, each a counter
// stepped at the output rate. A latch write that changes a value first brings
// the stream up to the current emulated time, so the change lands on the
// right sample. The latches and the generators are shared by the two boards
// and kept from one game to the next.
#include "boardsound/asteroid.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"

// Mixes the sound from generators that each advance by one output sample per call. A generator
// subtracts its rate from a counter and adds the sample rate back when the counter reaches zero or
// less, so its events come at that rate per second whatever the output rate is. The write handlers
// store latches in the shared state, the generators read them, and the render callbacks add up the
// scaled results. The start functions build the tables before opening the stream, and a channel of
// -1 means that no stream is open.
const CustomConfig asteroid_custom_interface = {asteroid_sound_start, asteroid_sound_stop, asteroid_sound_update};
const CustomConfig astdelux_custom_interface = {astdelux_sound_start, astdelux_sound_stop, astdelux_sound_update};

namespace {

constexpr int SAUCER = 0, SAUCER_FIRE = 1, SAUCER_SEL = 2, THRUST = 3, SHIP_FIRE = 4, LIFE = 5;
// End of the sweep in fire(). The sweep loop stops exactly here, so SWEEP_END - sweep cannot
// become negative.
constexpr int32_t SWEEP_END = 78640;

struct Fire {
    int32_t sweep = 0, sweep_counter = 0, amplitude = 0, decay_counter = 0, wave_counter = 0;
    bool out = false;
};

struct State {
    uint8_t explosion_latch = 0, thump_latch = 0;
    uint8_t latch[6] = {};
    int32_t thump_frequency = 0;
    // explosion
    int32_t n = 0;
    uint32_t lfsr = 0;
    int32_t q = 0;
    int32_t explosion_out = 0;
    // thrust
    int32_t t = 0, thrust_bit = 0, a = 0;
    // thump
    int32_t p = 0;
    bool thump_out = false;
    // saucer
    bool rising = false;
    int32_t k = 0, level = 0, f = 0;
    bool saucer_out = false;
    Fire saucer_fire, ship_fire;
    // extra life
    int32_t l = 0;
    bool life_out = false;
};

// Holds latches and generator counters together; neither start function clears it.
State st;
int16_t volume[16] = {};
std::unique_ptr<int16_t[]> discharge;
int32_t channel = -1;

void fill_volume_table() {
    static constexpr double ohms[4] = {47000, 22000, 12000, 5600};
    for (int i = 0; i < 16; i++) {
        // The tiny starting conductances keep 1 / gs and 1 / gc finite when no bit or every bit is
        // set.
        double gs = 1e-12, gc = 1e-12;
        for (int b = 0; b < 4; b++) (i & (1 << b) ? gs : gc) += 1.0 / ohms[b];
        // A divider whose result is the set bits' share of the total conductance: 0 for index 0,
        // 2121 for index 1 and nearly 32767 for index 15.
        volume[i] = static_cast<int16_t>(static_cast<int>(32767 * (1 / gc) / ((1 / gc) + (1 / gs))));
    }
}

void compute_thump_frequency() {
    static constexpr double ohms[4] = {220000, 100000, 47000, 22000};
    double a = 1e-12, b = 0;
    for (int i = 0; i < 4; i++) (st.thump_latch & (1 << i) ? a : b) += 1.0 / ohms[i];
    // Set bits lower the result, from 111 with the low four bits clear to 56 with all of them set.
    // thump() flips its output this many times a second, so 56 gives a 28 Hz square wave.
    st.thump_frequency = static_cast<int32_t>(56 + 56 * b / (a + b));
}

// Never returns zero, because the generators divide by the rate and their refill loops would not
// end if they added zero.
int32_t rate() { return Machine->sample_rate > 0 ? Machine->sample_rate : 1; }

// Clocks the noise register 12000 times a second. It runs even at volume 0, because thrust() takes
// its random bit from the same register and must be called after it.
int32_t explosion(int32_t r) {
    st.n -= 12000;
    while (st.n <= 0) {
        // The new bit is 1 when bits 6 and 14 are equal, so the register leaves its all-zero start
        // value by itself.
        const uint32_t bit = ((st.lfsr >> 6) & 1) == ((st.lfsr >> 14) & 1) ? 1 : 0;
        st.lfsr = (st.lfsr << 1) | bit;
        st.n += r;
        // Latch bits 6 and 7 choose the reload value 4, 10, 13 or 11, and the counter then runs up
        // to 16. A noise bit is therefore held for 12, 6, 3 or 5 clocks, and shorter holds sound
        // higher.
        if (++st.q == 16) st.q = (st.explosion_latch & 0x40 ? 10 : 4) | (st.explosion_latch & 0x80 ? 9 : 0);
        if (st.q == 15) st.explosion_out = static_cast<int32_t>(bit);
    }
    return st.explosion_out ? volume[(st.explosion_latch >> 2) & 15] : 0;
}

int32_t thrust(int32_t r) {
    // While off, the level and counter stay frozen, and the sound resumes from them.
    if (!st.latch[THRUST]) return 0;
    st.t -= 110;
    if (st.t <= 0) {
        st.thrust_bit = static_cast<int32_t>(st.lfsr & 1);
        while (st.t <= 0) st.t += r;
    }
    // The level moves toward 32767 or 0 by a part of the remaining distance. At 44100 Hz the first
    // step up from 0 is 760 + 1; the added 1 lets it reach the end despite integer division.
    if (st.thrust_bit && st.a < 32767)
        st.a = st.a + ((32767 - st.a) * 1024) / r + 1;
    else if (!st.thrust_bit && st.a > 0)
        st.a = st.a - (st.a * 1024) / r - 1;
    return st.a;
}

int32_t thump(int32_t r) {
    // The gate bit is in the same latch as the pitch bits, so a write that opens it has also
    // computed the frequency.
    if (!(st.thump_latch & 0x10)) return 0;
    st.p -= st.thump_frequency;
    if (st.p <= 0) {
        do {
            st.p += r;
            st.thump_out = !st.thump_out;
        } while (st.p <= 0);
    }
    return st.thump_out ? 32767 : 0;
}

// Needs the discharge table. A slow sweep moves level up to 21844 and back to below 10923, then
// restarts it at 0; the level sets the pitch of a square wave. One sweep takes roughly 0.13 s with
// select set and 0.09 s without.
int32_t saucer(int32_t r) {
    if (!st.latch[SAUCER]) return 0;
    const bool sel = st.latch[SAUCER_SEL] != 0;
    if (st.rising) {
        st.k = static_cast<int32_t>(st.k - (sel ? 219132.45856907827 : 294695.3753170363));
        // Counts how many refills bring k above zero, without a loop. With k = -100000 and r =
        // 44100, g is 3 and k becomes 32300.
        if (st.k <= 0) {
            const int32_t g = (-st.k) / r + 1;
            st.k += r * g;
            st.level += g;
            if (st.level >= 21844) {
                st.level = 21844;
                st.rising = false;
            }
        }
    } else {
        st.k = static_cast<int32_t>(st.k - (sel ? 341846.6353677621 : 569744.3922796034));
        if (st.k <= 0) {
            const int32_t g = (-st.k) / r + 1;
            st.k += r * g;
            st.level -= g;
            if (st.level < 10923) {
                st.level = 0;
                st.rising = true;
            }
        }
    }
    // Keeps both table lookups below within 0 to 32767.
    const int32_t level = st.level < 0 ? 0 : (st.level > 32767 ? 32767 : st.level);
    const int32_t e = st.rising ? 32767 - discharge[32767 - level] : discharge[level];
    const double v = 5.0 * e / 32768.0;
    const double w = (sel ? 10.34 : 9.64) - v;
    // The subtracted value is the number of output flips per second. At e = 0 it is 1004 without
    // select and 706 with it, and it grows as e rises.
    st.f = static_cast<int32_t>(st.f - std::floor(2.4 * (12.0 - w) / 0.00564));
    if (st.f <= 0) {
        do {
            st.f += r;
            st.saucer_out = !st.saucer_out;
        } while (st.f <= 0);
    }
    return st.saucer_out ? 32767 : 0;
}

int32_t fire(Fire& s, bool on, int32_t step, int32_t r) {
    // A sample rendered with the latch off rearms the shot; until then a finished shot stays
    // silent.
    if (!on) {
        s.sweep = 32767;
        s.amplitude = 32767;
        return 0;
    }
    if (s.sweep < SWEEP_END) {
        s.sweep_counter -= step;
        if (s.sweep_counter <= 0) {
            do {
                s.sweep++;
                s.sweep_counter += r;
            } while (s.sweep_counter <= 0 && s.sweep != SWEEP_END);
        }
    }
    // The amplitude decays only during the high half of the wave.
    if (s.amplitude > 0 && s.out) {
        s.decay_counter -= step;
        if (s.decay_counter <= 0) {
            do {
                s.amplitude--;
                s.decay_counter += r;
            } while (s.decay_counter <= 0 && s.amplitude != 0);
        }
    }
    if (s.out) {
        s.wave_counter -= 2122;
        if (s.wave_counter <= 0) {
            s.out = false;
            s.wave_counter += r * ((-s.wave_counter) / r + 1);
        }
    } else {
        // The high half has a fixed rate of 2122, but the low half slows from 1016 as the sweep
        // advances, so the pitch falls. At SWEEP_END the step is 0, the output stays low and the
        // shot has ended.
        s.wave_counter -= ((SWEEP_END - s.sweep) * 726) >> 15;
        if (s.wave_counter <= 0) {
            s.out = true;
            s.wave_counter += r * ((-s.wave_counter) / r + 1);
        }
    }
    return s.out ? s.amplitude : 0;
}

int32_t extra_life(int32_t r) {
    if (!st.latch[LIFE]) return 0;
    st.l -= 3000;
    if (st.l <= 0) {
        do {
            st.l += r;
            st.life_out = !st.life_out;
        } while (st.l <= 0);
    }
    return st.life_out ? 32767 : 0;
}

void asteroid_render(int32_t, int16_t* buffer, int32_t length) {
    const int32_t r = rate();
    for (int32_t i = 0; i < length; i++) {
        // Each of the seven parts is divided by itself, so seven full-scale parts give 7 * 4681 =
        // 32767, which still fits the sample.
        int32_t sum = explosion(r) / 7;
        sum += thrust(r) / 7;
        sum += thump(r) / 7;
        // Without the table the saucer is left out, since saucer() indexes it unchecked.
        sum += (discharge ? saucer(r) : 0) / 7;
        sum += fire(st.saucer_fire, st.latch[SAUCER_FIRE] != 0, 32767, r) / 7;
        sum += fire(st.ship_fire, st.latch[SHIP_FIRE] != 0, 98301, r) / 7;
        sum += extra_life(r) / 7;
        buffer[i] = static_cast<int16_t>(sum);
    }
}

void astdelux_render(int32_t, int16_t* buffer, int32_t length) {
    const int32_t r = rate();
    for (int32_t i = 0; i < length; i++) {
        const int32_t e = explosion(r), t = thrust(r);
        buffer[i] = static_cast<int16_t>(e / 2 + t / 2);
    }
}

void catch_up() {
    // With no stream open, latch writes are still stored but nothing is rendered.
    if (channel >= 0) stream_catch_up(channel, 0);
}

}  // namespace

void asteroid_explosion_w(uint32_t, uint32_t data) {
    if ((data & 0xFF) == st.explosion_latch) return;
    catch_up();
    st.explosion_latch = static_cast<uint8_t>(data);
}

void asteroid_thump_w(uint32_t, uint32_t data) {
    if ((data & 0xFF) == st.thump_latch) return;
    catch_up();
    st.thump_latch = static_cast<uint8_t>(data);
    compute_thump_frequency();
}

void asteroid_sound_latch_w(uint32_t offset, uint32_t data) {
    if (offset > 5) return;
    // Only bit 7 counts, so a change in the lower bits does not touch the stream.
    const uint8_t v = static_cast<uint8_t>(data & 0x80);
    if (st.latch[offset] == v) return;
    catch_up();
    st.latch[offset] = v;
}

void astdelux_thrust_w(uint32_t, uint32_t data) {
    // The input is active low: a write with bit 7 clear turns the thrust on.
    const uint8_t v = static_cast<uint8_t>(~data & 0x80);
    if (st.latch[THRUST] == v) return;
    catch_up();
    st.latch[THRUST] = v;
}

int32_t asteroid_sound_start(const SoundSlot*) {
    discharge.reset(new (std::nothrow) int16_t[32768]);
    if (!discharge) return 1;
    // An exponential curve that rises from 10 at index 0 to 32767 at the last index; reading it
    // downward gives the decay.
    for (int j = 0; j < 32768; j++)
        discharge[j] = static_cast<int16_t>(static_cast<int>(32767 / std::exp((32767 - j) / 4096.0)));
    fill_volume_table();
    channel = stream_init("Custom", 100, Machine->sample_rate, 0, asteroid_render);
    return channel < 0 ? 1 : 0;
}

void asteroid_sound_stop() {
    discharge.reset();
    channel = -1;
}

void asteroid_sound_update() { catch_up(); }

int32_t astdelux_sound_start(const SoundSlot*) {
    fill_volume_table();
    channel = stream_init("Custom", 50, Machine->sample_rate, 0, astdelux_render);
    return channel < 0 ? 1 : 0;
}

void astdelux_sound_stop() { channel = -1; }

void astdelux_sound_update() { catch_up(); }

int32_t asteroid_thump_frequency() { return st.thump_frequency; }

int16_t asteroid_explosion_volume(int index) {
    // Fills the table itself, so it also works before a start function has run.
    fill_volume_table();
    return volume[index & 15];
}

// Leaves the tables and the stream channel as they are.
void asteroid_sound_reset_for_tests() { st = State{}; }
