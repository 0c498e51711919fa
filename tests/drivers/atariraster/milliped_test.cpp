// The Millipede and Qwak boards run whole on the headless device: the
// trackball behind the switch multiplexer, the option switches through the
// POKEYs, the weighted colour registers, the cells beneath motion objects,
// Qwak's two character sets and input ports, the EAROM file, a golden
// picture and both entries.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "boardlogic/earom.h"
#include "boardlogic/milliped.h"
#include "boardvideo/milliped.h"
#include "core/inptport.h"
#include "drivers/milliped.h"
#include "support/atari_raster_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "video/generic.h"
#include "video/palette.h"

namespace milliped_test {

namespace {

using vt::RunOptions;
using vt::RunResult;

// The select latch, trackball counters, video state and EAROM contents outlive a single call or
// run, so they are cleared before each test. The direct handler test also relies on the reset
// leaving the trackball selected and its counters at 0.
class MillipedBoard : public ::testing::Test {
protected:
    void SetUp() override {
        milliped_board_reset_for_tests();
        milliped_video_reset_for_tests();
        earom_reset_for_tests();
    }
};

// Captures just the part of CPU 0's memory where the scenes leave their results. Addresses handed
// to r.ram() must lie between 0x0200 and 0x023F.
RunOptions ram_run(int frames) {
    RunOptions o;
    o.frames = frames;
    o.capture_ranges = {{0, 0x0200, 0x023F}};
    return o;
}

using Rgb = std::array<uint8_t, 3>;

// With the trackball selected, a read joins bits 4-6 of the switches, the low nibble of the
// counter and the direction in bit 7. From 0x05 to 0xFE is 0xF9, or -7 as a signed byte, hence a
// move back and 0x30 | 0x80 | 0x0E = 0xBE.
TEST_F(MillipedBoard, SelectLatchReturnsTheSwitchesWithTheLastDirection) {
    input_port_set_value(0, 0x35);
    input_port_set_value(6, 0x05);
    EXPECT_EQ(milliped_mux0_r(0), 0x30u | 0x05u);
    input_port_set_value(6, 0xFE);
    EXPECT_EQ(milliped_mux0_r(0), 0x30u | 0x80u | 0x0Eu) << "0x05 to 0xFE is a move back";
    // Seen from 0xFE, a position of 0x10 would be 18 steps forward and would clear bit 7. While
    // the switches are selected the trackball is not sampled, so the direction bit stays set and
    // the read gives 0xB5.
    milliped_mux_select_w(0, 0);
    input_port_set_value(6, 0x10);
    EXPECT_EQ(milliped_mux0_r(0), 0x35u | 0x80u) << "the switches whole, with the last direction";
    milliped_mux_select_w(0, 1);
    input_port_set_value(6, 0xFE);
    EXPECT_EQ(milliped_mux0_r(0), 0x30u | 0x80u | 0x0Eu) << "the latched reads did not move the counter";

    input_port_set_value(1, 0x0F);
    input_port_set_value(7, 0x21);
    // Port 1 has none of bits 4-6 set and the ball moved forward from 0 to 0x21, which leaves the
    // low nibble 1 alone.
    EXPECT_EQ(milliped_mux1_r(0), 0x01u);
    milliped_mux_select_w(0, 0);
    EXPECT_EQ(milliped_mux1_r(0), 0x0Fu);
}

TEST_F(MillipedBoard, OptionSwitchesThroughThePokeysAndQwakPortsByAddress) {
    vt::M6502BoardScene s = vt::atari_raster_scene("milliped");
    s.steps.push_back(vt::step_copy(0x0408, 0x0230));
    s.steps.push_back(vt::step_copy(0x0808, 0x0231));
    RunOptions o = ram_run(2);
    // An entry names a port, a mask and a value. Ports 4 and 5 are read at offset 8 of the two
    // POKEYs, and their different values would show them swapped.
    o.dips = {{4, 0xFF, 0x5A}, {5, 0xFF, 0xC3}};
    RunResult r = vt::run_game("milliped", vt::atari_raster_images("milliped", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, 0x0230), 0x5A);
    EXPECT_EQ(r.ram(0, 0x0231), 0xC3);

    s = vt::atari_raster_scene("qwakprot");
    s.steps.push_back(vt::step_copy(0x3002, 0x0230));
    s.steps.push_back(vt::step_copy(0x4000, 0x0231));
    // The switches are active low: clearing bit 6 presses start 1 while bit 7 stays up. The check
    // masks with 0xC0 because the other bits of port 2 are not set by this test.
    o.dips = {{2, 0x40, 0x00}, {8, 0xFF, 0x81}};
    r = vt::run_game("qwakprot", vt::atari_raster_images("qwakprot", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, 0x0230) & 0xC0, 0x80) << "port 2: start 1 down (bit 6), start 2 up";
    EXPECT_EQ(r.ram(0, 0x0231), 0x81);
}

TEST_F(MillipedBoard, ColourRegistersWeightTheirBits) {
    struct Case {
        const char* game;
        uint16_t reg;
        uint8_t value;
        int pen;
        Rgb rgb;
    };
    // The bits are inverted, so 0x00 is brightest and 0xFF black. Of 0x9E the bits 0, 5 and 6
    // count: 33 for blue and 33 + 71 for red. Qwak wires the register differently: of 0x7E the
    // bits 0 and 7 count, giving blue 71 and green 151. The pen is the register's offset, as
    // 0x2485 is pen 5.
    const Case cases[] = {
        {"milliped", 0x2485, 0x00, 5, {255, 222, 255}},
        {"milliped", 0x2486, 0xFF, 6, {0, 0, 0}},
        {"milliped", 0x2487, 0x9E, 7, {33 + 71, 0, 33}},
        {"qwakprot", 0x1C05, 0x00, 5, {255, 255, 222}},
        {"qwakprot", 0x1C06, 0x7E, 6, {0, 151, 71}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.value));
        vt::M6502BoardScene s = vt::atari_raster_scene(c.game);
        s.steps.push_back(vt::step_write(c.reg, c.value));
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        Rgb got{};
        // The palette is sampled on every frame while the board is live, and the value from the
        // last one is compared.
        o.on_frame = [&] { got = {palette_rgb[3 * c.pen], palette_rgb[3 * c.pen + 1], palette_rgb[3 * c.pen + 2]}; };
        const RunResult r = vt::run_game(c.game, vt::atari_raster_images(c.game, s), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(got, c.rgb);
    }
}

TEST_F(MillipedBoard, StraddlingObjectsMarkBothColumnsAndDrawOverThePlayfield) {
    for (const char* game : {"milliped", "qwakprot"}) {
        SCOPED_TRACE(game);
        vt::M6502BoardScene s = vt::atari_raster_scene(game);
        // Without the repeated steps the scene writes nothing more after its setup, so the cells
        // still marked are those under the objects.
        s.loop_steps.clear();
        RunOptions o;
        o.frames = 3;
        o.capture_memory = false;
        std::vector<uint8_t> dirty;
        o.on_frame = [&] {
            // The flags are copied while the board runs, and the size check after the run fails if
            // they were never available.
            if (video_dirty_cells) dirty.assign(video_dirty_cells, video_dirty_cells + 960);
        };
        const RunResult r = vt::run_game(game, vt::atari_raster_images(game, s), o);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_EQ(dirty.size(), 960u);
        auto at = [&](int row, int column) { return int(dirty[size_t(row * 32 + column)]); };
        // Object 1 at x 120 (column 15 only), y 144 (rows 18-19); object 0 at
        // x 64, y 80 (rows 10-11).
        EXPECT_EQ(at(18, 15) + at(19, 15) + at(10, 8) + at(11, 8), 4);
        // The flags are unsigned, so a sum of 0 proves that the three neighbouring cells are
        // clear.
        EXPECT_EQ(at(18, 16) + at(20, 15) + at(10, 9), 0);
        // Column 0 of object 0 is pen 3 over the playfield.
        EXPECT_NE(r.rgb(64, 80), r.rgb(63, 80));
    }
    // A straddling object (x AND 7 non-zero) marks both columns of each row.
    vt::M6502BoardScene s = vt::atari_raster_scene("milliped");
    s.loop_steps.clear();
    // The object registers follow the 960 playfield cells, and byte 32 of them is object 0's x.
    // Moving it from 64 to 68 makes it cover x 68 to 75, which touches columns 8 and 9 on rows 10
    // and 11.
    s.blocks[0].bytes[0x3C0 + 32] = 68;
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    std::vector<uint8_t> dirty;
    o.on_frame = [&] {
        if (video_dirty_cells) dirty.assign(video_dirty_cells, video_dirty_cells + 1024);
    };
    const RunResult r = vt::run_game("milliped", vt::atari_raster_images("milliped", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(dirty.size(), 1024u);
    for (int row : {10, 11})
        for (int column : {8, 9}) EXPECT_EQ(dirty[size_t(row * 32 + column)], 1) << row << " " << column;
}

TEST_F(MillipedBoard, QwakDrawsBothCharacterSets) {
    vt::M6502BoardScene s = vt::atari_raster_scene("qwakprot");
    s.steps.push_back(vt::step_write(0x1C05, 0xFC));  // pen 5: blue 222 only
    // Cell 33 is row 1, column 1, as a row has 32 cells. The value picks the second set and shifts
    // pen 1 to pen 5, which the step above made blue.
    s.blocks[0].bytes[33] = 0xC1;                        // set 1, pen 1 + 4
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    const RunResult r = vt::run_game("qwakprot", vt::atari_raster_images("qwakprot", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(8 + 3, 8 + 3), 0x0000DEu) << "row 1, column 1 from the second set";
    // The next cell was not changed and still draws from the first set, so the choice is made cell
    // by cell.
    EXPECT_EQ(r.rgb(16 + 3, 8 + 3), 0xFFFF00u) << "row 1 of the first set: pen 1 yellow";
}

TEST_F(MillipedBoard, EaromKeepsWhatARunWrote) {
    const vt::TempRoot root;
    vt::M6502BoardScene s = vt::atari_raster_scene("milliped");
    const uint16_t seen = 0x0230;
    // Writing 0x2789 latches address 9 together with a data byte, and the control write to 0x2700
    // then acts on them: 0x01 fetches the cell for the read at 0x2030, 0x0C stores the latched
    // data. The fetch comes first so that the value seen is the one from before this run's store.
    s.steps = {vt::step_write(0x2789, 0), vt::step_write(0x2700, 0x01), vt::step_copy(0x2030, seen),
               vt::step_write(0x2789, 0xA5), vt::step_write(0x2700, 0x0C)};
    RunOptions o = ram_run(3);
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\milliped.nv";
    const vt::RegionImages images = vt::atari_raster_images("milliped", s);
    RunResult first = vt::run_game("milliped", images, o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.ram(0, seen), 0x00);
    ASSERT_EQ(first.fetched.size(), 64u);
    EXPECT_EQ(first.fetched[9], 0xA5);
    o.settings_saved = true;
    // The contents held in memory are dropped here, so the 0xA5 seen by the second run can only
    // have come from the file.
    earom_reset_for_tests();
    RunResult second = vt::run_game("milliped", images, o);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.ram(0, seen), 0xA5);
}

TEST_F(MillipedBoard, GoldenPicture) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\milliped_golden.png";
    const RunResult r = vt::run_game("milliped", vt::atari_raster_default_images("milliped"), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/milliped_golden.png"), "");
}

TEST_F(MillipedBoard, InputListsAndBothEntriesStart) {
    EXPECT_EQ(vt::input_list_problem(input_ports_milliped), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_qwakprot), "");
    for (const char* name : {"milliped", "qwakprot"}) {
        SCOPED_TRACE(name);
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, vt::atari_raster_default_images(name), o);
        EXPECT_EQ(r.result, 0) << r.output;
        // The frame count shows that the game kept running after it started, which the result code
        // alone would not tell.
        EXPECT_GE(r.frames_run, 2);
    }
}

}  // namespace

}  // namespace milliped_test
