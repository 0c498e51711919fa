// The 1943 board end to end: the layer order with the two sprite groups and
// background 1's see-through colour 0, the layer enables, both ROM-mapped
// backgrounds under scroll (the map's place formula, the earlier start from
// scroll y 128, the wrap at the map's end), the tile cache redrawing only a
// newly exposed column, the ROM bank, inputs, interrupts, the sound command
// and YM2203 tone, and the three entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/1943.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/1943.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/c1943_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;

class C1943 : public ::testing::Test {
protected:
    void SetUp() override { c1943_reset_state(); }
    RunResult run(const C1943Scene& s, int frames = 4, RunOptions ro = {}, const char* game = "1943") {
        ro.frames = frames;
        RunResult r = run_game(game, c1943_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// Map offset of the tile shown at screen tile column k, row m (x = 32k -
// scroll x, y = 32m - scroll y): one map column is 16 bytes; background 1
// starts a column earlier from scroll y 128 on.
uint32_t bg1_offset(int k, int m, int sy) { return (16u * k + 2u * m - (sy >= 128 ? 16u : 0u)) & 0x7FFF; }

// A map whose tile at offset o is (o / 2) % 15 + 1.
std::vector<uint8_t> counting_map() {
    std::vector<uint8_t> map(0x8000);
    for (uint32_t o = 0; o < 0x8000; o += 2) map[o] = static_cast<uint8_t>((o / 2) % 15 + 1);
    return map;
}
int counting_tile(uint32_t offset) { return static_cast<int>((offset / 2) % 15 + 1); }

int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

TEST_F(C1943, LayerOrderSpriteGroupsAndEnables) {
    // Background 1: all tile 0 (colour 0, see-through) but one tile at
    // (64-95, 64-95). A colour-10 sprite at (60, 60) and a colour-5 one at
    // (90, 90) overlap it; a character at (160, 160).
    std::vector<uint8_t> map1(0x8000, 0);
    map1[16 * 2 + 2 * 2] = 5;
    struct Case {
        uint8_t d806, c804;
        uint32_t at_70, at_62, at_93, at_40, at_163;
    } cases[] = {
        {0x70, 0x80, c1943_bg1_rgb(5), c1943_sprite_rgb(10, 3), c1943_sprite_rgb(5, 4), c1943_bg2_rgb(4),
         c1943_char_rgb(1)},
        // Background 2 off: pen 0 where background 1 is see-through.
        {0x50, 0x80, c1943_bg1_rgb(5), c1943_sprite_rgb(10, 3), c1943_sprite_rgb(5, 4), c1943_colour(0),
         c1943_char_rgb(1)},
        // Background 1 off: the colour-10 sprite shows whole; characters off.
        {0x60, 0x00, c1943_sprite_rgb(10, 3), c1943_sprite_rgb(10, 3), c1943_sprite_rgb(5, 4), c1943_bg2_rgb(4),
         c1943_bg2_rgb((5 + 2 * 5) % 15 + 1)},
        // Sprites off.
        {0x30, 0x80, c1943_bg1_rgb(5), c1943_bg2_rgb((1 + 2 * 1) % 15 + 1), c1943_bg1_rgb(5), c1943_bg2_rgb(4),
         c1943_char_rgb(1)},
    };
    for (const Case& c : cases) {
        C1943Scene s;
        s.map1 = map1;
        s.d806 = c.d806;
        s.c804 = c.c804;
        s.sprites = {{3, 0x0A, 60, 60}, {4, 0x05, 90, 90}};
        s.chars = {{20 * 32 + 20, 1}};
        RunResult r = run(s);
        const std::string what = "d806 " + std::to_string(c.d806) + " c804 " + std::to_string(c.c804);
        EXPECT_EQ(r.rgb(70, 70), c.at_70) << what;
        EXPECT_EQ(r.rgb(62, 62), c.at_62) << what;
        EXPECT_EQ(r.rgb(93, 93), c.at_93) << what;
        EXPECT_EQ(r.rgb(40, 40), c.at_40) << what;
        EXPECT_EQ(r.rgb(163, 163), c.at_163) << what;
    }
}

TEST_F(C1943, BackgroundsFollowTheirScrollAndWrapAtTheMapEnd) {
    struct Case {
        uint16_t sx;
        uint8_t sy;
    } cases[] = {{0, 0}, {45, 100}, {300, 127}, {300, 128}, {0x1234, 250}, {0xFF00, 128}, {0xFFF0, 40}};
    for (const Case& c : cases) {
        C1943Scene s;
        s.map1 = counting_map();
        s.map2 = counting_map();
        s.scroll_x = c.sx;
        s.scroll_y = c.sy;
        s.bg2_scroll = c.sx;
        s.c804 = 0;
        RunResult r = run(s);
        const auto bg1 = [&](int x, int y) {
            const int k = floor_div(x + c.sx, 32), m = floor_div(y + c.sy, 32);
            return c1943_bg1_rgb(counting_tile(bg1_offset(k, m, c.sy)));
        };
        EXPECT_EQ(picture_differences(r, {1, 256, 7, 16, 240, 7}, bg1,
                                      "bg1 sx " + std::to_string(c.sx) + " sy " + std::to_string(c.sy)),
                  0);
        s.d806 = 0x60;  // background 1 off
        RunResult r2 = run(s);
        const auto bg2 = [&](int x, int y) {
            const int k = floor_div(x + c.sx, 32), d = y / 32;
            return c1943_bg2_rgb(counting_tile((16u * k + 2u * d) & 0x7FFF));
        };
        EXPECT_EQ(picture_differences(r2, {1, 256, 7, 16, 240, 7}, bg2, "bg2 s " + std::to_string(c.sx)), 0);
    }
}

// The tile cache: the first frame draws all 81 slots of background 1 and
// all 72 of background 2; a one-column scroll redraws the nine slots of the
// exposed column and nothing else.
TEST_F(C1943, OneColumnScrollRedrawsNineSlots) {
    C1943Scene s;
    s.c804 = 0;
    std::vector<int> bg1, bg2;  // from the first frame the program has set up
    int last = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == last || !c1943_scroll_x) return;
        last = f;
        if (bg1.empty() && c1943_tiles_drawn(1) == 0) return;
        bg1.push_back(c1943_tiles_drawn(1));
        bg2.push_back(c1943_tiles_drawn(2));
        if (bg1.size() == 3) {
            c1943_scroll_x[0] = 32;
            c1943_bg2_scroll[0] = 32;
        }
    };
    RunResult r = run(s, 8, ro);
    ASSERT_GE(bg1.size(), 5u);
    EXPECT_EQ(bg1[0], 81);
    EXPECT_EQ(bg2[0], 72);
    EXPECT_EQ(bg1[1] + bg1[2], 0);
    EXPECT_EQ(bg1[3], 9);
    EXPECT_EQ(bg2[3], 8);
    EXPECT_EQ(bg1[4] + bg2[4], 0);
    // The screen shows the scrolled map.
    EXPECT_EQ(r.rgb(5, 40), c1943_bg1_rgb((1 + 1) % 15 + 1));
}

TEST_F(C1943, BankInputsInterruptsAndSound) {
    C1943Scene s;
    s.c804 = 0x80 | 5 << 2;
    s.reads = {0xC000, 0x8000, 0xC003};
    s.command = 0x40;
    RunOptions ro;
    ro.keys = {{3, VK_START1, true}};
    RunResult r = run(s, 60, ro);
    EXPECT_EQ(r.cpu_mem(0, C1943_RAM + 4), 0xFE) << "start 1 held";
    EXPECT_EQ(r.cpu_mem(0, C1943_RAM + 5), 0xB5) << "bank 5";
    EXPECT_EQ(r.cpu_mem(0, C1943_RAM + 6), 0xFF) << "dip switches at their defaults";
    EXPECT_NEAR(cpu_word(r, 0, C1943_RAM + 2), r.frames_run, 1);
    EXPECT_NEAR(cpu_word(r, 1, 0xC002), 4 * r.frames_run, 4);
    EXPECT_EQ(r.cpu_mem(1, 0xC004), 0x40);
    const double want = r.pcm_rate * 32.0 * 0x40 / 1500000;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
}

TEST_F(C1943, EntriesStartAndCheckTheirFiles) {
    for (const char* game : {"1943", "1943j", "1943kai"}) {
        RunResult r = run(C1943Scene{}, 3, {}, game);
        EXPECT_NE(r.output.find(std::string(game) + ".81.0"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
        EXPECT_EQ(input_list_problem(game_list[find_game(game)]->input_ports, 2), "");
    }
    RunOptions ro;
    ro.omit_files = {"1943.8d.1"};
    RunResult r = run(C1943Scene{}, 3, ro);
    EXPECT_EQ(undumped_file_problem(r, "1943.8d.1"), "");
}

TEST_F(C1943, GoldenPicture) {
    C1943Scene s;
    s.scroll_x = 77;
    s.scroll_y = 20;
    s.bg2_scroll = 40;
    std::vector<uint8_t> map1 = c1943_standard_map(1);
    for (int k = 0; k < 12; k += 3) map1[16 * k + 4] = 0, map1[16 * k + 6] = 0;  // see-through holes
    s.map1 = map1;
    s.sprites = {{3, 0x0A, 60, 60}, {4, 0x05, 90, 90}, {7, 0x13, 100, 20}};
    s.chars = {{5 * 32 + 5, 1}, {5 * 32 + 6, 2}, {20 * 32 + 20, 3}};
    RunOptions ro;
    ro.png_device_path = "\\1943.png";
    RunResult r = run(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/1943_golden.png"), "");
}

}  // namespace
