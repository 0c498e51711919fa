// chipwav: every case renders through the sound framework into a WAV file
// whose pitch is the one its register script asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "chipwav_run.h"
#include "support/board_harness.h"

namespace {

using chipwavtest::run_tool;
using chipwavtest::tool_path;
namespace fs = std::filesystem;

// The loop runs from the highest offset down, so the byte at `at` ends up lowest: 44 AC gives
// 0xAC44, which is 44100. Nothing here checks the range, so the caller must have made sure that
// `at + bytes` lies inside the vector.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--) v = (v << 8) | b[at + i];
    return v;
}

struct Wav {
    int rate = 0;
    std::vector<int16_t> pcm;
};

class ChipWavTool : public ::testing::Test {
protected:
    chipwavtest::TempDir temp{"chipwav_test"};
    const fs::path& dir = temp.path;

    void SetUp() override { ASSERT_TRUE(fs::exists(tool_path())) << tool_path() << " is built with the project"; }

    static int run(const std::string& args) { return run_tool(args); }

    // An empty `rate` leaves the third argument out, so the tool uses its default. ASSERT macros
    // cannot be used in a function that returns a value, so failures are recorded and an empty Wav
    // comes back for the test to go on with.
    Wav render(const std::string& name, const std::string& rate = "") {
        const fs::path out = dir / (name + ".wav");
        EXPECT_EQ(run(name + " " + out.string() + (rate.empty() ? "" : " " + rate)), 0);
        const std::vector<uint8_t> b = chipwavtest::read_file(out);
        Wav w;
        // The size test comes first because the others read up to offset 43. The data length must
        // equal the rest of the file, so a chunk after the samples fails too.
        if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" || le(b, 22, 2) != 1 ||
            le(b, 34, 2) != 16 || le(b, 40, 4) != b.size() - 44) {
            ADD_FAILURE() << name << ": not a 16-bit mono WAV";
            return w;
        }
        w.rate = static_cast<int>(le(b, 24, 4));
        // The cast to 16 bits restores the sign: 0xFFFF becomes -1.
        for (size_t i = 44; i + 1 < b.size(); i += 2) w.pcm.push_back(static_cast<int16_t>(le(b, i, 2)));
        return w;
    }

    // `from` and `to` are seconds. When no period is found the result is 0, which fails the
    // EXPECT_NEAR checks instead of dividing by zero.
    static double pitch(const Wav& w, double from, double to) {
        const double period = vt::mean_period(w.pcm, static_cast<size_t>(from * w.rate), static_cast<size_t>(to * w.rate));
        return period > 0 ? w.rate / period : 0.0;
    }

    static int32_t peak(const Wav& w, double from, double to) {
        int32_t p = 0;
        // Samples are widened before abs, so -32768 gives 32768; a window past the end is cut to
        // the recording.
        for (size_t i = static_cast<size_t>(from * w.rate); i < static_cast<size_t>(to * w.rate) && i < w.pcm.size(); i++)
            p = std::max(p, std::abs(static_cast<int32_t>(w.pcm[i])));
        return p;
    }
};

// OPL pitch: clock / 72 x F-number x 2^block / 2^20.
double opl_hz(double clock, int fnum, int block) { return clock / 72.0 * fnum * (1 << block) / 1048576.0; }
// YM2413 pitch, its F-number nine bits wide: clock / 72 x F-number x 2^block / 2^19.
double opll_hz(double clock, int fnum, int block) { return clock / 72.0 * fnum * (1 << block) / 524288.0; }

TEST_F(ChipWavTool, CasesPlayTheirPitches) {
    const Wav note = render("ym2151-note");
    EXPECT_EQ(note.rate, 44100);
    EXPECT_EQ(note.pcm.size(), 88200u);
    EXPECT_NEAR(pitch(note, 0.1, 1.7), 439.96, 0.05);
    EXPECT_LT(peak(note, 1.9, 2.0), peak(note, 0.1, 1.7));  // released

    const Wav scale = render("ym3812-scale");
    const int fnum[8] = {309, 346, 389, 412, 462, 519, 583, 617};
    // Notes start every quarter second. Note 3 is measured from 0.78 to 0.94 s, clear of its
    // attack and of the next note; note 0 should be 4000000 / 72 x 309 x 16 / 2^20 = 261.9 Hz.
    for (int n = 0; n < 8; n++) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(pitch(scale, 0.25 * n + 0.03, 0.25 * n + 0.19), opl_hz(4e6, fnum[n], 4), 0.5);
    }

    const Wav drums = render("ym3526-drums");
    EXPECT_NEAR(pitch(drums, 0.05, 0.95), opl_hz(4e6, 519, 3), 0.1);
    EXPECT_GT(peak(drums, 1.1, 2.1), 1000);

    const Wav inst = render("ym2413-instrument");
    EXPECT_NEAR(pitch(inst, 0.05, 1.0), opll_hz(3579545, 290, 5), 0.4);
    EXPECT_GT(peak(inst, 0.05, 1.0), 1000);
}

TEST_F(ChipWavTool, RateArgumentAndBadArguments) {
    const Wav note = render("ym2151-note", "22050");
    EXPECT_EQ(note.rate, 22050);
    EXPECT_NEAR(pitch(note, 0.1, 1.7), 439.96, 0.05);
    // Status 2 stands for a bad command line (unknown case, malformed or zero rate, no output
    // path), 1 for an output file whose folder does not exist.
    EXPECT_EQ(run("no-such-case " + (dir / "x.wav").string()), 2);
    EXPECT_EQ(run("ym2151-note " + (dir / "x.wav").string() + " 12x"), 2);
    EXPECT_EQ(run("ym2151-note " + (dir / "x.wav").string() + " 0"), 2);
    EXPECT_EQ(run("ym2151-note"), 2);
    EXPECT_EQ(run("ym2151-note " + (dir / "missing" / "x.wav").string()), 1);
    EXPECT_FALSE(fs::exists(dir / "x.wav"));
}

}  // namespace
