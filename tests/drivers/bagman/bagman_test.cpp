// The Bagman board end to end: the PROM palette and the character layer
// under the flips, the per-cell second set and code bit 8 (and Pickin'
// without the second set), the video-enable byte, sprites, the AY tone and
// its ports reading the player ports, the input lists, the golden picture
// and every entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardvideo/bagman.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/bagman.h"
#include "soundchips/ay8910.h"
#include "support/bagman_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// Every game starts from a reset board, since one test may run several games in the same process.
// The frames argument overwrites ro.frames, so a count set in the options has no effect. A
// non-zero result is recorded as a non-fatal failure and the RunResult is still returned.
RunResult run(const BagmanScene& sc, int frames = 4, RunOptions ro = {}, const char* name = "bagman") {
    bagman_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, bagman_images(game_list[find_game(name)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Sets all 0x400 cells (32 x 32) to code 0 and colour 0, so a test can poke single cells or add
// sprites on a plain background. The other scene fields keep their defaults.
BagmanScene blank() {
    BagmanScene sc;
    sc.video.assign(0x400, 0);
    sc.colours.assign(0x400, 0);
    return sc;
}

// Expected colour of one screen pixel. A flip mirrors the cell index: x = 100, y = 20 is column
// 12, row 2, cell 76, and with flip x it is column 19, cell 83. The cell's code is added directly
// as the pen, so this only fits codes whose character is solid in the pen of the same number.
uint32_t standard(int x, int y, bool fx, bool fy) {
    const int col = fx ? 31 - x / 8 : x / 8, row = fy ? 31 - y / 8 : y / 8;
    const int i = row * 32 + col;
    return bagman_rgb(4 * bagman_cell_colour(i) + bagman_cell_code(i));
}

TEST(BagmanScreen, CharactersUnderTheFlips) {
    // Bit 0 of the counter is flip x and bit 1 is flip y, which gives all four combinations.
    for (int flips = 0; flips < 4; flips++) {
        BagmanScene sc;
        sc.flip_x = flips & 1;
        sc.flip_y = flips & 2;
        RunResult r = run(sc);
        const auto want = [&](int x, int y) { return standard(x, y, sc.flip_x, sc.flip_y); };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, "flips " + std::to_string(flips)), 0);
    }
}

TEST(BagmanScreen, ColourBits4And5PickTheSecondSetAndCodeBit8) {
    struct Case {
        const char* game;
        uint8_t colour_bits;
        // The pen tells which character was fetched for code 1. On bagman bit 5 leads to pen 2,
        // bit 4 to pen 3 and both to pen 0. On pickin bit 4 changes nothing: 0x10 still gives pen
        // 1, and 0x30 gives the pen 2 that bagman shows for 0x20 alone.
        int pen;
    } cases[] = {{"bagman", 0x00, 1}, {"bagman", 0x20, 2}, {"bagman", 0x10, 3}, {"bagman", 0x30, 0},
                 {"pickin", 0x10, 1}, {"pickin", 0x30, 2}};
    for (const Case& c : cases) {
        BagmanScene sc = blank();
        // The marked cell is column 7, row 10, and the probe below reads pixel (59, 83), three
        // pixels inside it. Colour 5 starts at palette entry 20, so pen 3 is expected as entry 23.
        sc.video[10 * 32 + 7] = 1, sc.colours[10 * 32 + 7] = static_cast<uint8_t>(c.colour_bits | 5);
        RunResult r = run(sc, 4, {}, c.game);
        EXPECT_EQ(r.rgb(8 * 7 + 3, 8 * 10 + 3), bagman_rgb(4 * 5 + c.pen)) << c.game << " " << int(c.colour_bits);
    }
}

TEST(BagmanScreen, VideoEnableZeroBlanksAndKeepsTheDirtyFlags) {
    BagmanScene sc;
    sc.video_enable = 0;
    sc.late_pokes = {{0xA003, 1}};
    sc.tone = 0;
    std::vector<int> dirty;
    RunOptions ro;
    ro.on_frame = [&] {
        // Sampled once, while the video is still off. All 1024 cells must still be dirty then; had
        // the blanked frames cleared the flags, the characters would be missing once the late poke
        // turns the video on.
        if (current_frame_number() != 2) return;
        dirty.push_back(int(std::count(video_dirty_cells, video_dirty_cells + videoram_size, 1)));
    };
    // This run gets no options, so the callback adds nothing to the dirty list here and the list
    // ends with exactly one entry.
    RunResult before = run(sc, 2);
    EXPECT_EQ(before.rgb(100, 100), bagman_rgb(0));
    EXPECT_EQ(before.rgb(8 * 31 + 4, 8 * 29 + 4), bagman_rgb(0));
    RunResult after = run(sc, 6, ro);
    EXPECT_EQ(dirty, std::vector<int>{1024});
    const auto want = [](int x, int y) { return standard(x, y, false, false); };
    EXPECT_EQ(picture_differences(after, {0, 256, 5, 16, 240, 5}, want, "enabled late"), 0);
}

TEST(BagmanScreen, SpritesPlaceFlipAndHideAtXZero) {
    for (bool flip : {false, true}) {
        BagmanScene sc = blank();
        sc.flip_x = sc.flip_y = flip;
        // The probes show the field order code, colour, y, x: x = 50 is probed at 55, and y = 60
        // instead of 100 lies 40 lines lower. Colour 3 with pen 2 is palette entry 14. Bit 5 of
        // the colour byte turns code 2 from pen 2 to pen 3, and bit 6 of the code mirrors the
        // marker in x. The last sprite has x = 0 and must leave the background at (5, 146).
        sc.sprites = {{2, 3, 100, 50}, {2, 0x20 | 6, 100, 80}, {0x40 | 1, 4, 60, 120}, {2, 3, 100, 0}};
        RunResult r = run(sc);
        const uint32_t back = bagman_rgb(0);
        if (!flip) {
            expect_probes(r, {{55, 146, bagman_rgb(12 + 2)}, {85, 146, bagman_rgb(24 + 3)},
                              {135, 181, bagman_rgb(16 + 3)}, {130, 181, bagman_rgb(16 + 1)},
                              {135, 186, bagman_rgb(16 + 2)}, {125, 186, back}, {5, 146, back}},
                          "unflipped");
        } else {
            // At (241 - x, y + 1), both flips inverted: the marker is now flipped in y only.
            expect_probes(r, {{196, 106, bagman_rgb(12 + 2)}, {166, 106, bagman_rgb(24 + 3)},
                              {121, 76, bagman_rgb(16 + 3)}, {126, 76, bagman_rgb(16 + 1)},
                              {121, 71, bagman_rgb(16 + 2)}, {250, 106, back}},
                          "flipped");
        }
    }
}

TEST(BagmanSound, PortWritesSetTheToneAndTheAyPortsReadThePlayers) {
    std::vector<uint32_t> ports;
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}, {3, VK_LEFT, true}};
    ro.on_frame = [&] {
        if (current_frame_number() != 20) return;
        // Registers 14 and 15 are the AY's two I/O ports. The inputs are active low: coin 1 clears
        // bit 0 and left clears bit 3, so the first port reads 0xF6 and the second 0xFF.
        for (uint32_t reg : {14u, 15u}) {
            AY8910_address_0_w(0, reg);
            ports.push_back(AY8910_data_0_r(0));
        }
        // The address latch belongs to the chip and is shared with the running program, so it is
        // not left pointing at a port register.
        AY8910_address_0_w(0, 8);
    };
    BagmanScene sc = blank();
    RunResult r = run(sc, 30, ro);
    EXPECT_EQ(ports, (std::vector<uint32_t>{0xFF & ~0x01 & ~0x08, 0xFF}));
    // An AY tone lasts 16 x period clocks: 16 x 0x60 = 1536 clocks at 1.5 MHz, or 1.024 ms,
    // converted here to samples. The first third of the recording is skipped when measuring.
    const double want = r.pcm_rate * 16.0 * 0x60 / 1500000.0;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
    const Z80BoardScene s = bagman_main_scene(game_list[find_game("bagman")], sc);
    EXPECT_EQ(r.mem(board_scene_copy(s, 0)), 0xFE);  // the switch defaults
}

TEST(BagmanBoard, InputListsAreWholeWithSuperBagmansSharedStartBits) {
    EXPECT_EQ(input_list_problem(input_ports_bagman), "");
    EXPECT_EQ(input_list_problem(input_ports_bagmans), "");
    EXPECT_EQ(input_list_problem(input_ports_pickin), "");
    // The list must fail without the allowance and pass with it, so the two shared bits are shown
    // to be its only problem.
    EXPECT_NE(input_list_problem(input_ports_sbagman), "");
    EXPECT_EQ(input_list_problem(input_ports_sbagman, {{0, 0x04}, {1, 0x04}}), "");
}

TEST(BagmanScreen, GoldenPicture) {
    BagmanScene sc;
    sc.video.resize(0x400), sc.colours.resize(0x400);
    // Rows 0, 5, 10 and so on use code 4. Columns 1, 5, 9 and so on get bit 4, columns 3, 10, 17,
    // 24 and 31 get bit 5, and column 17 gets both. Changing any of this changes the golden
    // picture.
    for (int i = 0; i < 0x400; i++)
        sc.video[i] = (i >> 5) % 5 ? bagman_cell_code(i) : 4,
        sc.colours[i] = static_cast<uint8_t>(bagman_cell_colour(i) | ((i & 31) % 4 == 1 ? 0x10 : 0) |
                                             ((i & 31) % 7 == 3 ? 0x20 : 0));
    sc.sprites = {{1, 2, 120, 60}, {0x40 | 1, 7, 120, 100}, {0x80 | 2, 9, 90, 140}, {2, 0x20 | 11, 150, 40}};
    RunOptions ro;
    ro.png_device_path = "\\bagman.png";
    RunResult r = run(sc, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bagman_golden.png"), "");
}

TEST(BagmanFamily, EveryEntryStartsAndTheUnknownSetsReportNoGoodDump) {
    for (const char* game : {"bagman", "bagnard", "bagmans", "bagmans2", "sbagman", "sbagmans", "pickin"}) {
        RunResult r = run(blank(), 2, {}, game);
        // Only bagman must start without the message; each of the other sets must print it and
        // still run with result 0, which run() checks.
        const bool known = std::string(game) == "bagman";
        EXPECT_EQ(r.output.find("NO GOOD DUMP KNOWN") != std::string::npos, !known) << game << ": " << r.output;
    }
}

}  // namespace
