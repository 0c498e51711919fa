// The HigeMaru board end to end on a synthetic program: characters and
// sprites in both flips, the sprite copy 256 pixels left, the interrupts in
// their order, inputs, the two AY-3-8910s written by the main CPU, the
// golden picture and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/higemaru.h"
#include "core/driver.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/capcom_scenes.h"
#include "support/golden.h"
#include "support/probes.h"

namespace higemaru_test {

namespace {

using namespace vt;

// A character (element 1, colour 5) at column 2, row 4; the marker sprite
// (pen 1 left, pen 2 right) in colour 1 at (60, 100); element 3 in colour 2
// at (250, 150), past the right edge.
Z80BoardScene scene(bool flip, int ay = 0) {
    Z80BoardScene s;
    s.ram = 0xE000;
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), sprites(0x180, 0);
    video[4 * 32 + 2] = 1, colour[4 * 32 + 2] = 5;
    sprites[0] = 2, sprites[4] = 1, sprites[8] = 100, sprites[12] = 60;
    sprites[16] = 3, sprites[20] = 2, sprites[24] = 150, sprites[28] = 250;
    s.blocks = {{0xD000, video}, {0xD400, colour}, {0xD880, sprites}};
    s.pokes = {{0xC800, uint8_t(flip ? 0x80 : 0)}};
    const uint16_t address = ay ? 0xC803 : 0xC801;
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
        s.pokes.push_back({address, reg}), s.pokes.push_back({uint16_t(address + 1), value});
    s.reads = {0xC000, 0xC001, 0xC002, 0xC003, 0xC004};
    return s;
}

class Higemaru : public ::testing::Test {
protected:
    void SetUp() override { higemaru_reset_state(); }
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game("higemaru", higemaru_images(game_list[find_game("higemaru")], s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint32_t sp(int colour, int pen) { return higemaru_rgb(higemaru_sprite_entry(colour, pen)); }

TEST_F(Higemaru, FlipTurnsTheMapAndMirrorsTheSprites) {
    for (bool flip : {false, true}) {
        higemaru_reset_state();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(flip), 3, ro);
        const std::string what = flip ? "flipped" : "upright";
        const int cx = flip ? 232 : 16, cy = flip ? 216 : 32;
        expect_probes(r, {{cx + 4, cy + 4, higemaru_rgb(higemaru_char_entry(5, 1))}, {cx - 4, cy + 4, higemaru_rgb(0)}},
                      what);
        const int sx = flip ? 180 : 60, sy = flip ? 140 : 100;
        expect_probes(r, {{sx + 2, sy + 8, sp(1, flip ? 2 : 1)}, {sx + 13, sy + 8, sp(1, flip ? 1 : 2)}}, what);
        // x 250 shows its copy at -6, 10 pixels wide; flipped, 240 - 250 = -10 shows 6.
        const int wy = flip ? 90 : 150, wide = flip ? 6 : 10;
        expect_probes(r, {{wide - 1, wy + 8, sp(2, 3)}, {wide, wy + 8, higemaru_rgb(0)}}, what);
    }
}

TEST_F(Higemaru, InterruptsInputsAndAyWrites) {
    for (int ay : {0, 1}) {
        Z80BoardScene s = scene(false, ay);
        RunOptions ro;
        ro.keys = {{2, VK_COIN1, true}, {2, VK_START1, true}, {2, VK_DOWN, true}};
        RunResult r = run(s, 20, ro);
        // RST 10h then RST 08h every frame: the one left pending at the end
        // of a frame is RST 08h, so the last taken is RST 10h.
        EXPECT_NEAR(cpu_word(r, 0, rst10_count(s)), r.frames_run, 1);
        EXPECT_NEAR(cpu_word(r, 0, rst08_count(s)), cpu_word(r, 0, rst10_count(s)), 1);
        EXPECT_EQ(r.cpu_mem(0, last_rst(s)), 0x10);
        const uint8_t want[5] = {0xFB, 0xFF, 0x5F, 0xFF, 0xFE};  // P1 down; coin 1, start 1; the dip defaults
        for (int i = 0; i < 5; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, size_t(i))), want[i]) << i;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3)
            << "chip " << ay;
    }
}

TEST_F(Higemaru, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\higemaru.png";
    RunResult r = run(scene(false), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/higemaru_golden.png"), "");
}

TEST_F(Higemaru, StartsWithoutChecksumsAndAMissingFileIsReported) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(false), 2, ro);
    EXPECT_NE(r.output.find("higemaru.8a.1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    ro.omit_files = {"higemaru.91.0"};
    RunResult m = run(scene(false), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "higemaru.91.0"), "");
    EXPECT_GT(m.frames_run, 0);
}

}  // namespace

}  // namespace higemaru_test
