// chipwav's cases, run as the tool runs them (a machine without CPUs, the
// sound framework, the headless device's capture): the pitch of each is
// measured, and the WAV image is checked.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "chipwav_run.h"
#include "support/board_harness.h"

namespace {

// A case rendered in the test program, at its length.
std::vector<int16_t> run(const char* name, int32_t rate) {
    const std::vector<chipwav::Case> cases = chipwav::all_cases();
    const chipwav::Case* c = chipwav::find_case(cases, name);
    std::vector<int16_t> pcm = chipwavtest::render_case(name, rate);
    if (c) {
        EXPECT_EQ(pcm.size(), static_cast<size_t>(c->seconds * rate + 0.5)) << name;
    }
    return pcm;
}

double hz(const std::vector<int16_t>& pcm, double from_s, double to_s, int32_t rate) {
    const double p = vt::mean_period(pcm, static_cast<size_t>(from_s * rate), static_cast<size_t>(to_s * rate));
    return p > 0 ? rate / p : 0.0;
}

// F-number 1160 at block 4 of a 3,579,545 Hz YM2203: 439.99 Hz at any rate.
TEST(ChipWav, Ym2203HeldNoteIsA4) {
    for (int32_t rate : {44100, 22050}) {
        const auto pcm = run("ym2203_note", rate);
        EXPECT_NEAR(hz(pcm, 0.1, 1.0, rate), 439.99, 0.2) << rate;
    }
}

// The tool itself (built beside the test programs) writes the WAV file.
TEST(ChipWav, ToolWritesTheHeldNoteAsWav) {
    ASSERT_TRUE(std::filesystem::exists(chipwavtest::tool_path())) << chipwavtest::tool_path();
    const chipwavtest::TempDir dir("chipwav_test");
    const std::string out = (dir.path / "note.wav").string();
    ASSERT_EQ(chipwavtest::run_tool("ym2203_note " + out), 0);
    const std::vector<uint8_t> wav = chipwavtest::read_file(out);
    ASSERT_EQ(wav.size(), 44u + 2u * 44100u);
    std::vector<int16_t> pcm(44100);
    std::memcpy(pcm.data(), wav.data() + 44, 2 * pcm.size());
    EXPECT_NEAR(hz(pcm, 0.1, 1.0, 44100), 439.99, 0.2);
    // A case that does not exist is refused.
    EXPECT_NE(chipwavtest::run_tool("no_such_case " + out), 0);
}

TEST(ChipWav, Ym2203ScaleWithFeedbackPlaysEachNote) {
    const auto pcm = run("ym2203_scale", 44100);
    const double notes[8] = {261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88, 523.25};
    for (int i = 0; i < 8; i++)
        EXPECT_NEAR(hz(pcm, 0.25 * i + 0.05, 0.25 * (i + 1) - 0.01, 44100), notes[i], notes[i] * 0.003) << i;
}

TEST(ChipWav, Ym2203FmWithSsg) {
    const auto pcm = run("ym2203_fm_ssg", 44100);
    // FM at 440.37 Hz over the SSG's square an octave below.
    EXPECT_NEAR(hz(pcm, 0.05, 0.75, 44100), 440.37, 0.5);
    // The SSG is heard: the square lifts the mean above the FM's zero.
    double sum = 0;
    for (size_t i = 2205; i < 33075; i++) sum += pcm[i];
    EXPECT_GT(sum / (33075 - 2205), 500.0);
}

TEST(ChipWav, WavImageIsSixteenBitMonoPcm) {
    const std::vector<int16_t> pcm = {0, 1, -1, 32767, -32768};
    const std::vector<uint8_t> wav = chipwav::wav_image(pcm, 44100);
    ASSERT_EQ(wav.size(), 44u + 10u);
    auto u32 = [&](size_t o) { return wav[o] | wav[o + 1] << 8 | wav[o + 2] << 16 | uint32_t{wav[o + 3]} << 24; };
    auto u16 = [&](size_t o) { return wav[o] | wav[o + 1] << 8; };
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(u32(4), 46u);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 88200u);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32(40), 10u);
    EXPECT_EQ(u16(44 + 6), 0x7FFF);
    EXPECT_EQ(u16(44 + 8), 0x8000);
}

}  // namespace
