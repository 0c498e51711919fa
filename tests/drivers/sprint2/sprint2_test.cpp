// Sprint 1 and Sprint 2 run whole on the headless device: the steering
// dials, gear shifters, switch banks and sync port read through the board's
// handlers, and the collision detector on scenes of cars and cells.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "boardvideo/sprint2.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/sprint2.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sprint2_scenes.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

constexpr uint32_t BLACK = 0x000000, TRACK = 0x555555, WHITE = 0xFFFFFF;

RunResult run(const char* game, const vt::Sprint2Scene& scene, int frames = 3) {
    sprint2_reset_for_tests();
    RunOptions o;
    o.frames = frames;
    o.capture_ranges = {{0, vt::SPRINT2_CRASH0_COPY, vt::SPRINT2_CRASH1_COPY}};
    return vt::run_game(game, vt::sprint2_images(game, scene), o);
}

// The handlers read inside a running machine, with the ports set by hand.
TEST(Sprint2, SteeringGearsOptionsAndSync) {
    std::vector<uint32_t> wheel, gears, options, sync;
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.on_frame = [&] {
        if (current_frame_number() != 1 || !wheel.empty()) return;
        sprint2_reset_for_tests();
        const auto dial = [&](int value) {
            input_port_set_analog(5, value);
            wheel.push_back(sprint2_wheel1_r(0));
        };
        dial(250);  // from 0: -6 steps, one falling step
        sprint2_wheel1_clear_w(0, 0);
        dial(5);    // 250 to 5 wraps to +11: two steps buffered, the first paid
        sprint2_wheel1_clear_w(0, 0);
        dial(5);    // the second step paid on the next read
        sprint2_wheel1_clear_w(0, 0);
        dial(5);    // nothing left
        dial(8);    // +3: nothing
        dial(5);    // -3: nothing
        dial(1);    // -4: one falling step
        const auto bank = [&](uint16_t shifters) {
            input_port_set_value(1, shifters);
            for (uint32_t offset : {0x18u, 0x1Au, 0x1Cu, 0x19u, 0x1Bu, 0x1Du}) gears.push_back(sprint2_switch_bank_r(offset));
        };
        bank(0x01);  // player 1 gear 1
        bank(0x08);  // gear 4: no position reads 0
        bank(0x00);  // released: gear 4 kept
        bank(0x06);  // gears 2 and 3 together: 2 wins
        bank(0x40);  // player 2 gear 3
        input_port_set_value(0, 0xE4);
        for (uint32_t offset : {0x10u, 0x11u, 0x12u, 0x13u, 0x35u}) options.push_back(sprint2_switch_bank_r(offset));
        input_port_set_value(2, 0x09);
        for (uint32_t offset : {0x28u, 0x29u, 0x2Bu, 0x2Cu, 0x2Du}) options.push_back(sprint2_switch_bank_r(offset));
        for (int i = 0; i < 9; i++) sync.push_back(sprint2_frame_sync_r(0) & 0x80);
    };
    const RunResult r = vt::run_game("sprint2", vt::sprint2_images("sprint2"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(wheel, (std::vector<uint32_t>{0x3F, 0x7F, 0x7F, 0xFF, 0xFF, 0xFF, 0x3F}));
    EXPECT_EQ(gears, (std::vector<uint32_t>{0x00, 0x80, 0x80, 0x00, 0x80, 0x80,  //
                                            0x80, 0x80, 0x80, 0x00, 0x80, 0x80,  //
                                            0x80, 0x80, 0x80, 0x00, 0x80, 0x80,  //
                                            0x80, 0x00, 0x80, 0x00, 0x80, 0x80,  //
                                            0x80, 0x00, 0x80, 0x80, 0x80, 0x00}));
    EXPECT_EQ(options, (std::vector<uint32_t>{0x00, 0x40, 0x80, 0xC0, 0x40, 0x80, 0x00, 0xFF, 0x80, 0x00}));
    EXPECT_EQ(sync, (std::vector<uint32_t>{0, 0, 0x80, 0, 0, 0x80, 0, 0, 0x80}));
}

// Car 0's picture is solid on its left half (pen 3), empty on its right
// (pen 1). Only its pen-3 pixels collide: with a black cell or a car
// (bit 6), with a white cell (bit 7). Car 1 collides through its pen-0
// pixels, and car 0 is drawn over it.
TEST(Sprint2, CollisionsComeFromTheCarsOwnPixels) {
    const uint16_t cell_8_8 = 0x0400 + 8 * 32 + 8;
    const struct {
        const char* what;
        int x0, y0, x1, y1;
        uint8_t cell;
        int crash0, crash1;
    } cases[] = {
        {"left half on a black cell", 64, 64, 200, 16, 0x01, 0x40, 0},
        {"right half on a black cell", 56, 64, 200, 16, 0x01, 0, 0},
        {"left half on a white cell", 64, 64, 200, 16, 0x81, 0x80, 0},
        {"on car 2", 200, 100, 200, 16, 0x00, 0x40, 0},
        {"on car 1", 120, 120, 120, 120, 0x00, 0x40, 0x40},
    };
    for (const auto& c : cases) {
        vt::Sprint2Scene scene;
        scene.car_x[0] = c.x0, scene.car_y[0] = c.y0, scene.car_x[1] = c.x1, scene.car_y[1] = c.y1;
        scene.pokes = {{cell_8_8, c.cell}};
        const RunResult r = run("sprint2", scene);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.ram(0, vt::SPRINT2_CRASH0_COPY), c.crash0) << c.what;
        EXPECT_EQ(r.ram(0, vt::SPRINT2_CRASH1_COPY), c.crash1) << c.what;
        if (c.x0 == c.x1 && c.y0 == c.y1) {
            EXPECT_EQ(r.rgb(c.x0, c.y0), WHITE) << "car 0 on top";
        }
    }
}

// A car left of the playfield on the top row, and one below its last row:
// cells outside the video RAM are not read (RAM 0x03FF, the byte before it,
// holds a white cell) and nothing collides.
TEST(Sprint2, CarsPastThePlayfieldEdgesReadNoCells) {
    const struct {
        int x, y;
    } cases[] = {{-15, 0}, {-8, 0}, {100, 248}};
    for (const auto& c : cases) {
        vt::Sprint2Scene scene;
        scene.car_x[0] = c.x, scene.car_y[0] = c.y;
        scene.pokes = {{0x03FF, 0x81}};
        const RunResult r = run("sprint2", scene);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.ram(0, vt::SPRINT2_CRASH0_COPY), 0) << c.x << "," << c.y;
    }
}

// "GEAR", a blank and the gear's digit on line 240: Sprint 2 shows player 1
// at column 25 in white on grey and player 2 at column 1 in black; Sprint 1
// player 1 at column 12.
TEST(Sprint2, GearTextOnLine240) {
    const uint32_t codes[6] = {7, 5, 1, 18, 0, 49};
    const struct {
        const char* game;
        int column;
        uint32_t ink;
    } cases[] = {{"sprint2", 25, WHITE}, {"sprint2", 1, BLACK}, {"sprint1", 12, WHITE}};
    for (const auto& c : cases) {
        const RunResult r = run(c.game, {}, 2);
        ASSERT_EQ(r.result, 0) << r.output;
        for (int k = 0; k < 6; k++) {
            for (int bit = 0; bit < 8; bit++) {
                const bool set = (vt::sprint2_char_row0(codes[k]) >> (7 - bit)) & 1;
                EXPECT_EQ(r.rgb(c.column * 8 + 8 * k + bit, 240), set ? c.ink : TRACK)
                    << c.game << " column " << c.column << " char " << k << " pixel " << bit;
            }
        }
    }
}

TEST(Sprint2, GoldenPicture) {
    vt::Sprint2Scene scene;
    scene.car_x[1] = 72, scene.car_y[1] = 68;
    scene.pokes = {{0x0400 + 8 * 32 + 8, 0x01}, {0x0400 + 8 * 32 + 9, 0x81}, {0x0400 + 2 * 32 + 3, 0x07}};
    sprint2_reset_for_tests();
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.png_device_path = "\\sprint2_golden.png";
    const RunResult r = vt::run_game("sprint2", vt::sprint2_images("sprint2", scene), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/sprint2_golden.png"), "");
}

TEST(Sprint2, InputListsAndBothEntriesStart) {
    for (const InputPortTemplate* list : {input_ports_sprint1, input_ports_sprint2}) {
        EXPECT_EQ(vt::input_list_problem(list), "");
        EXPECT_EQ(vt::input_list_ports(list), 7);
    }
    for (const char* name : {"sprint1", "sprint2"}) {
        const RunResult r = run(name, {}, 2);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 2) << name;
    }
}

// Random program, graphics and PROM bytes on the machines the family run
// does not reach: every access stays inside its buffers.
TEST(Sprint2, RandomRomsOnTheOtherMachines) {
    for (const char* name : {"sprint2"}) {
        const int index = vt::find_game(name);
        ASSERT_GE(index, 0) << name;
        vt::RegionImages images = vt::blank_regions(game_list[index]);
        std::mt19937 random(5);
        for (auto& [region, bytes] : images)
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        RunOptions o;
        o.frames = 30;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, images, o);
        EXPECT_EQ(r.result, 0) << name << r.output;
    }
}

}  // namespace
