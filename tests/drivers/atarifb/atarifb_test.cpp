// Atari Football, Baseball and Soccer run whole on the headless device: the
// trackball multiplexer, the scroll and panel rules, the objects, the play
// texts and soccer's masked objects.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "boardvideo/atarifb.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/atarifb.h"
#include "support/atarifb_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/generic.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

constexpr uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF, FIELD = 0x404040;

RunResult run(const char* game, const vt::AtarifbScene& scene, int frames = 2, std::function<void()> on_frame = {},
              const char* png = nullptr) {
    atarifb_reset_for_tests();
    RunOptions o;
    o.frames = frames;
    o.capture_memory = false;
    o.on_frame = std::move(on_frame);
    if (png) o.png_device_path = png;
    return vt::run_game(game, vt::atarifb_images(game, scene), o);
}

// Bit 5 of the control register clear: the switches with the direction bits
// (player 1 X in bit 3); set: player 1's nibbles. A trackball at rest keeps
// its direction. 0x4002: port 1, or player 2's nibbles.
TEST(Atarifb, TrackballMultiplexer) {
    std::vector<uint32_t> seen;
    const RunResult r = run("atarifb", {}, 2, [&] {
        if (current_frame_number() != 1 || !seen.empty()) return;
        atarifb_reset_for_tests();
        input_port_set_value(0, 0xC0);
        input_port_set_value(1, 0x5A);
        input_port_set_analog(2, 0x37);
        atarifb_control_w(0, 0x20);
        input_port_set_analog(3, 10);
        seen.push_back(atarifb_mux0_r(0));  // X 10 (rising), Y 0x37
        atarifb_control_w(0, 0x00);
        seen.push_back(atarifb_mux0_r(0));
        atarifb_control_w(0, 0x20);
        input_port_set_analog(3, 5);
        seen.push_back(atarifb_mux0_r(0));  // falling
        seen.push_back(atarifb_mux0_r(0));  // at rest
        atarifb_control_w(0, 0x00);
        seen.push_back(atarifb_mux0_r(0));
        seen.push_back(atarifb_mux2_r(0));
        input_port_set_analog(4, 0x02);
        input_port_set_analog(5, 0x09);
        atarifb_control_w(0, 0x20);
        seen.push_back(atarifb_mux2_r(0));
    });
    ASSERT_EQ(r.result, 0) << r.output;
    // Rising changes leave direction bits clear; X falling sets bit 3.
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x7A, 0xC0, 0x75, 0x75, 0xC8, 0x5A, 0x29}));
}

// The same scroll value again marks nothing; a new one marks every cell.
// A panel byte with bit 7 leaves its cell's old picture.
TEST(Atarifb, ScrollRepaintAndPanelBit7) {
    std::vector<int> marks;
    for (uint8_t later : {0x81, 0x00}) {
        vt::AtarifbScene scene;
        scene.pokes = {{0x0200, 0x01}, {0x2000, 0x18}};
        const RunResult r = run("atarifb", scene, 4, [&, later] {
            if (current_frame_number() != 2 || !video_dirty_cells) return;
            if (later == 0x81 && marks.empty()) {
                const auto count = [] {
                    int n = 0;
                    for (int i = 0; i < videoram_size; i++) n += video_dirty_cells[i];
                    return n;
                };
                marks.push_back(count());
                atarifb_scroll_reg_w(0, 0x18);
                marks.push_back(count());
                atarifb_scroll_reg_w(0, 0x19);
                marks.push_back(count());
            }
            atarifb_panel1_w(0, later);
        });
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(283, 11), later == 0x81 ? BLACK : WHITE) << std::hex << int(later);
    }
    EXPECT_EQ(marks, (std::vector<int>{0, 0, 960}));
}

// Picture 0x11 at vertical 248 is drawn at y 7 and again at 241; 0x12 once.
TEST(Atarifb, Picture0x11AtLine248DrawnTwice) {
    for (uint8_t picture : {0x11, 0x12}) {
        vt::AtarifbScene scene;
        scene.pokes = {{0x13C0, picture}, {0x13C1, 248}, {0x13E0, 76}};
        const RunResult r = run("atarifb", scene);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(100, 10), WHITE);
        EXPECT_EQ(r.rgb(100, 244), picture == 0x11 ? WHITE : FIELD) << std::hex << int(picture);
    }
}

// A play write stores the right side's code in the last quarter of the
// frame (loop index 0), the left side's in the second (2); the others
// change nothing.
TEST(Atarifb, PlayWritesByQuarter) {
    std::vector<int32_t> seen;
    const RunResult r = run("atarifb", {}, 2, [&] {
        if (current_frame_number() != 1 || !seen.empty()) return;
        atarifb_reset_for_tests();
        const int saved = cpu_run_state[0].interrupt_loop_index;
        for (int k : {3, 2, 1, 0}) {
            cpu_run_state[0].interrupt_loop_index = k;
            atarifb_play_out_w(0, uint32_t(0x10 + k));
            seen.push_back(atarifb_play_right);
            seen.push_back(atarifb_play_left);
        }
        cpu_run_state[0].interrupt_loop_index = saved;
    });
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 0, 0, 0x12, 0, 0x12, 0x10, 0x12}));
}

// Each board's texts; a code in the top row draws its text, a code with no
// text draws spaces.
TEST(Atarifb, PlayTextsInTheTopRow) {
    const struct {
        const char* game;
        int32_t code;
        const char* text;
    } cases[] = {{"atarifb", 1, "SWEEP               "}, {"atarifb", 3, "                    "},
                 {"atarifb4", 0x21, "SLANT OUT           "}, {"atarifb4", 16, "KICK                "},
                 {"abaseb", 0xF1, "RT SWING/FASTBALL   "}, {"abaseb", 8, "LT BUNT/KNUCKLE BALL"}};
    for (const auto& c : cases) {
        std::string text;
        std::vector<uint32_t> row;
        const RunResult r = run(c.game, {}, 3, [&] {
            if (current_frame_number() != 1 || !text.empty()) return;
            atarifb_play_left = c.code;
            text = atarifb_play_text(c.code);
        });
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(text, c.text) << c.game;
        bool lit = false, dark = false;
        for (int x = 0; x < 120; x++) {
            for (int y = 0; y < 8; y++) {
                lit |= r.rgb(x, y) == WHITE;
                dark |= r.rgb(x, y) == BLACK;
            }
        }
        EXPECT_TRUE(dark) << c.game << " " << c.code << ": drawn opaque";
        EXPECT_EQ(lit, std::string(c.text) != "                    ") << c.game << " " << c.code;
    }
}

// Soccer: the mask (set 3, colour byte bits 0-2) under the object (set 2,
// colour bit 3); object picture 1 is solid on its left half, its mask solid.
TEST(Soccer, MaskedObjectsTakeTheirColours) {
    const struct {
        uint8_t colour;
        uint32_t left, right;
    } cases[] = {{0x01, WHITE, BLACK}, {0x0A, BLACK, WHITE}, {0x00, WHITE, 0x808080}};
    for (const auto& c : cases) {
        vt::AtarifbScene scene;
        scene.pokes = {{0x0BC0, 0x01}, {0x0BC1, 200}, {0x0BE0, 76}, {0x0BE1, c.colour}, {0x0800 + 40, 0x01}};
        const RunResult r = run("soccer", scene);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(100, 60), c.left) << std::hex << int(c.colour);
        EXPECT_EQ(r.rgb(105, 60), c.right) << std::hex << int(c.colour);
    }
}

TEST(Atarifb, GoldenPicture) {
    vt::AtarifbScene scene;
    scene.pokes = {{0x0200, 0x01}, {0x03A0 + 33, 0x01}, {0x13C0, 0x11}, {0x13C1, 248}, {0x13E0, 100},
                   {0x13C2, 0x12}, {0x13C3, 120}, {0x13E2, 150}, {0x1000 + 64 + 5, 0x11}, {0x1000 + 96 + 6, 0x52}};
    const RunResult r = run("atarifb", scene, 3, [&] {
        if (current_frame_number() == 1) atarifb_play_right = 8, atarifb_play_left = 1;
    }, "\\atarifb_golden.png");
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/atarifb_golden.png"), "");
}

TEST(Atarifb, InputListsAndTheSixEntriesStart) {
    const struct {
        const InputPortTemplate* list;
        int ports;
    } lists[] = {{input_ports_atarifb, 6}, {input_ports_atarifb4, 11}, {input_ports_soccer, 12}};
    for (const auto& l : lists) {
        EXPECT_EQ(vt::input_list_problem(l.list), "");
        EXPECT_EQ(vt::input_list_ports(l.list), l.ports);
    }
    for (const char* name : {"atarifb", "atarifb1", "atarifb4", "abaseb", "abaseb2", "soccer"}) {
        const bool soccer = std::strcmp(name, "soccer") == 0;
        vt::AtarifbScene scene;
        scene.pokes = {{uint16_t(soccer ? 0x0BC0 : 0x13C0), uint8_t(soccer ? 0x01 : 0x11)},
                       {uint16_t(soccer ? 0x0BC1 : 0x13C1), 200}, {uint16_t(soccer ? 0x0BE0 : 0x13E0), 76},
                       {uint16_t(soccer ? 0x0BE1 : 0x13E1), 0x01}};
        const RunResult r = run(name, scene);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_EQ(r.rgb(100, 60), WHITE) << name << ": the program ran";
    }
}

// Random program, graphics and PROM bytes on the machines the family run
// does not reach: every access stays inside its buffers.
TEST(Atarifb, RandomRomsOnTheOtherMachines) {
    for (const char* name : {"atarifb4", "soccer"}) {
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
