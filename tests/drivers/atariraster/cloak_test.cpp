// The Cloak & Dagger board runs whole on the headless device: the graphics
// CPU's pixel port (plot offset, stepping, reads that hold), the page
// control and its clearing, the shared RAM between the two CPUs, the bitmap
// over the characters with colour 0 transparent, the battery RAM file, a
// golden picture and the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "boardvideo/cloak.h"
#include "drivers/cloak.h"
#include "support/atari_raster_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"

namespace {

using vt::RunOptions;
using vt::RunResult;
using vt::step_copy;
using vt::step_write;

class CloakBoard : public ::testing::Test {
protected:
    void SetUp() override { cloak_video_reset_for_tests(); }
};

// A graphics-CPU scene running `steps` after every interrupt.
vt::M6502BoardScene graphics_scene(std::vector<vt::M6809Step> steps) {
    vt::M6502BoardScene s;
    s.origin = 0xC000;
    s.loop_on_irq = true;
    s.loop_steps = std::move(steps);
    return s;
}

TEST_F(CloakBoard, PixelPortPlotsSixToTheLeftStepsAndReadsTheShownPage) {
    const vt::M6502BoardScene g = graphics_scene({
        // Page B written: colour 5 at (10, 20) through offset 4, then colour
        // 6 through offset 2 where that left the address.
        step_write(0x1200, 0x00), step_write(0x000B, 10), step_write(0x000F, 20), step_write(0x000C, 5),
        step_write(0x000A, 6),
        // Colour 5 at (3, 30) and (10, 30), shown at x 253 and 4.
        step_write(0x000B, 3), step_write(0x000F, 30), step_write(0x000E, 5), step_write(0x000B, 10),
        step_write(0x000E, 5),
        // Page B shown: reads through offsets 3 and 7 hold, 6 steps X.
        step_write(0x1200, 0x01), step_write(0x000B, 10), step_write(0x000F, 20), step_copy(0x000B, 0x0230),
        step_copy(0x000F, 0x0231), step_copy(0x000E, 0x0232), step_copy(0x000B, 0x0233), step_write(0x000B, 11),
        step_write(0x000F, 21), step_copy(0x000B, 0x0234)});
    RunOptions o;
    o.frames = 3;
    uint8_t stored = 0;
    o.on_frame = [&] { stored = cloak_store_pixel(1, 10, 20); };
    const RunResult r = vt::run_game("cloak", vt::cloak_images(vt::atari_raster_scene("cloak"), g), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(stored, 5) << "page B's store at 20 x 256 + 10";
    EXPECT_EQ(r.cpu_mem(1, 0x0230), 5);
    EXPECT_EQ(r.cpu_mem(1, 0x0231), 5) << "offset 3 held the address";
    EXPECT_EQ(r.cpu_mem(1, 0x0232), 5) << "offset 7 held it too";
    EXPECT_EQ(r.cpu_mem(1, 0x0233), 0) << "offset 6 stepped X to 11";
    EXPECT_EQ(r.cpu_mem(1, 0x0234), 6) << "the write through offset 4 left X 11, Y 21";
    EXPECT_EQ(r.rgb(4, 30), 0xFFFFFFu) << "X 10 plotted at x 4";
    EXPECT_EQ(r.rgb(253, 30), 0xFFFFFFu) << "X 3 plotted at x 253";
    EXPECT_NE(r.rgb(10, 30), 0xFFFFFFu);
}

TEST_F(CloakBoard, PageControlClearsThePageAboutToBeWritten) {
    const vt::M6502BoardScene g = graphics_scene({
        // Colour 7 into page A at (50, 50), read back with page A shown.
        step_write(0x1200, 0x01), step_write(0x000B, 50), step_write(0x000F, 50), step_write(0x000D, 7),
        step_write(0x1200, 0x00), step_write(0x000F, 50), step_copy(0x000B, 0x0230),
        // 0x03: page 1 (page A written, B shown) with page A cleared.
        step_write(0x1200, 0x03), step_write(0x1200, 0x00), step_copy(0x000B, 0x0231)});
    RunOptions o;
    o.frames = 3;
    const RunResult r = vt::run_game("cloak", vt::cloak_images(vt::atari_raster_scene("cloak"), g), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(1, 0x0230), 7);
    EXPECT_EQ(r.cpu_mem(1, 0x0231), 0);
    EXPECT_EQ(cloak_page, 0);
}

TEST_F(CloakBoard, BitmapOverCharactersWithColourZeroTransparentAndSharedRam) {
    vt::M6502BoardScene main = vt::atari_raster_scene("cloak");
    main.steps.push_back(step_write(0x0800, 0x5A));
    vt::M6502BoardScene g = vt::cloak_graphics_scene();
    g.loop_steps.push_back(step_copy(0x0800, 0x0240));
    RunOptions o;
    o.frames = 3;
    const RunResult r = vt::run_game("cloak", vt::cloak_images(main, g), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(1, 0x0240), 0x5A) << "the main CPU's byte at 0x0800 read by the graphics CPU";
    EXPECT_EQ(r.rgb(100, 100), 0xFFFFFFu) << "the bitmap line";
    EXPECT_EQ(r.rgb(194, 70), 0x00FF00u);
    EXPECT_EQ(r.rgb(50, 108), 0xFFFF00u) << "characters through bitmap colour 0";
    EXPECT_EQ(r.rgb(50, 116), 0x00FFFFu);
}

TEST_F(CloakBoard, BatteryRamKeepsWhatARunWroteAndIgnoresAnotherLength) {
    const vt::TempRoot root;
    vt::M6502BoardScene main = vt::atari_raster_scene("cloak");
    main.steps = {step_copy(0x29FF, 0x0230), step_write(0x29FF, 0xA5)};
    RunOptions o;
    o.frames = 2;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\cloak.nv";
    const vt::RegionImages images = vt::cloak_images(main, vt::cloak_graphics_scene());
    const RunResult first = vt::run_game("cloak", images, o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.mem(0x0230), 0x00);
    ASSERT_EQ(first.fetched.size(), 512u);
    EXPECT_EQ(first.fetched[511], 0xA5);
    o.settings_saved = true;
    const RunResult second = vt::run_game("cloak", images, o);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.mem(0x0230), 0xA5);
    std::filesystem::resize_file(root.nvram_file("cloak"), 511);
    const RunResult third = vt::run_game("cloak", images, o);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.mem(0x0230), 0x00) << "a 511-byte file is ignored";
}

TEST_F(CloakBoard, GoldenPictureInputListAndEntry) {
    EXPECT_EQ(vt::input_list_problem(input_ports_cloak), "");
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\cloak_golden.png";
    const RunResult r = vt::run_game("cloak", vt::atari_raster_default_images("cloak"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 3);
    // Object 0 (code 1) at (64, 80): column 0 pen 3 (white), rows 0-7 pen 1
    // (red), rows 8-15 pen 2 (blue); mirrored at x 120.
    EXPECT_EQ(r.rgb(64, 82), 0xFFFFFFu);
    EXPECT_EQ(r.rgb(66, 82), 0xFF0000u);
    EXPECT_EQ(r.rgb(66, 90), 0x0000FFu);
    EXPECT_EQ(r.rgb(127, 82), 0xFFFFFFu);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cloak_golden.png"), "");
}

}  // namespace
