// The Cloud 9 board runs whole on the headless device: bitmap bytes to one
// plane or both, the pixel port above the bitmap and along a wrapping line,
// the colour bank, the battery RAM file, a golden picture and the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/errorlog.h"
#include "core/machine.h"
#include "drivers/cloud9.h"
#include "support/atari_raster_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "video/bitmap.h"
#include "video/generic.h"

namespace {

using vt::RunOptions;
using vt::RunResult;
using vt::step_copy;
using vt::step_write;

// The default scene's colours followed by `steps`, without its bitmap.
vt::M6502BoardScene colours_then(const std::vector<vt::M6809Step>& steps) {
    // The scene's steps run in order, so the colours are loaded before the given steps touch the
    // bitmap. The pop_back below depends on the latch being the last step of the default scene; a
    // step appended there later would be dropped in its place.
    vt::M6502BoardScene s = vt::atari_raster_scene("cloud9");
    s.steps.pop_back();  // the both-planes latch
    s.blocks.clear();
    s.steps.insert(s.steps.end(), steps.begin(), steps.end());
    return s;
}

// A bitmap byte covers two pixels of a four-pixel group, and a row takes 64 bytes. 0x0600 / 64 is
// row 24, column byte 0, so 0x21 puts nibble 1 at x 0 and nibble 2 at x 1. Byte 0x10 of the same
// row starts at x 16 * 4 = 64, and with the latch at 0x5584 set it fills x 64 to 67. Plane B is
// read back 0x10000 above plane A.
TEST(Cloud9Board, BitmapBytesPaintOnePlaneOrBoth) {
    const vt::M6502BoardScene s = colours_then({step_write(0x0600, 0x21), step_write(0x5584, 0x80),
                                                step_write(0x0610, 0x21)});
    RunOptions o;
    o.frames = 2;
    const RunResult r = vt::run_game("cloud9", vt::atari_raster_images("cloud9", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(0, 24), 0xFFFF00u) << "value 1 (the low nibble) at x 0";
    EXPECT_EQ(r.rgb(1, 24), 0x00FFDEu) << "value 2 at x 1";
    EXPECT_NE(r.rgb(2, 24), 0xFFFF00u) << "plane B's pixels untouched";
    EXPECT_EQ(r.mem(0x0600), 0x21);
    EXPECT_EQ(r.mem(0x10600), 0x00);
    for (int x : {64, 66}) EXPECT_EQ(r.rgb(x, 24), 0xFFFF00u) << "both planes: " << x;
    for (int x : {65, 67}) EXPECT_EQ(r.rgb(x, 24), 0x00FFDEu) << "both planes: " << x;
    EXPECT_EQ(r.mem(0x0610), 0x21);
    EXPECT_EQ(r.mem(0x10610), 0x21);
}

TEST(Cloud9Board, PixelPortAboveTheBitmapAndAlongAWrappingLine) {
    const vt::M6502BoardScene s = colours_then({
        // Row 5 has no plane bytes: painted, not stored, read as 0.
        step_write(0x5580, 0x80), step_write(0x5581, 0x80), step_write(0x0000, 100), step_write(0x0001, 5),
        step_write(0x0002, 0x07), step_copy(0x0002, 0x0230),
        // X steps, Y held: four pixels from x 254 wrap to x 1.
        step_write(0x5580, 0x00), step_write(0x0000, 254), step_write(0x0001, 100), step_write(0x0002, 0x03),
        step_write(0x0002, 0x03), step_write(0x0002, 0x03), step_write(0x0002, 0x03), step_copy(0x0000, 0x0231),
        step_copy(0x0001, 0x0232), step_write(0x0000, 255), step_copy(0x0002, 0x0233), step_copy(0x0000, 0x0234)});
    RunOptions o;
    o.frames = 2;
    errorlog_clear_captured();
    errorlog_capture(true);
    // The two start out different, so the comparison fails if the callback never gets past its
    // guard.
    uint32_t top = 0, pen7 = 1;
    o.on_frame = [&] {
        if (!video_temp_bitmap || !Machine->pens) return;
        top = pixel_read_current(video_temp_bitmap, 100, 5);
        pen7 = Machine->pens[7];
    };
    const RunResult r = vt::run_game("cloud9", vt::atari_raster_images("cloud9", s), o);
    errorlog_capture(false);
    ASSERT_EQ(r.result, 0) << r.output;
    int reported = 0;
    for (const std::string& line : errorlog_captured()) reported += line == "Unexpected read from top of bitmap!\n";
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(top, pen7) << "row 5 painted";
    EXPECT_EQ(r.mem(5 * 64 + 25), 0x00) << "and nothing stored";
    EXPECT_EQ(r.mem(0x0230), 0x00) << "a read there gives 0";
    // Four writes from 254 land on 254, 255, 0 and 1, leaving X at 258 - 256 = 2.
    EXPECT_EQ(r.mem(0x0231), 2) << "X wrapped from 255 to 0";
    EXPECT_EQ(r.mem(0x0232), 100);
    EXPECT_EQ(r.mem(0x0233), 3) << "reads the stored nibble";
    EXPECT_EQ(r.mem(0x0234), 255) << "reads do not step";
    for (int x : {254, 255, 0, 1}) EXPECT_EQ(r.rgb(x, 100), 0xFF00DEu) << x;
    // Byte 63 of a row serves x 252 to 255, with the upper two pixels in plane B, so both nibbles
    // hold 3.
    EXPECT_EQ(r.mem(0x10000 + 100 * 64 + 63), 0x33) << "x 254 and 255 in plane B";
}

TEST(Cloud9Board, ColourBankMovesObjectsAtOnceAndTheBitmapWherePainted) {
    vt::M6502BoardScene s = vt::atari_raster_scene("cloud9");
    // The bank is switched first and then one byte is painted again. A bitmap pixel keeps the
    // colour it had when it was written, so the repainted byte at (0, 24) takes the new bank while
    // (8, 40) keeps the old one. The object follows the bank without being rewritten.
    s.loop_steps = {step_write(0x5587, 0x80), step_write(0x0600, 0x11)};
    RunOptions o;
    o.frames = 4;
    o.capture_memory = false;
    const RunResult r = vt::run_game("cloud9", vt::atari_raster_images("cloud9", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(0, 24), 0xFFFFDEu) << "painted again: value 1 in the upper bank";
    EXPECT_EQ(r.rgb(8, 40), 0x00FFDEu) << "painted before: the lower bank's value 2";
    EXPECT_EQ(r.rgb(66, 82), 0xFFFFDEu) << "object pen 1 in colour 3";
}

TEST(Cloud9Board, BatteryRamKeepsWhatARunWrote) {
    const vt::TempRoot root;
    // The copy comes before the write, so 0x0230 shows what the board loaded at start and not what
    // this run stored.
    const vt::M6502BoardScene s = colours_then({step_copy(0x5C80, 0x0230), step_write(0x5C80, 0x3C)});
    RunOptions o;
    o.frames = 2;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\cloud9.nv";
    const vt::RegionImages images = vt::atari_raster_images("cloud9", s);
    const RunResult first = vt::run_game("cloud9", images, o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.mem(0x0230), 0x00);
    ASSERT_EQ(first.fetched.size(), 256u);
    // File offset 0x80 is address 0x5C80, counted from 0x5C00.
    EXPECT_EQ(first.fetched[0x80], 0x3C);
    o.settings_saved = true;
    const RunResult second = vt::run_game("cloud9", images, o);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.mem(0x0230), 0x3C);
}

TEST(Cloud9Board, GoldenPictureInputListAndEntry) {
    EXPECT_EQ(vt::input_list_problem(input_ports_cloud9), "");
    RunOptions o;
    o.frames = 4;
    o.capture_memory = false;
    o.png_device_path = "\\cloud9_golden.png";
    const RunResult r = vt::run_game("cloud9", vt::atari_raster_default_images("cloud9"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Object 0 (code 1, colour 1) at (64, 80): column 0 green, rows 0-7
    // red, rows 8-15 blue; mirrored both ways at x 120.
    EXPECT_EQ(r.rgb(64, 82), 0x00FF00u);
    EXPECT_EQ(r.rgb(66, 82), 0xFF0000u);
    EXPECT_EQ(r.rgb(66, 90), 0x0000DEu);
    EXPECT_EQ(r.rgb(135, 82), 0x00FF00u);
    EXPECT_EQ(r.rgb(130, 82), 0x0000DEu);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cloud9_golden.png"), "");
}

}  // namespace
