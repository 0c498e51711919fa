// Sound of Astro Fighter: see the header. Samples: 0 fire, 1 enemy killed,
// 2-5 the four waves, 6 boss fire, 7 fuel, 8 death, 9 boss hit, 10 boss
// killed.
#include "boardsound/astrof.h"

#include "core/samples.h"

// Turns two trigger bytes into sample starts and stops on four channels, comparing them with the
// previous bytes so that a held bit does not retrigger. The first byte arms a shot, and the next
// write of the second byte reads its outcome once. Both handlers share the death and boss-kill
// flags, which hold back some later sounds until a first-byte write finds channel 1 silent.
void (*astrof_sample_observer)(int32_t, int32_t, int32_t) = nullptr;

namespace {

int armed = 0, death_playing = 0, bosskill_playing = 0, last1 = 0, last2 = 0;

enum : int32_t { FIRE = 0, EKILLED = 1, WAVE1 = 2, BOSSFIRE = 6, FUEL = 7, DEATH = 8, BOSSHIT = 9, BOSSKILL = 10 };

void start(int32_t channel, int32_t sample, int32_t loop) {
    if (astrof_sample_observer) astrof_sample_observer(channel, sample, loop);
    sample_start(channel, sample, loop);
}

void stop(int32_t channel) {
    if (astrof_sample_observer) astrof_sample_observer(channel, -1, 0);
    sample_stop(channel);
}

}  // namespace

AstrofSoundFlags astrof_sound_flags() { return {armed, death_playing, bosskill_playing}; }

void astrof_reset_sound_state() { armed = death_playing = bosskill_playing = last1 = last2 = 0; }

void astrof_sample1_w(uint32_t, uint32_t data) {
    const int v = static_cast<int>(data & 0xFF);
    const auto rising = [&](int bit) { return (v & bit) && !(last1 & bit); };
    // Only a set flag is refreshed, because channel 1 also plays hits, which must not raise it.
    if (death_playing) death_playing = sample_playing(1);
    if (bosskill_playing) bosskill_playing = sample_playing(1);
    if (rising(0x04)) armed = 1;
    if ((v ^ last1) & 0x08) {
        // The wave is picked as bit 3 rises: 0x0A starts sample 4, and later changes of the low
        // bits do nothing until bit 3 drops and rises again.
        if (v & 0x08)
            start(2, WAVE1 + (v & 3), 1);
        else
            stop(2);
    }
    if (rising(0x10) && !bosskill_playing) start(2, BOSSFIRE, 0);
    if (rising(0x20) && !bosskill_playing) start(0, FIRE, 0);
    last1 = v;
}

void astrof_sample2_w(uint32_t, uint32_t data) {
    const int v = static_cast<int>(data & 0xFF);
    if (armed) {
        // With bit 2 clear, boss hit wins over enemy killed when both bits are set.
        if (!(v & 4)) {
            if (v & 2)
                start(1, BOSSHIT, 0);
            else if (v & 1)
                start(1, EKILLED, 0);
            else if (!death_playing) {
                start(1, DEATH, 0);
                death_playing = 1;
            }
        } else if (!bosskill_playing) {
            start(1, BOSSKILL, 0);
            bosskill_playing = 1;
        }
        armed = 0;
    }
    if ((v & 8) && !(last2 & 8)) start(3, FUEL, 0);
    last2 = v;
}
