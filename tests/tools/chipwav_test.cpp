// The chipwav tool: every case writes a WAV file of the expected length
// whose pitch is the chip's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The tools are built beside the test programs.
fs::path tool() { return fs::read_symlink("/proc/self/exe").parent_path() / "chipwav"; }

struct Wav {
    int32_t rate = 0;
    std::vector<int16_t> samples;
};

Wav run(const std::string& name, const std::string& rate = "") {
    const fs::path out = fs::temp_directory_path() / ("chipwav_" + name + ".wav");
    const std::string cmd = tool().string() + " " + name + " " + out.string() + (rate.empty() ? "" : " " + rate) +
                            " > /dev/null";
    Wav w;
    if (std::system(cmd.c_str()) != 0) return w;
    std::ifstream f(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    fs::remove(out);
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF" || std::string(bytes.data() + 8, 4) != "WAVE")
        return w;
    auto u32 = [&](size_t at) {
        return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
               uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
    };
    w.rate = int32_t(u32(24));
    const uint32_t n = u32(40) / 2;
    if (bytes.size() != 44 + size_t(n) * 2) return w;
    for (uint32_t i = 0; i < n; i++)
        w.samples.push_back(int16_t(uint8_t(bytes[44 + 2 * i]) | uint8_t(bytes[45 + 2 * i]) << 8));
    return w;
}

// Cycles per second: rising crossings of the middle level.
double pitch(const Wav& w) {
    int32_t lo = 32767, hi = -32768;
    for (int16_t s : w.samples) lo = std::min<int32_t>(lo, s), hi = std::max<int32_t>(hi, s);
    const int32_t mid = (lo + hi) / 2;
    int32_t rises = 0;
    for (size_t i = 1; i < w.samples.size(); i++) rises += w.samples[i - 1] <= mid && w.samples[i] > mid;
    return rises * double(w.rate) / double(w.samples.size());
}

TEST(Chipwav, EveryCaseHasItsLengthAndPitch) {
    ASSERT_TRUE(fs::exists(tool())) << tool();
    struct Case {
        const char* name;
        const char* rate;
        int32_t samples;
        double hz;  // 0: no single pitch
    };
    const Case cases[] = {
        {"pokey-tone", "", 44100, 394.6},
        {"pokey-tone", "22050", 22050, 394.6},
        {"tia-tone", "", 44100, 1962.5},
        {"sn76477-vco", "", 44100, 2130},
        {"astrocade-tone", "", 44100, 3150},
        {"tms36xx-phoenix3", "", 21 * 44100, 0},
        {"tms36xx-pleiads", "", 13 * 22050, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.rate);
        const Wav w = run(c.name, c.rate);
        EXPECT_EQ(w.rate, c.rate[0] ? std::atoi(c.rate) : 44100);
        EXPECT_EQ(int32_t(w.samples.size()), c.samples);
        if (c.hz > 0) {
            EXPECT_NEAR(pitch(w), c.hz, c.hz * 0.01);
        }
    }
    // Phoenix tune 3: its last note (step 90, 18.9 s) dies away 1.05 s later.
    const Wav tune = run("tms36xx-phoenix3");
    size_t last = 0;
    for (size_t i = 0; i < tune.samples.size(); i++)
        if (tune.samples[i]) last = i;
    EXPECT_NEAR(last / 44100.0, 19.95, 0.02);

    EXPECT_NE(std::system((tool().string() + " no-such-case /dev/null 2> /dev/null").c_str()), 0);
}

}  // namespace
