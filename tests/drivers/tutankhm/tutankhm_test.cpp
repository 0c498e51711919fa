// The Tutankham board end to end: the bitmap in both flips with the column
// scroll and its fixed strip, redrawing on every write and on flip changes,
// the ROM bank window, the IRQ gate, inputs, the golden picture and the ROM
// sets.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/timeplt.h"
#include "boardvideo/tutankhm.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/tutankhm.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/timeplt_scenes.h"
#include "support/tutankhm_scenes.h"
#include "video/bitmap.h"
#include "video/generic.h"

namespace {

using namespace vt;

// The fill takes about six frames.
constexpr int FILLED = 9;

// Runs one scene on the named entry, whose own ROM list shapes the images, and expects a clean
// start. `frames` overwrites whatever `ro.frames` held, so callers set the length only through the
// argument.
RunResult run_tutankhm(const TutankhmScene& s, int frames = FILLED, RunOptions ro = {},
                       const char* name = "tutankhm", const std::vector<uint8_t>& sound = {}) {
    // Both states are reset before each run, so that a test or loop pass doesn't start from what
    // the previous one left behind.
    timeplt_sound_reset_state();
    tutankhm_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, tutankhm_images(game_list[find_game(name)], s, sound), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(TutankhmScreen, ScrollMovesAllButAFixedStripOf64ColumnsInEachFlip) {
    struct Case {
        bool fx, fy;
        uint8_t scroll;
    };
    for (const Case& c : {Case{false, false, 0}, Case{false, false, 40}, Case{true, false, 200}, Case{false, true, 40},
                          Case{true, true, 99}}) {
        TutankhmScene s;
        s.flip_x = c.fx, s.flip_y = c.fy, s.scroll = c.scroll;
        RunResult r = run_tutankhm(s);
        // Works backwards from a screen pixel to the pattern pixel that must show there: scroll
        // first, then the flips. With scroll 40 and no flip, (10, 230) gives ty = 270 & 255 = 14,
        // so pattern (10, 14). With flip y, (10, 10) gives ty = -30 & 255 = 226 and vy = 29.
        const auto want = [&](int x, int y) {
            // The strip is tied to the picture, not to the screen: flipping x carries it from
            // columns 192-255 to columns 0-63.
            const bool fixed = c.fx ? x < 64 : x >= 192;
            int ty = fixed ? y : (c.fy ? y - c.scroll : y + c.scroll) & 255;
            int vx = c.fx ? 255 - x : x, vy = c.fy ? 255 - ty : ty;
            return tutankhm_pattern_rgb(vx, vy);
        };
        const std::string what = "flip " + std::to_string(c.fx) + std::to_string(c.fy) + " scroll " +
                                 std::to_string(c.scroll);
        EXPECT_EQ(picture_differences(r, {0, 256, 1, 16, 240, 1}, want, what), 0);
    }
}

// Pens read back from the character bitmap, in the video RAM's own layout
// (no flip set).
uint32_t temp_pen(int x, int y) { return pixel_read_current(video_temp_bitmap, x, y); }

// The checks run inside a live frame because they call the write handlers directly and need the
// machine's bitmap and pens. Results are collected in `seen` and judged after the run.
TEST(TutankhmVideo, EveryWriteDrawsAndOnlyAFlipChangeRedrawsTheWholeRam) {
    std::vector<int> seen;
    RunOptions ro;
    ro.on_frame = [&] {
        // Waits until the fill is done, and acts once even if the callback comes again for the
        // same frame.
        if (current_frame_number() != FILLED - 1 || !seen.empty()) return;
        const uint32_t scribble = Machine->pens[0];
        auto scribble_all = [&] {
            for (int y = 0; y < 256; y++)
                for (int x = 0; x < 256; x++) pixel_plot_current(video_temp_bitmap, x, y, scribble);
        };
        auto matching = [&](bool flipped) {
            int n = 0;
            for (int y = 0; y < 256; y++)
                for (int x = 0; x < 256; x++) {
                    // Each row is 128 bytes of two pixels, the low nibble on the left: pixel (15,
                    // 100) is the high nibble of byte 100 * 128 + 7.
                    const uint8_t b = videoram[y * 128 + x / 2];
                    const uint32_t pen = Machine->pens[(x & 1) ? b >> 4 : b & 0x0F];
                    n += temp_pen(flipped ? 255 - x : x, y) == pen;
                }
            return n;
        };
        // A byte written with the value it holds is drawn again.
        const uint32_t o = 100 * 128 + 7;
        pixel_plot_current(video_temp_bitmap, 14, 100, Machine->pens[15]);
        pixel_plot_current(video_temp_bitmap, 15, 100, Machine->pens[15]);
        tutankhm_videoram_w(o, videoram[o]);
        seen.push_back(temp_pen(14, 100) == Machine->pens[videoram[o] & 15] &&
                       temp_pen(15, 100) == Machine->pens[videoram[o] >> 4]);
        scribble_all();
        tutankhm_flipscreen_w(0, 0x02);  // bit 0 clear: the value it holds
        seen.push_back(matching(false));
        // The scribble from the previous check is still in place, so a full match here needs all
        // 65536 pixels to be redrawn, mirrored in x.
        tutankhm_flipscreen_w(0, 0x01);
        seen.push_back(matching(true));
        // Scribbled afresh, so that the way back to no flip must also prove a full redraw.
        scribble_all();
        tutankhm_flipscreen_w(0, 0x00);
        seen.push_back(matching(false));
    };
    // One frame more than the fill needs, so that frame FILLED - 1 is reached with the picture
    // complete.
    run_tutankhm(TutankhmScene{}, FILLED + 1, ro);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], 1);
    // Only the pixels of pen 0's value matched the scribble.
    EXPECT_LT(seen[1], 65536 / 4);
    EXPECT_EQ(seen[2], 65536);
    EXPECT_EQ(seen[3], 65536);
}

TEST(TutankhmBoard, BankWindowUsesTheLowFourBitsAndIrqsCountFramesUntil8200Gets0) {
    TutankhmScene s;
    s.fill = false;
    // Bit 4 is set on purpose: 0x13 must select the same bank as 3.
    s.bank = 0x13;
    // Copies the window's first and last bytes to RAM, where they can be read after the run.
    s.steps = {step_copy(0x9000, 0x8900), step_copy(0x9FFF, 0x8901)};
    s.late_irq = 20;
    // Writing 0 during the 20th IRQ must stop the count there, while the run goes on to 40 frames.
    s.late_steps = {step_write(0x8200, 0)};
    RunOptions ro;
    // Both keys go down well before the 20th IRQ and are not released, so the last copies of the
    // inputs show them held.
    ro.keys = {{5, VK_COIN1, true}, {12, VK_START1, true}};
    RunResult r = run_tutankhm(s, 40, ro);
    EXPECT_EQ(r.mem(0x8900), 0xB3);
    EXPECT_EQ(r.mem(0x8901), 0xC3);
    // Built again from the same scene, only to learn where the program keeps its IRQ count and
    // input copies.
    const M6809BoardScene m = tutankhm_program(s);
    // The 6809 stores words high byte first.
    EXPECT_EQ(r.mem(m6809_irq_count(m)) << 8 | r.mem(m6809_irq_count(m) + 1), 20);
    // Without this, a run that ended early could also leave the count at 20.
    EXPECT_GE(r.frames_run, 40);
    // The copies of the 20th IRQ: the dips at their defaults, coin and start down.
    EXPECT_EQ(r.mem(m6809_copy(m, 0)), 0x7B);
    // Inputs are active low: the two held keys clear bits 0 and 3, leaving 0xF6.
    EXPECT_EQ(r.mem(m6809_copy(m, 1)), 0xFF & ~0x01 & ~0x08);
    EXPECT_EQ(r.mem(m6809_copy(m, 4)), 0xFF);
    EXPECT_EQ(input_list_problem(input_ports_tutankhm), "");
}

TEST(TutankhmScreen, GoldenPicture) {
    TutankhmScene s;
    // A scroll other than 0 makes the moving columns differ from the fixed strip in the picture.
    s.scroll = 72;
    RunOptions ro;
    ro.png_device_path = "\\tutankhm.png";
    RunResult r = run_tutankhm(s, FILLED, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/tutankhm_golden.png"), "");
}

TEST(TutankhmFamily, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    TutankhmScene s;
    s.fill = false;
    // Two frames without the fill are enough, since only the loader's messages are examined.
    for (const char* game : {"tutankhm", "tutankst"}) {
        RunResult r = run_tutankhm(s, 2, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    RunOptions ro;
    ro.omit_files = {"j9.bin"};
    // Leaving out a file must still let the run start, as `run_tutankhm` expects result 0; the
    // report on the file is checked next.
    RunResult missing = run_tutankhm(s, 2, ro);
    EXPECT_EQ(undumped_file_problem(missing, "j9.bin"), "");
}

}  // namespace
