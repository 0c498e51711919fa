// The FM volume setter of the Atari Games boards reaches the YM3812's and the
// YM2413's channels by name and leaves every other channel alone.
#include <gtest/gtest.h>

#include "boardlogic/atari_fm_volume.h"
#include "boardlogic/atari_support.h"
#include "core/mixer.h"
#include "core/sound/sound_rig.h"

namespace {

using AtariFmVolume = SoundRig;

TEST_F(AtariFmVolume, ReachesBothOplNamesAndNoOtherChannel) {
    static const int16_t level_1000[4] = {1000, 1000, 1000, 1000};
    const char* const names[] = {"YM-3812 #0", "YM-2413 #0", "OKI6295 #0", "YM-2151 #0 Ch0"};
    // Each case plays one named channel at a time and sets the volume one way.
    struct Case {
        void (*set)(int32_t);
        int16_t expected[4];
    };
    const Case cases[] = {
        {atari_set_fm_volume, {500, 500, 1000, 1000}},
        {atari_set_ym3812_volume, {500, 500, 1000, 1000}},
        {atari_set_oki6295_volume, {1000, 1000, 500, 1000}},
    };
    for (const Case& c : cases) {
        for (int n = 0; n < 4; n++) {
            headless_reset();
            start();
            const int32_t first = mixer_claim_channels(4, std::array<int32_t, 4>{100, 100, 100, 100}.data());
            ASSERT_EQ(first, 0);
            for (int i = 0; i < 4; i++) mixer_channel_name_set(i, names[i]);
            mixer_channel_play_16bit(n, level_1000, 8, 11025, 1);
            c.set(50);
            end_frame(0);
            sound_system_stop();
            ASSERT_FALSE(pcm().empty());
            for (int16_t s : pcm()) ASSERT_EQ(s, c.expected[n]) << names[n];
        }
    }
}

}  // namespace
