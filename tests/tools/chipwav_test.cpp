// The chipwav tool: every case writes a WAV file of the asked length whose
// tone has the case's pitch, through the sound framework and the mixer.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define CHIPWAV_NO_MAIN
#include "../../tools/src/chipwav.cpp"

namespace {

struct Wav {
    uint32_t rate = 0;
    uint16_t channels = 0, bits = 0;
    std::vector<int16_t> pcm;
};

uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

Wav read_wav(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    Wav w;
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt " || std::string(b.begin() + 36, b.begin() + 40) != "data")
        return w;
    w.channels = static_cast<uint16_t>(le(b, 22, 2));
    w.rate = le(b, 24, 4);
    w.bits = static_cast<uint16_t>(le(b, 34, 2));
    const uint32_t bytes = le(b, 40, 4);
    for (size_t i = 44; i + 1 < b.size() && i < 44 + bytes; i += 2)
        w.pcm.push_back(static_cast<int16_t>(le(b, i, 2)));
    return w;
}

// Cycles a second: rising crossings with hysteresis (below -t, then above
// +t), so that quantisation noise around zero does not count.
double pitch(const std::vector<int16_t>& pcm, size_t first, uint32_t rate, int32_t t) {
    bool low = false;
    size_t first_crossing = 0, last_crossing = 0;
    int count = 0;
    for (size_t i = first; i < pcm.size(); i++) {
        if (pcm[i] < -t) low = true;
        if (low && pcm[i] > t) {
            low = false;
            if (count++ == 0) first_crossing = i;
            last_crossing = i;
        }
    }
    if (count < 2) return 0.0;
    return rate * (count - 1) / static_cast<double>(last_crossing - first_crossing);
}

int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return chipwav_main(static_cast<int>(argv.size()), argv.data());
}

class Chipwav : public ::testing::TestWithParam<chipwav::Case> {
protected:
    std::string path = (std::filesystem::temp_directory_path() /
                        ("chipwav_" + std::to_string(::getpid()) + ".wav")).string();
    void TearDown() override { std::remove(path.c_str()); }
};

TEST_P(Chipwav, CaseHasItsLengthAndPitch) {
    const chipwav::Case& c = GetParam();
    for (uint32_t rate : {44100u, 22050u}) {
        SCOPED_TRACE(rate);
        ASSERT_EQ(run({"chipwav", c.name, path, std::to_string(rate)}), 0);
        const Wav w = read_wav(path);
        EXPECT_EQ(w.rate, rate);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.pcm.size(), static_cast<size_t>(c.seconds * rate));
        int32_t peak = 0;
        for (int16_t s : w.pcm) peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
        EXPECT_GT(peak, 4000);
        EXPECT_NEAR(pitch(w.pcm, w.pcm.size() / 4, rate, peak / 3), c.hz, c.hz * 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Chipwav, ::testing::ValuesIn(chipwav::cases),
                         [](const ::testing::TestParamInfo<chipwav::Case>& i) { return std::string(i.param.name); });

TEST(ChipwavUsage, BadArgumentsAreRefused) {
    EXPECT_EQ(run({"chipwav"}), 2);
    EXPECT_EQ(run({"chipwav", "nosuchchip", "/tmp/x.wav"}), 2);
    EXPECT_EQ(run({"chipwav", "adpcm", "/tmp/x.wav", "100"}), 2);
    EXPECT_EQ(run({"chipwav", "adpcm", "/nonexistent-folder/x.wav"}), 1);
}

}  // namespace
