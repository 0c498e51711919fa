// The Penguin-Kun Wars board end to end on a synthetic program: the layer's
// code and colour bytes, sprites off the left edge, the priority cells over
// the sprites in both flips, the controls and dip switches on the AY ports,
// the tone, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/pkunwar.h"
#include "core/driver.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/nova2001_scenes.h"
#include "support/probes.h"

namespace pkunwar_test {

namespace {

using namespace vt;

// Sprites 1 and 3 hold characters 4-7 and 12-15, so the characters used
// are 1, 9 and 266.
const std::vector<int> chars = {1, 9, 266}, sprites = {1, 3};

// Marker (colour 7) at column 3, row 5; element 9 in colour 3 with the
// priority bit at column 20, row 12; element 266 (high bits in the colour
// byte) in colour 5 at column 6, row 25. Sprite 0 the marker in colour 5 at
// (156, 92), over the priority cell; sprite 1 element 3 in colour 6 at x
// byte 0xFC, y 150. Chip 0's register `reg0` and chip 1's `reg1` latched;
// chip 1 plays tone A at period 100.
Z80BoardScene pk_scene(int flip, uint8_t reg0 = 14, uint8_t reg1 = 15) {
    Z80BoardScene s;
    s.ram = 0xC000;
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), spr(0x800, 0);
    video[5 * 32 + 3] = 1, colour[5 * 32 + 3] = 0x70;
    video[12 * 32 + 20] = 9, colour[12 * 32 + 20] = 0x38;
    video[25 * 32 + 6] = 266 & 0xFF, colour[25 * 32 + 6] = 0x51;
    const uint8_t sp[2][4] = {{1 << 2, 156, 92, 0x50}, {3 << 2, 0xFC, 150, 0x60}};
    for (int i = 0; i < 2; i++)
        for (int b = 0; b < 4; b++) spr[size_t(32 * i + b)] = sp[i][b];
    s.blocks = {{0x8800, video}, {0x8C00, colour}, {0x8000, spr}};
    s.port_writes = {{0x00, uint8_t(flip)}};
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{7, 0x3E}, {0, 100}, {1, 0}, {8, 15}})
        s.pokes.push_back({0xA002, reg}), s.pokes.push_back({0xA003, value});
    s.pokes.push_back({0xA000, reg0});
    s.pokes.push_back({0xA002, reg1});
    s.reads = {0xA001, 0xA003};
    return s;
}

class Pkunwar : public ::testing::Test {
protected:
    void SetUp() override { pkunwar_reset_state(); }
    void TearDown() override { pkunwar_reset_state(); }
    RunResult run(const char* game, const Z80BoardScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(game, pkunwar_images(game_list[find_game(game)], s, chars, sprites), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint32_t prom(int i) { return upl_rgb(upl_prom_byte(i)); }

TEST_F(Pkunwar, PriorityCellsCoverSpritesInBothFlips) {
    for (int flip : {0, 3}) {
        pkunwar_reset_state();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run("pkunwar", pk_scene(flip), 3, ro);
        if (!flip) {
            expect_probes(r,
                          {{25, 42, prom(7 + 16)}, {30, 42, prom(2 + 16)}, {22, 42, prom(16)},  // marker
                           {51, 203, prom(10 + 16)},                                           // element 266
                           {157, 93, prom(5)}, {169, 93, prom(2)}, {163, 100, prom(9 + 16)},   // priority cell
                           {11, 155, prom(3)}, {12, 155, prom(16)}},                           // x byte 0xFC: -4
                          "upright");
        } else {
            expect_probes(r,
                          {{225, 210, prom(2 + 16)}, {230, 210, prom(7 + 16)},
                           {203, 51, prom(10 + 16)},
                           {85, 149, prom(2)}, {97, 149, prom(5)}, {91, 155, prom(9 + 16)},
                           {250, 95, prom(3)}, {243, 95, prom(16)}},
                          "flipped");
        }
    }
}

TEST_F(Pkunwar, ControlsAndDipSwitchesOnTheAyPortsAndTheTone) {
    struct Case {
        uint8_t reg0, reg1;
        uint8_t want0, want1;  // vblank (port 0 bit 7) left out
    };
    // Port 0: P1 left and start 1; port 3 its defaults; port 1 coin 1;
    // port 2 its defaults.
    for (const Case& c : {Case{14, 15, 0x5E, 0xFB}, Case{15, 14, 0x7F, 0xFF}}) {
        const Z80BoardScene s = pk_scene(0, c.reg0, c.reg1);
        RunOptions ro;
        ro.keys = {{2, VK_LEFT, true}, {2, VK_START1, true}, {2, VK_COIN1, true}};
        RunResult r = run("pkunwar", s, 20, ro);
        EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(s)), r.frames_run, 1);
        const uint8_t mask0 = c.reg0 == 14 ? 0x7F : 0xFF;
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 0)) & mask0, c.want0) << int(c.reg0);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 1)), c.want1) << int(c.reg1);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1536000.0, 0.3);
    }
}

TEST_F(Pkunwar, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\pkunwar.png";
    RunResult r = run("pkunwar", pk_scene(0), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/pkunwar_golden.png"), "");
}

TEST_F(Pkunwar, EntriesStartAndAMissingCloneFileIsReported) {
    for (const char* game : {"pkunwar", "pkunwarj"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(game, pk_scene(0), 2, ro);
        EXPECT_GT(r.frames_run, 0) << game;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"pkunwarj.89.2"};
    RunResult m = run("pkunwarj", pk_scene(0), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "pkunwarj.89.2"), "");
    EXPECT_GT(m.frames_run, 0);
}

}  // namespace

}  // namespace pkunwar_test
