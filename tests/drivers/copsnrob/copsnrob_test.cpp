// Cops'n Robbers run whole on the headless device: the lever codes, the
// mirrored and banded playfield, the objects and the marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/copsnrob.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/copsnrob.h"
#include "support/board_harness.h"
#include "support/copsnrob_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

constexpr uint32_t BLACK = 0x000000, BLUE = 0x4040C0, YELLOW = 0xF0F030, BROWN = 0xBD9B13;

RunResult run(const vt::CopsnrobScene& scene, int frames = 2, std::function<void()> on_frame = {},
              const char* png = nullptr) {
    RunOptions o;
    o.frames = frames;
    o.capture_memory = false;
    o.on_frame = std::move(on_frame);
    if (png) o.png_device_path = png;
    return vt::run_game("copsnrob", vt::copsnrob_images(scene), o);
}

// Picture p gives index 6 - p (p < 7) or 13 - p (p < 14), else 0; the up
// switch adds one below 6, then the down switch takes one above 0.
TEST(Copsnrob, LeverCodes) {
    const struct {
        uint32_t offset;
        uint8_t picture, port;
        uint32_t code;
    } cases[] = {{0, 3, 0x00, 0x77},  {0, 10, 0x00, 0x77}, {0, 0, 0x01, 0x3F}, {0, 0, 0x03, 0x5F},
                 {0, 14, 0x02, 0x7E}, {0, 6, 0x80, 0xFE}, {4, 4, 0x01, 0x77},  {8, 12, 0x00, 0x7D},
                 {12, 7, 0x02, 0x5F}, {6, 3, 0x00, 0x77}};
    std::vector<uint32_t> seen;
    const RunResult r = run({}, 2, [&] {
        if (current_frame_number() != 1 || !seen.empty() || !copsnrob_obj_picture) return;
        for (const auto& c : cases) {
            const int player = c.offset == 4 ? 1 : c.offset == 8 ? 2 : c.offset == 12 ? 3 : 0;
            copsnrob_obj_picture[player] = c.picture;
            for (int port = 4; port < 8; port++) input_port_set_value(port, port == 4 + player ? c.port : 0);
            seen.push_back(copsnrob_lever_r(c.offset));
        }
    });
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); i++) EXPECT_EQ(seen[i], cases[i].code) << i;
}

// Cell 31 of row 0 shows at column 0 in band colour 0; cell 8 at column 23
// in colour 2 with its left four pixel columns in pen 2.
TEST(Copsnrob, MirroredPlayfieldInThreeBands) {
    vt::CopsnrobScene scene;
    scene.pokes = {{0x0C00 + 31, 0x01}, {0x0C00 + 16, 0x01}, {0x0C00 + 8, 0x01}};
    const RunResult r = run(scene);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(0, 24), BLUE);
    EXPECT_EQ(r.rgb(248, 24), BLACK) << "cell 0 is blank";
    EXPECT_EQ(r.rgb(120, 28), YELLOW) << "cell 16: column 15, colour 1";
    EXPECT_EQ(r.rgb(184, 24), YELLOW);
    EXPECT_EQ(r.rgb(187, 31), YELLOW);
    EXPECT_EQ(r.rgb(188, 24), BROWN);
    EXPECT_EQ(r.rgb(191, 31), BROWN);
}

// Objects 0-1 brown and mirrored, 2-3 blue (picture 1: its left half lit);
// a vertical byte of 0 hides an object and 40 puts it below the clip; the
// centre object is yellow.
TEST(Copsnrob, ObjectsAndTheirLimits) {
    vt::CopsnrobScene scene;
    scene.pokes = {{0x0900, 1}, {0x0A00, 0}, {0x0901, 1}, {0x0A01, 200}, {0x0902, 1},
                   {0x0A02, 200}, {0x0903, 1}, {0x0A03, 40}, {0x0600, 150}};
    const RunResult r = run(scene);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(250, 80), BLACK) << "object 0 at vertical 0";
    EXPECT_EQ(r.rgb(196 + 16, 80), BROWN) << "object 1 mirrored: its right half";
    EXPECT_EQ(r.rgb(196 + 15, 80), BLACK);
    EXPECT_EQ(r.rgb(36, 80), BLUE) << "object 2";
    EXPECT_EQ(r.rgb(36 + 16, 80), BLACK);
    EXPECT_EQ(r.rgb(10, 231), BLACK) << "object 3 at vertical 40";
    EXPECT_EQ(r.rgb(128, 130), YELLOW) << "the centre object";
}

// Column byte 56 (x 200) marks mark 0, row byte 100 carries it: one pixel
// at (200, 124). Column byte 156 (x 100) marks mark 1, which no row byte
// carries: nothing.
TEST(Copsnrob, MarksNeedAColumnAndARow) {
    vt::CopsnrobScene scene;
    scene.pokes = {{0x0800 + 56, 0x01}, {0x0800 + 100, 0x10}, {0x0800 + 156, 0x02}};
    const RunResult r = run(scene);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(200, 124), BROWN);
    EXPECT_EQ(r.rgb(200, 125), BLACK);
    for (int y = 24; y < 232; y++) EXPECT_EQ(r.rgb(100, y), BLACK) << y;
}

TEST(Copsnrob, GoldenPicture) {
    vt::CopsnrobScene scene;
    for (uint16_t c = 0; c < 32; c++) scene.pokes.push_back({uint16_t(0x0C00 + 25 * 32 + c), 0x01});
    scene.pokes.insert(scene.pokes.end(), {{0x0900, 1}, {0x0A00, 200}, {0x0902, 1}, {0x0A02, 150}, {0x0600, 120},
                                           {0x0800 + 60, 0x03}, {0x0800 + 200, 0x03}, {0x0800 + 80, 0x10},
                                           {0x0800 + 81, 0x20}});
    const RunResult r = run(scene, 2, {}, "\\copsnrob_golden.png");
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/copsnrob_golden.png"), "");
}

TEST(Copsnrob, InputListAndTheEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_copsnrob), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_copsnrob), 8);
    const RunResult r = run({});
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 2);
}

}  // namespace
