// The Bomb Jack board end to end on synthetic programs: the background
// picture behind the characters, tile 0xFF, the redraws the registers cause,
// sprites, the NMIs, inputs, the command that reads back as 0, the AY tones,
// the golden picture and both sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/bombjack.h"
#include "core/driver.h"
#include "drivers/bombjack.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/tehkan_scenes.h"

namespace {

using namespace vt;

// Picture 3: tile 5 in colour 2 everywhere except tile (3, 4), which is
// code 0xFF.
std::vector<uint8_t> pictures() {
    std::vector<uint8_t> p(0x1000, 0);
    for (int t = 0; t < 256; t++) p[static_cast<size_t>(3 * 512 + t)] = 5, p[static_cast<size_t>(3 * 512 + 256 + t)] = 2;
    p[3 * 512 + 16 * 4 + 3] = 0xFF;
    return p;
}

// Characters: code 0 (see-through) in colour 1 everywhere, a solid code 7
// in colour 4 at column 6, row 8.
Z80BoardScene scene(uint8_t background) {
    Z80BoardScene s = bombjack_scene();
    std::vector<uint8_t> colour(0x400, 1), video(0x400, 0);
    video[8 * 32 + 6] = 7, colour[8 * 32 + 6] = 4;
    s.blocks.push_back({0x9000, video});
    s.blocks.push_back({0x9400, colour});
    s.pokes = {{0x9E00, background}};
    return s;
}

class BombJack : public ::testing::Test {
protected:
    void SetUp() override {
        bombjack_video_reset_state();
        bombjack_sound_cmd = 0;
    }
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, const char* name = "bombjack",
                  int chip = 0) {
        ro.frames = frames;
        RunResult r = run_game(name, bombjack_images(game_list[find_game(name)], s, pictures(), chip), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    RunResult quiet(const Z80BoardScene& s, int frames) {
        RunOptions ro;
        ro.sound = false;
        return run(s, frames, ro);
    }
};

TEST_F(BombJack, PictureBehindTheCharactersWhileBitFourIsSet) {
    const uint32_t tile = tehkan_xbgr_rgb(2 * 8 + tehkan_pen(5, 8)), blank = tehkan_xbgr_rgb(8),
                   character = tehkan_xbgr_rgb(4 * 8 + tehkan_pen(7, 8));
    RunResult on = quiet(scene(0x13), 3);
    // Tile (3, 4) covers columns 6-7, rows 8-9: 0xFF there shows the blank
    // character opaque, and the solid one on top.
    expect_probes(on, {{20, 40, tile}, {100, 200, tile}, {52, 68, character}, {60, 76, blank}, {60, 68, blank},
                       {44, 68, tile}},
                  "picture 3");
    RunResult off = quiet(scene(0x03), 3);
    expect_probes(off, {{20, 40, blank}, {100, 200, blank}, {52, 68, character}}, "no picture");
}

// A background write of the value held redraws nothing; a change of bit 4
// redraws all 1,024 cells.
TEST_F(BombJack, BackgroundRegisterChangesRedrawEveryCellOnce) {
    struct Case {
        uint8_t value;
        int redrawn;
    };
    for (const Case& c : {Case{0x13, 0}, Case{0x03, 1024}, Case{0x14, 1024}}) {
        bombjack_video_reset_state();
        Z80BoardScene s = scene(0x13);
        s.late_pokes = {{0x9E00, c.value}};
        s.late_frame = 8;
        std::vector<int> drawn;
        RunOptions ro;
        ro.sound = false;
        ro.on_frame = [&] { drawn.push_back(bombjack_cells_drawn); };
        run(s, 14, ro);
        // Device frames before the game's first count too: start from its
        // second frame, well before the late write.
        size_t first = 0;
        while (first + 2 < drawn.size() && drawn[first] == 0) first++;
        EXPECT_EQ(drawn[first], 1024);
        EXPECT_EQ(drawn.back() - drawn[first + 1], c.redrawn) << std::hex << int(c.value);
    }
}

// Small sprites at 241 - y, large ones at 225 - y, in colours 0-15.
TEST_F(BombJack, SmallAndLargeSprites) {
    Z80BoardScene s = scene(0x03);
    std::vector<uint8_t> sprites(0x60, 0);
    const uint8_t small[4] = {9, 3, 141, 40}, large[4] = {0x82, 0x05, 125, 120};
    std::copy(small, small + 4, sprites.begin());
    std::copy(large, large + 4, sprites.begin() + 4);
    s.blocks.push_back({0x9820, sprites});
    RunResult r = quiet(s, 3);
    expect_probes(r,
                  {{44, 104, tehkan_xbgr_rgb(3 * 8 + tehkan_pen(9, 8))}, {44, 99, tehkan_xbgr_rgb(8)},
                   {124, 104, tehkan_xbgr_rgb(5 * 8 + tehkan_pen(2, 8))},
                   {150, 130, tehkan_xbgr_rgb(5 * 8 + tehkan_pen(2, 8))}, {124, 99, tehkan_xbgr_rgb(8)}},
                  "sprites");
}

TEST_F(BombJack, NmisInputsAndTheCommandReadOnce) {
    Z80BoardScene s = scene(0x13);
    s.reads = {0xB000, 0xB001, 0xB002, 0xB004, 0xB005, 0xB003};
    s.late_pokes = {{0xB800, 0x42}};
    RunOptions ro;
    ro.keys = {{2, VK_UP, true}, {2, VK_START1, true}};
    RunResult r = run(s, 12, ro);
    EXPECT_NEAR(cpu_word(r, 0, scene_nmi_count(s)), r.frames_run, 1);
    EXPECT_EQ(cpu_word(r, 0, scene_irq_count(s)), 0);
    EXPECT_NEAR(cpu_word(r, 1, TEHKAN_SOUND_NMIS), r.frames_run, 1);
    EXPECT_EQ(r.cpu_mem(1, TEHKAN_SOUND_COMMAND), 0x42);
    EXPECT_EQ(r.cpu_mem(1, TEHKAN_SOUND_COMMAND + 1), 0x00);
    const uint8_t want[6] = {0x04, 0x00, 0xF4, 0xC0, 0x00, 0x00};  // up, start 1, dip defaults, the empty byte
    for (size_t i = 0; i < 6; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, i)), want[i]) << i;
}

// Tone A of each AY at period 100: 16 x 100 clocks at 1.5 MHz.
TEST_F(BombJack, EachAyPlaysItsTone) {
    for (int chip : {0, 1, 2}) {
        RunResult r = run(scene(0x03), 20, {}, "bombjack", chip);
        ASSERT_GT(r.pcm.size(), 2000u);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3)
            << "chip " << chip;
    }
}

TEST_F(BombJack, GoldenPicture) {
    Z80BoardScene s = scene(0x13);
    std::vector<uint8_t> video(0x400), colour(0x400), sprites(0x60, 0);
    for (size_t i = 0; i < video.size(); i++)
        video[i] = uint8_t(i % 11 == 0 ? 1 + i % 40 : 0), colour[i] = uint8_t(i % 16 | (i % 3 == 0 ? 0x10 : 0));
    for (int k = 0; k < 8; k++) {
        uint8_t* e = &sprites[static_cast<size_t>(4 * k)];
        e[0] = uint8_t(k == 2 ? 0x83 : 3 + k), e[1] = uint8_t(k | (k & 1) << 6), e[2] = uint8_t(60 + 20 * k),
        e[3] = uint8_t(16 + 28 * k);
    }
    s.blocks[1] = {0x9000, video};
    s.blocks[2] = {0x9400, colour};
    s.blocks.push_back({0x9820, sprites});
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\bombjack.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bombjack_golden.png"), "");
}

TEST_F(BombJack, SetsStartWithoutChecksumsAndAMissingFileIsReported) {
    for (const char* name : {"bombjack", "bombjac2"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(0x13), 2, ro, name);
        EXPECT_NE(r.output.find(std::string(name) + ".8c.0"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_GT(r.frames_run, 0) << name;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"bombjack.81.4"};
    RunResult r = run(scene(0x13), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "bombjack.81.4"), "");
}

}  // namespace
