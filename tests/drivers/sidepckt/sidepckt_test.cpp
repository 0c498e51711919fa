// The Side Pocket board end to end on synthetic programs: the
// microcontroller's division and tables (and the Japanese tables), an FIRQ
// for every command, front tiles over the sprites, the NMI of each frame,
// the inputs, both YM chips in the PCM, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "boardvideo/sidepckt.h"
#include "core/driver.h"
#include "drivers/sidepckt.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sidepckt_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt::sidepckt;

class Sidepckt : public ::testing::Test {
protected:
    void SetUp() override { sidepckt_reset_state(); }
    vt::RunResult run(const Scene& s, int frames, bool sound = false, std::vector<vt::KeyEvent> keys = {}) {
        vt::RunOptions ro;
        ro.frames = frames;
        ro.sound = sound;
        ro.keys = std::move(keys);
        vt::RunResult r = vt::run_game(s.game, regions(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(Sidepckt, MicrocontrollerAnswers) {
    struct Case {
        const char* game;
        std::vector<uint8_t> commands, answers;
    };
    const Case cases[] = {
        {"sidepckt", {4, 200, 7}, {4, 200, 28}},
        {"sidepckt", {1, 6, 6, 6}, {5, 3, 2, 2}},  // past table 1: unchanged
        {"sidepctj", {1, 6, 6}, {5, 3, 0}},
        {"sidepctb", {6, 4, 1, 0, 9}, {0, 4, 1, 0xFF, 0xFF}},  // 6 with no table; division by 0; 9 nothing
        {"sidepckt", {2, 6}, {142, 66}},
        // Table 3 reads on into table 2; a 4's bytes are data even when they are commands.
        {"sidepckt", {3, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 4, 6, 3},
         {189, 115, 128, 189, 115, 167, 189, 115, 224, 126, 114, 86, 255, 255, 255, 255, 142, 4, 6, 2}},
    };
    for (const Case& c : cases) {
        sidepckt_reset_state();
        Scene s;
        s.game = c.game;
        s.commands = c.commands;
        vt::RunResult r = run(s, 4);
        for (size_t i = 0; i < c.answers.size(); i++)
            EXPECT_EQ(r.cpu_mem(0, ANSWERS + i), c.answers[i]) << c.game << " answer " << i;
        EXPECT_EQ(r.cpu_mem(0, FIRQ_COUNT), c.commands.size()) << c.game << ": one FIRQ per write";
    }
}

// Tile element 1 is pen 0 on its left half and pen 3 on its right; the
// sprite (pen 5) shows through the front tile's pen 0 only, and over the
// back tile.
TEST_F(Sidepckt, FrontTilesOverSprites) {
    vt::RunResult r = run(Scene{}, 3);
    const uint32_t sprite = colour_of(5), tile = colour_of(128 + 3);
    EXPECT_EQ(r.rgb(81, 84), sprite);
    EXPECT_EQ(r.rgb(85, 84), tile) << "front tile's non-zero pen";
    EXPECT_EQ(r.rgb(90, 84), sprite);
    EXPECT_EQ(r.rgb(117, 84), sprite) << "back tile under the sprite";
    EXPECT_EQ(r.rgb(117, 100), colour_of(128)) << "below the sprite";
}

TEST_F(Sidepckt, InterruptsInputsAndYmChips) {
    for (int sound : {0, 1}) {
        Scene s;
        s.sound = sound;
        vt::RunResult r = run(s, 20, true, {{3, vt::VK_COIN1, true}, {3, vt::VK_RIGHT, true}});
        EXPECT_NEAR(r.cpu_mem(0, NMI_COUNT) << 8 | r.cpu_mem(0, NMI_COUNT + 1), r.frames_run, 1);
        const uint8_t want[4] = {0xFE, 0x7F, 0xFF, 0xCB};  // P1 right; coin 1; the dip defaults
        for (int i = 0; i < 4; i++) EXPECT_EQ(r.cpu_mem(0, INPUTS + i), want[i]) << i;
        if (sound == 0) {
            const double want_period = r.pcm_rate * 16.0 * 100 / 750000.0;
            EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want_period, want_period * 0.02);
        } else {
            int peak = 0;
            for (size_t i = r.pcm.size() / 2 + 1; i < r.pcm.size(); i++)
                peak = std::max(peak, std::abs(int(r.pcm[i]) - int(r.pcm[i - 1])));
            EXPECT_GT(peak, 20);
        }
    }
}

TEST_F(Sidepckt, GoldenPicture) {
    vt::RunOptions ro;
    ro.sound = false;
    ro.frames = 3;
    ro.png_device_path = "\\sidepckt.png";
    vt::RunResult r = vt::run_game("sidepckt", regions(Scene{}), ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/sidepckt_golden.png"), "");
}

TEST(SidepcktEntries, SetsStartAndFilesAreChecked) {
    for (const char* name : {"sidepckt", "sidepctj", "sidepctb"}) {
        Scene s;
        s.game = name;
        vt::RunOptions ro;
        ro.sound = false;
        ro.frames = 2;
        vt::RunResult r = vt::run_game(name, regions(s), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    EXPECT_EQ(vt::input_list_problem(input_ports_sidepckt, 1), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_sidepckt), 4);
}

}  // namespace
