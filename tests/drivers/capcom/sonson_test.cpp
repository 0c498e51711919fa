// The Son Son board end to end on synthetic M6809 programs: the character
// rows that scroll and the five that do not, sprites with their flips and
// code bank, the FIRQ latch at 3019, both CPUs' interrupts, inputs, the AY
// tones, the golden picture and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/driver.h"
#include "drivers/sonson.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/capcom_scenes.h"
#include "support/golden.h"
#include "support/probes.h"

namespace {

using namespace vt;

// Every character cell solid (element 1) in colour code (column AND 3);
// sprites: the marker (element 2) upright at (100, 100) and mirrored at
// (150, 100), element 257 through the code bank at (60, 160).
SonsonScene scene(uint8_t scroll = 8) {
    SonsonScene s;
    std::vector<uint8_t> video(0x400, 1), colour(0x400), sprites(0x60, 0);
    for (int i = 0; i < 0x400; i++) colour[i] = uint8_t((i % 32 & 3) << 2);
    const uint8_t sp[] = {100, 0xC0 | 1, 2, 100, 100, 0x80 | 1, 2, 150, 160, 0xE0 | 3, 1, 60};
    std::copy(std::begin(sp), std::end(sp), sprites.begin());
    s.blocks = {{0x1000, video}, {0x1400, colour}, {0x2020, sprites}};
    s.pokes = {{0x3000, scroll}, {0x3010, 100}};
    s.reads = {0x3002, 0x3003, 0x3004, 0x3005, 0x3006};
    return s;
}

class Sonson : public ::testing::Test {
protected:
    void SetUp() override { sonson_reset_state(); }
    RunResult run(const SonsonScene& s, int frames, RunOptions ro = {}, int chip = 0) {
        ro.frames = frames;
        RunResult r = run_game("sonson", sonson_images(game_list[find_game("sonson")], s, chip), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint32_t chars(int column) { return capcom_rgb(sonson_char_entry(column & 3, 1)); }

TEST_F(Sonson, TopFiveRowsStayWhileTheRestScroll) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(8), 3, ro);
    for (int row : {1, 4}) expect_probes(r, {{20, 8 * row + 4, chars(2)}, {28, 8 * row + 4, chars(3)}}, "row " + std::to_string(row));
    for (int row : {5, 9, 30}) expect_probes(r, {{20, 8 * row + 4, chars(3)}, {28, 8 * row + 4, chars(4)}}, "row " + std::to_string(row));
}

TEST_F(Sonson, SpritesFlipWhenTheirBitsAreClear) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(0), 3, ro);
    const auto sp = [](int colour, int pen) { return capcom_rgb(sonson_sprite_entry(colour, pen)); };
    expect_probes(r, {{102, 108, sp(1, 1)}, {113, 108, sp(1, 2)}, {152, 108, sp(1, 2)}, {163, 108, sp(1, 1)},
                      {68, 168, sp(3, 1 + 256 % 7)}},
                  "sprites");
}

// The sound CPU's FIRQ: once per change of 3019 from 0 to 1.
TEST_F(Sonson, SoundFirqOnEachRiseOf3019) {
    struct Case {
        std::vector<SonsonScene::Late> writes;
        int firqs;
    };
    const Case cases[] = {
        {{{5, 0x3019, 1}, {6, 0x3019, 1}}, 1},
        {{{5, 0x3019, 1}, {6, 0x3019, 1}, {8, 0x3019, 0}, {10, 0x3019, 1}}, 2},
        {{{5, 0x3019, 2}, {6, 0x3019, 1}}, 0},
    };
    for (const Case& c : cases) {
        sonson_reset_state();
        SonsonScene s = scene();
        s.late = c.writes;
        RunResult r = run(s, 14);
        EXPECT_EQ(r.cpu_mem(1, 0x0002), c.firqs) << c.writes.size();
    }
}

TEST_F(Sonson, InterruptsInputsAndAyTones) {
    for (int chip : {0, 1}) {
        SonsonScene s = scene();
        RunOptions ro;
        ro.keys = {{2, VK_COIN1, true}, {2, VK_LEFT, true}};
        RunResult r = run(s, 20, ro, chip);
        EXPECT_NEAR(r.cpu_mem(0, 0x0800) << 8 | r.cpu_mem(0, 0x0801), r.frames_run, 1);
        EXPECT_NEAR(r.cpu_mem(1, 0x0000) << 8 | r.cpu_mem(1, 0x0001), 4 * r.frames_run, 4);
        const uint8_t want[5] = {0xFB, 0xFF, 0xEF, 0xDF, 0xEB};  // P1 left; coin 1; the dip defaults
        for (int i = 0; i < 5; i++) EXPECT_EQ(r.cpu_mem(0, uint32_t(0x0804 + i)), want[i]) << i;
        EXPECT_EQ(r.cpu_mem(1, 0x0004), 100);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3)
            << "chip " << chip;
    }
}

TEST_F(Sonson, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\sonson.png";
    RunResult r = run(scene(12), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/sonson_golden.png"), "");
}

TEST_F(Sonson, StartsWithoutChecksumsAndAMissingFileIsReported) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(), 2, ro);
    EXPECT_NE(r.output.find("sonson.8a.2"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    ro.omit_files = {"sonson.89.1"};
    RunResult m = run(scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "sonson.89.1"), "");
    EXPECT_GT(m.frames_run, 0);
}

}  // namespace
