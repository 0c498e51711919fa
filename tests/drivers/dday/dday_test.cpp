// The D-Day board end to end: the countdown timer, the control byte's AY
// reset, the light mask and its dark copies, mirrored background rows, the
// middle layer's priority masks, 8- and 16-bit screens alike, the golden
// picture and both entries.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/dday.h"
#include "core/driver.h"
#include "drivers/dday.h"
#include "support/board_harness.h"
#include "support/dday_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;

RunResult run_scene(const DdayScene& s, int frames = 3, RunOptions ro = {}, const char* name = "dday") {
    dday_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, dday_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(DdayTimer, CountsDownOncePerSixtyFramesAndWrapsTo99) {
    dday_reset_for_test();
    EXPECT_EQ(dday_countdown_timer_r(0), 0x99u);
    for (int i = 0; i < 59; i++) dday_interrupt();
    EXPECT_EQ(dday_countdown_timer_r(0), 0x99u);
    dday_interrupt();
    EXPECT_EQ(dday_countdown_timer_r(0), 0x98u);
    for (int i = 0; i < 60 * 88; i++) dday_interrupt();
    EXPECT_EQ(dday_countdown_timer_r(0), 0x10u);
    for (int i = 0; i < 60 * 10; i++) dday_interrupt();
    EXPECT_EQ(dday_countdown_timer_r(0), 0x00u);
    for (int i = 0; i < 60; i++) dday_interrupt();
    EXPECT_EQ(dday_countdown_timer_r(0), 0x99u);
}

TEST(DdayPalette, DarkCopiesAreOneEighth) {
    std::vector<uint8_t> prom(0x300);
    for (int i = 0; i < 256; i++) prom[i] = 0x0F, prom[256 + i] = 0x0A, prom[512 + i] = static_cast<uint8_t>(i & 15);
    std::vector<uint8_t> palette(512 * 3);
    std::vector<uint16_t> table(512);
    for (int i = 0; i < 512; i++) table[i] = static_cast<uint16_t>(i);
    dday_palette_init(palette.data(), table.data(), prom.data());
    EXPECT_EQ(palette[0], 255);
    EXPECT_EQ(palette[1], 31 + 143);
    EXPECT_EQ(palette[3 * 5 + 2], 14 + 67);
    EXPECT_EQ(palette[3 * 256 + 0], 255 >> 3);
    EXPECT_EQ(palette[3 * 261 + 2], (14 + 67) >> 3);
    EXPECT_EQ(table[2], 21);
    EXPECT_EQ(table[256 + 2], 256 + 21);
    EXPECT_EQ(table[40], 40);
}

TEST(DdaySound, TheSoundBitOffResetsBothAysOnceAndTonesPlayTheirPeriods) {
    for (bool reset : {false, true}) {
        DdayScene s;
        s.poke(0x7800, 0x10);
        s.poke(0x6800, 0), s.poke(0x6801, 100);  // AY 1 tone A, period 100
        s.poke(0x6800, 7), s.poke(0x6801, 0x3E);
        s.poke(0x6800, 8), s.poke(0x6801, 15);
        if (reset) s.poke(0x7800, 0x00), s.poke(0x7800, 0x00), s.poke(0x7800, 0x10);
        RunResult r = run_scene(s, 12);
        EXPECT_EQ(dday.ay_resets, reset ? 1u : 0u);
        const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
        if (reset)
            EXPECT_EQ(mean_period(tone, 0, tone.size()), 0.0) << "the reset silenced the tone";
        else
            EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 100 / 1000000.0, 0.3);
    }
}

// Middle code 1 (pen 1: colour-table entry 1, colour 1) fills row 2.
DdayScene lit_row() {
    DdayScene s;
    for (int col = 0; col < 32; col++) s.middle(64 + col, 1);
    return s;
}

TEST(DdayLight, WithTheMaskOffEveryCellUsesLightCharacterZero) {
    // Off: light character 0 darkens every cell's left half. On, with map
    // bytes of 0: the right half of the screen takes the mirrored copy.
    for (bool enabled : {false, true}) {
        DdayScene s = lit_row();
        s.light_map.assign(512, 0);
        s.poke(0x4000, 0);
        if (enabled) s.poke(0x7800, 0x40);
        RunResult r = run_scene(s);
        for (int col : {2, 20}) {
            const bool right_dark = enabled && col >= 16;
            EXPECT_EQ(r.rgb(8 * col + 1, 17), dday_colour(1, !right_dark)) << col << " on " << enabled;
            EXPECT_EQ(r.rgb(8 * col + 6, 17), dday_colour(1, right_dark)) << col << " on " << enabled;
        }
    }
}

TEST(DdayLight, MapBytesPickLightCharacters) {
    // Map byte 2 (all dark) at column 3 of row 2; in the right half a byte
    // with bit 7 gives character 1 (none dark) unless the flip is set.
    for (bool flip : {false, true}) {
        DdayScene s = lit_row();
        s.light_map.assign(512, 0);
        s.light_map[3 + 16 * 2] = 2;
        s.light_map[(20 ^ 31) + 16 * 2] = 0x80;
        s.poke(0x4000, flip ? 0x08 : 0x00);
        s.poke(0x7800, 0x40);
        RunResult r = run_scene(s);
        EXPECT_EQ(r.rgb(8 * 3 + 6, 17), dday_colour(1, true));
        EXPECT_EQ(r.rgb(8 * 20 + 6, 17), dday_colour(1, flip)) << flip;
    }
}

TEST(DdayLayers, RowColourBitZeroMirrorsTheBackgroundRowWithSetThree) {
    for (uint8_t w : {uint8_t{0x00}, uint8_t{0x01}}) {
        DdayScene s;
        s.background(32 * 5 + 3, 1);
        s.row_colour(5, w);
        RunResult r = run_scene(s);
        // Set 2's code 1 is lit on its left half; set 3 shows it mirrored.
        const int col = w ? 28 : 3;
        const uint32_t bg = dday_colour(65, true);  // colour 65, under light character 0's dark half
        EXPECT_EQ(r.rgb(8 * col + 1, 41), w ? dday_colour(0, true) : bg) << int(w);
        EXPECT_EQ(r.rgb(8 * col + 6, 41), w ? dday_colour(65) : dday_colour(0)) << int(w);
        EXPECT_EQ(r.rgb(8 * (w ? 3 : 28) + 1, 41), dday_colour(0, true)) << "the other end stays clear";
    }
}

TEST(DdayLayers, PriorityMasksSplitTheMiddleLayerAroundTheBackground) {
    DdayScene s;
    s.light_map.assign(512, 0);
    // Code 2 (pen 3 on the left half) over a background cell (pen 1 on its
    // left half): with no mask it covers the background; with mask rows
    // 0x01 its column 0 lies under it.
    for (int cell : {32 * 6 + 4, 32 * 6 + 8}) s.middle(cell, 2), s.background(cell, 1);
    s.middle(32 * 6 + 12, 2);  // code 2 with a mask (via code 3) is shown below
    s.masks = {{2, {0, 0, 0, 0, 0, 0, 0, 0}}};
    s.poke(0x7800, 0x40);  // light on, map 0: character 0 on the left, its mirror on the right
    RunResult r = run_scene(s);
    const uint32_t middle = dday_colour(2, true);  // entry 3 of colour 0 is colour 2, dark on the left
    EXPECT_EQ(r.rgb(8 * 4 + 0, 49), middle);
    EXPECT_EQ(r.rgb(8 * 4 + 2, 49), middle);

    DdayScene m = s;
    m.masks = {{2, {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01}}};
    RunResult rm = run_scene(m);
    EXPECT_EQ(rm.rgb(8 * 4 + 0, 49), dday_colour(65, true)) << "column 0 under the background";
    EXPECT_EQ(rm.rgb(8 * 4 + 2, 49), middle) << "the rest over it";
}

TEST(DdayLayers, TheForegroundSkipsPenZero) {
    DdayScene s;
    s.middle(32 * 7 + 4, 1);
    s.foreground(32 * 7 + 4, 2);
    RunResult r = run_scene(s);
    // Foreground code 2 colour 0 of set 1 (entries from 32): pen 3 is colour 35.
    EXPECT_EQ(r.rgb(8 * 4 + 1, 57), dday_colour(35, true));
    EXPECT_EQ(r.rgb(8 * 4 + 6, 57), dday_colour(1));
}

DdayScene picture() {
    DdayScene s;
    s.light_map.assign(512, 0);
    for (int r = 0; r < 14; r++) s.light_map[16 * r + (r & 7)] = 2;
    for (int i = 0; i < 1024; i += 3) s.middle(i, static_cast<uint8_t>(1 + 32 * (i % 8)));
    for (int i = 0; i < 1024; i += 5) s.background(i, static_cast<uint8_t>(1 + 32 * (i % 7)));
    for (int i = 0; i < 1024; i += 11) s.foreground(i, static_cast<uint8_t>(2 + 32 * (i % 5)));
    for (int row = 0; row < 32; row += 4) s.row_colour(row, 1);
    s.poke(0x7800, 0x40);
    return s;
}

TEST(DdayScreen, EightAndSixteenBitScreensShowTheSameColours) {
    RunOptions ro8, ro16;
    ro8.color_depth = 8;
    ro16.color_depth = 16;
    RunResult a = run_scene(picture(), 2, ro8), b = run_scene(picture(), 2, ro16);
    EXPECT_EQ(a.depth, 8);
    EXPECT_EQ(b.depth, 16);
    EXPECT_EQ(picture_differences(b, {0, 256, 1, 0, 224, 1}, [&a](int x, int y) { return a.rgb(x, y); }, "16 vs 8"), 0);
}

TEST(DdayFamily, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\dday.png";
    RunResult r = run_scene(picture(), 2, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/dday_golden.png"), "");
}

TEST(DdayFamily, BothEntriesStart) {
    for (const char* name : {"dday", "ddayc"}) {
        const int i = find_game(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_dday);
        EXPECT_EQ(game_list[i]->flags, GAME_COLOURS_INEXACT);
        DdayScene s = lit_row();
        RunResult r = run_scene(s, 2, {}, name);
        EXPECT_GE(r.frames_run, 2) << name;
        EXPECT_EQ(r.rgb(1, 17), dday_colour(1, true)) << name;
    }
    EXPECT_EQ(game_list[find_game("ddayc")]->input_ports, input_ports_ddayc);
    EXPECT_EQ(input_list_problem(input_ports_dday, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_ddayc, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_dday), 4);
}

}  // namespace
