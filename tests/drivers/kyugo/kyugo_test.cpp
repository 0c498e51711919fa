// The Kyugo board end to end on synthetic programs: every map variant's
// shared RAM, control ports, inputs and AY tones; the sub CPU's reset line;
// the interrupt counts; the background, sprites (x past 320 wrapping left)
// and text; the flip; the graphics-control message; the golden picture and
// every set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/kyugo.h"
#include "core/driver.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/kyugo_scenes.h"
#include "support/probes.h"
#include "ui/ui.h"

namespace {

using namespace vt;

class Kyugo : public ::testing::Test {
protected:
    void SetUp() override { kyugo_reset_state(); }
    void TearDown() override { ui_frame_state_reset(); }
    RunResult run(const char* name, const Z80BoardScene& main, const Z80BoardScene& sub, int frames,
                  RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, kyugo_images(game_list[find_game(name)], main, sub), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// Every variant: one NMI a frame to the main CPU, four IRQs to the sub, the
// inputs through the sub's map, the AY tone, both CPUs in the one 2 KB.
TEST_F(Kyugo, EveryMapVariantReachesItsSharedRamPortsAndInputs) {
    for (const char* game : {"gyrodine", "sonofphx", "flashgal", "srdmissn"}) {
        kyugo_reset_state();
        const Z80BoardScene main = kyugo_main_scene(game), sub = kyugo_sub_scene(game);
        RunOptions ro;
        ro.keys = {{2, VK_COIN1, true}, {2, VK_UP, true}};
        RunResult r = run(game, main, sub, 20, ro);
        EXPECT_NEAR(kyugo_shared_word(0), r.frames_run, 1) << game << " main NMIs";
        EXPECT_EQ(kyugo_shared_word(2), 0) << game;
        EXPECT_NEAR(kyugo_shared_word(0x402), 4 * r.frames_run, 4) << game << " sub IRQs";
        EXPECT_EQ(kyugo_shared(0x404), 0x01) << game << " coin 1, active high";
        EXPECT_EQ(kyugo_shared(0x405), 0x04) << game << " player 1 up";
        EXPECT_EQ(kyugo_shared(0x406), 0x00) << game;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.5)
            << game;
    }
}

TEST_F(Kyugo, SubCpuHeldInResetWhileControlBitClear) {
    Z80BoardScene main = kyugo_main_scene("gyrodine");
    main.port_writes[0].second = 0;
    RunOptions ro;
    ro.sound = false;
    RunResult r = run("gyrodine", main, kyugo_sub_scene("gyrodine"), 8, ro);
    EXPECT_NEAR(kyugo_shared_word(0), r.frames_run, 1);
    EXPECT_EQ(kyugo_shared_word(0x402), 0);
}

// The copies take about three frames. Background cell (col 5, row 4) the marker (tile 2, colour 3); sprite 0 at
// x 504 (shows at -8), y byte 100, code 5, colour 3; sprite 1 at x 100,
// code 6, colour 4; a text character 1 at (2, 10).
Z80BoardScene picture(const char* game, uint8_t flip = 0) {
    Z80BoardScene s = kyugo_main_scene(game);
    std::vector<uint8_t> bg(0x800, 1), attr(0x800, 0x10), text(0x800, 0), sprite2(0x800, 0), sprite(0x800, 0);
    bg[4 * 64 + 5] = 2, attr[4 * 64 + 5] = 0x30;
    text[40] = 5, text[41] = 0xF8, sprite2[41] = 1, sprite[40] = 100, sprite[41] = 3;
    text[42] = 6, text[43] = 100, sprite[42] = 100, sprite[43] = 4;
    text[10 * 64 + 2] = 1;
    s.blocks = {{0x8000, bg}, {0x8800, attr}, {0x9000, text}, {0x9800, sprite2}, {0xA000, sprite}};
    s.pokes = {{0xA800, 32 - 32}, {0xB800, 0}};
    s.port_writes.push_back({uint8_t(kyugo_sub_map(game).control + 1), flip});
    return s;
}

TEST_F(Kyugo, BackgroundSpritesAndText) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run("gyrodine", picture("gyrodine"), kyugo_sub_scene("gyrodine"), 6, ro);
    // The background moves 32 left: the marker's 8 x 8 cell at x 40 - 32 = 8, y 32.
    const uint32_t ground = kyugo_rgb(1 * 8 + 1);
    expect_probes(r, {{10, 36, kyugo_rgb(3 * 8 + 1)}, {20, 36, ground}}, "background");
    // Sprite 0: y = 255 - 100 = 155, x -8: only its right half shows.
    expect_probes(r, {{3, 160, kyugo_rgb(3 * 8 + 5)}, {12, 160, ground}}, "sprite wrapped left");
    expect_probes(r, {{104, 160, kyugo_rgb(4 * 8 + 6)}}, "sprite");
    // Text code 1: colour = 2 x lookup[0] = 0, pen 1.
    expect_probes(r, {{19, 84, kyugo_rgb(1)}}, "text");
}

TEST_F(Kyugo, FlipTurnsThePicture) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run("gyrodine", picture("gyrodine", 1), kyugo_sub_scene("gyrodine"), 6, ro);
    // Text (2, 10) flipped: x 8 x (35 - 2) = 264, y 8 x 21 = 168.
    expect_probes(r, {{268, 172, kyugo_rgb(1)}}, "text flipped");
    // Sprite 1 flipped: y = 100 - 15 = 85.
    expect_probes(r, {{104, 90, kyugo_rgb(4 * 8 + 6)}}, "sprite flipped");
}

TEST_F(Kyugo, GraphicsControlMessageOnlyForItsOtherBits) {
    for (uint8_t value : {uint8_t(0x01), uint8_t(0x02)}) {
        ui_frame_state_reset();
        Z80BoardScene s = kyugo_main_scene("gyrodine");
        s.late_pokes = {{0xB000, value}};
        int message = -1;
        RunOptions ro;
        ro.sound = false;
        ro.on_frame = [&] {
            if (message < 0) message = 0;
            message = std::max(message, int(ui_message_frames_left()));
        };
        run("gyrodine", s, kyugo_sub_scene("gyrodine"), 8, ro);
        if (value == 0x01) {
            EXPECT_EQ(message, 0) << "scroll bit only";
        } else {
            EXPECT_GT(message, 0);
        }
    }
}

TEST_F(Kyugo, SpriteRam2ReadsWithTheHighNibbleSet) {
    Z80BoardScene s = kyugo_main_scene("gyrodine");
    s.pokes = {{0x9810, 0x05}};
    s.reads = {0x9810};
    RunOptions ro;
    ro.sound = false;
    run("gyrodine", s, kyugo_sub_scene("gyrodine"), 6, ro);
    EXPECT_EQ(kyugo_shared(4), 0xF5);
}

TEST_F(Kyugo, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\gyrodine.png";
    RunResult r = run("gyrodine", picture("gyrodine"), kyugo_sub_scene("gyrodine"), 6, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gyrodine_golden.png"), "");
}

TEST_F(Kyugo, EverySetStarts) {
    for (const char* name : {"gyrodine", "sonofphx", "repulse", "99lstwar", "99lstwra", "flashgal", "srdmissn",
                             "airwolf", "skywolf", "skywolf2"}) {
        kyugo_reset_state();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(name, kyugo_main_scene(name), kyugo_sub_scene(name), 3, ro);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_NEAR(kyugo_shared_word(0x402), 4 * r.frames_run, 4) << name;
    }
}

}  // namespace
