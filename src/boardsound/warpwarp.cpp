// Warp Warp sound board. The two volume indices fall like the Gee Bee one,
// worked out from the time since their last restart when they are read.
#include "boardsound/warpwarp.h"

#include <cstddef>
#include <vector>

#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"

// Mixes the effect voice and the music tone into one stream for the sound core. The port writes
// change the shared effect and music state, and each first brings the stream up to the present, so
// samples before the write keep the old settings. Start has to fill the decay table before
// rendering gives more than silence, and stop empties it again.
const CustomConfig warpwarp_custom_interface = {warpwarp_sound_start, warpwarp_sound_stop, warpwarp_sound_update};

namespace {

GeebeeVoice effect;
WarpwarpMusic music;
std::vector<int16_t> decay;
int32_t channel = -1;

}  // namespace

// Pitch 0 gives 192000 / 256 = 750 counts a second and pitch 63 gives 192000 / 4 = 48000; the mask
// keeps the divisor at 4 or more.
int32_t warpwarp_music_step(int32_t pitch) { return 192000 / (256 - 4 * (pitch & 0x3F)); }

GeebeeVoice& warpwarp_effect_voice() { return effect; }
WarpwarpMusic& warpwarp_music() { return music; }
int32_t warpwarp_effect_volume() { return effect.volume.at(timer_current_time()); }
int32_t warpwarp_music_volume() { return music.volume.at(timer_current_time()); }
void warpwarp_sound_reset_for_test() {
    effect = GeebeeVoice{};
    music = WarpwarpMusic{};
}

void warpwarp_sound_render(int32_t, int16_t* buffer, int32_t length) {
    // With a rate of 0 the while loop below would not end, since each round adds sr to music.step.
    const int32_t sr = Machine->sample_rate > 0 ? Machine->sample_rate : 1;
    if (decay.empty()) {
        for (int32_t i = 0; i < length; i++) buffer[i] = 0;
        return;
    }
    const double now = timer_current_time();
    const int32_t step = warpwarp_music_step(music.pitch);
    const int32_t ev = effect.volume.at(now), mv = music.volume.at(now);
    const int32_t music_level = decay[static_cast<size_t>(mv)];
    for (int32_t i = 0; i < length; i++) {
        buffer[i] = static_cast<int16_t>((effect.output + music.output) / 2);
        music.step -= step;
        while (music.step < 0) {
            music.signal++;
            // Set mode bits mask out signal bits: in mode 7 bit 3 alone counts, so the tone is low
            // for 8 counts and high for 8.
            music.output = (music.signal & ~static_cast<uint32_t>(music.mode) & 15) ? music_level : 0;
            if ((music.mode & 0x20) && (effect.noise & 0x8000)) music.output = music_level;
            music.step += sr;
        }
        geebee_voice_step(effect, decay.data(), ev, sr);
    }
}

int32_t warpwarp_sound_start(const SoundSlot*) {
    if (!geebee_build_decay_table(decay)) return 1;
    channel = stream_init("WarpWarp", 100, Machine->sample_rate, 0, warpwarp_sound_render);
    return channel == -1 ? 1 : 0;
}

void warpwarp_sound_stop() {
    const double now = timer_current_time();
    // The level is worked out and stored before the period is cleared.
    effect.volume.held = effect.volume.at(now);
    effect.volume.period = 0;
    music.volume.held = music.volume.at(now);
    music.volume.period = 0;
    decay = {};
    channel = -1;
}

void warpwarp_sound_update() { stream_catch_up(channel, 0); }

void warpwarp_effect_w(uint32_t, uint32_t data) {
    stream_catch_up(channel, 0);
    effect.latch = static_cast<int32_t>(data & 0xFF);
    effect.noise = 0;
    // Bit 3 halves the period, from about 58.5 to 29.3 microseconds.
    effect.volume.restart(timer_current_time(), ((data & 8) ? 0.9585 : 1.917) / 32768);
}

void warpwarp_music_pitch_w(uint32_t, uint32_t data) {
    stream_catch_up(channel, 0);
    music.pitch = static_cast<int32_t>(data & 0x3F);
}

void warpwarp_music_mode_w(uint32_t, uint32_t data) {
    stream_catch_up(channel, 0);
    music.mode = static_cast<int32_t>(data & 0xFF);
    music.volume.restart(timer_current_time(), ((data & 0x10) ? 0.9585 : 3.0033) / 32768);
}
