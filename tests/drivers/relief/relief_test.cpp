// Relief Pitcher on its synthetic scene: the entries, input list and
// missing-file message, the second playfield over objects, the audio
// control and volume words, the sample banks, the EEPROM byte in the upper
// half, the YM2413 and OKIM6295 reaching the PCM, and one golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/romload.h"
#include "drivers/relief.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/relief_scenes.h"

namespace {

using namespace vt::relief;

TEST(ReliefBoard, EntriesStartAndAMissingFileIsReported) {
    // Each player's button 4 shares its bit with a start.
    EXPECT_EQ(vt::input_list_problem(relief_input_list, {{0, 0x0100}, {1, 0x0100}}), "");
    for (const char* game : {"relief", "relief2"}) {
        SCOPED_TRACE(game);
        vt::RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const vt::RunResult r = vt::run_game(game, regions(game), o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
    EXPECT_EQ(vt::undumped_file_problem("relief", regions(), "relief.92.1"), "");
}

// Second-playfield pens cover an object inside its rectangle; with word 2
// bit 3 set, tiles of colour 0 do not.
TEST(ReliefBoard, SecondPlayfieldOverObjectsSoundAndEeprom) {
    vt::RunOptions o;
    o.frames = 20;
    o.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    o.png_device_path = "\\relief_golden.png";
    const vt::RunResult r = vt::run_game("relief", regions(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(37, ROW_COVERED * 8 + 3), RED);
    EXPECT_EQ(r.rgb(41, ROW_COVERED * 8 + 3), GREEN);
    EXPECT_EQ(r.rgb(45, ROW_COVERED * 8 + 3), BLUE);
    EXPECT_EQ(r.rgb(37, ROW_FLAGGED * 8 + 3), MAGENTA) << "colour-0 tiles leave a flagged object alone";
    EXPECT_EQ(r.rgb(37, ROW_FLAGGED_COLOUR1 * 8 + 3), YELLOW);
    EXPECT_EQ(r.word(0, EEPROM_SEEN), 0x66FF) << "the EEPROM byte in bits 8-15";
    int peak = 0;
    for (size_t i = r.pcm.size() / 2; i < r.pcm.size(); i++) peak = std::max(peak, std::abs(int(r.pcm[i])));
    EXPECT_GT(peak, 200) << "the YM2413 note and the sample";
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/relief_golden.png"), "");
}

TEST(ReliefBoard, AudioControlVolumeAndSampleBanks) {
    int32_t seen[8] = {};
    uint8_t banks[4] = {};
    vt::RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.on_frame = vt::at_frames({{2, [&] {
        seen[0] = relief_ym2413_percent();  // level 15, master 127
        relief_audio_control_w(0, 0x00FF0000u | 0x0100);  // the high byte only
        seen[1] = relief_oki_bank();
        seen[2] = relief_ym2413_level();
        relief_audio_control_w(0, 0xFF000000u | 0x00C8);  // the low byte only
        seen[3] = relief_oki_bank();
        seen[4] = relief_ym2413_level();
        relief_volume_w(0, 0x7F);
        seen[5] = relief_ym2413_percent();
        const uint8_t* oki = memory_region_base(MEMREGION_SOUND1);
        if (oki && memory_region_size(MEMREGION_SOUND1) >= 0x200000)
            banks[0] = oki[0x500], banks[1] = oki[0x40500], banks[2] = oki[0x20500], banks[3] = oki[0x60500];
    }}});
    const vt::RunResult r = vt::run_game("relief", regions(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(seen[0], 100);
    EXPECT_EQ(seen[1], 0x100000) << "bit 20 from data bit 8";
    EXPECT_EQ(seen[2], 15) << "the level is left alone";
    EXPECT_EQ(seen[3], 0x1C0000) << "bits 18-19 from data bits 6-7, bit 20 kept";
    EXPECT_EQ(seen[4], 4);
    EXPECT_EQ(seen[5], 4 * 127 * 100 / 1905);
    EXPECT_EQ(banks[0], banks[1]) << "banks 0 and 1 share their lower half";
    EXPECT_NE(banks[0], 0);
    EXPECT_EQ(banks[2], banks[3]);
}

}  // namespace
