// The System 2 board on a test-only machine: the banked ROM, the video RAM
// banks, the palette, the playfield and the alphanumerics; the game entries
// refuse while their ROM lists are unknown.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/driver.h"
#include "support/atarisy2_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"

namespace {

class AtariSystem2 : public ::testing::Test {
protected:
    std::vector<const GameEntry*> list = vt::program_list_with({&vt::t_atarisy2, &vt::t_atarisy2p, &vt::t_atarisy2s});
    void SetUp() override { game_list = list.data(); }
    void TearDown() override { game_list = program_game_list; }
};

TEST_F(AtariSystem2, BankedCodeRunsAndTheScreenShowsPlayfieldObjectsAndAlpha) {
    vt::RunOptions o;
    o.frames = 3;
    o.capture_ranges = {{0, vt::SY2_MARKER_WORD, vt::SY2_ADC_WORD + 1}, {1, vt::SY2_SOUND_RESETS, vt::SY2_SOUND_RESETS}};
    o.png_device_path = "\\atarisy2_golden.png";
    const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, vt::SY2_MARKER_WORD), vt::SY2_MARKER) << "bank word 0x0400 maps region 0x20000 at 0x4000";
    EXPECT_EQ(r.ram(1, vt::SY2_SOUND_RESETS), 2) << "one word write to 0x15A0 asserts and releases the reset";
    EXPECT_EQ(r.word(0, vt::SY2_ADC_WORD), vt::SY2_ADC_CHANNEL2) << "a strobe at 0x1484 picks channel 2";
    EXPECT_EQ(r.rgb(8, 8), vt::SY2_ALPHA_RGB) << "alpha cell (1, 1)";
    EXPECT_EQ(r.rgb(15, 15), vt::SY2_ALPHA_RGB);
    EXPECT_EQ(r.rgb(16, 8), vt::SY2_PLAYFIELD_RGB) << "an empty alpha cell shows the playfield";
    EXPECT_EQ(r.rgb(0, 0), vt::SY2_PLAYFIELD_RGB) << "alpha code 0 is never drawn";
    EXPECT_EQ(r.rgb(16, 16), vt::SY2_TILE_RGB);
    EXPECT_EQ(r.rgb(23, 23), vt::SY2_TILE_RGB);
    EXPECT_EQ(r.rgb(24, 16), vt::SY2_PLAYFIELD_RGB);
    // Row 12's tiles: priority 0 covers the object (rows 100-103 of it),
    // priority 3 does not.
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X, vt::SY2_OBJECT_Y), vt::SY2_OVER_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 7, vt::SY2_OBJECT_Y + 3), vt::SY2_OVER_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X, vt::SY2_OBJECT_Y + 4), vt::SY2_OBJECT_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 8, vt::SY2_OBJECT_Y), vt::SY2_OBJECT_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 16, vt::SY2_OBJECT_Y + 3), vt::SY2_OBJECT_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 16, vt::SY2_OBJECT_Y - 1), vt::SY2_OVER_RGB) << "the tile outside the object";
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 15, vt::SY2_OBJECT_Y + 15), vt::SY2_OBJECT_RGB);
    // Objects 255 and 2 hold x: 216 and 232; the hidden object 1 is not drawn
    // but its link goes on.
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 16, vt::SY2_OBJECT_Y), vt::SY2_OBJECT_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 47, vt::SY2_OBJECT_Y + 15), vt::SY2_OBJECT_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 48, vt::SY2_OBJECT_Y), vt::SY2_PLAYFIELD_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_HIDDEN_X, vt::SY2_OBJECT_Y), vt::SY2_PLAYFIELD_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X - 1, vt::SY2_OBJECT_Y + 4), vt::SY2_PLAYFIELD_RGB);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/atarisy2_golden.png"), "");
}

TEST_F(AtariSystem2, TheLineInterruptComesEvery64LinesOnceEach) {
    vt::RunOptions o;
    o.frames = 4;
    o.capture_ranges = {{0, vt::SY2_LINE_COUNT_WORD, vt::SY2_LINE_COUNT_WORD + 1}};
    const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(4), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Lines 0, 64, ... 384: seven a frame, and one chain after the reset.
    const int count = r.word(0, vt::SY2_LINE_COUNT_WORD);
    ASSERT_GE(r.frames_run, 3);
    EXPECT_GE(count, 7 * (r.frames_run - 1)) << count;
    EXPECT_LE(count, 7 * r.frames_run + 1);
}

TEST_F(AtariSystem2, PedalChannelsReadComplemented) {
    vt::RunOptions o;
    o.frames = 2;
    o.capture_ranges = {{0, vt::SY2_ADC_WORD, vt::SY2_ADC_WORD + 1}};
    const vt::RunResult r = vt::run_game("t_atarisy2p", vt::atarisy2_images(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, vt::SY2_ADC_WORD), vt::SY2_PEDAL_CHANNEL2);
}

TEST_F(AtariSystem2, SoundCpuInputsAndTheSpinner) {
    vt::RunOptions o;
    o.frames = 2;
    o.capture_ranges = {{1, vt::SY2_SOUND_INPUTS, vt::SY2_SOUND_INPUTS + 1}};
    const struct {
        const char* game;
        uint8_t first, second;
    } cases[] = {{"t_atarisy2", 0x34, 0x00}, {"t_atarisy2s", 0x12, 0x34}};
    for (const auto& c : cases) {
        const vt::RunResult r = vt::run_game(c.game, vt::atarisy2_images(), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.ram(1, vt::SY2_SOUND_INPUTS), c.first) << c.game;
        EXPECT_EQ(r.ram(1, vt::SY2_SOUND_INPUTS + 1), c.second) << c.game;
    }
}

// The 6502's result and command read raise lines 1 and 0 only while their
// enable bits are set; reading 0x1C00 clears line 1, so each is taken once
// for each time the 6502 ran its start (power-on and the reset pulse).
TEST_F(AtariSystem2, LinkInterruptsFollowTheirEnableBits) {
    const struct {
        uint16_t enable;
        bool result, command;
    } cases[] = {{1, false, true}, {2, true, false}, {3, true, true}};
    for (const auto& c : cases) {
        vt::RunOptions o;
        o.frames = 3;
        o.capture_ranges = {{0, vt::SY2_RESULT_COUNT_WORD, vt::SY2_COMMAND_COUNT_WORD + 1}};
        const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(c.enable), o);
        ASSERT_EQ(r.result, 0) << r.output;
        const int results = r.word(0, vt::SY2_RESULT_COUNT_WORD), commands = r.word(0, vt::SY2_COMMAND_COUNT_WORD);
        EXPECT_EQ(results >= 1 && results <= 2, c.result) << "enable " << c.enable << ": " << results;
        EXPECT_EQ(commands >= 1 && commands <= 2, c.command) << "enable " << c.enable << ": " << commands;
        if (!c.result) {
            EXPECT_EQ(results, 0);
        }
        if (!c.command) {
            EXPECT_EQ(commands, 0);
        }
    }
}

TEST_F(AtariSystem2, ThePokeyToneReachesThePcm) {
    vt::RunOptions o;
    o.frames = 6;
    const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
}

// Tile 1 (rows 16-23) scrolled up 8 lines covers (20, 10). With bit 4 set
// the new scroll waits for the next frame.
TEST_F(AtariSystem2, YScrollWithBit4WaitsForTheNextFrame) {
    const struct {
        uint16_t word;
        int frames;
        uint32_t rgb;
    } cases[] = {{8 << 6, 1, vt::SY2_TILE_RGB}, {(8 << 6) | 0x10, 1, vt::SY2_PLAYFIELD_RGB},
                 {(8 << 6) | 0x10, 2, vt::SY2_TILE_RGB}};
    for (const auto& c : cases) {
        vt::RunOptions o;
        o.frames = c.frames;
        const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(0, c.word), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(20, 10), c.rgb) << std::hex << c.word << " after " << c.frames << " frames";
    }
}

// Random program, sound and graphics bytes: banks past the region, stray
// video RAM banks and wild object chains stay inside their buffers.
TEST_F(AtariSystem2, RandomRomsRunAndEnd) {
    vt::RegionImages images = vt::blank_regions(&vt::t_atarisy2);
    std::mt19937 random(7);
    for (auto& [region, bytes] : images)
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    vt::RunOptions o;
    o.frames = 30;
    o.capture_memory = false;
    const vt::RunResult r = vt::run_game("t_atarisy2", images, o);
    EXPECT_EQ(r.result, 0) << r.output;
}

TEST(AtariSystem2Entries, RefuseWithTheMessage) {
    for (const char* name : {"paperboy", "720", "720b", "ssprint", "csprint", "apb", "apb2"})
        EXPECT_EQ(vt::refusal_problem(name), "") << name;
}

}  // namespace
