// The Liberator boards run whole on the headless device: bitmap writes four
// pixels a byte and one through the x/y registers, the colour RAM's fields,
// the planet lists built from synthetic planet ROMs and drawn behind the
// bitmap, the input address, set 2's map, a golden picture, the input list
// and both entries' start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/liberatr.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/liberatr.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/liberatr_scenes.h"
#include "vector_fixture.h"

namespace liberatr_test {

namespace {

using vt::RunOptions;
using vt::RunResult;

class LiberatorBoard : public ::testing::Test {
protected:
    void SetUp() override { vec::reset_board_state(); }
};

RunOptions memory_of(int frames) {
    RunOptions o;
    o.frames = frames;
    o.capture_ranges = {{0, 0x0200, 0x023F}};
    return o;
}

int field(int v) { return v ? v * 36 + 3 : 0; }

TEST_F(LiberatorBoard, BitmapWritesAndColourRamFieldsOnBothSets) {
    for (const char* game : {"liberatr", "liberat2"}) {
        SCOPED_TRACE(game);
        vec::reset_board_state();
        const bool two = std::string(game) == "liberat2";
        const uint16_t colour_ram = two ? 0x4200 : 0x6200;
        vt::M6502BoardScene s = vt::liberatr_scene(game);
        // Colour c painted as four pixels from x = 32 c + 8 on line 100; pen 16 + c
        // gets red field c, green 7 - c and blue field 2 (c AND 3).
        for (int c = 0; c < 8; c++) {
            const int n = ((c & 3) * 2) << 5 | c << 3 | (7 - c);
            const int offset = 0x10 + ((c & 1) ? 4 + c / 2 : c / 2);
            s.steps.push_back(vt::step_write(uint16_t(colour_ram + offset), uint8_t(~n)));
            s.steps.push_back(vt::step_write(uint16_t((100 << 6) | (8 * c + 2)), uint8_t(c << 5 | 0x1F)));
        }
        // One pixel through the registers, read back.
        s.steps.push_back(vt::step_write(0x0000, 0x40));
        s.steps.push_back(vt::step_write(0x0001, 0x90));
        s.steps.push_back(vt::step_write(0x0002, 0x7F));
        s.steps.push_back(vt::step_copy(0x0002, 0x0220));
        RunOptions o = memory_of(3);
        const RunResult r = vt::run_game(game, vt::liberatr_images(game, s), o);
        ASSERT_EQ(r.result, 0) << r.output;
        for (int c = 0; c < 8; c++) {
            SCOPED_TRACE(c);
            const uint32_t want = uint32_t(field(c)) << 16 | uint32_t(field(7 - c)) << 8 | uint32_t(field((c & 3) * 2));
            for (int x = 32 * c + 8; x < 32 * c + 12; x++) EXPECT_EQ(r.rgb(x, 100), want) << x;
            if (c) {
                EXPECT_NE(r.rgb(32 * c + 12, 100), want) << "only four pixels";
            }
            EXPECT_EQ(r.mem(uint32_t((100 << 6) | (8 * c + 2))), uint8_t(c << 5 | 0x1F)) << "the RAM keeps every bit";
        }
        EXPECT_EQ(r.ram(0, 0x0220), 0x60);
    }
}

TEST_F(LiberatorBoard, PlanetListsOfRotationsZeroAnd128) {
    RunOptions o;
    o.frames = 1;
    o.capture_memory = false;
    std::vector<uint8_t> row[2];
    o.on_frame = [&] {
        for (int i = 0; i < 2; i++) {
            int32_t n = 0;
            const uint8_t* l = liberatr_planet_list(1, i * 128, &n);
            // Walk to row 64.
            int32_t at = 0;
            for (int k = 0; k < 64 && at < n; k++) at += 2 + 2 * l[at];
            if (at < n) row[i].assign(l + at, l + std::min(n, at + 2 + 2 * l[at]));
        }
    };
    const RunResult r = vt::run_game("liberatr", vt::liberatr_images("liberatr", vt::liberatr_scene("liberatr"),
                                                                      vt::liberatr_planet_rom()), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Row 64: line width 192 from x 80. Rotation 0: colour 1 ends at 0,
    // colour 2 at 175, colour 3 at 11 (a length of -82 as a byte), colour 13
    // at the line's end. Rotation 128: the first sector reaches the edge.
    EXPECT_EQ(row[0], (std::vector<uint8_t>{4, 80, 1, 0, 2, 88, 3, 174, 13, 90}));
    EXPECT_EQ(row[1], (std::vector<uint8_t>{1, 80, 1, 96}));
}

TEST_F(LiberatorBoard, PlanetDrawnFromLine64BehindTheBitmapWithBaseColoursAndWrapping) {
    RunOptions o = memory_of(3);
    uint32_t pens[32] = {};
    o.on_frame = [&] {
        for (int i = 0; i < 32; i++) pens[i] = Machine->pens ? Machine->pens[i] : 0;
    };
    const RunResult r = vt::run_game("liberatr", vt::liberatr_default_images("liberatr"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Row 64 is line 128: colour 3 from 0 to 85 (the run past 255 wrapped),
    // base colour 0x0A ^ 15 = 5 from 86 to 175 but where the bitmap's square
    // (x 100-103) is, colour 3 again to 255.
    for (int x = 8; x <= 247; x++) {
        SCOPED_TRACE(x);
        uint32_t want = pens[3];
        if (x >= 86 && x <= 175) want = pens[5];
        if (x >= 100 && x <= 103) want = pens[16 + 7];
        ASSERT_EQ(r.pen(x, 128), want);
        ASSERT_EQ(r.pen(x, 127), pens[16]) << "planet row 63 is empty";
    }
}

TEST_F(LiberatorBoard, InputAddressGivesSwitchesOrTrackball) {
    vt::M6502BoardScene s = vt::liberatr_scene("liberatr");
    s.steps = {vt::step_copy(0x5000, 0x0220), vt::step_write(0x6C04, 0x01), vt::step_copy(0x5000, 0x0221)};
    RunOptions o = memory_of(2);
    o.dips = {{0, 0xFF, 0xC5}, {4, 0x0F, 0x09}, {5, 0x0F, 0x06}};
    const RunResult r = vt::run_game("liberatr", vt::liberatr_images("liberatr", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, 0x0220), 0xC5);
    EXPECT_EQ(r.ram(0, 0x0221), 0x69);
}

TEST_F(LiberatorBoard, GoldenPicture) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\liberatr_golden.png";
    const RunResult r = vt::run_game("liberatr", vt::liberatr_default_images("liberatr"), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/liberatr_golden.png"), "");
}

TEST_F(LiberatorBoard, InputListAndBothEntriesStart) {
    EXPECT_EQ(vt::input_list_problem(input_ports_liberatr), "");
    for (const char* name : {"liberatr", "liberat2"}) {
        SCOPED_TRACE(name);
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, vt::liberatr_default_images(name), o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
}

}  // namespace

}  // namespace liberatr_test
