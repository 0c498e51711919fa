// Sound of the Berzerk and Frenzy boards: see the header. Channels: 1-3 the
// effects, 2 and 6 the death sounds, 5 the speech.
#include "boardsound/berzerk.h"

#include "core/errorlog.h"
#include "core/machine.h"
#include "core/samples.h"

// Plays speech and effects as samples in answer to writes at offsets 3 to 6. Offset 4 carries
// words and speech rates, offset 6 noise codes, and offsets 3 and 5 value pairs that prepare the
// next death sound. The update refreshes the idle flag from the speech channel and ends the death
// state once its sample is over. Start must first find a sample, or the control handler starts
// none.
int32_t berzerk_no_samples = 1, berzerk_voice_idle = 0, berzerk_last_noise = 0, berzerk_last_voice = 0,
        berzerk_voice_frequency = 22320, berzerk_death_state = 0, berzerk_death_match = -1;

namespace {

constexpr int32_t VOICE_CHANNEL = 5, DEATH_CHANNEL = 6;
constexpr int32_t speech_rates[8] = {17640, 19404, 20947, 22050, 26019, 27783, 31250, 34700};

}  // namespace

void berzerk_sound_reset_for_test() {
    berzerk_no_samples = 1;
    berzerk_voice_idle = 0;
    berzerk_last_noise = berzerk_last_voice = 0;
    berzerk_voice_frequency = 22320;
    berzerk_death_state = 0;
    berzerk_death_match = -1;
}

int32_t berzerk_sound_start(const SoundSlot*) {
    berzerk_no_samples = 1;
    const SampleSet* set = Machine->samples;
    // Any one of the first five samples is enough to enable sound; a missing set leaves it off.
    if (set)
        for (size_t i = 0; i < 5 && i < set->sample.size(); i++)
            if (set->sample[i]) berzerk_no_samples = 0;
    return 0;
}

void berzerk_sound_update() {
    berzerk_voice_idle = sample_playing(VOICE_CHANNEL) ? 0 : 1;
    // State 3 lasts until the death sample has ended and another noise code has replaced 70.
    if (berzerk_death_state == 3 && !sample_playing(DEATH_CHANNEL) && berzerk_last_noise != 70)
        berzerk_death_state = 0;
}

uint32_t berzerk_voice_status_r(uint32_t) { return berzerk_voice_idle ? 0x40 : 0; }

void berzerk_sound_control_w(uint32_t offset, uint32_t data) {
    const int32_t d = static_cast<int32_t>(data & 0xFF);
    if (offset < 3 || offset > 6) return;
    // Bit 6 marks a rate write: 0x43 stores 22050, used from the next word on.
    if (offset == 4 && (d & 0x40)) {
        berzerk_voice_frequency = speech_rates[d & 7];
        return;
    }
    if (offset == 4) {
        // Cleared at once so that a status read before the next update already shows the voice as
        // busy.
        berzerk_voice_idle = 0;
    } else if (offset == 3 || offset == 5) {
        // The death sound's two-write handshake.
        if (berzerk_last_noise == 70) {
            if (offset == 3 && d == 172) berzerk_death_match = 25;
            if (offset == 5) {
                if (d == berzerk_death_match) {
                    berzerk_death_state = 2;
                    // Forgetting code 70 makes its next write count as a change, which then plays
                    // sample 34 in state 2.
                    berzerk_last_noise = 64;
                }
                berzerk_death_match = -1;
            }
        } else if (berzerk_last_noise == 69) {
            if (offset == 3 && d == 50) berzerk_death_match = 50;
            if (offset == 5) {
                if (d == berzerk_death_match) berzerk_last_noise = 64;
                berzerk_death_match = -1;
            }
        }
        return;
    }
    // Codes outside 61 to 71 leave the current noise as it is.
    const int32_t n = offset == 6 && d >= 61 && d <= 71 ? d : berzerk_last_noise;
    if (berzerk_no_samples) return;
    if (offset == 6 && n != berzerk_last_noise) {
        if (n == 69) {
            sample_start(1, 30, 0);
        } else if (n == 70) {
            logerror("Trying death sound\n");
            if (berzerk_death_state == 0) {
                sample_start(2, 31, 0);
            } else if (berzerk_death_state == 1) {
                sample_start(2, 33, 0);
                berzerk_death_state = 0;
            } else if (berzerk_death_state == 2) {
                sample_start(DEATH_CHANNEL, 34, 0);
                berzerk_death_state = 3;
            }
        } else if (n == 71) {
            sample_start(3, 32, 0);
        }
    }
    berzerk_last_noise = n;
    // Speech is held back while the death sound is pending or playing.
    if (offset == 4 && berzerk_death_state < 2) {
        // Word 27 straight after 24 is skipped yet still recorded, so a second 27 would play.
        if (!(berzerk_last_voice == 24 && d == 27)) {
            sample_start(VOICE_CHANNEL, d, 0);
            sample_adjust_frequency(VOICE_CHANNEL, berzerk_voice_frequency);
        }
        berzerk_last_voice = d;
    }
}
