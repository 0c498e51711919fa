// The Asteroids and Lunar Lander sound tables and frame sizes.
#include <gtest/gtest.h>

#include "boardsound/asteroid.h"
#include "boardsound/llander.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/mixer.h"

namespace {

TEST(AsteroidSound, ThumpRatesAndExplosionVolumes) {
    asteroid_sound_reset_for_tests();
    const int32_t rates[16] = {111, 108, 105, 101, 97, 94, 90, 87, 80, 77, 73, 70, 66, 62, 59, 56};
    for (int i = 0; i < 16; i++) {
        // Bit 4 stays set in each write while the low four bits walk the 16 rates, which fall from
        // 111 to 56.
        asteroid_thump_w(0, static_cast<uint32_t>(0x10 | i));
        EXPECT_EQ(asteroid_thump_frequency(), rates[i]) << i;
    }
    const int16_t volumes[16] = {0,     2121,  4532,  6653,  8308,  10430, 12840, 14962,
                                 17804, 19926, 22336, 24458, 26113, 28234, 30645, 32766};
    for (int i = 0; i < 16; i++) EXPECT_EQ(asteroid_explosion_volume(i), volumes[i]) << i;
}

TEST(LlanderSound, FrameBufferAt11025HzAnd40FramesASecond) {
    MachineDescription drv{};
    drv.frames_per_second = 40.0f;
    *Machine = MachineState{};
    Machine->drv = &drv;
    Machine->sample_rate = 11025;
    ASSERT_EQ(mixer_start(), 0);
    ASSERT_EQ(llander_sound_start(nullptr), 0);
    // 11,025 / 40 is 275.625 samples a frame and the fraction is dropped. The emulation rate
    // follows from the whole buffer: 275 x 40 = 11,000, not 11,025.
    EXPECT_EQ(llander_buffer_length(), 275);
    EXPECT_EQ(llander_emulation_rate(), 11000);
    // A 16.16 fixed-point step: 53,620 / 65,536 is about 0.818, so roughly 69.818.
    EXPECT_EQ(llander_step(), 69 * 65536 + 53620);
    llander_sound_stop();
    mixer_stop();
    // Without sound the start does nothing and succeeds.
    Machine->sample_rate = 0;
    EXPECT_EQ(llander_sound_start(nullptr), 0);
    // drv is local to this test, so the global machine must not keep pointing at it.
    Machine->drv = nullptr;
}

}  // namespace
