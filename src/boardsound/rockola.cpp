// The SNK 6502 board's sound: see the header. Tune bytes past the sound ROM
// read as rests.
#include "boardsound/rockola.h"

#include "boardvideo/rockola.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"

// Port writes choose each tone channel's tune and mute it or let it run, and they start samples on
// bit edges. The periodic update does the playing: on every second call it reads one tune byte per
// unmuted channel and sets the mixer frequency and volume from it. The mixer loops one short
// waveform on all three tone channels from start onwards, so silence is simply volume 0. Edges are
// found against the last port A value, which each port A handler stores as its final step.
const CustomConfig rockola_custom_interface = {rockola_sound_start, nullptr, rockola_sound_update};

RockolaTone rockola_tone[3] = {{0x000, 0, 0xFF, 1, 0}, {0x800, 0, 0xFF, 1, 0}, {0x1000, 0, 0xFF, 1, 0}};
int rockola_stop_on_rollover = 0;
int rockola_tone_channels = -1, rockola_sample_channels = -1;

namespace {

constexpr int A = 0, B = 1, C = 2;

uint8_t last_port_a = 0;
uint32_t frame_counter = 0;

constexpr int8_t waveform[32] = {
    int8_t(0x88), int8_t(0x88), int8_t(0x88), int8_t(0x88), int8_t(0xAA), int8_t(0xAA), int8_t(0xAA), int8_t(0xAA),
    int8_t(0xCC), int8_t(0xCC), int8_t(0xCC), int8_t(0xCC), int8_t(0xEE), int8_t(0xEE), int8_t(0xEE), int8_t(0xEE),
    0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x22, 0x22, 0x44, 0x44, 0x44, 0x44, 0x66, 0x66, 0x66, 0x66,
};

const char* sample_names[] = {"*vanguard", "explsion.wav", "fire.wav", nullptr};

// Both edge tests compare with the previous port A write, so they must run before last_port_a is
// updated.
bool rising(uint8_t d, int bit) { return (d >> bit & 1) && !(last_port_a >> bit & 1); }
bool falling(uint8_t d, int bit) { return !(d >> bit & 1) && (last_port_a >> bit & 1); }

// Starts sample n once on sample channel `channel`, when a set with sample 0
// is loaded.
void play_sample(int channel, int n) {
    const SampleSet* set = Machine->samples;
    if (!set || set->total < 1 || !set->sample[0] || rockola_sample_channels < 0) return;
    // The observer is told before the sample itself is looked up, so it also sees starts whose
    // sample is missing from the set.
    if (sample_start_observer) sample_start_observer(channel, n);
    if (n >= set->total || !set->sample[size_t(n)]) return;
    const Sample* s = set->sample[size_t(n)].get();
    sample_play_on_mixer_channel(rockola_sample_channels + channel, *s, 0);
}

void stop_sample(int channel) {
    if (rockola_sample_channels >= 0) mixer_channel_stop(rockola_sample_channels + channel);
}

// This only marks the channel; the mixer goes quiet at the next update that acts.
void mute(int channel, bool to_base) {
    rockola_tone[channel].muted = 1;
    rockola_tone[channel].position = to_base ? rockola_tone[channel].base : 0;
}

uint8_t tune_byte(uint32_t at) {
    const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    return rom && int64_t(at) < memory_region_size(MEMREGION_SOUND1) ? rom[at] : 0xFF;
}

}  // namespace

// Only a failure to claim mixer channels fails the start. Samples are optional, since play_sample
// checks for them each time.
int32_t rockola_sound_start(const SoundSlot*) {
    sample_set_free(Machine->samples);
    Machine->samples = load_game_samples(sample_names, Machine->gamedrv ? Machine->gamedrv->name : nullptr);
    const int32_t levels[3] = {25, 25, 25};
    rockola_tone_channels = mixer_claim_channels(3, levels);
    rockola_sample_channels = mixer_claim_channels(3, levels);
    if (rockola_tone_channels < 0 || rockola_sample_channels < 0) return 1;
    const uint32_t bases[3] = {0x000, 0x800, 0x1000};
    for (int i = 0; i < 3; i++) {
        rockola_tone[i] = {bases[i], 0, 0xFF, 1, 0};
        mixer_channel_volume_set(rockola_tone_channels + i, 0);
        mixer_channel_play_8bit(rockola_tone_channels + i, waveform, 32, 1000, 1);
    }
    return 0;
}

void rockola_sound_update() {
    // The counter is tested before it is incremented, so the first call does nothing and the
    // second plays a note.
    if ((frame_counter++ & 1) == 0) return;
    const bool mixing = rockola_tone_channels >= 0;
    for (int i = 0; i < 3; i++) {
        RockolaTone& t = rockola_tone[i];
        const int ch = rockola_tone_channels + i;
        if (t.muted) {
            t.frequency = 0;
            if (mixing) mixer_channel_volume_set(ch, 0);
            continue;
        }
        const uint8_t note = tune_byte(t.base + t.position);
        // 0xFF is a rest, which also keeps the divisor at 2 or more. Note 0xC0 gives 32000 / 64 *
        // 16 = 8000 samples a second, or 250 passes through the 32-sample waveform.
        t.frequency = note == 0xFF ? 0 : (32000 / (256 - note)) * 16;
        if (mixing && t.frequency == 0) {
            mixer_channel_volume_set(ch, 0);
        } else if (mixing) {
            mixer_channel_frequency_set(ch, t.frequency);
            mixer_channel_volume_set(ch, 100);
        }
        // The mask is the tune length less one, so the position wraps to 0 after the last note.
        t.position = t.mask & (t.position + 1);
        // Channel A can play its tune just once. The last note keeps sounding until the next
        // acting update finds the channel muted.
        if (i == A && t.position == 0 && rockola_stop_on_rollover) t.muted = 1;
    }
}

void satansat_sound_a_w(uint32_t, uint32_t data) {
    const uint8_t d = uint8_t(data);
    if (rising(d, 2)) play_sample(0, 0);
    if (d & 0x08) mute(A, false);
    last_port_a = d;
}

void satansat_sound_b_w(uint32_t, uint32_t data) {
    const uint8_t d = uint8_t(data);
    // Bits 1 to 3 pick one of eight 256-byte tunes: 0x06 gives base 0x300.
    rockola_tone[A].base = uint32_t(d & 0x0E) << 7;
    rockola_tone[A].mask = 0xFF;
    rockola_stop_on_rollover = 1;
    // Bits 5 and 6 pick one of four 512-byte tunes, hence the wider mask: 0x20 gives 0xA00.
    rockola_tone[B].base = 0x800 + uint32_t(d & 0x60) * 16;
    rockola_tone[B].mask = 0x1FF;
    // Clearing bit 0 does not silence channel A; that is left to port A bit 3 or the end of the
    // tune.
    if (d & 0x01) rockola_tone[A].muted = 0;
    if (d & 0x10)
        rockola_tone[B].muted = 0;
    else
        mute(B, false);
}

void vanguard_sound_a_w(uint32_t, uint32_t data) {
    const uint8_t d = uint8_t(data);
    rockola_tone[A].base = uint32_t(d & 7) << 8;
    rockola_tone[A].mask = 0xFF;
    rockola_stop_on_rollover = 0;
    // Bits 5 and 6 play the same sample on different channels and cut it off when they fall; the
    // sample of bit 7 runs to its end.
    if (rising(d, 5)) play_sample(2, 1);
    if (falling(d, 5)) stop_sample(2);
    if (rising(d, 6)) play_sample(0, 1);
    if (falling(d, 6)) stop_sample(0);
    if (rising(d, 7)) play_sample(1, 0);
    if (d & 0x10) rockola_tone[A].muted = 0;
    // Tested after bit 4, so muting wins when both bits are set.
    if (d & 0x08) mute(A, false);
    last_port_a = d;
}

void vanguard_sound_b_w(uint32_t, uint32_t data) {
    const uint8_t d = uint8_t(data);
    rockola_tone[B].base = 0x800 + uint32_t(d & 7) * 256;
    rockola_tone[B].mask = 0xFF;
    if (d & 0x08)
        rockola_tone[B].muted = 0;
    else
        mute(B, false);
}

void fantasy_sound_b_w(uint32_t offset, uint32_t data) { vanguard_sound_b_w(offset, data); }

void fantasy_sound_a_w(uint32_t, uint32_t data) {
    const uint8_t d = uint8_t(data);
    rockola_tone[A].base = uint32_t(d & 7) << 8;
    rockola_tone[A].mask = 0xFF;
    rockola_stop_on_rollover = 0;
    if (rising(d, 7)) play_sample(0, 0);
    // Here bit 3 set means on, the reverse of vanguard_sound_a_w.
    if (d & 0x08)
        rockola_tone[A].muted = 0;
    else
        mute(A, true);
    // Port A only switches channel C; its tune is chosen in fantasy_sound_c_w.
    if (d & 0x10)
        rockola_tone[C].muted = 0;
    else
        mute(C, false);
    last_port_a = d;
}

// One register serves both video and sound: the whole byte goes to the video control, and bits 4
// to 6 pick channel C's tune, so 0x30 gives base 0x1300.
void fantasy_sound_c_w(uint32_t offset, uint32_t data) {
    rockola_video_control_w(offset, data);
    rockola_tone[C].base = 0x1000 + ((data >> 4) & 7) * 256;
    rockola_tone[C].mask = 0xFF;
}

// The claimed mixer channel numbers are left as they are.
void rockola_sound_reset_state() {
    rockola_tone[0] = {0x000, 0, 0xFF, 1, 0};
    rockola_tone[1] = {0x800, 0, 0xFF, 1, 0};
    rockola_tone[2] = {0x1000, 0, 0xFF, 1, 0};
    rockola_stop_on_rollover = 0;
    last_port_a = 0;
    frame_counter = 0;
}
