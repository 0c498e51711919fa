// Red Baron sound. Counters step at the output rate R as on Battle Zone.
// The latch and the generator are kept from one game to the next; a latch
// write that changes the value first brings the stream up to the current
// emulated time. The sum of the three sounds can pass the 16-bit range, so
// it is clamped rather than left to wrap into a click.
#include "boardsound/redbaron.h"

#include <cmath>
#include <memory>
#include <new>

#include "boardlogic/bzone.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"

// A write to the latch renders the stream up to the present with the old value and then stores the
// new one, so changes land at the right sample. The generator keeps all its counters in one State,
// which the stream callback and the test entry point both advance. Start builds the lookup tables
// before it opens the stream; stop frees the decay table and forgets the channel, after which the
// callback yields silence.
const CustomConfig redbaron_custom_interface = {redbaron_sound_start, redbaron_sound_stop, redbaron_sound_update};

namespace {

struct State {
    uint8_t latch = 0;
    int32_t n = 0, v = 0;
    // Zero is a valid start: the feedback shifts in a 1 when its two bits are equal, so the
    // register cannot stick there.
    uint32_t lfsr = 0;
    int32_t index = 0;
    int32_t e = 0, ce = 0;
    int32_t q = 0, c2 = 0, wh = 0, wl = 0;
    bool high = false;
};

State st;
int16_t volume[16] = {};
std::unique_ptr<int16_t[]> discharge;
int32_t channel = -1;

// A resistor divider: set bits add conductance to one side, clear bits to the other, so the total
// stays constant and the output is proportional to the set side. Entry 0 is 0, entry 8 about half
// of full scale and entry 15 about 92 percent.
void fill_volume_table() {
    static constexpr double ohms[4] = {8200, 3900, 2200, 1000};
    for (int i = 0; i < 16; i++) {
        double gs = 1 / 6e12, gc = 1 / 6280.0;
        for (int b = 0; b < 4; b++) (i & (1 << b) ? gs : gc) += 1.0 / ohms[b];
        volume[i] = static_cast<int16_t>(static_cast<int>(32767 * (1 / gc) / ((1 / gc) + (1 / gs))));
    }
}

bool ensure_tables() {
    fill_volume_table();
    if (discharge) return true;
    discharge.reset(new (std::nothrow) int16_t[32768]);
    if (!discharge) return false;
    // The level falls by a factor of e every 4096 entries, from 32767 at the top index to 10 at
    // index 0.
    for (int j = 0; j < 32768; j++)
        discharge[j] = static_cast<int16_t>(static_cast<int>(32767 / std::exp((32767 - j) / 4096.0)));
    return true;
}

void render(int32_t r, int16_t* buffer, int32_t length) {
    // The loops below add r until a counter is positive, so a zero or negative rate would never
    // let them end.
    if (r <= 0) r = 1;
    for (int32_t i = 0; i < length; i++) {
        // Taking off a frequency per sample and adding r per tick gives that many ticks a second
        // at any rate: at 48,000 Hz the 12,000 Hz noise shifts every fourth sample.
        st.n -= 12000;
        st.v -= 330;
        while (st.n <= 0) {
            const uint32_t bit = ((st.lfsr >> 14) & 1) == (st.lfsr & 1) ? 1 : 0;
            st.lfsr = (st.lfsr << 1) | bit;
            st.n += r;
        }
        if (st.v <= 0) {
            do {
                st.v += r;
                st.index = (st.lfsr & 1) ? st.latch >> 4 : 0;
            } while (st.v <= 0);
        }
        int32_t s = volume[st.index] * 35 / 100;

        // While bit 2 is clear the explosion is silent and fully recharged; setting it starts the
        // decay from the top.
        if (!(st.latch & 0x04)) {
            st.e = 32767;
        } else {
            // Noise bit 15 gates the decay, which makes its speed irregular. Ungated, the whole
            // fall would take about 33 ms.
            if (!(st.lfsr & 0x8000) && st.e > 0) {
                st.ce -= 1003890;
                if (st.ce <= 0) {
                    do {
                        st.e--;
                        st.ce += r;
                    } while (st.ce <= 0 && st.e > 0);
                }
            }
            s += discharge[st.e] * 35 / 100;
        }

        if (!(st.latch & 0x02)) {
            st.q = 0;
        } else {
            // The sweep climbs 32,210 steps a second, so it reaches its top in about one second.
            if (st.q < 32767) {
                st.c2 -= 32210;
                if (st.c2 <= 0) {
                    do {
                        st.q++;
                        st.c2 += r;
                    } while (st.c2 <= 0 && st.q < 32767);
                }
            }
            if (st.high) {
                // The high half shortens as the sweep rises, from 1/378 to 1/756 second, while the
                // low half stays at 1/1134. The pitch so climbs from about 284 to 454 Hz.
                st.wh -= (1134 * st.q / 32767 + 1134) / 3;
                if (st.wh <= 0) {
                    st.high = false;
                    while (st.wh <= 0) st.wh += r;
                }
            } else {
                st.wl -= 1134;
                if (st.wl <= 0) {
                    st.high = true;
                    while (st.wl <= 0) st.wl += r;
                }
            }
        }
        s += st.high ? 13106 : 0;
        // All three at their loudest come to roughly 10,550 + 11,468 + 13,106, about 35,100.
        buffer[i] = static_cast<int16_t>(s > 32767 ? 32767 : s);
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

void redbaron_sound_w(uint32_t, uint32_t data) {
    const uint8_t v = static_cast<uint8_t>(data);
    if (v == st.latch) return;
    catch_up();
    st.latch = v;
    redbaron_stick_select(v & 1);
}

int32_t redbaron_sound_start(const SoundSlot*) {
    if (!ensure_tables()) return 1;
    channel = stream_init("Custom", 50, Machine->sample_rate, 0, stream_render);
    return channel < 0 ? 1 : 0;
}

void redbaron_sound_stop() {
    discharge.reset();
    channel = -1;
}

void redbaron_sound_update() { catch_up(); }

int16_t redbaron_volume(int index) {
    fill_volume_table();
    return volume[index & 15];
}

// This advances the same State as the live stream, so reset it first for a repeatable result.
void redbaron_sound_render_for_tests(int32_t rate, int16_t* out, int32_t n) {
    if (!ensure_tables()) return;
    render(rate, out, n);
}

RedbaronSoundProbe redbaron_sound_probe() { return {st.e, st.q, st.high ? 1 : 0, st.latch}; }

void redbaron_sound_reset_for_tests() { st = State{}; }

void redbaron_sound_set_latch_for_tests(uint8_t latch) { st.latch = latch; }
