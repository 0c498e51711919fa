// Traverse USA end to end: the tilemap's scrolled rows 0-23 over the fixed
// status rows, the flip, the sprites between the back and front halves
// (colour 15 keeps pens 6 and 7 in front), sprite positions and clips, the
// frame IRQ with the inputs, the golden picture, and both sets.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/irem.h"
#include "boardvideo/travrusa.h"
#include "core/driver.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/irem_boards_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

class Travrusa : public ::testing::Test {
protected:
    void SetUp() override {
        travrusa_reset_state();
        irem_sound_reset_state();
    }
    // The scroll bytes outlive a run, as on the board: each run starts from 0.
    RunResult run(const IremScene& s, int frames = 5, RunOptions ro = {}) {
        travrusa_reset_state();
        ro.frames = frames;
        RunResult r = run_game("travrusa", travrusa_images(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

IremStep poke(uint16_t a, uint8_t v) { return {IremStep::MEM_WRITE, a, v}; }

// Tile n = row x 64 + col: solid pen 1 + n % 5 in colour code (n / 5) % 15.
std::vector<uint8_t> pattern() {
    std::vector<uint8_t> v(0x1000);
    for (int n = 0; n < 0x800; n++) v[2 * n] = static_cast<uint8_t>(1 + n % 5), v[2 * n + 1] = static_cast<uint8_t>((n / 5) % 15);
    return v;
}
uint32_t pattern_colour(int col, int row) {
    const int n = row * 64 + col;
    return travrusa_colour(8 * ((n / 5) % 15) + 1 + n % 5);
}

TEST_F(Travrusa, Scroll0x110MovesRows0To23OnlyAndTheFlipTurnsTheMap) {
    for (bool flip : {false, true}) {
        IremScene s = irem_board_scene();
        s.blocks = {{0x8000, pattern()}};
        if (flip) s.steps = {poke(0xD001, 1)};
        else s.steps = {poke(0xA000, 0x01), poke(0x9000, 0x10)};
        RunResult r = run(s);
        const auto want = [&](int x, int y) {
            // Flipped, the screen's 256 x 256 of the map turn round both ways.
            if (flip) return pattern_colour((255 - x) / 8, (255 - y) / 8);
            const int mx = y < 192 ? (x + 0x110) & 511 : x;
            return pattern_colour(mx / 8, y / 8);
        };
        EXPECT_EQ(picture_differences(r, {8, 248, 3, 0, 256, 3}, want, flip ? "flipped" : "scrolled"), 0);

    }
}

TEST_F(Travrusa, SpritesLieBetweenTheHalvesAndColour15KeepsPens6And7InFront) {
    IremScene s = irem_board_scene();
    std::vector<uint8_t> video(0x1000, 0);
    auto cell = [&](int col, int row, uint8_t code, uint8_t colour) {
        video[row * 128 + col * 2] = code, video[row * 128 + col * 2 + 1] = colour;
    };
    cell(10, 10, 7, 15);  // pen 7 of colour 15: in front
    cell(11, 10, 5, 15);  // pen 5 of colour 15: behind
    cell(12, 10, 7, 3);   // pen 7 of another colour: behind
    s.blocks = {{0x8000, video}};
    // A solid sprite over the three cells (x 80-95 ... y 80-95) and one more.
    s.steps = {poke(0xC800, 240 - 80), poke(0xC801, 4), poke(0xC802, 2), poke(0xC803, 84),
               poke(0xC804, 240 - 80), poke(0xC805, 4), poke(0xC806, 2), poke(0xC807, 96)};
    RunResult r = run(s);
    const uint32_t sprite = travrusa_colour(travrusa_sprite_colour(4, 2));
    EXPECT_EQ(r.rgb(84, 84), travrusa_colour(8 * 15 + 7));
    EXPECT_EQ(r.rgb(92, 84), sprite);
    EXPECT_EQ(r.rgb(100, 84), sprite);
}

TEST_F(Travrusa, SpritePositionsWrapToMinus8AndKeepOutOfTheStatusRows) {
    for (bool flip : {false, true}) {
        IremScene s = irem_board_scene();
        s.steps = {poke(0xC800, 100), poke(0xC801, 0x40 | 1), poke(0xC802, 3), poke(0xC803, 0xFC),  // x -4, mirrored
                   poke(0xC804, 40), poke(0xC805, 1), poke(0xC806, 2), poke(0xC807, 120),          // y 200: clipped
                   poke(0xD001, static_cast<uint8_t>(flip))};
        RunResult r = run(s);
        const std::string what = flip ? "flipped" : "plain";
        const uint32_t marker = travrusa_colour(travrusa_sprite_colour(1, 3));
        const uint32_t solid = travrusa_colour(travrusa_sprite_colour(1, 2));
        (void)solid;
        if (!flip) {
            // At x -4, y 140, mirrored: its top-left pixel at x 11.
            EXPECT_EQ(r.rgb(11, 140), marker) << what;
            EXPECT_EQ(r.rgb(124, 190), travrusa_colour(0)) << what;  // y 200 lies past row 191
            EXPECT_EQ(r.rgb(124, 200), travrusa_colour(0)) << what;
        } else {
            // At x 244, y 100, turned over: the top-left pixel at x 244, y 115.
            EXPECT_EQ(r.rgb(244, 115), marker) << what;
            EXPECT_EQ(r.rgb(124, 45), travrusa_colour(0)) << what;  // at y 40, above the flipped clip
            EXPECT_NE(r.rgb(124, 45), solid) << what;
        }
    }
}

TEST_F(Travrusa, OneIrqPerFrameAndInputsInRam) {
    IremScene s = irem_board_scene();
    s.steps = {poke(0xD000, 0x06)};
    RunOptions ro;
    ro.keys = {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_LEFT, true}, {14, VK_LEFT, false}};
    RunResult r = run(s, 40, ro);
    EXPECT_NEAR(r.mem(irem_irq_count(s)) | r.mem(irem_irq_count(s) + 1) << 8, r.frames_run, 1);
    EXPECT_EQ(r.mem(irem_sticky(s, 0)), 0xFF & ~0x08);
    EXPECT_EQ(r.mem(irem_sticky(s, 1)), 0xFF & ~0x02);
    EXPECT_EQ(r.mem(irem_input(s, 3)), 0xF7);
    EXPECT_EQ(r.cpu_mem(1, IREM_SND_COMMAND), 6);
}

TEST_F(Travrusa, GoldenPicture) {
    IremScene s = irem_board_scene();
    std::vector<uint8_t> video = pattern();
    for (int n = 0; n < 0x800; n += 3) video[2 * n] = 0;
    video[2 * (5 * 64 + 9)] = 8, video[2 * (5 * 64 + 9) + 1] = 0x25;
    for (int col = 0; col < 32; col++) video[2 * (12 * 64 + col)] = 6, video[2 * (12 * 64 + col) + 1] = 15;
    s.blocks = {{0x8000, video}};
    s.steps = {poke(0x9000, 0x30), poke(0xC800, 150), poke(0xC801, 0x45), poke(0xC802, 3), poke(0xC803, 60),
               poke(0xC804, 150), poke(0xC805, 7), poke(0xC806, 2), poke(0xC807, 120)};
    RunOptions ro;
    ro.png_device_path = "\\travrusa.png";
    RunResult r = run(s, 5, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/travrusa_golden.png"), "");
}

TEST(TravrusaEntries, BothSetsStartUnderTheirNamesAndTheirInputListsAreSound) {
    for (const char* game : {"travrusa", "motorace"}) {
        travrusa_reset_state();
        RunOptions ro;
        ro.frames = 3;
        RunResult r = run_game(game, travrusa_images(irem_board_scene()), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
        const GameEntry* g = game_list[find_game(game)];
        EXPECT_EQ(input_list_problem(g->input_ports, 2), "") << game;
        EXPECT_EQ(input_list_ports(g->input_ports), 5) << game;
    }
}

}  // namespace
