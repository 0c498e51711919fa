// Tropical Angel end to end: the line scroll of the lower playfield in both
// flips, sprite positions and sets, the frame IRQ with the inputs, the
// golden picture and the entry.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/irem.h"
#include "boardvideo/troangel.h"
#include "core/driver.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/irem_boards_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

// SetUp resets the board once per test and run() resets nothing, so a test that runs twice has to
// set the flip and scroll bytes itself in each pass.
class Troangel : public ::testing::Test {
protected:
    void SetUp() override {
        troangel_reset_state();
        irem_sound_reset_state();
    }
    RunResult run(const IremScene& s, int frames = 5, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game("troangel", troangel_images(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// Only builds a step; the write takes place when the scene's program runs.
IremStep poke(uint16_t a, uint8_t v) { return {IremStep::MEM_WRITE, a, v}; }

// Each cell is an attribute byte followed by a code byte. Cell 50 gets colour 50 / 7 = 7 and code
// 1 + 50 % 7 = 2. Codes start at 1, so no cell is blank, and neighbours differ, which makes a
// shift by one cell visible.
std::vector<uint8_t> pattern() {
    std::vector<uint8_t> v(0x800);
    for (int n = 0; n < 0x400; n++) v[2 * n] = static_cast<uint8_t>((n / 7) % 14), v[2 * n + 1] = static_cast<uint8_t>(1 + n % 7);
    return v;
}
// Has to stay in step with pattern(): with eight pens to a colour, cell 50 is 8 x 7 + 2 = 58.
uint32_t pattern_colour(int n) { return troangel_colour(8 * ((n / 7) % 14) + 1 + n % 7); }

TEST_F(Troangel, Byte64MovesLines64To127TogetherAndLowerLinesScrollOneByOne) {
    for (bool flip : {false, true}) {
        IremScene s = irem_board_scene();
        std::vector<uint8_t> scroll(0x200, 0);
        scroll[64] = 24;
        // The byte wraps past 255, as for j = 100, where 300 is stored as 44; the & 255 in the
        // expected position wraps the same way.
        for (int j = 0; j < 128; j++) scroll[128 + j] = static_cast<uint8_t>(3 * j);
        s.blocks = {{0x8000, pattern()}, {0x9000, scroll}};
        s.steps = {poke(0xD001, static_cast<uint8_t>(flip))};
        RunResult r = run(s);
        const auto want = [&](int x, int y) {
            int bx;
            if (!flip) bx = y < 64 ? x : y < 128 ? (x + 24) & 255 : (x + 3 * (y - 128)) & 255;
            else bx = y >= 192 ? x : y >= 128 ? (x - 24) & 255 : (x - 3 * (127 - y)) & 255;
            int col = bx / 8, row = y / 8;
            if (flip) col = 31 - col, row = 31 - row;
            return pattern_colour(row * 32 + col);
        };
        EXPECT_EQ(picture_differences(r, {8, 248, 3, 8, 248, 2}, want, flip ? "flipped" : "plain"), 0);
    }
}

TEST_F(Troangel, SpritePositionsAndSetsInBothFlips) {
    for (bool flip : {false, true}) {
        IremScene s = irem_board_scene();
        // Sprite 0: y byte 192, tile 1; sprite 1: y byte 0; sprites 2-5 tile 5
        // of each set by attribute bit 5 and code bit 7.
        const uint8_t sprites[][4] = {{192, 2, 1, 40},       {0, 2, 1, 80},         {100, 3, 0x05, 120},
                                      {100, 3, 0x85, 140},   {100, 0x23, 0x05, 160}, {100, 0x23, 0x85, 180}};
        // Each sprite takes four bytes from 0xC820 on, in the order y, attribute, code, x, so the
        // six fill 0xC820 to 0xC837.
        for (int k = 0; k < 6; k++)
            for (int b = 0; b < 4; b++) s.steps.push_back(poke(static_cast<uint16_t>(0xC820 + 4 * k + b), sprites[k][b]));
        s.steps.push_back(poke(0xD001, static_cast<uint8_t>(flip)));
        RunResult r = run(s);
        const std::string what = flip ? "flipped" : "plain";
        // The two halves of tile 1 differ in colour, so the checks can tell a sprite that was
        // turned over from one that was only moved.
        const uint32_t top = troangel_colour(troangel_sprite_colour(2, 1));
        const uint32_t bottom = troangel_colour(troangel_sprite_colour(2, 2));
        if (!flip) {
            EXPECT_EQ(r.rgb(44, 32), top) << what;     // y byte 192 at y 32
            EXPECT_EQ(r.rgb(44, 31), troangel_colour(0)) << what;
            EXPECT_EQ(r.rgb(84, 224), top) << what;    // y byte 0 at y 224
            EXPECT_EQ(r.rgb(84, 247), bottom) << what;
        } else {
            // At x 240 - x, y 224 - y, turned over: the bottom half on top.
            EXPECT_EQ(r.rgb(240 - 40 + 4, 224 - 32), bottom) << what;
            EXPECT_EQ(r.rgb(240 - 40 + 4, 224 - 32 + 31), top) << what;
            EXPECT_EQ(r.rgb(240 - 80 + 4, 8), bottom) << what;  // y byte 0 at y 0
            EXPECT_EQ(r.rgb(240 - 80 + 4, 20), top) << what;
        }
        // The y byte 100 puts the sprites at 224 - 100 = 124, or at 100 when flipped; 8 more lines
        // reach inside them.
        const int y = flip ? 224 - 124 + 8 : 124 + 8;
        // Code bit 7 adds 1 to the set and attribute bit 5 adds 2, so sprites 2 to 5 show sets 1
        // to 4 in order, 20 pixels apart.
        for (int set = 1; set <= 4; set++) {
            const int x = 120 + 20 * (set - 1);
            EXPECT_EQ(r.rgb((flip ? 240 - x : x) + 4, y), troangel_colour(troangel_sprite_colour(3, set)))
                << what << " set " << set;
        }
    }
}

TEST_F(Troangel, OneIrqPerFrameAndInputsInRam) {
    IremScene s = irem_board_scene();
    s.steps = {poke(0xD000, 0x05)};
    RunOptions ro;
    // Both keys are up again by frame 14 of 40, so the sticky bytes, not the last reading, must
    // show the presses: coin as bit 3 low, right as bit 0 low.
    ro.keys = {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_RIGHT, true}, {14, VK_RIGHT, false}};
    RunResult r = run(s, 40, ro);
    // The count is stored low byte first; one frame of difference is allowed for the start or end
    // of the run.
    EXPECT_NEAR(r.mem(irem_irq_count(s)) | r.mem(irem_irq_count(s) + 1) << 8, r.frames_run, 1);
    EXPECT_EQ(r.mem(irem_sticky(s, 0)), 0xFF & ~0x08);
    EXPECT_EQ(r.mem(irem_sticky(s, 1)), 0xFF & ~0x01);
    EXPECT_EQ(r.mem(irem_input(s, 3)), 0xFF);
    EXPECT_EQ(r.mem(irem_input(s, 4)), 0xFD);
    EXPECT_EQ(r.cpu_mem(1, IREM_SND_COMMAND), 5);
}

TEST_F(Troangel, GoldenPicture) {
    IremScene s = irem_board_scene();
    std::vector<uint8_t> video = pattern();
    // Every fourth cell becomes code 0, which leaves gaps in the pattern.
    for (int n = 0; n < 0x400; n += 4) video[2 * n + 1] = 0;
    video[2 * (5 * 32 + 9)] = 0x23, video[2 * (5 * 32 + 9) + 1] = 8;
    std::vector<uint8_t> scroll(0x200, 0);
    scroll[64] = 40;
    // The offset grows by one pixel every two lines, from 0 to 63, which slants the lower half of
    // the picture.
    for (int j = 0; j < 128; j++) scroll[128 + j] = static_cast<uint8_t>(j / 2);
    s.blocks = {{0x8000, video}, {0x9000, scroll}};
    const uint8_t sprites[][4] = {{150, 0x44, 1, 60}, {90, 0x25, 0x83, 150}};
    for (int k = 0; k < 2; k++)
        for (int b = 0; b < 4; b++) s.steps.push_back(poke(static_cast<uint16_t>(0xC820 + 4 * k + b), sprites[k][b]));
    RunOptions ro;
    ro.png_device_path = "\\troangel.png";
    RunResult r = run(s, 5, ro);
    // Stops here when no picture was written, since the comparison would have nothing to read.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/troangel_golden.png"), "");
}

TEST(TroangelEntry, StartsUnderItsNameAndItsInputListIsSound) {
    // This test does not use the fixture, so it resets the board itself.
    troangel_reset_state();
    RunOptions ro;
    ro.frames = 3;
    RunResult r = run_game("troangel", troangel_images(irem_board_scene()), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    // The missing-dump notice is expected and must not stop the game, while a ROM reported as
    // WRONG would mean that the images do not match the set's list.
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << r.output;
    const GameEntry* g = game_list[find_game("troangel")];
    EXPECT_EQ(input_list_problem(g->input_ports, 2), "");
    EXPECT_EQ(input_list_ports(g->input_ports), 5);
}

}  // namespace
