// The chipwav tool's Williams CVSD case: the board's test machine recorded
// as a WAV file, and what is heard in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <numeric>

#include "chipwav_run.h"
#include "support/board_harness.h"
#include "support/williams_machine.h"

namespace {

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

TEST(ChipwavWilliams, ToolRecordsTheCvsdMachineAndItsRampIsHeard) {
    ASSERT_TRUE(std::filesystem::exists(chipwavtest::tool_path())) << chipwavtest::tool_path();
    const chipwavtest::TempDir dir("chipwav_wms");
    const std::string out = (dir.path / "cvsd.wav").string();
    // The machine runs at the launcher's rate only.
    EXPECT_NE(chipwavtest::run_tool("williams-cvsd " + out + " 44100"), 0);
    ASSERT_EQ(chipwavtest::run_tool("williams-cvsd " + out), 0);
    const std::vector<uint8_t> wav = chipwavtest::read_file(out);
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(le32(wav, 24), 11025u);
    ASSERT_EQ(le32(wav, 40), wav.size() - 44);
    std::vector<int16_t> pcm((wav.size() - 44) / 2);
    std::memcpy(pcm.data(), wav.data() + 44, 2 * pcm.size());
    ASSERT_GE(pcm.size(), 2u * 11025u);  // two seconds and more

    // Port A held at 0x40, then 0xC0 (the DAC's level 50 halves the
    // converter's 0x40 x 257 / 2).
    const double per_frame = 11025 / 60.0;
    EXPECT_EQ(pcm[size_t(15 * per_frame)], 4112);
    EXPECT_EQ(pcm[size_t(25 * per_frame)], 12336);

    // The ramp from frame 35: 64 bytes a period at 2 bytes per timer A
    // period, measured about its mean over most of its 1.03 s.
    const double timer_a = (1024 - vt::CVSD_TIMER_A) * 64 / 3579580.0;
    const uint32_t step = uint32_t(2 / timer_a * 65536 / 11025);
    const size_t first = size_t(36 * per_frame), last = size_t(36 * per_frame + 0.9 * 11025);
    const double mean = std::accumulate(pcm.begin() + long(first), pcm.begin() + long(last), 0.0) / double(last - first);
    std::vector<int16_t> centred(pcm.begin() + long(first), pcm.begin() + long(last));
    for (int16_t& v : centred) v = int16_t(v - mean);
    const double period = vt::mean_period(centred, 0, centred.size());
    EXPECT_NEAR(period, vt::CVSD_RAMP_LENGTH * 65536.0 / step, 0.05);
    EXPECT_NEAR(11025 / period, 2 / timer_a / vt::CVSD_RAMP_LENGTH, 0.1);  // 124.9 Hz
}

}  // namespace
