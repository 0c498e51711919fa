// The Black Tiger board end to end: the background RAM's window pages and
// both cell layouts under scroll, the kept bitmap of a layout switched back
// to, a rewritten byte redrawing its cell, the layer enables and the
// transparent pen, sprites and characters over the background, the ROM bank,
// inputs, the sound CPU's interrupt from the YM2203's timer, the command and
// tone, and the four entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/blktiger.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "support/blktiger_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

class Blktiger : public ::testing::Test {
protected:
    void SetUp() override { blktiger_reset_state(); }
    RunResult run(const BlktigerScene& s, int frames = 12, RunOptions ro = {}, const char* game = "blktiger") {
        ro.frames = frames;
        blktiger_reset_state();  // the layers' state outlives a machine
        RunResult r = run_game(game, blktiger_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// The background pixel of the standard pattern at a screen point.
uint32_t background(const std::vector<uint8_t>& bg, bool layout_a, int x, int y, int sx, int sy) {
    const int w = layout_a ? 2048 : 1024, h = layout_a ? 1024 : 2048;
    const int gx = ((x + sx) % w + w) % w, gy = ((y + sy) % h + h) % h;
    const uint32_t p = blktiger_cell(layout_a, gy / 16, gx / 16);
    return blktiger_bg_rgb(bg[p], bg[p + 1]);
}

TEST_F(Blktiger, BackgroundLayoutsUnderScroll) {
    struct Case {
        uint8_t layout;
        uint16_t sx, sy;
    } cases[] = {{1, 0, 0}, {1, 300, 700}, {1, 2040, 1020}, {0, 0, 0}, {0, 1000, 1500}, {0, 0xFFF0, 0x7FF8}};
    const std::vector<uint8_t> bg = blktiger_standard_bg();
    for (const Case& c : cases) {
        BlktigerScene s;
        s.layout = c.layout;
        s.scroll_x = c.sx;
        s.scroll_y = c.sy;
        s.control = 0x80;  // characters off
        RunResult r = run(s);
        const auto want = [&](int x, int y) { return background(bg, c.layout != 0, x, y, c.sx, c.sy); };
        EXPECT_EQ(picture_differences(r, {0, 256, 5, 16, 240, 5}, want,
                                      "layout " + std::to_string(c.layout) + " scroll " + std::to_string(c.sx) +
                                          "," + std::to_string(c.sy)),
                  0);
    }
}

TEST_F(Blktiger, LayersOverTheBackgroundAndTheirEnables) {
    const std::vector<uint8_t> bg = blktiger_standard_bg();
    struct Case {
        uint8_t enable, control;
        bool bg, sprites, chars;
    } cases[] = {{0, 0, true, true, true}, {2, 0, false, true, true}, {4, 0x80, true, false, false}};
    for (const Case& c : cases) {
        BlktigerScene s;
        s.enable = c.enable;
        s.control = c.control;
        // Sprite 5 in colour 3 at (100, 100), x bit 8 clear; character 1 at cell (20, 20).
        s.sprites = {{5, 0x03, 100, 100}};
        s.chars = {{20 * 32 + 20, 1}};
        RunResult r = run(s);
        const std::string what = "enable " + std::to_string(c.enable) + " control " + std::to_string(c.control);
        const uint32_t bg_at_50 = c.bg ? background(bg, true, 50, 50, 0, 0) : 0x000000;
        EXPECT_EQ(r.rgb(50, 50), bg_at_50) << what << ": the background, or the transparent pen";
        EXPECT_EQ(r.rgb(105, 105), c.sprites ? blktiger_colour(512 + 16 * 3 + 5)
                                   : c.bg    ? background(bg, true, 105, 105, 0, 0)
                                             : 0)
            << what;
        EXPECT_EQ(r.rgb(163, 163), c.chars ? blktiger_colour(768 + 1) : c.bg ? background(bg, true, 163, 163, 0, 0) : 0)
            << what;
    }
}

// Port 0D = 2 shows bytes 0x2000-0x2FFF at C000: the IRQ routine copies
// C000 and C001 (the standard pattern's bytes at 0x2000).
TEST_F(Blktiger, WindowPageSelectsTheBackgroundBytes) {
    const std::vector<uint8_t> bg = blktiger_standard_bg();
    for (uint8_t page : {0, 2, 3}) {
        BlktigerScene s;
        s.page = page;
        s.reads = {0xC000, 0xC001, 0xC7FE};
        RunResult r = run(s);
        EXPECT_EQ(r.cpu_mem(0, BLKTIGER_RAM + 4), bg[0x1000 * page]) << int(page);
        EXPECT_EQ(r.cpu_mem(0, BLKTIGER_RAM + 5), bg[0x1000 * page + 1]) << int(page);
        EXPECT_EQ(r.cpu_mem(0, BLKTIGER_RAM + 6), bg[0x1000 * page + 0x7FE]) << int(page);
    }
}

// Layout A is drawn first; switching to layout B shows B's bitmap, in which
// the cells drawn for A (the same offsets in the visible rows 0-15 and
// columns 0-15) were never drawn; a byte
// written again with its own value redraws its cell there.
TEST_F(Blktiger, LayoutSwitchKeepsTheOtherBitmapAndARewriteRedraws) {
    const std::vector<uint8_t> bg = blktiger_standard_bg();
    BlktigerScene s;
    s.control = 0x80;
    bool switched = false;
    int after = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        if (switched || current_frame_number() < 11) return;
        switched = true;
        blktiger_screen_layout_w(0, 0);
        blktiger_bgvideoram_bank_w(0, 0);
        const uint32_t p = blktiger_cell(false, 5, 6);  // cell at (96, 80)
        blktiger_bgvideoram_w(p, bg[p]);
        after = current_frame_number();
    };
    RunResult r = run(s, 16, ro);
    ASSERT_GT(after, 0);
    EXPECT_EQ(r.rgb(100, 84), background(bg, false, 100, 84, 0, 0)) << "the rewritten cell";
    EXPECT_NE(r.rgb(140, 84), background(bg, false, 140, 84, 0, 0)) << "a cell already drawn for layout A";
    EXPECT_EQ(r.rgb(140, 84), r.rgb(30, 30)) << "both show the untouched bitmap";
}

TEST_F(Blktiger, BankInputsInterruptsAndSound) {
    BlktigerScene s;
    s.bank = 9;
    s.command = 0x50;
    s.reads = {0x8000};
    s.port_reads = {0x00, 0x04, 0x05};
    RunOptions ro;
    ro.keys = {{3, VK_START1, true}};
    RunResult r = run(s, 60, ro);
    EXPECT_EQ(r.cpu_mem(0, BLKTIGER_RAM + 4), 0xA9) << "bank 9";
    EXPECT_EQ(r.cpu_mem(0, BLKTIGER_RAM + 0x20), 0xFE) << "start 1 held";
    EXPECT_EQ(r.cpu_mem(0, BLKTIGER_RAM + 0x21), 0x7F) << "dip switches at their defaults";
    EXPECT_EQ(r.cpu_mem(0, BLKTIGER_RAM + 0x22), 0x01) << "port 5: only the freeze switch";
    EXPECT_NEAR(cpu_word(r, 0, BLKTIGER_RAM + 2), r.frames_run - 5, 2)
        << "one IRQ a frame once the set-up (five frames of copying) is done";
    const double seconds = r.frames_run / 60.0;
    EXPECT_NEAR(cpu_word(r, 1, BLKTIGER_SOUND_RAM + 2), seconds * blktiger_sound_irq_rate(), 2)
        << "the sound CPU's IRQ comes from the timer of YM2203 chip 0";
    EXPECT_EQ(r.cpu_mem(1, BLKTIGER_SOUND_RAM + 4), 0x50);
    const double want = r.pcm_rate * 32.0 * 0x50 / 3579545;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
}

TEST_F(Blktiger, EntriesStartAndCheckTheirFiles) {
    for (const char* game : {"blktiger", "bktigerb", "blkdrgon", "blkdrgnb"}) {
        RunResult r = run(BlktigerScene{}, 3, {}, game);
        EXPECT_NE(r.output.find(std::string(game) + ".8b.3"), std::string::npos) << r.output;
        EXPECT_EQ(input_list_problem(game_list[find_game(game)]->input_ports, 1), "");
    }
}

TEST_F(Blktiger, GoldenPicture) {
    BlktigerScene s;
    s.scroll_x = 37;
    s.scroll_y = 300;
    s.sprites = {{5, 0x03, 100, 100}, {9, 0x0D, 200, 40}, {12, 0x16, 60, 180}};
    s.chars = {{5 * 32 + 5, 1}, {5 * 32 + 6, 2}, {22 * 32 + 20, 1}};
    RunOptions ro;
    ro.png_device_path = "\\blktiger.png";
    RunResult r = run(s, 12, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/blktiger_golden.png"), "");
}

}  // namespace
