// Sky Diver run whole on the headless device: the lamp letters, the NMI
// enable, the two object widths and flips, the switch pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/skydiver.h"
#include "core/driver.h"
#include "drivers/skydiver.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/skydiver_scenes.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

constexpr uint32_t BLACK = 0x000000, LIGHT = 0xBFBFFF, SKY = 0x7F7FFF;

RunResult run(const vt::SkydiverScene& scene, int frames = 2, std::vector<vt::DipSetting> dips = {},
              const char* png = nullptr) {
    skydiver_reset_for_tests();
    RunOptions o;
    o.frames = frames;
    o.dips = std::move(dips);
    o.capture_ranges = {{0, vt::SKYDIVER_NMI_COUNT, vt::SKYDIVER_PAIR_1800}};
    if (png) o.png_device_path = png;
    return vt::run_game("skydiver", vt::skydiver_images(scene), o);
}

// Any value at 0x0801 lights the S, at 0x0800 dims it; K lit then dimmed;
// R lit through 0x2009. The letters sit in the bottom row, dim ones black.
TEST(Skydiver, LampsSpellTheName) {
    vt::SkydiverScene scene;
    scene.pokes = {{0x0801, 0x00}, {0x0803, 0x55}, {0x0802, 0xFF}, {0x2009, 0x00}, {0x0809, 0x00}, {0x0808, 0x00}};
    const RunResult r = run(scene);
    ASSERT_EQ(r.result, 0) << r.output;
    const uint32_t expected[8] = {LIGHT, BLACK, BLACK, BLACK, BLACK, BLACK, BLACK, LIGHT};
    for (int k = 0; k < 8; k++) EXPECT_EQ(r.rgb(8 * k + 3, 227), expected[k]) << "SKYDIVER"[k];
    EXPECT_EQ(r.rgb(70, 220), SKY) << "the playfield above";
}

TEST(Skydiver, NmisOnlyWhileEnabled) {
    for (bool enabled : {false, true}) {
        vt::SkydiverScene scene;
        if (enabled) scene.pokes = {{0x100D, 0}};
        const RunResult r = run(scene, 3);
        ASSERT_EQ(r.result, 0) << r.output;
        if (enabled) {
            EXPECT_NEAR(r.ram(0, vt::SKYDIVER_NMI_COUNT), 8 * r.frames_run, 8);
        } else {
            EXPECT_EQ(r.ram(0, vt::SKYDIVER_NMI_COUNT), 0);
        }
    }
}

// Picture 0x60 is code 24, drawn twice as wide; 0x17 is code 7 mirrored in
// x. Object 0 (colour 0) is light, object 1 (colour 1) black.
TEST(Skydiver, ObjectWidthsAndFlips) {
    vt::SkydiverScene scene;
    scene.pokes = {{0x0010, 232 - 40}, {0x0018, 240 - 100}, {0x0019, 0x60},
                   {0x0011, 232 - 120}, {0x001A, 240 - 100}, {0x001B, 0x17}};
    const RunResult r = run(scene);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(40, 105), LIGHT);
    EXPECT_EQ(r.rgb(41, 105), LIGHT) << "each pixel doubled";
    EXPECT_EQ(r.rgb(42, 105), SKY);
    EXPECT_EQ(r.rgb(135, 105), BLACK) << "mirrored: the right column";
    EXPECT_EQ(r.rgb(120, 105), SKY);
}

// 0x1803 reads port 0's bits 6-7 in place, 0x1800 its bits 0-1 moved up.
TEST(Skydiver, SwitchPairs) {
    const RunResult r = run({}, 2, {{0, 0xFF, 0xC0}});
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, vt::SKYDIVER_PAIR_1803), 0xC0);
    EXPECT_EQ(r.ram(0, vt::SKYDIVER_PAIR_1800), 0x00);
    const RunResult low = run({}, 2, {{0, 0xFF, 0x02}});
    EXPECT_EQ(low.ram(0, vt::SKYDIVER_PAIR_1800), 0x80);
}

TEST(Skydiver, GoldenPicture) {
    vt::SkydiverScene scene;
    for (uint16_t c = 0; c < 32; c++) scene.pokes.push_back({uint16_t(0x0400 + 20 * 32 + c), uint8_t((c & 3) << 6 | 1)});
    scene.pokes.insert(scene.pokes.end(), {{0x0010, 232 - 40}, {0x0018, 240 - 100}, {0x0019, 0x60}, {0x0011, 232 - 120},
                                           {0x001A, 240 - 100}, {0x001B, 0x17}, {0x0801, 0}, {0x0805 - 2, 0},
                                           {0x2007, 0}});
    const RunResult r = run(scene, 2, {}, "\\skydiver_golden.png");
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/skydiver_golden.png"), "");
}

TEST(Skydiver, InputListAndTheEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_skydiver), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_skydiver), 4);
    const RunResult r = run({});
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 2);
}

}  // namespace
