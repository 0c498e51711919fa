// The mixer: levels, gain, clipping, pan, sample-accurate starts, looping,
// channel claims and names, as heard in the device's audio capture.
#include <cstring>
#include <vector>

#include "core/fatal.h"
#include "core/mixer.h"
#include "sound_rig.h"

namespace {

using Mixer = SoundRig;

// Runs the mixer through SoundRig and compares the captured PCM with worked-out values. A typical
// test starts the sound system, claims channels, plays short arrays on them, ends a frame and then
// reads pcm(); the order matters, because channels are claimed on a started system and a frame's
// output is complete only once the frame has ended. Most data plays at 11025 Hz, the output rate,
// so one source sample gives one output, and an 8-bit value appears multiplied by 256. The last
// tests cover claims, channel names, sound switched off, and levels saved to a settings file.
constexpr int32_t GAIN(int32_t g) { return g << MIXER_GAIN_SHIFT; }
// The pan sits just above the level byte, so even the largest byte level, 255, can be or-ed with
// it without the two touching.
constexpr int32_t PAN(int32_t p) { return p << 8; }

TEST_F(Mixer, LevelsGainAndClipping) {
    static const int8_t s8_127[4] = {127, 127, 127, 127};
    static const int8_t s8_m128[4] = {-128, -128, -128, -128};
    static const int8_t s8_100[4] = {100, 100, 100, 100};
    static const int16_t s16_1000[4] = {1000, 1000, 1000, 1000};
    static const int16_t s16_m3[4] = {-3, -3, -3, -3};
    struct Source {
        // Exactly one of the two data pointers is set; the playing loop tests s8 first and takes
        // s16 when it is null.
        int32_t level_word;
        const int8_t* s8;
        const int16_t* s16;
    };
    struct Case {
        std::vector<Source> sources;
        int16_t expected;
    };
    // Full scale for an 8-bit 100 is 25600, so level 50 gives 12800 and the old volume 255, read
    // as level 25, gives 6400. The -3 case must survive the volume shift without being rounded to
    // another value.
    const Case cases[] = {
        {{{100, s8_127, nullptr}}, 32512},                            // 127 x 256
        {{{100, s8_127, nullptr}, {100, s8_127, nullptr}}, 32767},    // clipped
        {{{100, s8_m128, nullptr}, {100, s8_m128, nullptr}}, -32768}, // clipped
        {{{50, s8_100, nullptr}}, 12800},                             // level 50: v = 128
        {{{255, s8_100, nullptr}}, 6400},                             // old volume 255: level 25
        {{{100 | GAIN(1), nullptr, s16_1000}}, 2000},                 // gain 1 doubles
        {{{100, nullptr, s16_m3}}, -3},                               // arithmetic shift
        {{{100 | PAN(MIXER_PAN_LEFT), s8_100, nullptr}}, 25600},      // mono: pan ignored
    };
    for (const Case& c : cases) {
        // Each case expects exactly 183 captured samples, so nothing from the case before may
        // remain in the capture.
        headless_reset();
        start();
        for (const Source& src : c.sources) {
            const int32_t ch = mixer_claim_channel(src.level_word);
            // Lengths are in bytes: four 16-bit samples are passed as 8. The loop flag is 1 so
            // that four samples fill the whole frame and every output can be compared with one
            // value.
            if (src.s8)
                mixer_channel_play_8bit(ch, src.s8, 4, 11025, 1);
            else
                mixer_channel_play_16bit(ch, src.s16, 8, 11025, 1);
        }
        end_frame(0);
        sound_system_stop();
        ASSERT_EQ(pcm().size(), 183u);
        for (int16_t s : pcm()) ASSERT_EQ(s, c.expected) << "first level word " << c.sources[0].level_word;
    }
}

TEST_F(Mixer, StereoMachineInterleavesByPan) {
    drv.sound_attributes = SOUND_STEREO;
    start();
    // The values 1, 2 and 4 have distinct sums, so the result shows which channels reached which
    // side.
    static const int8_t one[2] = {1, 1}, two[2] = {2, 2}, four[2] = {4, 4};
    mixer_channel_play_8bit(mixer_claim_channel(100 | PAN(MIXER_PAN_LEFT)), one, 2, 11025, 1);
    mixer_channel_play_8bit(mixer_claim_channel(100 | PAN(MIXER_PAN_RIGHT)), two, 2, 11025, 1);
    mixer_channel_play_8bit(mixer_claim_channel(100), four, 2, 11025, 1);
    end_frame(0);
    // The mixer hands left, right pairs; the mono output averages each pair.
    ASSERT_EQ(pcm().size(), 183u);
    // Left is 5 x 256 = 1280 and right is 6 x 256 = 1536, averaging 1408. The centre channel
    // counts in full on both sides. If pan were ignored, the sum would be 7 x 256 = 1792.
    for (size_t i = 0; i < pcm().size(); i++) ASSERT_EQ(pcm()[i], ((1 + 4) * 256 + (2 + 4) * 256) / 2);
}

TEST_F(Mixer, SampleStartedMidFrameIsHeardFromThatPoint) {
    start();
    const int32_t ch = mixer_claim_channel(100);
    static const int8_t data[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    advance_in_frame(0, 0.5);
    // Played once, not looped: ten samples started halfway end well inside the frame, which is why
    // the channel is playing now and no longer playing after end_frame.
    mixer_channel_play_8bit(ch, data, 10, 11025, 0);
    EXPECT_TRUE(mixer_channel_is_playing(ch));
    end_frame(0);
    EXPECT_FALSE(mixer_channel_is_playing(ch));
    // Half of the frame's 183 samples: output 91 is the sample's first.
    ASSERT_EQ(pcm().size(), 183u);
    for (int i = 0; i < 183; i++) {
        // Output 91 is (91 - 90) x 256 = 256 and output 100 is 2560; from 101 on the sample is
        // over and the output returns to zero.
        const int expected = i >= 91 && i < 101 ? (i - 90) * 256 : 0;
        ASSERT_EQ(pcm()[i], expected) << i;
    }
}

TEST_F(Mixer, StopMidFrameSilencesTheRest) {
    start();
    const int32_t ch = mixer_claim_channel(100);
    static const int8_t data[1] = {10};
    mixer_channel_play_8bit(ch, data, 1, 11025, 1);
    advance_in_frame(0, 0.5);
    // Stopping must keep what the channel already owed for the first half of the frame. If the
    // stop dropped that part, outputs 0 to 90 would be silent too.
    mixer_channel_stop(ch);
    end_frame(0);
    for (int i = 0; i < 183; i++) ASSERT_EQ(pcm()[i], i < 91 ? 2560 : 0) << i;
}

TEST_F(Mixer, LoopingKeepsItsPhaseAndStaysInsideShortSamples) {
    start();
    struct Case {
        std::vector<int8_t> data;
        int32_t frequency;
        std::vector<int> positions;  // source index of each output
    };
    // 16538 / 11025 is about 1.50005. A step slightly below 1.5 would put output 2 at 2.99 and
    // pick index 2 instead of 3. In the second case the positions 0, 4, 8, 12 wrap by 3 to 0, 1,
    // 2, 0, so one step can pass the end of the sample more than once.
    const Case cases[] = {
        // Step just above 1.5: positions 0, 1.5, 3, 4.5 = 0.5, 6 = 2, ... of 4.
        {{10, 20, 30, 40}, 16538, {0, 1, 3, 0, 2, 3, 1, 2, 0}},
        // A sample shorter than the step: 4 source samples per output.
        {{10, 20, 30}, 44100, {0, 1, 2, 0, 1, 2}},
        // One sample, far shorter than the step.
        {{7}, 11025 * 9, {0, 0, 0, 0}},
    };
    std::vector<int32_t> channels;
    for (size_t k = 0; k < std::size(cases); k++) channels.push_back(mixer_claim_channel(100 | PAN(MIXER_PAN_LEFT)));
    // One case per frame, so each output holds one channel alone.
    for (size_t k = 0; k < std::size(cases); k++) {
        const Case& c = cases[k];
        // The capture grows across frames, so the expected positions are counted from where this
        // case's frame begins.
        const size_t before = pcm().size();
        mixer_channel_play_8bit(channels[k], c.data.data(), static_cast<int32_t>(c.data.size()), c.frequency, 1);
        end_frame(static_cast<int>(k));
        // A looping channel would go on into the next frame and be added to the next case's
        // output.
        mixer_channel_stop(channels[k]);
        for (size_t i = 0; i < c.positions.size(); i++)
            ASSERT_EQ(pcm()[before + i], c.data[static_cast<size_t>(c.positions[i])] * 256) << "case " << k << " output " << i;
    }
}

TEST_F(Mixer, SixteenBitSampleWithOddLengthPlaysWholeSamplesOnly) {
    start();
    const int32_t ch = mixer_claim_channel(100);
    // Three whole samples and a stray byte, on the heap so a read past the
    // end is caught by the sanitizer build.
    std::unique_ptr<int16_t[]> data(new int16_t[4]{100, 200, 300, 0x7777});
    // Of the 7 bytes, 6 make three samples. Were the stray byte rounded up to a fourth sample,
    // 0x7777 would be heard at output 3 instead of 100.
    mixer_channel_play_16bit(ch, data.get(), 7, 11025, 1);
    end_frame(0);
    for (int i = 0; i < 9; i++) ASSERT_EQ(pcm()[i], (i % 3 + 1) * 100) << i;
}

TEST_F(Mixer, SamplesNeededFollowTheFrameAndNeverWrap) {
    start();
    const int32_t ch = mixer_claim_channel(100);
    end_frame(0);
    // A frame is 183.75 samples. The first one gave 183, so the next makes up the fraction with
    // 184.
    ASSERT_EQ(mixer_samples_this_frame(), 184u);
    // One more than the frame's 184 outputs is asked for; at twice the output rate the need
    // doubles to 370.
    EXPECT_EQ(mixer_samples_needed(ch, 11025), 185u);
    EXPECT_EQ(mixer_samples_needed(ch, 22050), 370u);
    // A channel fed beyond the frame needs nothing (not a wrapped count).
    static int16_t frame[400] = {};
    // The length is 800 bytes, or 400 samples, well past the 185 needed. The count is unsigned, so
    // a plain subtraction would give a huge number.
    mixer_channel_feed_16bit(ch, frame, sizeof frame, 11025);
    EXPECT_EQ(mixer_samples_needed(ch, 11025), 0u);
}

int fatal_calls = 0;
void count_fatal(int, const char*) { fatal_calls++; }

TEST_F(Mixer, ClaimsAndNames) {
    // Installed before the start so that a refused claim that ended the program would be counted
    // here; the hook is taken out again at the end of the test.
    fatal_hook_set(count_fatal);
    start();
    EXPECT_EQ(mixer_channel_name_get(0), nullptr);
    int32_t levels[16];
    for (int i = 0; i < 16; i++) levels[i] = 100 | PAN(i % 3);
    EXPECT_EQ(mixer_claim_channels(15, levels), 0);
    // The fifteen claimed above hold 0 to 14, so this takes the last of the sixteen. Its old-style
    // volume 255 becomes the default level 25.
    EXPECT_EQ(mixer_claim_channel(255 | PAN(MIXER_PAN_RIGHT)), 15);
    EXPECT_EQ(mixer_channel_default_level_get(15), 25);
    EXPECT_EQ(mixer_claim_channel(100), -1);  // the seventeenth
    EXPECT_TRUE(logged("Too many mixer channels (requested 17, available 16)"));
    EXPECT_EQ(fatal_calls, 0);
    // The refusal is remembered by the mixer, so a caller that ignores the -1 can still be found
    // out later.
    EXPECT_EQ(mixer_claim_failed(), 1);

    EXPECT_STREQ(mixer_channel_name_get(0), "<channel #0>");
    EXPECT_STREQ(mixer_channel_name_get(1), "<channel #1> (Lt)");
    mixer_channel_name_set(2, "FM");
    EXPECT_STREQ(mixer_channel_name_get(2), "FM (Rt)");
    mixer_channel_name_set(2, "A very long channel name that goes on and on");
    // The pan suffix survives a long name: 34 characters of the name are kept and the five of "
    // (Rt)" follow, 39 in all.
    EXPECT_EQ(std::strlen(mixer_channel_name_get(2)), 39u);
    EXPECT_STREQ(mixer_channel_name_get(2) + 34, " (Rt)");
    // Out-of-range channels are ignored.
    mixer_channel_play_8bit(16, nullptr, 4, 11025, 0);
    // The data pointer is null, so the channel number has to be rejected before the data is looked
    // at.
    mixer_channel_play_8bit(-1, nullptr, 4, 11025, 0);
    EXPECT_EQ(mixer_channel_is_playing(16), 0);
    fatal_hook_set(nullptr);
}

TEST_F(Mixer, OutputDisabledKeepsTimeButAddsNothing) {
    start();
    const int32_t ch = mixer_claim_channel(100);
    static const int8_t data[1] = {1};
    mixer_channel_play_8bit(ch, data, 1, 11025, 1);
    advance_in_frame(0, 0.5);
    // Switching off halfway leaves the 91 outputs already due at 256; the rest are still produced,
    // as zeros, so the frame keeps its length.
    mixer_output_enable(0);
    end_frame(0);
    for (int i = 0; i < 183; i++) ASSERT_EQ(pcm()[i], i < 91 ? 256 : 0) << i;
}

TEST_F(Mixer, SoundOffMixesNothing) {
    // The sound option is changed between a shutdown and a new startup, and the output rate of 0
    // shows that the startup took it up.
    host_shutdown();
    port_options_get()->sound = 0;
    ASSERT_EQ(host_startup(), 0);
    EXPECT_EQ(Machine->sample_rate, 0);
    start();
    const int32_t ch = mixer_claim_channel(100);
    static const int8_t data[1] = {1};
    mixer_channel_play_8bit(ch, data, 1, 11025, 1);
    EXPECT_EQ(mixer_channel_is_playing(ch), 0);
    end_frame(0);
    EXPECT_EQ(mixer_samples_this_frame(), 0u);
    EXPECT_TRUE(pcm().empty());
}

}  // namespace

namespace {

TEST_F(Mixer, SettingsFileLevelsApplyWhileTheChannelsMatch) {
    start();
    mixer_claim_channel(50);
    mixer_claim_channel(80);
    // Both levels differ from the defaults 50 and 80, so a restored level cannot be mistaken for a
    // default.
    mixer_channel_level_set(0, 10);
    mixer_channel_level_set(1, 30);
    HostFile* out = host_file_open("sndtest", nullptr, HOST_FILETYPE_CONFIG, 1);
    ASSERT_NE(out, nullptr);
    mixer_config_write(out);
    host_file_close(out);
    sound_system_stop();

    HostFile* in = host_file_open("sndtest", nullptr, HOST_FILETYPE_CONFIG, 0);
    ASSERT_NE(in, nullptr);
    // Read while the sound system is stopped: the levels are held until channels are claimed after
    // the next start.
    mixer_config_read(in);
    host_file_close(in);

    // The same channels: the user's levels come back.
    start();
    mixer_claim_channel(50);
    mixer_claim_channel(80);
    EXPECT_EQ(mixer_channel_level_get(0), 10);
    EXPECT_EQ(mixer_channel_level_get(1), 30);
    sound_system_stop();

    // A channel asking for another default: the file no longer applies, and
    // channels claimed before it go back to their defaults.
    start();
    mixer_claim_channel(50);
    EXPECT_EQ(mixer_channel_level_get(0), 10);
    // The file recorded a default of 80 for this channel. The mismatch appears only at this claim,
    // after channel 0 has already taken its saved 10, so that level has to be undone.
    mixer_claim_channel(90);
    EXPECT_EQ(mixer_channel_level_get(0), 50);
    EXPECT_EQ(mixer_channel_level_get(1), 90);
    sound_system_stop();
}

}  // namespace
