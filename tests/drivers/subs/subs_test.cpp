// Subs run whole on the headless device: the two monitors side by side, the
// score areas, the objects' visibility, the dials and the self-test switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/subs.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/subs_scenes.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

constexpr uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF;
constexpr int RIGHT = 256;  // the right monitor's first column

RunResult run(const vt::SubsScene& scene, int frames = 2, std::vector<vt::DipSetting> dips = {},
              std::function<void()> on_frame = {}, const char* png = nullptr) {
    subs_reset_for_tests();
    RunOptions o;
    o.frames = frames;
    o.dips = std::move(dips);
    o.on_frame = std::move(on_frame);
    o.capture_ranges = {{0, vt::SUBS_NMI_COUNT, vt::SUBS_NMI_COUNT}, {0, 0x2000, 0x2000}};
    if (png) o.png_device_path = png;
    return vt::run_game("subs", vt::subs_images(scene), o);
}

// Outside the score areas bit 7 shows a cell on the left monitor and bit 6
// on the right; the left score area (rows 24-31, columns 0-3) shows its byte
// whole on the left monitor only, the right one (columns 28-31) on the right.
TEST(Subs, CellsChooseTheirMonitors) {
    vt::SubsScene scene;
    scene.pokes = {{0x0800 + 2 * 32 + 2, 0xC5}, {0x0800 + 2 * 32 + 4, 0x85}, {0x0800 + 2 * 32 + 6, 0x45},
                   {0x0800 + 25 * 32 + 1, 0x85}, {0x0800 + 25 * 32 + 29, 0x05}};
    const RunResult r = run(scene);
    ASSERT_EQ(r.result, 0) << r.output;
    const struct {
        int x, y;
        uint32_t left, right;
    } probes[] = {{16, 20, WHITE, WHITE}, {32, 20, WHITE, BLACK}, {48, 20, BLACK, WHITE},
                  {8, 200, WHITE, BLACK},  {8, 201, BLACK, BLACK}, {232, 203, BLACK, WHITE}};
    for (const auto& p : probes) {
        EXPECT_EQ(r.rgb(p.x, p.y), p.left) << p.x << "," << p.y << " left";
        EXPECT_EQ(r.rgb(RIGHT + p.x, p.y), p.right) << p.x << "," << p.y << " right";
    }
    EXPECT_EQ(r.ram(0, 0x2000), vt::SUBS_MERGED_BYTE) << "the PROMs merged";
}

// Object 0 with its flag byte 0 shows on the right monitor only, object 1
// with its flag byte 0 on the left only; object 2 on both.
TEST(Subs, ObjectsHideFromOneMonitor) {
    vt::SubsScene scene;
    scene.pokes = {{0x0090, 100}, {0x0091, 0}, {0x0098, 100}, {0x0099, 0x08},   // object 0
                   {0x0092, 150}, {0x0093, 0}, {0x009A, 150}, {0x009B, 0x08},   // object 1
                   {0x0094, 50}, {0x0095, 1}, {0x009C, 200}, {0x009D, 0x08}};  // object 2
    const RunResult r = run(scene);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(90, 90), BLACK);
    EXPECT_EQ(r.rgb(RIGHT + 90, 90), WHITE);
    EXPECT_EQ(r.rgb(140, 140), WHITE);
    EXPECT_EQ(r.rgb(RIGHT + 140, 140), BLACK);
    EXPECT_EQ(r.rgb(40, 190), WHITE);
    EXPECT_EQ(r.rgb(RIGHT + 40, 190), WHITE);
}

// Four NMIs a frame; none with the self-test switch on.
TEST(Subs, SelfTestStopsTheInterrupts) {
    for (bool self_test : {false, true}) {
        std::vector<vt::DipSetting> dips;
        if (self_test) dips.push_back({2, 0x40, 0x00});
        const RunResult r = run({}, 3, dips);
        ASSERT_EQ(r.result, 0) << r.output;
        if (self_test) {
            EXPECT_EQ(r.ram(0, vt::SUBS_NMI_COUNT), 0);
        } else {
            EXPECT_NEAR(r.ram(0, vt::SUBS_NMI_COUNT), 4 * r.frames_run, 4);
        }
    }
}

// Every read of 0x0004-0x0007 runs the dial: a rise of 12 buffers three
// steps, paid one a read; the value holds until the reset at 0x0020. The
// switches of port 1 read one a time in bit 7.
TEST(Subs, DialsAndSwitches) {
    std::vector<uint32_t> seen;
    const RunResult r = run({}, 2, {}, [&] {
        if (current_frame_number() != 1 || !seen.empty()) return;
        subs_reset_for_tests();
        subs_knob_clear_w(0, 0);
        input_port_set_analog(3, 20);
        seen.push_back(subs_knob_switch_r(5));  // 5 steps: moved
        seen.push_back(subs_knob_switch_r(4));  // rising
        subs_knob_clear_w(0, 0);
        for (int i = 0; i < 4; i++) seen.push_back(subs_knob_switch_r(5));  // 3 more paid, then held
        subs_knob_clear_w(0, 0);
        seen.push_back(subs_knob_switch_r(5));  // nothing left
        input_port_set_analog(3, 10);           // a fall of 10: 2 steps
        seen.push_back(subs_knob_switch_r(4));
        input_port_set_value(1, 0x05);
        for (uint32_t k = 0; k < 4; k++) seen.push_back(subs_knob_switch_r(k));
    });
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0x00, 0x80, 0x00, 0x80, 0x00}));
}

TEST(Subs, GoldenPicture) {
    vt::SubsScene scene;
    for (uint16_t c = 0; c < 32; c++) scene.pokes.push_back({uint16_t(0x0800 + 10 * 32 + c), uint8_t(c & 1 ? 0x85 : 0x45)});
    scene.pokes.insert(scene.pokes.end(), {{0x0800 + 25 * 32 + 1, 0x85}, {0x0800 + 25 * 32 + 29, 0x05},
                                           {0x0094, 50}, {0x0095, 1}, {0x009C, 200}, {0x009D, 0x08}, {0x006E, 0}});
    const RunResult r = run(scene, 2, {}, {}, "\\subs_golden.png");
    ASSERT_EQ(r.result, 0) << r.output;
    // The left monitor's colours swapped: its cells invert; objects keep
    // colour 0, the right monitor's pair.
    EXPECT_EQ(r.rgb(8, 80), BLACK);
    EXPECT_EQ(r.rgb(0, 80), WHITE);
    EXPECT_EQ(r.rgb(RIGHT, 80), WHITE);
    EXPECT_EQ(r.rgb(40, 190), WHITE);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/subs_golden.png"), "");
}

TEST(Subs, InputListAndTheEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_subs), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_subs), 5);
    const RunResult r = run({});
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 2);
}

}  // namespace
