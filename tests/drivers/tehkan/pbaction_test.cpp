// The Pinball Action board end to end on synthetic programs: the background
// through the characters' pen 0, the horizontal scroll of layers and
// sprites, large sprites taking two entries, the sound CPU's two interrupt
// vectors, the AY tones, the golden picture and both sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/pbaction.h"
#include "core/driver.h"
#include "drivers/pbaction.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/tehkan_scenes.h"

namespace pbaction_test {

namespace {

using namespace vt;

// Background tile 3 in colour 1 everywhere; characters code 0 (see-through)
// except a solid code 6 in colour 2 at column 10, row 12; a sprite of code 4
// in colour 5 at (100, 60).
Z80BoardScene scene(uint8_t scroll) {
    Z80BoardScene s = pbaction_scene();
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), codes(0x400, 3), attrs(0x400, 1), sprites(0x80, 0);
    video[12 * 32 + 10] = 6, colour[12 * 32 + 10] = 2;
    sprites[0] = 4, sprites[1] = 5, sprites[2] = 241 - 60, sprites[3] = 100;
    s.blocks.insert(s.blocks.end(),
                    {{0xD000, video}, {0xD400, colour}, {0xD800, codes}, {0xDC00, attrs}, {0xE000, sprites}});
    s.pokes = {{0xE606, scroll}};
    return s;
}

uint32_t bg_rgb() { return tehkan_xbgr_rgb(128 + 16 * 1 + tehkan_pen(3, 16)); }
uint32_t char_rgb() { return tehkan_xbgr_rgb(8 * 2 + tehkan_pen(6, 8)); }
uint32_t sprite_rgb(int colour, int code) { return tehkan_xbgr_rgb(8 * colour + tehkan_pen(code, 8)); }

class PinballAction : public ::testing::Test {
protected:
    void SetUp() override { pbaction_video_reset_state(); }
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, const char* name = "pbaction",
                  int chip = 0) {
        ro.frames = frames;
        RunResult r = run_game(name, pbaction_images(game_list[find_game(name)], s, chip), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    RunResult quiet(const Z80BoardScene& s, int frames) {
        RunOptions ro;
        ro.sound = false;
        return run(s, frames, ro);
    }
};

// Scroll = 3 - the register: 3 leaves everything in place, 0 moves the
// characters, the background and the sprites 3 pixels right.
TEST_F(PinballAction, ScrollMovesLayersAndSpritesTogether) {
    for (uint8_t reg : {uint8_t(3), uint8_t(0)}) {
        RunResult r = quiet(scene(reg), 3);
        const int d = 3 - reg;
        const std::string what = "register " + std::to_string(reg);
        expect_probes(r,
                      {{80 + d, 96, char_rgb()}, {87 + d, 103, char_rgb()}, {79 + d, 96, bg_rgb()},
                       {88 + d, 96, bg_rgb()}, {100 + d, 60, sprite_rgb(5, 4)}, {115 + d, 75, sprite_rgb(5, 4)},
                       {99 + d, 60, bg_rgb()}, {116 + d, 60, bg_rgb()}, {30, 150, bg_rgb()}},
                      what);
    }
}

// The characters lie over the sprites, their pen 0 showing what is below.
TEST_F(PinballAction, CharactersOverSprites) {
    Z80BoardScene s = scene(3);
    std::vector<uint8_t> sprites(0x80, 0);
    sprites[0] = 4, sprites[1] = 5, sprites[2] = 241 - 92, sprites[3] = 76;  // under the character's corner
    s.blocks[5] = {0xE000, sprites};
    RunResult r = quiet(s, 3);
    expect_probes(r, {{82, 98, char_rgb()}, {78, 94, sprite_rgb(5, 4)}, {90, 104, sprite_rgb(5, 4)}}, "overlap");
}

// A large sprite in entry n takes entry n + 1 with it.
TEST_F(PinballAction, LargeSpriteHidesTheNextEntry) {
    for (bool large : {false, true}) {
        Z80BoardScene s = scene(3);
        std::vector<uint8_t> sprites(0x80, 0);
        const uint8_t first[4] = {uint8_t(large ? 0x81 : 0x01), 3, 241 - 150, 40};
        const uint8_t second[4] = {7, 6, 241 - 150, 160};
        std::copy(first, first + 4, sprites.begin());
        std::copy(second, second + 4, sprites.begin() + 4);
        s.blocks[5] = {0xE000, sprites};
        RunResult r = quiet(s, 3);
        EXPECT_EQ(r.rgb(164, 154), large ? bg_rgb() : sprite_rgb(6, 7)) << large;
        EXPECT_EQ(r.rgb(44, 154), sprite_rgb(3, 1)) << large;
    }
}

// The sound CPU: vector 0x02 twice a frame, vector 0x00 with each command.
TEST_F(PinballAction, SoundInterruptVectorsAndInputs) {
    Z80BoardScene s = scene(3);
    s.late_pokes = {{0xE800, 0x37}};
    s.reads = {0xE600, 0xE601, 0xE602, 0xE604, 0xE605, 0xE606};
    RunOptions ro;
    ro.keys = {{2, VK_START1, true}};
    RunResult r = run(s, 12, ro);
    EXPECT_NEAR(cpu_word(r, 0, scene_nmi_count(s)), r.frames_run, 1);
    EXPECT_NEAR(cpu_word(r, 1, TEHKAN_SOUND_IRQS), 2 * r.frames_run, 2);
    EXPECT_EQ(cpu_word(r, 1, TEHKAN_SOUND_COMMAND_IRQS), 1);
    EXPECT_EQ(r.cpu_mem(1, TEHKAN_SOUND_COMMAND), 0x37);
    const uint8_t want[6] = {0x00, 0x00, 0x04, 0x40, 0x00, 0x00};  // start 1, dip defaults, the empty byte
    for (size_t i = 0; i < 6; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, i)), want[i]) << i;
}

TEST_F(PinballAction, EachAyPlaysItsTone) {
    for (int chip : {0, 1, 2}) {
        RunResult r = run(scene(3), 20, {}, "pbaction", chip);
        ASSERT_GT(r.pcm.size(), 2000u);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3)
            << "chip " << chip;
    }
}

TEST_F(PinballAction, GoldenPicture) {
    Z80BoardScene s = scene(0);
    std::vector<uint8_t> video(0x400), colour(0x400), codes(0x400), attrs(0x400), sprites(0x80, 0);
    for (size_t i = 0; i < video.size(); i++) {
        video[i] = uint8_t(i % 7 == 0 ? 1 + i % 50 : 0), colour[i] = uint8_t(i % 16 | (i % 5 == 0 ? 0xC0 : 0));
        codes[i] = uint8_t(1 + i % 13), attrs[i] = uint8_t(i / 32 % 8 | (i % 9 == 0 ? 0x80 : 0));
    }
    for (int k = 0; k < 8; k++) {
        uint8_t* e = &sprites[static_cast<size_t>(4 * k)];
        e[0] = uint8_t(k == 2 ? 0x83 : 3 + k), e[1] = uint8_t(k | (k & 1) << 6), e[2] = uint8_t(60 + 20 * k),
        e[3] = uint8_t(16 + 28 * k);
    }
    s.blocks[1] = {0xD000, video};
    s.blocks[2] = {0xD400, colour};
    s.blocks[3] = {0xD800, codes};
    s.blocks[4] = {0xDC00, attrs};
    s.blocks[5] = {0xE000, sprites};
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\pbaction.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/pbaction_golden.png"), "");
}

TEST_F(PinballAction, SetsStartWithoutChecksumsAndAMissingFileIsReported) {
    for (const char* name : {"pbaction", "pbactio2"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(3), 2, ro, name);
        EXPECT_NE(r.output.find(std::string(name) + ".8b.2"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_GT(r.frames_run, 0) << name;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"pbaction.8a.3"};
    RunResult r = run(scene(3), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "pbaction.8a.3"), "");
}

}  // namespace

}  // namespace pbaction_test
