// Wave output: exactly the samples of each frame are queued, whatever they
// hold; stereo frames are mixed down to mono; the queue stays a few frames long.
#include <numeric>

#include "ceshell/waveout.h"
#include "desktop_fixture.h"

namespace {

class Wave : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        port_options_get()->sound = 1;
        start();
    }
};

TEST_F(Wave, EveryFrameIsQueuedWholeSilentOnesIncluded) {
    int32_t n = host_audio_stream_start(0);
    size_t expected = 0;
    for (int f = 0; f < 8; f++) {
        // Frames 0 and 5 are silent; frame 3 starts with a zero sample.
        std::vector<int16_t> s(static_cast<size_t>(n), static_cast<int16_t>(f == 0 || f == 5 ? 0 : f));
        if (f == 3) s[0] = 0;
        expected += s.size();
        n = host_audio_stream_push(s.data());
        ASSERT_EQ(headless_audio().size(), expected) << f;
    }
    EXPECT_EQ(headless_audio()[0], 0);
    EXPECT_EQ(headless_audio()[183 + 184 + 184 + 1], 3);
    EXPECT_EQ(headless_audio_channels(), 1);
}

TEST_F(Wave, StereoPairsAreAveragedIntoOneChannel) {
    const int32_t n = host_audio_stream_start(1);
    std::vector<int16_t> s(static_cast<size_t>(2 * n));
    for (int32_t i = 0; i < n; i++) {
        s[2 * i] = 32767;
        s[2 * i + 1] = static_cast<int16_t>(i % 2 ? 32767 : -32768);
    }
    host_audio_stream_push(s.data());
    ASSERT_EQ(headless_audio().size(), static_cast<size_t>(n));
    EXPECT_EQ(headless_audio()[0], -1);  // (32767 - 32768) / 2, rounded down
    EXPECT_EQ(headless_audio()[1], 32767);
}

TEST_F(Wave, FramesBeyondTheLatencyBoundAreNotQueued) {
    int32_t n = host_audio_stream_start(0);
    std::vector<int16_t> s(200, 1);
    headless_audio_set_backlog(WAVE_MAX_QUEUED_FRAMES * 185);
    n = host_audio_stream_push(s.data());
    EXPECT_TRUE(headless_audio().empty());
    EXPECT_EQ(wave_output_state().frames_dropped, 1);
    headless_audio_set_backlog(WAVE_MAX_QUEUED_FRAMES * 183);
    const int32_t before = n;
    n = host_audio_stream_push(s.data());
    EXPECT_EQ(headless_audio().size(), static_cast<size_t>(before));
}

TEST_F(Wave, CountsFollowTheExactRateForOddFrameRates) {
    desc.frames_per_second = 57.444f;
    std::vector<int16_t> s(400);
    int64_t total = host_audio_stream_start(0);
    for (int f = 1; f < 5744; f++) total += host_audio_stream_push(s.data());
    // 100 seconds of frames at 11025 Hz, to within a sample.
    EXPECT_NEAR(static_cast<double>(total), 5744 * 11025.0 / 57.444, 1.0);
}

}  // namespace
