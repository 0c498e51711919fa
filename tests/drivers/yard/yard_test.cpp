// 10-Yard Fight end to end: the two-way scrolled playfield with the right
// half of the map in the second half of video RAM, stacked sprites in both
// flips, the score panel plotted through 0x9000-0x9FFF and hidden by 0xA800,
// the frame IRQ with the inputs, the golden picture and the three sets.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/irem.h"
#include "boardvideo/yard.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/irem_boards_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

// Each test describes a board state as a scene, with video RAM blocks and register or sprite
// writes made by poke, and hands it to run. That builds ROM images from the scene, runs them for a
// few frames and returns the result, whose pixels and memory the test then checks. Video and sound
// state are reset before each test, so scrolls, flip or panel contents from one case cannot leak
// into the next.
class Yard : public ::testing::Test {
protected:
    void SetUp() override {
        yard_reset_state();
        irem_sound_reset_state();
    }
    // The frames argument overrides whatever ro.frames held. A non-zero result is recorded with
    // EXPECT, so the caller still gets the RunResult and its own checks go on.
    RunResult run(const IremScene& s, int frames = 5, RunOptions ro = {}, const char* game = "yard") {
        ro.frames = frames;
        RunResult r = run_game(game, yard_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

IremStep poke(uint16_t a, uint8_t v) { return {IremStep::MEM_WRITE, a, v}; }

// Cell n of video RAM: solid pen 1 + n % 7 in colour code (n / 7) % 15.
std::vector<uint8_t> pattern() {
    std::vector<uint8_t> v(0x1000);
    // Even bytes hold the tile code and odd bytes the colour. The pair repeats after 7 * 15 = 105
    // cells; 1024 is no multiple of that, so reading the wrong half of video RAM changes the
    // expected colour.
    for (int n = 0; n < 0x800; n++) v[2 * n] = static_cast<uint8_t>(1 + n % 7), v[2 * n + 1] = static_cast<uint8_t>((n / 7) % 15);
    return v;
}
uint32_t pattern_colour(int col, int row) {
    // The map is 64 columns wide but stored as two 32-column halves. Column 33, row 2 is cell (2 +
    // 32) * 32 + 1 = 1089, which pattern gives pen 5 in colour code 5, so index 45.
    const int n = col < 32 ? row * 32 + col : (row + 32) * 32 + col - 32;
    return yard_colour(8 * ((n / 7) % 15) + 1 + n % 7);
}

TEST_F(Yard, PlayfieldScrollsBothWaysAndItsRightHalfIsTheSecondHalfOfVideoRam) {
    for (bool flip : {false, true}) {
        IremScene s = irem_board_scene();
        s.blocks = {{0x8000, pattern()}};
        // The x scroll is split over two registers: 0x10 low and 0x01 high make the 0x110 used
        // below. Writing 1 to 0xA800 hides the panel, which would otherwise cover the playfield
        // from x 200, or up to x 47 when flipped.
        s.steps = {poke(0xA000, 0x10), poke(0xA200, 0x01), poke(0xA400, 0x08), poke(0xA800, 1),
                   poke(0xD001, static_cast<uint8_t>(flip))};
        RunResult r = run(s);
        const auto want = [&](int x, int y) {
            int bx, by;
            // The masks wrap negative sums too. Plain (0, 8) gives bx 272, by 16, so column 34,
            // row 2. Its mirror (255, 247) gives bx 239, by 239 when flipped, so column 29, row
            // 29, which line up with 34 and 2 after the reversal.
            if (!flip) bx = (x + 0x110) & 511, by = (y + 8) & 255;
            else bx = (x - 0x110 - 256) & 511, by = (y - 8) & 255;
            int col = bx / 8, row = by / 8;
            // Reversing whole cells is enough because each tile is one solid pen; turned pixels
            // inside a tile would look the same.
            if (flip) col = 63 - col, row = 31 - row;
            return pattern_colour(col, row);
        };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 8, 248, 3}, want, flip ? "flipped" : "plain"), 0);
    }
}

TEST_F(Yard, Cell1024IsMapColumn32Row0) {
    IremScene s = irem_board_scene();
    std::vector<uint8_t> video(0x1000, 0);
    // Cells take two bytes, so cell 1024 starts at byte 0x800: tile 3 in colour code 4.
    video[0x800] = 3, video[0x801] = 4;
    s.blocks = {{0x8000, video}};
    s.steps = {poke(0xA200, 0x01), poke(0xA400, 0xF8), poke(0xA800, 1)};  // column 32 at x 0, row 0 at y 8
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(3, 11), yard_colour(8 * 4 + 3));
    EXPECT_EQ(r.rgb(10, 11), yard_colour(0));
}

TEST_F(Yard, SpritesStackTwoTilesWithFlipYChoosingTheUpperOne) {
    for (bool flip : {false, true}) {
        IremScene s = irem_board_scene();
        // A sprite record is y, attribute, code and x. Both records use code 0x12 at the same
        // height and differ in attribute bit 7, colour and x.
        s.steps = {poke(0xC820, 0x80), poke(0xC821, 0x80 | 2), poke(0xC822, 0x12), poke(0xC823, 100),
                   poke(0xC824, 0x80), poke(0xC825, 3), poke(0xC826, 0x12), poke(0xC827, 160), poke(0xA800, 1),
                   poke(0xD001, static_cast<uint8_t>(flip))};
        RunResult r = run(s);
        const std::string what = flip ? "flipped" : "plain";
        // The second argument tells the stacked tiles apart: 0x12 shows pen 1 and 0x52 shows pen
        // 2. The p colours belong to the first record, the q colours to the second.
        const uint32_t p1 = yard_colour(yard_sprite_colour(2, 1)), p2 = yard_colour(yard_sprite_colour(2, 2));
        const uint32_t q1 = yard_colour(yard_sprite_colour(3, 1)), q2 = yard_colour(yard_sprite_colour(3, 2));
        if (!flip) {
            // y 241 - 0x80 = 113: 0x52 on top, 0x12 below (attr 0x80); attr 3: 0x12 on top.
            EXPECT_EQ(r.rgb(104, 115), p2) << what;
            // The lower tile starts at 113 + 16 = 129, so y 131 lies inside it, just as 115 lies
            // inside the upper one.
            EXPECT_EQ(r.rgb(104, 131), p1) << what;
            EXPECT_EQ(r.rgb(164, 115), q1) << what;
            EXPECT_EQ(r.rgb(164, 131), q2) << what;
        } else {
            // At x 240 - 100, first tile at 0x80 - 1 = 127, second 16 lines higher.
            EXPECT_EQ(r.rgb(144, 129), p2) << what;
            // The second tile covers 111 to 126 here, so the pair appears upside down along with
            // the screen.
            EXPECT_EQ(r.rgb(144, 113), p1) << what;
            EXPECT_EQ(r.rgb(84, 129), q1) << what;
            EXPECT_EQ(r.rgb(84, 113), q2) << what;
        }
    }
}

TEST_F(Yard, PanelPixelsFromTheirGroupsAndRowsAndHiddenBy0xA800) {
    for (int hidden : {0, 1})
        for (bool flip : {false, true}) {
            IremScene s = irem_board_scene();
            // Row 0x20: group 1 with 0x11, group 3 with 0x82; groups 0 and 15 with 0xFF.
            s.steps = {poke(0x9201, 0x11), poke(0x9203, 0x82), poke(0x9200, 0xFF), poke(0x920F, 0xFF),
                       poke(0xA800, static_cast<uint8_t>(hidden)), poke(0xD001, static_cast<uint8_t>(flip))};
            RunResult r = run(s);
            const std::string what = std::string(flip ? "flipped" : "plain") + (hidden ? " hidden" : "");
            // Panel (c, y) shows at (200 + c, y), or turned at (47 - c + ... ) when flipped.
            auto at = [&](int c, int y) { return flip ? r.rgb(-8 + 55 - c, 255 - y) : r.rgb(200 + c, y); };
            // The base pen for this row; a pixel adds 0 to 3. Bits 0-3 of a written byte add 1 and
            // bits 4-7 add 2 to pixels 0-3 of the group.
            const uint32_t base = yard_colour(272 + 0x20);
            if (hidden) {
                // Column 9 is lit when the panel shows, so finding the background colour here
                // proves it is hidden.
                EXPECT_EQ(at(9, 0x20), yard_colour(0)) << what;
                continue;
            }
            if (flip) {
                // Group 1 starts at column 0, and 0x11 sets both bits of its first pixel: 1 + 2 =
                // 3.
                EXPECT_EQ(at(0, 0x20), yard_colour(272 + 0x20 + 3)) << what;
                EXPECT_EQ(at(1, 0x20), base) << what;
            }
            // Group 3 is columns 8-11: 0x82 lights 9 with 1 and 11 with 2.
            EXPECT_EQ(at(8, 0x20), base) << what;
            EXPECT_EQ(at(9, 0x20), yard_colour(272 + 0x20 + 1)) << what;
            EXPECT_EQ(at(11, 0x20), yard_colour(272 + 0x20 + 2)) << what;
        }
}

TEST_F(Yard, PanelWritesPlotTheirGroupsFourPixelsOfTheirRow) {
    IremScene s = irem_board_scene();
    // Offset 0x11 with 0x11: pixel (0, 1) gets v = 1 + 2, pixels (1-3, 1) v = 0.
    // Offsets 0x10 and 0x1F (groups 0 and 15) draw nothing.
    s.steps = {poke(0x9010, 0xFF), poke(0x901F, 0xFF), poke(0x9011, 0x11)};
    std::vector<uint32_t> got, want;
    RunOptions ro;
    // The bitmap and pens are read while the machine is running. Both lists are rebuilt on each
    // call, so the last captured frame is the one compared.
    ro.on_frame = [&] {
        if (!yard_panel_bitmap) return;
        got.clear(), want.clear();
        auto pixel = [](int x, int y) -> uint32_t {
            return yard_panel_bitmap->depth == 16 ? bitmap_line16(yard_panel_bitmap, y)[x] : bitmap_line8(yard_panel_bitmap, y)[x];
        };
        for (int x = 0; x < 56; x++) got.push_back(pixel(x, 1));
        // A pixel no write has touched; columns 4-55 of row 1 must match it, which shows that
        // groups 0 and 15 left no trace.
        const uint32_t blank = pixel(30, 30);
        for (int x = 0; x < 56; x++) want.push_back(x == 0 ? Machine->pens[275] : x < 4 ? Machine->pens[272] : blank);
    };
    run(s, 4, ro);
    // Stops here if the bitmap was never seen; two empty lists would compare equal, and want[0]
    // below would be out of range.
    ASSERT_EQ(got.size(), 56u);
    EXPECT_EQ(got, want);
    // Without two distinct pens, the comparison above could not tell a lit pixel from an unlit
    // one.
    EXPECT_NE(want[0], want[1]);
}

TEST_F(Yard, OneIrqPerFrameAndInputsInRam) {
    IremScene s = irem_board_scene();
    s.steps = {poke(0xD000, 0x04)};
    RunOptions ro;
    // Both keys are released long before frame 40, so the sticky bytes must remember a press that
    // is over.
    ro.keys = {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_UP, true}, {14, VK_UP, false}};
    RunResult r = run(s, 40, ro);
    // The counter is a little-endian word; one frame of slack allows for start and end.
    EXPECT_NEAR(r.mem(irem_irq_count(s)) | r.mem(irem_irq_count(s) + 1) << 8, r.frames_run, 1);
    EXPECT_EQ(r.mem(irem_sticky(s, 0)), 0xFF & ~0x08);
    EXPECT_EQ(r.mem(irem_sticky(s, 1)), 0xFF & ~0x08);
    EXPECT_EQ(r.mem(irem_input(s, 3)), 0xFF);
    // The value written to 0xD000 must arrive in the sound CPU's memory.
    EXPECT_EQ(r.cpu_mem(1, IREM_SND_COMMAND), 4);
}

TEST_F(Yard, GoldenPicture) {
    IremScene s = irem_board_scene();
    std::vector<uint8_t> video = pattern();
    for (int n = 0; n < 0x800; n += 3) video[2 * n] = 0;
    video[2 * (10 * 32 + 12)] = 8, video[2 * (10 * 32 + 12) + 1] = 0x25;
    s.blocks = {{0x8000, video}};
    s.steps = {poke(0xA000, 0x30), poke(0xA400, 0x04), poke(0xC820, 0x90), poke(0xC821, 0x80 | 6),
               poke(0xC822, 0x12), poke(0xC823, 90), poke(0xC824, 0x60), poke(0xC825, 0x40 | 9), poke(0xC826, 3),
               poke(0xC827, 150)};
    // Group 5, columns 16-19, on rows 20-59. The cast keeps the low byte, so row 37 writes 259 -
    // 256 = 3. The panel stays visible because this scene does not write 0xA800.
    for (int y = 20; y < 60; y++) s.steps.push_back(poke(static_cast<uint16_t>(0x9000 + y * 16 + 5), static_cast<uint8_t>(y * 7)));
    RunOptions ro;
    ro.png_device_path = "\\yard.png";
    RunResult r = run(s, 5, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/yard_golden.png"), "");
}

TEST(YardEntries, TheThreeSetsStartAndTheirInputListsAreSound) {
    for (const char* game : {"yard", "vsyard", "vsyard2"}) {
        // This test has no fixture, so the video state is reset by hand before each set.
        yard_reset_state();
        RunOptions ro;
        ro.frames = 3;
        RunResult r = run_game(game, yard_images(game, irem_board_scene()), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        // The synthetic images must draw this notice, while the next check rejects any output
        // containing WRONG.
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
        const GameEntry* g = game_list[find_game(game)];
        EXPECT_EQ(input_list_problem(g->input_ports, 2), "") << game;
        EXPECT_EQ(input_list_ports(g->input_ports), 6) << game;
    }
}

}  // namespace
