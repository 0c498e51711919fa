// The chipwav tool's Williams CVSD case: the board's test machine recorded
// as a WAV file, and what is heard in it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

#include "../../tools/src/chipwav_cases.h"
#include "support/board_harness.h"
#include "support/williams_machine.h"

namespace {

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

TEST(ChipwavWilliams, ToolRecordsTheCvsdMachineAndItsRampIsHeard) {
    namespace fs = std::filesystem;
    const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "chipwav";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    const fs::path dir = fs::temp_directory_path() / ("chipwav_wms_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "cvsd.wav";
    // The machine runs at the launcher's rate only.
    EXPECT_NE(std::system((tool.string() + " williams-cvsd " + out.string() + " 44100 2> /dev/null").c_str()), 0);
    ASSERT_EQ(std::system((tool.string() + " williams-cvsd " + out.string() + " > /dev/null").c_str()), 0);
    std::ifstream f(out, std::ios::binary);
    const std::vector<uint8_t> wav((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    fs::remove_all(dir);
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
