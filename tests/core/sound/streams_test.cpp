// Streams: frame-end generation, catch-ups in the middle of a frame, the
// minimum interval, the RC filter and multi-channel streams.
#include <cstdint>
#include <vector>

#include "core/mixer.h"
#include "core/streams.h"
#include "sound_rig.h"

namespace {

// A source whose samples count up from 0 (or hold a constant), recording the
// length of every callback call.
std::vector<int32_t> calls;
int32_t counter = 0;
int32_t constant = 0;
bool counting = true;
std::vector<int16_t> pattern;  // when not empty, repeated instead

void source(int32_t param, int16_t* buffer, int32_t length) {
    EXPECT_EQ(param, 7);
    calls.push_back(length);
    for (int32_t i = 0; i < length; i++, counter++) {
        if (!pattern.empty())
            buffer[i] = pattern[static_cast<size_t>(counter) % pattern.size()];
        else
            buffer[i] = static_cast<int16_t>(counting ? counter : constant);
    }
}

class Streams : public SoundRig {
protected:
    int32_t ch = -1;
    void SetUp() override {
        SoundRig::SetUp();
        calls.clear();
        counter = 0;
        counting = true;
        pattern.clear();
        start();
        ch = stream_init("test", 100, 11025, 7, source);
        ASSERT_EQ(ch, 0);
    }
    void expect_counting_output() {
        for (size_t i = 0; i < pcm().size(); i++) ASSERT_EQ(pcm()[i], static_cast<int16_t>(i)) << i;
    }
};

TEST_F(Streams, QuietChipMakesEachFrameInOneCall) {
    for (int f = 0; f < 3; f++) end_frame(f);
    // One sample ahead at equal rates: 183 + 1 first, then the frame's count.
    EXPECT_EQ(calls, (std::vector<int32_t>{184, 184, 184}));
    EXPECT_EQ(pcm().size(), 183u + 184 + 184);
    expect_counting_output();
    EXPECT_STREQ(mixer_channel_name_get(ch), "test");
}

TEST_F(Streams, CatchUpMidFrameThenTheRestAtTheFrameEnd) {
    advance_in_frame(0, 0.25);
    stream_catch_up(ch, 0);
    end_frame(0);
    advance_in_frame(1, 0.5);
    stream_catch_up(ch, 0);
    stream_catch_up(ch, 0);  // nothing more is due
    end_frame(1);
    EXPECT_EQ(calls, (std::vector<int32_t>{46, 138, 92, 92}));
    expect_counting_output();  // the mixer receives continuous frames
}

TEST_F(Streams, MinimumIntervalHoldsBackShortCatchUps) {
    // 90 microseconds per sample: an interval of 1000 needs 12 samples due.
    advance_in_frame(0, 11.5 / 184);
    stream_catch_up(ch, 1000);
    EXPECT_TRUE(calls.empty());
    advance_in_frame(0, 12.5 / 184);
    stream_catch_up(ch, 1000);
    EXPECT_EQ(calls, (std::vector<int32_t>{12}));
}

// The filter's recurrence with a given coefficient, over a whole input run.
std::vector<int16_t> filtered(const std::vector<int16_t>& in, int64_t k) {
    std::vector<int16_t> out;
    int64_t prev = 0;
    for (int16_t s : in) {
        prev = s + (prev - s) * k / 65536;
        out.push_back(static_cast<int16_t>(prev));
    }
    return out;
}

TEST_F(Streams, RcFilterOnAKnownInput) {
    stream_rc_filters_reset();  // memories left by an earlier run of this test
    struct Case {
        int32_t r1, r2, r3, cpf;
        int64_t k;  // 0: the filter is off
        std::vector<int16_t> input;
        bool catch_up;
    };
    const Case cases[] = {
        // Req 1000 ohms, 1 uF at 11025 Hz: K = 59853 (cut-off near 159 Hz).
        {2000, 2000, 0, 1000000, 59853, {10000}, false},
        // Samples made by a catch-up are filtered too.
        {2000, 2000, 0, 1000000, 59853, {10000, -20000, 3000}, true},
        // Full-scale swings with K near 65536 need more than 32 bits.
        {2000000, 2000000, 0, 1000000, 65530, {32767, -32768}, true},
        {2000, 2000, 0, 0, 0, {123, -456}, false},
    };
    int32_t fresh = 0;
    for (const Case& c : cases) {
        headless_reset();
        sound_system_stop();
        start();
        calls.clear();
        counter = 0;
        pattern = c.input;
        // Filter memories outlive a game: each case takes a channel whose
        // filter has never run.
        for (int32_t j = 0; j < fresh; j++) mixer_claim_channel(0);
        ch = stream_init("filtered", 100, 11025, 7, source);
        ASSERT_EQ(ch, fresh++);
        stream_rc_filter_set(ch, c.r1, c.r2, c.r3, c.cpf);
        for (int f = 0; f < 3; f++) {
            if (c.catch_up) {
                advance_in_frame(f, 0.3);
                stream_catch_up(ch, 0);
            }
            end_frame(f);
        }
        std::vector<int16_t> in;
        for (size_t i = 0; i < pcm().size(); i++) in.push_back(c.input[i % c.input.size()]);
        const std::vector<int16_t> expected = c.k ? filtered(in, c.k) : in;
        ASSERT_EQ(pcm().size(), expected.size());
        for (size_t i = 0; i < expected.size(); i++) ASSERT_EQ(pcm()[i], expected[i]) << "K " << c.k << " sample " << i;
    }
}

// A two-channel source at twice the output rate.
std::vector<int32_t> multi_calls;
int32_t multi_counter = 0;
void two_channels(int32_t param, int16_t** buffers, int32_t length) {
    EXPECT_EQ(param, 3);
    multi_calls.push_back(length);
    for (int32_t i = 0; i < length; i++, multi_counter++) {
        buffers[0][i] = static_cast<int16_t>(multi_counter);
        buffers[1][i] = static_cast<int16_t>(1000);
    }
}

TEST_F(Streams, MultiChannelStreamIsGeneratedTogetherAndResampled) {
    multi_calls.clear();
    multi_counter = 0;
    const char* names[2] = {"left", "right"};
    const int32_t levels[2] = {100, 100};
    const int32_t first = stream_init_multichannel(2, names, levels, 22050, 3, two_channels);
    ASSERT_EQ(first, 1);
    EXPECT_STREQ(mixer_channel_name_get(2), "right");
    advance_in_frame(0, 0.5);
    stream_catch_up(first + 1, 0);  // any channel brings the whole stream
    end_frame(0);
    // 2 x (183 + 1) stream samples: 183 at mid-frame, the rest at the end.
    EXPECT_EQ(multi_calls, (std::vector<int32_t>{184, 184}));
    // Every second source sample reaches the output, added to the other
    // channel and to the one-channel stream.
    ASSERT_EQ(pcm().size(), 183u);
    for (size_t i = 0; i < pcm().size(); i++) ASSERT_EQ(pcm()[i], static_cast<int16_t>(2 * i + 1000 + i)) << i;
}


// A steady stream at a rate other than the output's: every output sample of
// every frame carries the tone, with no gap where one frame meets the next.
using StreamRates = SoundRig;

TEST_F(StreamRates, SteadyToneHasNoGapAtFrameBoundaries) {
    struct Case {
        int32_t stream_rate, output_rate;
    };
    const Case cases[] = {{8000, 11025}, {8000, 44100}, {8000, 22050}, {22050, 11025}, {44100, 11025}, {11025, 11025}};
    for (const Case& c : cases) {
        host_shutdown();
        headless_reset();
        Machine->sample_rate = c.output_rate;
        ASSERT_EQ(host_startup(), 0);
        calls.clear();
        counting = false;
        constant = 1000;
        pattern.clear();
        start();
        ASSERT_EQ(stream_init("tone", 100, c.stream_rate, 7, source), 0);
        for (int f = 0; f < 120; f++) {
            if (f % 3 == 1) {
                advance_in_frame(f, 0.4);
                stream_catch_up(0, 0);
            }
            end_frame(f);
        }
        ASSERT_GT(pcm().size(), 100u * static_cast<size_t>(c.output_rate) / 60);
        for (size_t i = 0; i < pcm().size(); i++)
            ASSERT_EQ(pcm()[i], 1000) << c.stream_rate << " Hz into " << c.output_rate << " Hz, sample " << i;
        sound_system_stop();
    }
}

}  // namespace
