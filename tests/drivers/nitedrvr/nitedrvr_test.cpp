// Night Driver run whole on the headless device: boxes from the RAM table
// over the character rows, the gear and track texts, and the ports read
// through the board's handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/nitedrvr.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/nitedrvr.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/nitedrvr_scenes.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

constexpr uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF;

RunResult run(const vt::NitedrvrScene& scene, std::vector<vt::DipSetting> dips = {}, int frames = 2) {
    nitedrvr_reset_for_tests();
    RunOptions o;
    o.frames = frames;
    o.capture_memory = false;
    o.dips = std::move(dips);
    return vt::run_game("nitedrvr", vt::nitedrvr_images(scene), o);
}

// Size byte: high nibble the width, low nibble how much shorter than 16.
TEST(Nitedrvr, BoxesTakeTheirSizesAndStopAtTheRightEdge) {
    vt::NitedrvrScene scene;
    scene.boxes = {{10, 20, 0x00}, {30, 20, 0x4F}, {50, 20, 0x40}, {250, 60, 0xA0}};
    const RunResult r = run(scene);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(10, 20), BLACK) << "width 0";
    EXPECT_EQ(r.rgb(30, 20), WHITE);
    EXPECT_EQ(r.rgb(33, 20), WHITE);
    EXPECT_EQ(r.rgb(34, 20), BLACK) << "4 wide";
    EXPECT_EQ(r.rgb(30, 21), BLACK) << "1 high";
    EXPECT_EQ(r.rgb(53, 35), WHITE);
    EXPECT_EQ(r.rgb(53, 36), BLACK) << "16 high";
    EXPECT_EQ(r.rgb(54, 20), BLACK);
    EXPECT_EQ(r.rgb(255, 75), WHITE);
    EXPECT_EQ(r.rgb(0, 60), BLACK) << "cut at 255, not wrapped";
    EXPECT_EQ(r.rgb(64, 232), WHITE) << "the fixed box";
    EXPECT_EQ(r.rgb(191, 255), WHITE);
    EXPECT_EQ(r.rgb(192, 240), BLACK);
}

// The shifter and the track buttons are sampled by the program's reads;
// the texts follow them. Novice wins over expert, gear 1 over gear 2.
TEST(Nitedrvr, GearAndTrackTexts) {
    const struct {
        uint16_t gears, tracks;
        uint32_t digit;
        uint32_t track[6];
    } cases[] = {
        {0x00, 0x00, 49, {14, 15, 22, 9, 3, 5}},  // NOVICE, gear 1
        {0x80, 0x20, 52, {5, 24, 16, 5, 18, 20}},  // EXPERT, gear 4
        {0x60, 0x40, 50, {0, 0, 0, 16, 18, 15}},  // PRO, gears 2 and 3: 2
        {0x00, 0x30, 49, {14, 15, 22, 9, 3, 5}},  // novice and expert: novice
    };
    for (const auto& c : cases) {
        const RunResult r = run({}, {{2, 0xF0, c.gears}, {4, 0x70, c.tracks}});
        ASSERT_EQ(r.result, 0) << r.output;
        const uint32_t gear[6] = {7, 5, 1, 18, 0, c.digit};
        for (int k = 0; k < 6; k++) {
            for (int bit = 0; bit < 8; bit++) {
                const auto ink = [&](uint32_t code) {
                    return (vt::nitedrvr_char_row0(code) >> (7 - bit)) & 1 ? WHITE : BLACK;
                };
                EXPECT_EQ(r.rgb(8 * k + bit, 248), ink(gear[k])) << "gear char " << k << " pixel " << bit;
                EXPECT_EQ(r.rgb(208 + 8 * k + bit, 248), ink(c.track[k])) << "track char " << k << " pixel " << bit;
            }
        }
    }
}

// Port reads made by hand inside a running machine.
TEST(Nitedrvr, ShifterSteeringButtonsAndSync) {
    std::vector<uint32_t> seen, sync;
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.on_frame = [&] {
        if (current_frame_number() != 1 || !seen.empty()) return;
        nitedrvr_reset_for_tests();
        input_port_set_value(2, 0x30);
        seen.push_back(nitedrvr_port_a_r(2));  // gears 1 and 2: gear 1
        input_port_set_value(3, 0x00);
        for (int dial : {4, 4, 0, 2}) {  // +4: turning up; still: 0; -4: down; -2: nothing
            input_port_set_analog(5, dial);
            seen.push_back(nitedrvr_port_a_r(3));
        }
        input_port_set_value(4, 0x09);
        for (uint32_t k = 0; k < 4; k++) seen.push_back(nitedrvr_port_b_r(k));
        for (int i = 0; i < 6; i++) sync.push_back(nitedrvr_port_b_r(6));
    };
    const RunResult r = vt::run_game("nitedrvr", vt::nitedrvr_images(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(seen, (std::vector<uint32_t>{0xE0, 0xC0, 0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 0x80}));
    // Four port-B reads came before: the phase is 1 after them.
    EXPECT_EQ(sync, (std::vector<uint32_t>{0, 0x80, 0, 0, 0x80, 0}));
}

TEST(Nitedrvr, GoldenPicture) {
    vt::NitedrvrScene scene;
    scene.boxes = {{40, 100, 0x80}, {200, 100, 0x80}, {60, 140, 0x44}, {180, 140, 0x44}, {250, 10, 0xA8}};
    scene.cells = {{33, 0x01}, {70, 0x07}};
    nitedrvr_reset_for_tests();
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.png_device_path = "\\nitedrvr_golden.png";
    const RunResult r = vt::run_game("nitedrvr", vt::nitedrvr_images(scene), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/nitedrvr_golden.png"), "");
}

TEST(Nitedrvr, InputListAndTheEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_nitedrvr), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_nitedrvr), 6);
    const RunResult r = run({});
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 2);
}

}  // namespace
