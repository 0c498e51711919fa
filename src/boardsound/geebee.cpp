// Gee Bee sound board.
//
// The volume decays one step per 1/32,768 of the circuit's decay time. That
// would take a timer expiring hundreds of thousands of times a second, so the
// index is worked out from the time elapsed since the latch write whenever
// the renderer reads it, as such a timer would have left it.
#include "boardsound/geebee.h"

#include <cmath>

#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"

const CustomConfig geebee_custom_interface = {geebee_sound_start, geebee_sound_stop, geebee_sound_update};

namespace {

GeebeeVoice voice;
std::vector<int16_t> decay;
int32_t channel = -1;

}  // namespace

int32_t DecayingVolume::at(double now) const {
    if (period <= 0) return held;
    const double steps = std::floor((now - start) / period);
    return steps >= held ? 0 : held - static_cast<int32_t>(steps < 0 ? 0 : steps);
}

bool geebee_build_decay_table(std::vector<int16_t>& table) {
    try {
        table.assign(32768, 0);
    } catch (...) {
        table = {};
        return false;
    }
    for (int k = 0; k < 32768; k++)
        table[static_cast<size_t>(32767 - k)] = static_cast<int16_t>(32767 / std::exp(k / 4096.0));
    return true;
}

int32_t geebee_voice_step(GeebeeVoice& g, const int16_t* table, int32_t v, int32_t sr) {
    const int32_t out = g.output;
    g.step -= 8000;
    while (g.step < 0) {
        g.signal++;
        const uint32_t s = g.signal;
        if ((s & 3) == 2) g.noise = ((g.noise << 1) | (((g.noise >> 10) & 1) == (g.noise & 1) ? 1u : 0u)) & 0xFFFF;
        bool on = false;
        switch (g.latch & 7) {
            case 0: on = s & 4; break;
            case 1: on = s & 8; break;
            case 2: on = s & 16; break;
            case 3: on = s & 32; break;
            case 4: on = !(s & 1) && !(s & 16); break;
            case 5: on = !(s & 2) && !(s & 32); break;
            case 6: on = !(s & 4) && !(s & 64); break;
            default: on = g.noise & 0x8000; break;
        }
        g.output = on ? table[v] : 0;
        g.step += sr;
    }
    return out;
}

GeebeeVoice& geebee_sound_voice() { return voice; }
int32_t geebee_sound_volume() { return voice.volume.at(timer_current_time()); }
void geebee_sound_reset_for_test() { voice = GeebeeVoice{}; }

void geebee_sound_render(int32_t, int16_t* buffer, int32_t length) {
    const int32_t sr = Machine->sample_rate > 0 ? Machine->sample_rate : 1;
    if (decay.empty()) {
        for (int32_t i = 0; i < length; i++) buffer[i] = 0;
        return;
    }
    const int32_t v = voice.volume.at(timer_current_time());
    for (int32_t i = 0; i < length; i++) buffer[i] = static_cast<int16_t>(geebee_voice_step(voice, decay.data(), v, sr));
}

int32_t geebee_sound_start(const SoundSlot*) {
    if (!geebee_build_decay_table(decay)) return 1;
    channel = stream_init("GeeBee", 100, Machine->sample_rate, 0, geebee_sound_render);
    return channel == -1 ? 1 : 0;
}

void geebee_sound_stop() {
    // The volume holds where the decay had got to.
    voice.volume.held = voice.volume.at(timer_current_time());
    voice.volume.period = 0;
    decay = {};
    channel = -1;
}

void geebee_sound_update() { stream_catch_up(channel, 0); }

void geebee_sound_latch_w(uint32_t data) {
    stream_catch_up(channel, 0);
    voice.latch = static_cast<int32_t>(data & 0xFF);
    voice.noise = 0;
    voice.volume.restart(timer_current_time(), ((data & 8) ? 0.14058 : 0.2906) / 32768);
}
