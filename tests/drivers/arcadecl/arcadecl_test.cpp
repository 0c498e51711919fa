// Arcade Classics and Sparkz on their synthetic scene: the entries, input
// lists and missing-file message, the scanline interrupts, the bitmap (two
// pixels a word, high byte left, the colour counts), the objects (none in
// Sparkz, captured only in bands above line 240), the sample-bank latch and
// the OKIM6295 reaching the PCM, and one golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "boardlogic/atari_support.h"
#include "boardvideo/arcadecl.h"
#include "drivers/arcadecl.h"
#include "support/arcadecl_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"

namespace {

using namespace vt::arcadecl;

vt::RunResult run(const char* game, const vt::M68kBoardScene& s, int frames, vt::RunOptions o = {}) {
    o.frames = frames;
    o.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(game, regions(game, s), o);
}

TEST(ArcadeclBoard, EntriesStartAndAMissingFileIsReported) {
    EXPECT_EQ(vt::input_list_problem(arcadecl_input_list), "");
    EXPECT_EQ(vt::input_list_problem(sparkz_input_list), "");
    for (const char* game : {"arcadecl", "sparkz"}) {
        SCOPED_TRACE(game);
        const vt::RunResult r = run(game, scene(), 2);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
        const vt::M68kBoardScene s = scene();
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
        EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 4)), 4 * r.frames_run, 4) << "lines 0, 64, 128, 192";
    }
    EXPECT_EQ(vt::undumped_file_problem("arcadecl", default_regions("arcadecl"), "arcadecl.92.0"), "");
}

TEST(ArcadeclBoard, BitmapObjectsAndColourCounts) {
    int64_t counts[3] = {};
    int32_t words_before = -1, words_past = -1, words_inside = -1;
    vt::RunOptions o;
    o.capture_memory = false;
    o.on_frame = vt::at_frames({{2, [&] {
        for (int c = 0; c < 3; c++) counts[c] = arcadecl_color_count(c);
        // A changed object starts a new band wherever one is captured.
        arcadecl_mo_ram[2] ^= 0x02;
        words_before = atari_mo_list_words();
        arcadecl_scanline_update(248);
        words_past = atari_mo_list_words();
        arcadecl_scanline_update(232);
        words_inside = atari_mo_list_words();
    }}});
    const vt::RunResult r = run("arcadecl", scene(), 3, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(BLOCK_X, BLOCK_Y), RED);
    EXPECT_EQ(r.rgb(BLOCK_X + BLOCK_W - 1, BLOCK_Y + BLOCK_H - 1), RED);
    EXPECT_EQ(r.rgb(PAIR_X, PAIR_Y), RED) << "high byte left";
    EXPECT_EQ(r.rgb(PAIR_X + 1, PAIR_Y), GREEN);
    EXPECT_EQ(r.rgb(OBJECT_X, OBJECT_Y), MARK);
    EXPECT_EQ(r.rgb(OBJECT_X + 15, OBJECT_Y + 15), BLUE);
    EXPECT_EQ(r.rgb(OBJECT_X + 16, OBJECT_Y + 15), 0u);
    EXPECT_EQ(counts[1], BLOCK_W * BLOCK_H + 1);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(counts[0], 344 * 240 - counts[1] - counts[2]);
    EXPECT_EQ(words_past, words_before) << "no band captured from line 248";
    EXPECT_GT(words_inside, words_past);
}

TEST(ArcadeclBoard, SparkzShowsNoObjectPixel) {
    vt::RunOptions o;
    o.capture_memory = false;
    const vt::RunResult r = run("sparkz", scene(), 3, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(BLOCK_X, BLOCK_Y), RED);
    for (int y = OBJECT_Y; y < OBJECT_Y + 16; y++)
        for (int x = OBJECT_X; x < OBJECT_X + 16; x++) ASSERT_EQ(r.rgb(x, y), 0u) << x << ", " << y;
}

// Phrase 1 lies only in the upper bank: it sounds when the latch's low byte
// sets bit 7, and not when only the upper byte is written.
TEST(ArcadeclBoard, SampleBankLatch) {
    struct Case {
        bool upper_only;
        int32_t base;
        bool sound;
    };
    for (const Case c : {Case{false, 0x40000, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(c.upper_only);
        Scene sc;
        vt::M68kBoardScene s = scene(sc);
        if (c.upper_only) {
            for (auto& step : s.steps)
                if (step.to == LATCH) step = vt::m68k_write_b(LATCH, 0x9F);  // even address: the upper byte
        }
        int32_t base = -1;
        vt::RunOptions o;
        o.capture_memory = false;
        o.on_frame = [&] { base = arcadecl_sample_base(); };
        const vt::RunResult r = run("arcadecl", s, 10, o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(base, c.base);
        int peak = 0;
        for (int16_t v : r.pcm) peak = std::max(peak, std::abs(int(v)));
        if (c.sound) EXPECT_GT(peak, 500);
        else EXPECT_LT(peak, 200);
    }
}

TEST(ArcadeclBoard, GoldenPicture) {
    vt::RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\arcadecl_golden.png";
    const vt::RunResult r = vt::run_game("arcadecl", default_regions("arcadecl"), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/arcadecl_golden.png"), "");
}

}  // namespace
