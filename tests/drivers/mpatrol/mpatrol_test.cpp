// Moon Patrol end to end: the coinage read-back, the layer control, the far
// layer's wrap and the bands the layers fill, sprites in both flips, the
// character rows scrolled in pairs, the frame IRQ with the inputs, the
// golden picture, and the three sets.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/irem.h"
#include "boardvideo/mpatrol.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mpatrol_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

// Runs scenes made of port and memory writes on the whole board and compares the picture, RAM and
// sound CPU with values computed in the tests. The video and sound state is global, so SetUp
// resets both before each test of the fixture, and run() then builds the ROM images and starts the
// game. SetUp acts once per test and not once per run, so a test that loops writes the registers
// it examines in each scene. The coinage test calls its read handler directly, without a board.
class Mpatrol : public ::testing::Test {
protected:
    void SetUp() override {
        mpatrol_reset_state();
        irem_sound_reset_state();
    }
    // This uses EXPECT rather than ASSERT because a googletest ASSERT can only return from a void
    // function; a failed run therefore still hands its result to the caller.
    RunResult run(const IremScene& s, int frames = 5, RunOptions ro = {}, const char* game = "mpatrol") {
        ro.frames = frames;
        RunResult r = run_game(game, mpatrol_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

IremStep port(uint8_t p, uint8_t v) { return {IremStep::PORT_WRITE, p, v}; }
IremStep poke(uint16_t a, uint8_t v) { return {IremStep::MEM_WRITE, a, v}; }

TEST(MpatrolCoinage, Port3ReadsTheCoinageOfTheCoinMode) {
    input_port_set_value(3, 0x02);
    // The two nibbles of port 5 differ so that the source shows: with bit 2 of port 4 set, the low
    // nibble 3 moves to the top and gives 0x32; with it clear, the high nibble 0xF stays there and
    // gives 0xF2. The 2 comes from port 3.
    input_port_set_value(5, 0xF3);
    input_port_set_value(4, 0x04);  // "Mode 1"
    EXPECT_EQ(mpatrol_input_port_3_r(0), 0x32u);
    input_port_set_value(4, 0x00);  // "Mode 2"
    EXPECT_EQ(mpatrol_input_port_3_r(0), 0xF2u);
}

TEST_F(Mpatrol, FarLayerWrapsAndTheBandsBelowTakeEachLayersFourthColour) {
    for (uint8_t enable : {3, 4, 5}) {
        IremScene s = mpatrol_scene();
        // Ports 0x80 and 0xA0 place the far layer at x 0x40, y 96; ports 0x40 and 0x60 place the
        // near one at x 0x10, y 160. The sums below rest on these four values.
        s.steps = {port(0x80, 0x40), port(0xA0, 96), port(0x40, 0x10), port(0x60, 160), port(0xC0, enable)};
        RunResult r = run(s);
        const std::string what = "control " + std::to_string(enable);
        if (enable == 5) {
            // Only black under the (transparent) characters.
            for (int y : {60, 100, 200, 250}) EXPECT_EQ(r.rgb(100, y), mpatrol_colour(0)) << what << " y " << y;
            continue;
        }
        // Control 4 shows layer 1 in front and control 3 shows layer 2; layer 0 is the far one in
        // both.
        const int near = enable == 4 ? 1 : 2;
        auto far_at = [](int x, int y) {
            // The mask wraps the layer at 256 pixels: x 70 gives 6, block 0, while x 10 gives 202,
            // block 6.
            const int bx = (x - 0x40) & 255, by = y - 96;
            return mpatrol_colour(mpatrol_layer_colour(0, mpatrol_layer_pen(0, by / 32, bx / 32)));
        };
        EXPECT_EQ(r.rgb(60, 80), mpatrol_colour(0)) << what;  // above the far layer
        EXPECT_EQ(r.rgb(70, 100), far_at(70, 100)) << what;   // from x 64 on
        EXPECT_EQ(r.rgb(10, 100), far_at(10, 100)) << what;   // x 0-63 from its right part
        EXPECT_EQ(r.rgb(40, 140), far_at(40, 140)) << what;
        // Guards the wrap check itself: if both blocks had one colour, a layer that failed to wrap
        // could still pass.
        EXPECT_NE(far_at(10, 100), far_at(70, 100));
        // The near layer at y 160: its pen 0 shows the far layer's fill.
        for (int x = 8; x < 248; x += 4) {
            const int p = mpatrol_layer_pen(near, 0, ((x - 0x10) & 255) / 32);
            const uint32_t want = p ? mpatrol_colour(mpatrol_layer_colour(near, p)) : mpatrol_colour(140);
            EXPECT_EQ(r.rgb(x, 170), want) << what << " x " << x;
        }
        EXPECT_EQ(r.rgb(100, 240), mpatrol_colour(mpatrol_layer_colour(near, 3))) << what;
    }
}

TEST_F(Mpatrol, SpritesInBothFlips) {
    for (bool flip : {false, true}) {
        // A sprite takes four bytes: y, colour with the flip bits, code and x. Sprite 5 therefore
        // starts 5 * 4 = 20 bytes into its RAM.
        IremScene s = mpatrol_scene();
        // Sprite 0 of the first RAM: y 0x10, colour 2, code 1, x 100; sprite 5
        // of the second RAM: the marker mirrored in x at x 60, y 0x80.
        s.steps = {poke(0xC820, 0x10), poke(0xC821, 2), poke(0xC822, 1), poke(0xC823, 100),
                   poke(0xC8A0 + 20, 0x80), poke(0xC8A0 + 21, 0x40 | 5), poke(0xC8A0 + 22, 3),
                   poke(0xC8A0 + 23, 60), poke(0xD001, static_cast<uint8_t>(flip))};
        RunResult r = run(s);
        const std::string what = flip ? "flipped" : "plain";
        const uint32_t solid = mpatrol_colour(mpatrol_sprite_colour(2, 1));
        if (!flip) {
            EXPECT_EQ(r.rgb(104, 225), solid) << what;
            EXPECT_EQ(r.rgb(104, 224), mpatrol_colour(0)) << what;
            // x 60, y 241 - 0x80 = 113, mirrored: the top-left pixel at x 75.
            EXPECT_EQ(r.rgb(75, 113), mpatrol_colour(mpatrol_sprite_colour(5, 3))) << what;
            EXPECT_EQ(r.rgb(70, 113), mpatrol_colour(mpatrol_sprite_colour(5, 1))) << what;
        } else {
            // At (240 - 100, 0x10 + 1), and the marker at (180, 129) mirrored in y.
            EXPECT_EQ(r.rgb(144, 17), solid) << what;
            EXPECT_EQ(r.rgb(144, 16), mpatrol_colour(0)) << what;
            // The screen flip cancels the sprite's own x mirroring, so the marker's corner is back
            // at its left edge, x 240 - 60 = 180, but now in its bottom line.
            EXPECT_EQ(r.rgb(180, 129 + 15), mpatrol_colour(mpatrol_sprite_colour(5, 3))) << what;
            EXPECT_EQ(r.rgb(185, 129 + 15), mpatrol_colour(mpatrol_sprite_colour(5, 1))) << what;
        }
    }
}

TEST_F(Mpatrol, CharacterRows7To31ScrollInPairsOverTheFixedStatusRows) {
    IremScene s = mpatrol_scene();
    std::vector<uint8_t> video(0x400), colour(0x400);
    for (int n = 0; n < 0x400; n++) video[n] = static_cast<uint8_t>(1 + n % 3), colour[n] = static_cast<uint8_t>((n / 3) % 32);
    s.blocks = {{0x8000, video}, {0x8400, colour}};
    // Sixteen ports from 0x10 each scroll two rows. The step of 13 gives each pair its own value,
    // and the largest, 13 * 15 = 195, still fits a byte.
    for (int k = 0; k < 16; k++) s.steps.push_back(port(static_cast<uint8_t>(0x10 + k), static_cast<uint8_t>(13 * k)));
    RunResult r = run(s);
    const auto want = [](int x, int y) {
        // Row 7 shares port 0x13 with row 6 but is the first that scrolls, by 39. At x 100, y 60
        // this gives column 61 / 8 = 7, cell 231, colour 13 and pen 1, hence entry 53.
        const int row = y / 8, scroll = row < 7 ? 0 : 13 * (row / 2);
        const int n = row * 32 + ((x - scroll) & 255) / 8;
        return mpatrol_colour(4 * ((n / 3) % 32) + 1 + n % 3);
    };
    EXPECT_EQ(picture_differences(r, {8, 248, 3, 8, 256, 2}, want, "rows"), 0);
}

TEST_F(Mpatrol, OneIrqPerFrameInputsInRamAndTheSoundCommand) {
    IremScene s = mpatrol_scene();
    s.steps = {poke(0xD000, 0x03), {IremStep::MEM_READ, 0x8800}};
    RunOptions ro;
    // Both keys are released long before frame 40, so the presses can only be found in the sticky
    // copies, which keep a bit low once it has been seen low.
    ro.keys = {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_LEFT, true}, {14, VK_LEFT, false}};
    RunResult r = run(s, 40, ro);
    // The count is stored low byte first. One frame of difference is allowed for the interrupt at
    // either end of the run.
    EXPECT_NEAR(r.mem(irem_irq_count(s)) | r.mem(irem_irq_count(s) + 1) << 8, r.frames_run, 1);
    EXPECT_EQ(r.mem(irem_sticky(s, 0)), 0xFF & ~0x08);
    EXPECT_EQ(r.mem(irem_sticky(s, 1)), 0xFF & ~0x02);
    EXPECT_EQ(r.mem(irem_input(s, 3)), 0xFE);  // lives 3, bonus, and the mode 1 coinage 0xF
    EXPECT_EQ(r.mem(irem_input(s, 4)), 0xFD);
    EXPECT_EQ(r.cpu_mem(1, IREM_SND_COMMAND), 3);
}

TEST_F(Mpatrol, GoldenPicture) {
    IremScene s = mpatrol_scene();
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0);
    for (int n = 0; n < 7 * 32; n++) video[n] = static_cast<uint8_t>(1 + n % 3), colour[n] = static_cast<uint8_t>(n % 32);
    // Port 0x1C below scrolls rows 24 and 25, so the sparse characters that start in row 24 bring
    // a moved pair into the picture beside unmoved rows.
    for (int n = 24 * 32; n < 0x400; n += 5) video[n] = 2, colour[n] = 9;
    video[3 * 32 + 10] = 4, colour[3 * 32 + 10] = 0x05;
    s.blocks = {{0x8000, video}, {0x8400, colour}};
    s.steps = {port(0x80, 0x40), port(0xA0, 96), port(0x40, 0x10), port(0x60, 150), port(0xC0, 4),
               port(0x1C, 20), poke(0xC820, 0x30), poke(0xC821, 7), poke(0xC822, 3), poke(0xC823, 120)};
    RunOptions ro;
    ro.png_device_path = "\\mpatrol.png";
    RunResult r = run(s, 5, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/mpatrol_golden.png"), "");
}

TEST(MpatrolEntries, TheThreeSetsStartAndTheirInputListsAreSound) {
    for (const char* game : {"mpatrol", "mpatrolw", "mranger"}) {
        // This test does not use the fixture and runs three games in one body, so it has to reset
        // the video state before each of them.
        mpatrol_reset_state();
        RunOptions ro;
        ro.frames = 3;
        RunResult r = run_game(game, mpatrol_images(game, mpatrol_scene()), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
        // The input list comes from the entry of the set, so each game is checked with the list it
        // really starts with. The six ports include port 5, which the coinage read needs.
        const GameEntry* g = game_list[find_game(game)];
        EXPECT_EQ(input_list_problem(g->input_ports, 2), "") << game;
        EXPECT_EQ(input_list_ports(g->input_ports), 6) << game;
    }
}

}  // namespace
