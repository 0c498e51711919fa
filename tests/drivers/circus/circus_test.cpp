// The Circus family end to end: characters and the object under the
// overlay's bands, the object's positions and its trail erased, the DAC bit,
// Robot Bowl's alley, the interrupts of Crash and Rip Cord, the golden
// picture and the four entries.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/circus.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/circus.h"
#include "support/board_harness.h"
#include "support/circus_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "video/generic.h"

namespace {

using namespace vt;

RunResult run_scene(const CircusScene& s, int frames = 4, RunOptions ro = {}, const char* name = "circus") {
    circus_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, circus_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

enum Hue { BLACK, WHITE, BLUE, GREEN, YELLOW, OTHER };
Hue hue(uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    if (rgb == 0) return BLACK;
    if (r == g && g == b) return WHITE;
    if (b > r && b > g) return BLUE;
    if (g > r && g > b) return GREEN;
    if (r > b && g > b) return YELLOW;
    return OTHER;
}

// Solid characters in column 12 at rows 1-9, the object (image 1) at (200, 100).
CircusScene field() {
    CircusScene s;
    for (int row = 1; row <= 9; row++) s.cell(12, row, 1);
    s.program.steps.push_back(step_write(0x8000, 0x01));
    s.program.steps.push_back(step_write(0x3000, 40));   // X = 200
    s.program.steps.push_back(step_write(0x2000, 140));  // Y = 100
    return s;
}

TEST(CircusScreen, TheOverlayTintsLitPixelsByBand) {
    RunResult r = run_scene(field());
    const struct {
        int x, y;
        Hue hue;
    } probes[] = {
        {100, 18, WHITE},  // the top line, above the bands
        {99, 25, BLUE},    {99, 40, GREEN},   {99, 55, YELLOW}, {99, 70, WHITE},
        {105, 25, BLACK},  // unlit stays black
        {0, 100, WHITE},   {247, 100, WHITE},  // side lines
        {100, 249, BLACK}, {101, 249, WHITE},  // the dotted bottom line
        {207, 107, WHITE},                     // the object
    };
    for (const auto& p : probes) EXPECT_EQ(hue(r.rgb(p.x, p.y)), p.hue) << p.x << "," << p.y;
}

TEST(CircusScreen, ObjectPositionsAndItsTrailErased) {
    struct Case {
        const char* what;
        uint8_t x, y;
        int lit_x, lit_y;  // a pixel the object covers
    } cases[] = {
        {"registers count from 240", 40, 140, 201, 101},
        {"Y written 0 is 240", 40, 0, 201, 241},
        {"X above 240 is off the left edge", 250, 140, 2, 101},
    };
    for (const Case& c : cases) {
        CircusScene s;
        s.program.steps = {step_write(0x8000, 0x01), step_write(0x3000, c.x), step_write(0x2000, c.y)};
        RunResult r = run_scene(s, 3, {}, "crash");
        EXPECT_EQ(r.rgb(c.lit_x, c.lit_y), 0xFFFFFFu) << c.what;
    }
    // Each interrupt writes its count as X, so the object walks left a pixel
    // an interrupt: line 101 shows the object's 16 pixels and no trail.
    CircusScene s;
    s.program.steps = {step_write(0x8000, 0x01), step_write(0x2000, 140)};
    s.program.irq_steps = {step_copy(static_cast<uint16_t>(circus_irq_count(s)), 0x3000)};
    RunResult r = run_scene(s, 8, {}, "crash");
    int lit = 0, first = -1;
    for (int x = 0; x < 248; x++)
        if (r.rgb(x, 101) != 0) lit++, first = first < 0 ? x : first;
    EXPECT_EQ(lit, 16);
    EXPECT_LT(first, 240 - 10) << "it moved";
}

// After a frame the cells under the object are marked for the next one:
// three rows (columns) when Y (X) AND 0x0F is not 0, else two; only cells
// inside the 32 x 32 grid.
TEST(CircusScreen, CellsMarkedUnderTheObject) {
    const struct {
        const char* what;
        uint8_t x, y;  // as written: position 240 - value
        int cells;
    } cases[] = {
        {"X 16, Y 16: two by two", 224, 224, 4},
        {"X 8, Y 8: three by three", 232, 232, 9},
        {"X 16, Y 8: two columns, three rows", 224, 232, 6},
        {"X -10: column -1 left out", 250, 140, 6},
    };
    for (const auto& c : cases) {
        CircusScene s;
        s.program.steps = {step_write(0x8000, 0x01), step_write(0x3000, c.x), step_write(0x2000, c.y)};
        int marked = -1;
        RunOptions ro;
        ro.on_frame = [&marked] {
            if (!video_dirty_cells) return;
            marked = 0;
            for (int i = 0; i < videoram_size; i++) marked += video_dirty_cells[i] ? 1 : 0;
        };
        run_scene(s, 3, ro, "crash");
        EXPECT_EQ(marked, c.cells) << c.what;
    }
}

TEST(CircusSound, ObjectImageWritesSetTheDacOnlyForBitsZeroAndOne) {
    const struct {
        const char* what;
        uint8_t second;
        bool high;
    } cases[] = {
        {"0x10 then 0x25: image only, the level stays", 0x25, true},
        {"0x10 then 0x75: image only, the level stays", 0x75, true},
        {"0x10 then 0x05: level 0", 0x05, false},
    };
    for (const auto& c : cases) {
        CircusScene s;
        s.program.steps = {step_write(0x8000, 0x10), step_write(0x8000, c.second)};
        RunResult r = run_scene(s, 6, {}, "crash");
        double sum = 0;
        const size_t from = r.pcm.size() / 2;
        for (size_t i = from; i < r.pcm.size(); i++) sum += r.pcm[i];
        const double mean = r.pcm.size() > from ? sum / static_cast<double>(r.pcm.size() - from) : 0;
        if (c.high)
            EXPECT_GT(mean, 1000.0) << c.what;
        else
            EXPECT_LT(std::abs(mean), 100.0) << c.what;
    }
}

TEST(CircusFamily, RobotBowlDrawsItsAlleyAndAnInvertedBall) {
    CircusScene s;
    s.program.steps = {step_write(0x3000, 140), step_write(0x2000, 140)};  // ball at (108, 108)
    RunResult r = run_scene(s, 3, {}, "robotbwl");
    const struct {
        int x, y;
        uint32_t rgb;
    } probes[] = {
        {103, 100, 0xFFFFFF}, {111, 101, 0xFFFFFF}, {111, 100, 0},  // solid and dotted lanes
        {15, 31, 0xFFFFFF},   {27, 41, 0xFFFFFF},   {20, 50, 0},    // a score box
        {43, 137, 0xFFFFFF},  {195, 137, 0xFFFFFF},                 // the lines by the boxes
        {109, 109, 0xFFFFFF}, {116, 116, 0},                        // the 8 x 8 ball
    };
    for (const auto& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), p.rgb) << p.x << "," << p.y;
}

TEST(CircusFamily, InterruptsPerFrame) {
    const struct {
        const char* name;
        int per_frame;
    } cases[] = {{"circus", 1}, {"crash", 2}, {"ripcord", 0}};
    for (const auto& c : cases) {
        CircusScene s;
        RunResult r = run_scene(s, 10, {}, c.name);
        const int irqs = r.mem(circus_irq_count(s)) | r.mem(circus_irq_count(s) + 1) << 8;
        EXPECT_GE(irqs, c.per_frame * (r.frames_run - 1)) << c.name;
        EXPECT_LE(irqs, c.per_frame * (r.frames_run + 1)) << c.name;
    }
}

TEST(CircusScreen, GoldenPicture) {
    CircusScene s = field();
    for (int col = 0; col < 31; col += 3) s.cell(col, 4 + col / 4, 2);
    RunOptions ro;
    ro.png_device_path = "\\circus.png";
    RunResult r = run_scene(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/circus_golden.png"), "");
}

TEST(CircusFamily, FourEntriesStartAndReadTheirInputs) {
    const struct {
        const char* name;
        MachineDescription* machine;
        uint32_t flags;
    } entries[] = {{"circus", &machine_circus, GAME_SOUND_INEXACT},
                   {"robotbwl", &machine_robotbwl, GAME_SOUND_INEXACT},
                   {"crash", &machine_crash, GAME_SOUND_INEXACT},
                   {"ripcord", &machine_ripcord, GAME_BROKEN}};
    for (const auto& e : entries) {
        const int i = find_game(e.name);
        ASSERT_GE(i, 0) << e.name;
        EXPECT_EQ(game_list[i]->drv, e.machine);
        EXPECT_EQ(game_list[i]->flags, e.flags) << e.name;
        CircusScene s;
        s.reads = {0xA000, 0xC000, 0xD000};
        RunOptions ro;
        ro.keys = {{1, VK_START1, true}};
        RunResult r = run_scene(s, 3, ro, e.name);
        EXPECT_GE(r.frames_run, 3) << e.name;
        if (e.machine != &machine_ripcord) {
            EXPECT_EQ(r.mem(circus_copy(s, 0)) & 0x01, 0x01) << e.name << ": start 1";
            EXPECT_EQ(r.mem(circus_copy(s, 1)) & 0x7F, 0x7F) << e.name << ": switches off";
        }
    }
    EXPECT_EQ(input_list_problem(input_ports_circus, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_circus_relatives, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_circus), 3);
}

}  // namespace
