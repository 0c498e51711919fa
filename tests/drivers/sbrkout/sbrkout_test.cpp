// Super Breakout, Dominos and Canyon Bomber run whole on the headless
// device: the overlay's columns, the DAC tone, the game-select knob, the
// switch banks and sync ports, Canyon Bomber's objects and dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "drivers/sbrkout.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sbrkout_scenes.h"
#include "video/generic.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

RunResult run(const char* game, const vt::SbrkoutScene& scene, int frames = 2, std::vector<vt::DipSetting> dips = {}) {
    sbrkout_reset_for_tests();
    RunOptions o;
    o.frames = frames;
    o.dips = std::move(dips);
    o.capture_ranges = {{0, vt::SBRKOUT_COPIES, vt::SBRKOUT_COPIES + 7}};
    return vt::run_game(game, vt::sbrkout_images(game, scene), o);
}

// A row of solid white cells across row 12: every lit pixel takes the
// colour of the overlay column it lies in; unlit pixels stay black.
TEST(Sbrkout, OverlayColumnsTintLitPixels) {
    vt::SbrkoutScene scene;
    for (uint16_t col = 0; col < 32; col++) scene.pokes.push_back({uint16_t(0x0400 + 12 * 32 + col), 0x81});
    const RunResult r = run("sbrkout", scene);
    ASSERT_EQ(r.result, 0) << r.output;
    const struct {
        int x;
        uint32_t rgb;
    } probes[] = {{8, 0xFFFFFF},   {16, 0x0000FF},  {23, 0x0000FF},  {60, 0xFFFFFF},  {96, 0xFFFF00},
                  {143, 0xFFFF00}, {160, 0x00FF00}, {190, 0xFF8000}, {230, 0x0000FF}, {252, 0xFFFFFF}};
    for (const auto& p : probes) EXPECT_EQ(r.rgb(p.x, 100), p.rgb) << p.x;
    EXPECT_EQ(r.rgb(160, 90), 0x000000u) << "an unlit pixel";
}

// The knob is sampled once a frame; a released knob keeps the last mode.
// The program reads 0x082F (mode 1) and 0x0828 (mode 2).
TEST(Sbrkout, GameSelectKeepsTheLastMode) {
    std::vector<int> modes;
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.on_frame = [&] {
        if (current_frame_number() != 1 || !modes.empty()) return;
        for (uint16_t knob : {0x02, 0x00, 0x04, 0x00, 0x07, 0x00}) {
            input_port_set_value(7, knob);
            sbrkout_select_interrupt();
            modes.push_back(sbrkout_game_mode());
        }
    };
    sbrkout_reset_for_tests();
    const RunResult r = vt::run_game("sbrkout", vt::sbrkout_images("sbrkout"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(modes, (std::vector<int>{1, 1, 2, 2, 0, 0}));
    vt::SbrkoutScene scene;
    scene.reads = {0x082F, 0x0828};
    for (uint16_t knob : {0x02, 0x04}) {
        const RunResult m = run("sbrkout", scene, 3, {{7, 0x07, knob}});
        ASSERT_EQ(m.result, 0) << m.output;
        EXPECT_EQ(m.ram(0, vt::SBRKOUT_COPIES), knob == 2 ? 0x80 : 0x00);
        EXPECT_EQ(m.ram(0, vt::SBRKOUT_COPIES + 1), knob == 4 ? 0x80 : 0x00);
    }
}

// The sound byte ANDed with a 4-bit phase stepped every 1.01875 ms: byte
// 0x08 is high for 8 steps of 16, 0x04 for 4 of 8; 0 keeps the DAC low. A
// second run in the same process plays again.
TEST(Sbrkout, ToneSquareAtThePeriodOfItsByte) {
    const struct {
        uint8_t byte;
        int steps;
    } cases[] = {{0x08, 16}, {0x04, 8}, {0x00, 0}, {0x08, 16}};
    sbrkout_reset_for_tests();  // once: each run must start its own tone
    for (const auto& c : cases) {
        vt::SbrkoutScene scene;
        scene.pokes = {{0x0011, c.byte}};
        RunOptions o;
        o.frames = 10;
        o.capture_memory = false;
        const RunResult r = vt::run_game("sbrkout", vt::sbrkout_images("sbrkout", scene), o);
        ASSERT_EQ(r.result, 0) << r.output;
        const std::vector<int16_t> tone = vt::ac_part(r.pcm, r.pcm.size() / 4);
        if (c.steps == 0) {
            EXPECT_LT(vt::rms(tone), 1.0) << "byte 0";
            continue;
        }
        const double expected = r.pcm_rate * c.steps * 1.01875e-3;
        EXPECT_NEAR(vt::mean_period(tone, 0, tone.size()), expected, 0.03 * expected) << std::hex << int(c.byte);
    }
}

TEST(Sbrkout, GoldenPicture) {
    vt::SbrkoutScene scene;
    for (uint16_t col = 0; col < 32; col++) {
        scene.pokes.push_back({uint16_t(0x0400 + 4 * 32 + col), 0x81});
        scene.pokes.push_back({uint16_t(0x0400 + 6 * 32 + col), uint8_t(col & 1 ? 0x81 : 0x82)});
    }
    scene.pokes.push_back({0x0010, 248 - 100});  // ball 0 at (100, 150)
    scene.pokes.push_back({0x0018, 240 - 150});
    sbrkout_reset_for_tests();
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.png_device_path = "\\sbrkout_golden.png";
    const RunResult r = vt::run_game("sbrkout", vt::sbrkout_images("sbrkout", scene), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(101, 151), 0xFFFF00u) << "the ball, tinted";
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/sbrkout_golden.png"), "");
}

// The sync port has bit 7 on every third read and bit 6 from the attract
// write; the switch bank reads option pairs and single switches in bit 7.
TEST(Dominos, SyncAttractAndSwitchBank) {
    std::vector<uint32_t> sync, bank;
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.on_frame = [&] {
        if (current_frame_number() != 1 || !sync.empty()) return;
        sbrkout_reset_for_tests();
        input_port_set_value(4, 0x00);
        dominos_attract_w(0, 0x01);
        for (int i = 0; i < 3; i++) sync.push_back(dominos_sync_r(0));
        dominos_attract_w(0, 0xFE);
        for (int i = 0; i < 3; i++) sync.push_back(dominos_sync_r(0));
        input_port_set_value(0, 0x1B);  // pairs 3, 2, 1, 0
        input_port_set_value(1, 0x04);
        input_port_set_value(2, 0x21);
        for (uint32_t offset : {0x10u, 0x11u, 0x12u, 0x13u, 0x34u, 0x1Au, 0x19u, 0x28u, 0x2Du, 0x2Eu, 0x00u, 0x20u})
            bank.push_back(dominos_switch_bank_r(offset));
    };
    const RunResult r = vt::run_game("dominos", vt::sbrkout_images("dominos"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(sync, (std::vector<uint32_t>{0x40, 0x40, 0xC0, 0x00, 0x00, 0x80}));
    EXPECT_EQ(bank, (std::vector<uint32_t>{0xC0, 0x80, 0x40, 0x00, 0xC0, 0x80, 0x00, 0x80, 0x80, 0x00, 0xFF, 0xFF}));
}

TEST(Dominos, CellsShowTheirColours) {
    vt::SbrkoutScene scene;
    scene.pokes = {{0x0400 + 32 + 1, 0x01}, {0x0400 + 32 + 2, 0x81}};
    const RunResult r = run("dominos", scene);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(0, 8), 0x808080u) << "blank: pen 0";
    EXPECT_EQ(r.rgb(8, 8), 0x000000u) << "colour 0: pen 1";
    EXPECT_EQ(r.rgb(16, 8), 0xFFFFFFu) << "colour 1: pen 2";
}

// Canyon Bomber's switches and options, read by hand.
TEST(Canyon, SwitchesAndOptions) {
    std::vector<uint32_t> seen;
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.on_frame = [&] {
        if (current_frame_number() != 1 || !seen.empty()) return;
        input_port_set_value(0, 0x1B);
        input_port_set_value(1, 0x01);
        input_port_set_value(2, 0x00);
        input_port_set_value(3, 0x05);
        for (uint32_t k = 0; k < 8; k++) seen.push_back(canyon_switches_r(k));
        for (uint32_t k = 0; k < 4; k++) seen.push_back(canyon_options_r(k));
    };
    const RunResult r = vt::run_game("canyon", vt::sbrkout_images("canyon"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x80, 0x00, 0x81, 0x00, 0x00, 0x00, 0x01, 0x00, 0, 1, 2, 3}));
}

// Object 0 (black) unflipped with picture bit 7 set, object 1 (white)
// mirrored without it; dot 2 at horizontal 0 is still drawn.
TEST(Canyon, ObjectsFlipByPictureBit7AndDotsAlwaysDraw) {
    vt::SbrkoutScene scene;
    scene.frame_pokes = {{0x0BD1, 216 - 40}, {0x0BD8, 240 - 50}, {0x0BD9, 0x80},  // object 0 at (40, 50)
                         {0x0BD3, 216 - 120}, {0x0BDA, 240 - 50}, {0x0BDB, 0x00},  // object 1 at (120, 50)
                         {0x0BD5, 0}, {0x0BDC, 248 - 238},                        // dot 2 at (248, 238)
                         {0x0BD7, 248 - 148}, {0x0BDE, 248 - 198}};               // dot 3 at (148, 198)
    const RunResult r = run("canyon", scene);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(40, 55), 0x000000u) << "object 0's left column";
    EXPECT_EQ(r.rgb(71, 55), 0x808080u);
    EXPECT_EQ(r.rgb(151, 55), 0xFFFFFFu) << "object 1 mirrored: its right column";
    EXPECT_EQ(r.rgb(120, 55), 0x808080u);
    EXPECT_EQ(r.rgb(249, 239), 0x000000u) << "dot 2";
    EXPECT_EQ(r.rgb(148, 198), 0xFFFFFFu) << "dot 3";
    EXPECT_EQ(r.rgb(150, 198), 0x808080u);
}

// Writes to 0x0BD0-0x0BDF reach the object RAM without marking the cells
// they share; the byte before them is a cell.
TEST(Canyon, ObjectWritesRepaintNoCell) {
    std::vector<int> marks;
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.on_frame = [&] {
        if (current_frame_number() != 1 || !marks.empty() || !video_dirty_cells) return;
        video_dirty_cells[0x3D5] = video_dirty_cells[0x3CF] = 0;
        mem_write_byte_a16(0x0BD5, 0x55);
        mem_write_byte_a16(0x0BCF, 0x55);
        marks = {video_dirty_cells[0x3D5], video_dirty_cells[0x3CF], spriteram ? spriteram[5] : -1};
    };
    const RunResult r = vt::run_game("canyon", vt::sbrkout_images("canyon"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(marks, (std::vector<int>{0, 1, 0x55}));
}

TEST(SmallAtariBoards, InputListsAndTheEntriesStart) {
    const struct {
        const InputPortTemplate* list;
        int ports;
    } lists[] = {{input_ports_sbrkout, 8}, {input_ports_dominos, 5}, {input_ports_canyon, 4}};
    for (const auto& l : lists) {
        EXPECT_EQ(vt::input_list_problem(l.list), "");
        EXPECT_EQ(vt::input_list_ports(l.list), l.ports);
    }
    for (const char* name : {"sbrkout", "dominos", "canyon", "canbprot"}) {
        vt::SbrkoutScene scene;
        scene.pokes = {{uint16_t(std::string(name).rfind("can", 0) == 0 ? 0x0800 + 33 : 0x0400 + 33), 0x81}};
        const RunResult r = run(name, scene);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 2) << name;
        EXPECT_EQ(r.rgb(8, 8), 0xFFFFFFu) << name << ": the program ran";
    }
}

}  // namespace
