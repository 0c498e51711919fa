// chipwav's tone and noise chip cases: each renders at its length with the
// chip's pitch, Phoenix tune 3 plays to its end, and a rate other than the
// default keeps the pitch; the tool writes the same sound as a WAV file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "chipwav_run.h"

namespace {

using chipwavtest::render_case;

// Cycles per second: rising crossings of the middle level.
double pitch(const std::vector<int16_t>& pcm, int32_t rate) {
    if (pcm.empty()) return 0.0;
    int32_t lo = 32767, hi = -32768;
    for (int16_t s : pcm) lo = std::min<int32_t>(lo, s), hi = std::max<int32_t>(hi, s);
    const int32_t mid = (lo + hi) / 2;
    int32_t rises = 0;
    for (size_t i = 1; i < pcm.size(); i++) rises += pcm[i - 1] <= mid && pcm[i] > mid;
    return rises * double(rate) / double(pcm.size());
}

TEST(ChipwavTones, EveryCaseHasItsLengthAndPitch) {
    struct Expect {
        const char* name;
        int32_t rate;
        int32_t samples;
        double hz;  // 0: no single pitch
    };
    const Expect expected[] = {
        {"pokey-tone", 44100, 44100, 394.6},
        {"pokey-tone", 22050, 22050, 394.6},
        {"tia-tone", 44100, 44100, 1962.5},
        {"sn76477-vco", 44100, 44100, 2130},
        {"astrocade-tone", 44100, 44100, 3150},
        {"tms36xx-phoenix3", 44100, 21 * 44100, 0},
        {"tms36xx-pleiads", 44100, 13 * 22050, 0},
    };
    const std::vector<chipwav::Case> cases = chipwav::all_cases();
    for (const Expect& e : expected) {
        SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(e.rate));
        const std::vector<int16_t> pcm = render_case(e.name, e.rate);
        EXPECT_EQ(int32_t(pcm.size()), e.samples);
        const chipwav::Case* c = chipwav::find_case(cases, e.name);
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->hz, e.hz, e.hz * 0.001);  // the case names its pitch
        if (e.hz > 0) {
            EXPECT_NEAR(pitch(pcm, e.rate), e.hz, e.hz * 0.01);
        }
    }
}

// Phoenix tune 3: its last note (step 90, 18.9 s) dies away 1.05 s later.
TEST(ChipwavTones, PhoenixTuneEndsAfterItsLastStep) {
    const std::vector<int16_t> tune = render_case("tms36xx-phoenix3", 44100);
    ASSERT_EQ(tune.size(), 21u * 44100u);
    size_t last = 0;
    for (size_t i = 0; i < tune.size(); i++)
        if (tune[i]) last = i;
    EXPECT_NEAR(last / 44100.0, 19.95, 0.02);
}

// The tool (built beside the test programs) at a rate of its argument.
TEST(ChipwavTones, ToolWritesTheToneAtAnotherRate) {
    ASSERT_TRUE(std::filesystem::exists(chipwavtest::tool_path())) << chipwavtest::tool_path();
    const chipwavtest::TempDir dir("chipwav_tones");
    const std::filesystem::path out = dir.path / "pokey.wav";
    ASSERT_EQ(chipwavtest::run_tool("pokey-tone " + out.string() + " 22050"), 0);
    const std::vector<uint8_t> wav = chipwavtest::read_file(out);
    EXPECT_NE(chipwavtest::run_tool("no-such-case " + (dir.path / "x.wav").string()), 0);
    ASSERT_EQ(wav.size(), 44u + 2u * 22050u);
    auto u32 = [&](size_t o) { return wav[o] | wav[o + 1] << 8 | wav[o + 2] << 16 | uint32_t{wav[o + 3]} << 24; };
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(u32(24), 22050u);
    std::vector<int16_t> pcm(22050);
    for (size_t i = 0; i < pcm.size(); i++) pcm[i] = int16_t(wav[44 + 2 * i] | wav[45 + 2 * i] << 8);
    EXPECT_NEAR(pitch(pcm, 22050), 394.6, 3.946);
}

}  // namespace
