// The Crystal Castles board runs whole on the headless device: the pixel
// port's reads, writes and stepping, rows that do not exist, the flip
// repainting the bitmap mirrored, objects behind the foreground (flipped and
// scrolled too), the battery RAM file, a golden picture and both entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "boardvideo/ccastles.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/ccastles.h"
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

// The video code keeps its state in globals that outlive a run, so each test starts from a reset.
// A test that runs the game several times gets only this one reset, before its first run.
class CcastlesBoard : public ::testing::Test {
protected:
    void SetUp() override { ccastles_video_reset_for_tests(); }
};

// A scene without the bitmap, for the pixel port's own tests.
vt::M6502BoardScene port_scene(std::vector<vt::M6809Step> steps) {
    // Only the origin and the steps are set. The bitmap RAM therefore holds nothing but what the
    // steps store, which lets the tests expect 0x00 in bytes that no step touched.
    vt::M6502BoardScene s;
    s.origin = 0xE000;
    s.steps = std::move(steps);
    return s;
}

// The program on the emulated CPU does the port accesses and copies each answer to a result byte
// of its own from 0x0230 on. The latches move during the program, so their values have to be saved
// at once; the captured memory is checked after the run.
TEST_F(CcastlesBoard, PixelPortReadsWritesAndSteps) {
    using vt::step_copy;
    using vt::step_write;
    // The steps depend on their order. 0x0000 and 0x0001 are the X and Y latches and 0x0002 is the
    // pixel they point at. A 1 in 0x9F00 or 0x9F01 holds X or Y, and a 1 in 0x9F02 or 0x9F03 makes
    // X or Y step down. A setting lasts until it is rewritten, so the part with both held writes
    // only 0x9F00, as 0x9F01 is still 1.
    const vt::M6502BoardScene s = port_scene({
        // X steps up, Y held; a read at (10, 30), then at (11, 30).
        step_write(0x9F00, 0), step_write(0x9F01, 1), step_write(0x9F02, 0), step_write(0x0F05, 0xA7),
        step_write(0x0000, 10), step_write(0x0001, 30), step_copy(0x0002, 0x0230), step_copy(0x0000, 0x0231),
        step_copy(0x0002, 0x0232), step_copy(0x0000, 0x0233), step_copy(0x0001, 0x0234),
        // Row 5 does not exist: a read gives 0 and stays, a write steps.
        step_write(0x0000, 10), step_write(0x0001, 5), step_copy(0x0002, 0x0235), step_copy(0x0000, 0x0236),
        step_write(0x0002, 0xF0), step_copy(0x0000, 0x0237),
        // Both held: two writes to (20, 40) land on the same pixel.
        step_write(0x9F00, 1), step_write(0x0000, 20), step_write(0x0001, 40), step_write(0x0002, 0x30),
        step_write(0x0002, 0x5F), step_copy(0x0000, 0x0238),
        // X and Y both stepping backwards from (0, 0): the latch wraps.
        step_write(0x9F00, 0), step_write(0x9F01, 0), step_write(0x9F02, 1), step_write(0x9F03, 1),
        step_write(0x0000, 0), step_write(0x0001, 0), step_write(0x0002, 0), step_copy(0x0000, 0x0239),
        step_copy(0x0001, 0x023A),
    });
    RunOptions o;
    o.frames = 2;
    const RunResult r = vt::run_game("ccastles", vt::atari_raster_images("ccastles", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Two pixels share a byte, and a read returns its nibble in the upper four bits. Byte 0x0F05
    // holds 0xA7, so X 10 reads 0xA0 and X 11 reads 0x70.
    EXPECT_EQ(r.mem(0x0230), 0xA0) << "the high nibble of byte 30 x 128 + 5 for even X";
    EXPECT_EQ(r.mem(0x0231), 11);
    EXPECT_EQ(r.mem(0x0232), 0x70) << "odd X: the low nibble";
    EXPECT_EQ(r.mem(0x0233), 12);
    EXPECT_EQ(r.mem(0x0234), 30) << "Y held";
    EXPECT_EQ(r.mem(0x0235), 0x00);
    EXPECT_EQ(r.mem(0x0236), 10) << "a read of a missing row does not step";
    EXPECT_EQ(r.mem(0x0237), 11) << "a write there steps";
    // X 10 in row 5 would be the high nibble of byte 5 x 128 + 5 = 0x0285, clear of the result
    // bytes at 0x0230 to 0x023A, so a store that got through would show here.
    EXPECT_EQ(r.mem(5 * 128 + 5), 0x00) << "and changes nothing";
    // A write takes its pixel from the upper nibble, so 0x5F stores 5 in the high nibble for X 20
    // and leaves the low one alone. Had X stepped to 21 after the first write, the byte would read
    // 0x35.
    EXPECT_EQ(r.mem(40 * 128 + 10), 0x50) << "the second write replaced the first";
    EXPECT_EQ(r.mem(40 * 128 + 11), 0x00);
    EXPECT_EQ(r.mem(0x0238), 20);
    EXPECT_EQ(r.mem(0x0239), 0xFF);
    EXPECT_EQ(r.mem(0x023A), 0xFF);
}

TEST_F(CcastlesBoard, ObjectsBehindTheForegroundKeepOnlyTheirColourZero) {
    // Flipped: each object's colour-0 column is its rightmost, the
    // transparent one its leftmost, its cyan half on top.
    RunOptions o;
    o.frames = 4;
    o.capture_memory = false;
    const RunResult r = vt::run_game("ccastles", vt::atari_raster_default_images("ccastles"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Objects are 8 pixels wide. This one covers x 89 to 96 and straddles the edge of the
    // foreground: its last column is tested here against the foreground, and x 92 further down
    // against the background.
    EXPECT_EQ(r.rgb(96, 162), 0xFFFFFFu) << "colour 0 stays over the foreground";
    EXPECT_EQ(r.rgb(107, 162), 0xFFFFFFu);
    EXPECT_EQ(r.rgb(101, 162), 0xFF0000u) << "other pixels vanish there";
    EXPECT_EQ(r.rgb(103, 170), 0xFF0000u);
    EXPECT_EQ(r.rgb(92, 162), 0x00FFFFu) << "behind, but over the background: shown";
    EXPECT_EQ(r.rgb(92, 170), 0xFFFF00u);
    EXPECT_EQ(r.rgb(203, 162), 0x00FFFFu) << "in front";
    EXPECT_EQ(r.rgb(207, 162), 0xFFFFFFu);
    EXPECT_EQ(r.rgb(200, 162), 0x0000FFu) << "pen 7 transparent";
    // Unflipped, these two points are (2, 0) and (2, 2): the first lies in the marker, the second
    // already shows the blue background.
    EXPECT_EQ(r.rgb(253, 231), 0x00FF00u) << "the marker, mirrored";
    EXPECT_EQ(r.rgb(253, 229), 0x0000FFu);
}

TEST_F(CcastlesBoard, FlippedWithScrollZeroBehindTheForeground) {
    // Flipped, scroll 0 gives negative scroll values (-1, -24): the
    // foreground test wraps them into the mask.
    vt::M6502BoardScene s = vt::atari_raster_scene("ccastles");
    // The first two steps are replaced by position, so this relies on the scene listing its two
    // scroll writes first. If that order changes, some other setup write is lost and the scroll
    // stays as it was.
    s.steps[0] = vt::step_write(0x9C80, 0);
    s.steps[1] = vt::step_write(0x9D00, 0);
    RunOptions o;
    o.frames = 4;
    o.capture_memory = false;
    const RunResult r = vt::run_game("ccastles", vt::atari_raster_images("ccastles", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    int red = 0, white = 0;
    for (int y = 0; y < 232; y++)
        for (int x = 0; x < 256; x++) {
            red += r.rgb(x, y) == 0xFF0000u;
            white += r.rgb(x, y) == 0xFFFFFFu;
        }
    // The rectangle is 40 x 64 = 2560 pixels. Counting over the whole picture makes the check
    // independent of where the scroll puts it, and the margin of 200 leaves room for object pixels
    // that stay on top of it.
    EXPECT_GT(red, 40 * 64 - 200) << "the foreground rectangle, moved";
    EXPECT_GT(white, 0) << "objects drawn";
}

TEST_F(CcastlesBoard, FlippingRepaintsTheBitmapMirrored) {
    // The scene without its own flip: once the bitmap RAM is filled the
    // test flips the screen, then flips it back.
    vt::M6502BoardScene s = vt::atari_raster_scene("ccastles");
    // Assigning the list drops the loop steps that came with the scene, its flip among them. Left
    // in, they would keep writing the flip and undo the changes made from the callback.
    s.loop_steps = {vt::step_write(0x9E00, 0)};
    RunOptions o;
    o.frames = 6;
    o.capture_memory = false;
    // Phase 0 waits for the bitmap, 1 means flipped and 2 flipped back, and 3 ends the sequence.
    // Each callback advances at most one phase, so a frame is drawn between a flip and the samples
    // that judge it.
    int phase = 0;
    uint32_t unpainted = 0, mirrored = 0, corner = 0, back = 0;
    o.on_frame = [&] {
        const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
        // The callback can come before the bitmap or the CPU region exists; such a frame is passed
        // over without a change of phase.
        if (!video_temp_bitmap || !ram) return;
        auto at = [](int x, int y) { return pixel_read_current(video_temp_bitmap, x, y); };
        if (phase == 2) {
            back = at(1, 1);
            phase = 3;
        } else if (phase == 1) {
            // (254, 230) is where (1, 1) lands when mirrored, as 255 - 1 and 231 - 1.
            mirrored = at(254, 230);
            corner = at(1, 1);
            ccastles_flip_w(0, 0);
            phase = 2;
        } else if (phase == 0 && ram[0x0C00] == 0x22) {
            unpainted = at(1, 1);
            ccastles_flip_w(0, 1);
            phase = 1;
        }
    };
    const RunResult r = vt::run_game("ccastles", vt::atari_raster_images("ccastles", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Without this check a sequence that never got going would leave the samples at 0, and the
    // last comparison would pass as 0 == 0.
    ASSERT_EQ(phase, 3);
    EXPECT_NE(mirrored, corner) << "the marker at 255 - x, 231 - y";
    EXPECT_NE(unpainted, mirrored) << "a store into bitmap RAM shows only at a repaint";
    EXPECT_EQ(back, mirrored) << "flipped back: the marker at its own place";
}

TEST_F(CcastlesBoard, BatteryRamKeepsWhatARunWroteAndIgnoresAnotherLength) {
    const vt::TempRoot root;
    // The copy comes before the write, so 0x0230 reports what the run found in the cell at its
    // start, and the 0x5A it then stores is there for the next run to find.
    const vt::M6502BoardScene s = port_scene({vt::step_copy(0x90FE, 0x0230), vt::step_write(0x90FE, 0x5A)});
    RunOptions o;
    o.frames = 2;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\ccastles.nv";
    const vt::RegionImages images = vt::atari_raster_images("ccastles", s);
    const RunResult first = vt::run_game("ccastles", images, o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.mem(0x0230), 0x00);
    ASSERT_EQ(first.fetched.size(), 256u);
    EXPECT_EQ(first.fetched[0xFE], 0x5A);
    o.settings_saved = true;
    const RunResult second = vt::run_game("ccastles", images, o);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.mem(0x0230), 0x5A);
    // Address 0x90FE is byte 254 of the file, which a 255-byte file still contains. Reading 0x00
    // therefore shows that the whole file was refused, not that the byte was cut off.
    std::filesystem::resize_file(root.nvram_file("ccastles"), 255);
    const RunResult third = vt::run_game("ccastles", images, o);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.mem(0x0230), 0x00) << "a 255-byte file is ignored";
}

TEST_F(CcastlesBoard, GoldenPicture) {
    RunOptions o;
    o.frames = 4;
    o.capture_memory = false;
    o.png_device_path = "\\ccastles_golden.png";
    const RunResult r = vt::run_game("ccastles", vt::atari_raster_default_images("ccastles"), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    // The comparison returns an empty string for a match and otherwise a text that the failure
    // prints.
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ccastles_golden.png"), "");
}

TEST_F(CcastlesBoard, InputListAndBothEntriesStart) {
    EXPECT_EQ(vt::input_list_problem(input_ports_ccastles), "");
    for (const char* name : {"ccastles", "ccastle2"}) {
        SCOPED_TRACE(name);
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, vt::atari_raster_default_images(name), o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
}

}  // namespace
