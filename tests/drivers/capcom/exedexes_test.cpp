// The Exed Exes board end to end on synthetic programs: the two ROM-map
// backgrounds and their wrapping scrolls, sprites (one moved off the screen
// by attribute bit 7), characters see-through at colour-table value 207, the
// interrupts, inputs, the AY and SN76496 tones and the golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/driver.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/capcom_scenes.h"
#include "support/golden.h"
#include "support/probes.h"

namespace {

using namespace vt;

Z80BoardScene scene(int bg_scroll, int fg_x, int fg_y) {
    Z80BoardScene s;
    s.ram = 0xE000;
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), sprites(0x40, 0);
    video[4 * 32 + 2] = 1, colour[4 * 32 + 2] = 3;  // entry 205: drawn
    video[4 * 32 + 3] = 3, colour[4 * 32 + 3] = 3;  // entry 207: see-through
    const uint8_t sp[] = {1, 2, 100, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                          1, 0x80 | 2, 100, 120};
    std::copy(std::begin(sp), std::end(sp), sprites.begin());
    s.blocks = {{0xD000, video}, {0xD400, colour}, {0xF000, sprites}};
    s.pokes = {{0xD800, uint8_t(fg_x)}, {0xD801, uint8_t(fg_x >> 8)}, {0xD802, uint8_t(fg_y)},
               {0xD803, uint8_t(fg_y >> 8)}, {0xD804, uint8_t(bg_scroll)}, {0xD805, uint8_t(bg_scroll >> 8)},
               {0xC800, 100}};
    s.reads = {0xC000, 0xC001, 0xC003, 0xC004};
    return s;
}

// Background column 0 is tile 1 in colour 1, column 511 tile 1 in colour 2;
// foreground tile (0, 1) is element 1 (pen 1), tile (127, 1) element 3.
std::vector<uint8_t> maps() {
    std::vector<uint8_t> m(0x6000, 0);
    for (int row = 0; row < 8; row++) {
        m[0x4000 + exedexes_bg_index(0, row)] = 1, m[0x4000 + exedexes_bg_index(0, row) + 64] = 1;
        m[0x4000 + exedexes_bg_index(511, row)] = 1, m[0x4000 + exedexes_bg_index(511, row) + 64] = 2;
    }
    m[exedexes_fg_index(0, 1)] = 1;
    m[exedexes_fg_index(127, 1)] = 3;
    return m;
}

RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, int sound = 0, const char* name = "exedexes") {
    ro.frames = frames;
    RunResult r = run_game(name, exedexes_images(game_list[find_game(name)], s, maps(), sound), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

uint32_t bg(int colour) { return capcom_rgb(exedexes_bg_entry(colour, 1)); }
const uint32_t BLACK = capcom_rgb(0);

TEST(Exedexes, BackgroundAndForegroundWrapTheirMaps) {
    struct Case {
        int bg_scroll, fg_x, fg_y;
        std::vector<Probe> probes;
    };
    const uint32_t fg1 = capcom_rgb(exedexes_fg_entry(1)), fg3 = capcom_rgb(exedexes_fg_entry(3));
    const Case cases[] = {
        {0, 0, 0, {{0, 200, bg(1)}, {31, 200, bg(1)}, {32, 200, BLACK}, {255, 200, BLACK}, {8, 20, fg1}, {20, 20, bg(1)}}},
        // 0x3FFF: the map's last column shows one pixel, then column 0.
        {0x3FFF, 0, 0, {{0, 200, bg(2)}, {1, 200, bg(1)}, {32, 200, bg(1)}, {33, 200, BLACK}}},
        // 2,040 on both axes: tile (0, 1) 8 pixels on each way, tile (127, 1) before it.
        {0, 0x7F8, 0x7F8, {{10, 30, fg1}, {22, 26, fg1}, {2, 30, fg3}, {28, 30, bg(1)}, {10, 20, bg(1)}}},
        // Past 2,048 the map starts again.
        {0, 0x800, 0x1800, {{8, 20, fg1}}},
    };
    for (const Case& c : cases) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(c.bg_scroll, c.fg_x, c.fg_y), 3, ro);
        expect_probes(r, c.probes, "scroll " + std::to_string(c.bg_scroll) + " " + std::to_string(c.fg_x));
    }
}

TEST(Exedexes, SpritesAndCharacters) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(0x100, 0, 0), 3, ro);
    expect_probes(r,
                  {{68, 108, capcom_rgb(exedexes_sprite_entry(2, 1))},
                   {128, 108, BLACK},  // attribute bit 7: 2,048 pixels left, off the screen
                   {20, 36, capcom_rgb(exedexes_char_entry(3, 1))},
                   {28, 36, BLACK}},  // colour-table value 207 is see-through
                  "sprites and characters");
    EXPECT_EQ(exedexes_char_entry(3, 3), 207);
}

TEST(Exedexes, InterruptsInputsAndAyTone) {
    Z80BoardScene s = scene(0, 0, 0);
    RunOptions ro;
    ro.keys = {{2, VK_COIN1, true}, {2, VK_START1, true}};
    RunResult r = run(s, 20, ro);
    EXPECT_NEAR(cpu_word(r, 0, rst08_count(s)), r.frames_run, 1);
    EXPECT_NEAR(cpu_word(r, 0, rst10_count(s)), cpu_word(r, 0, rst08_count(s)), 1);
    EXPECT_EQ(r.cpu_mem(0, last_rst(s)), 0x08);
    EXPECT_NEAR(cpu_word(r, 1, 0x4002), 4 * r.frames_run, 4);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 0)), 0x7E);  // coin 1 and start 1
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 1)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 2)), 0xDF);  // dip defaults
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 3)), 0xFF);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3);
}

// Tone 0 of each SN76496 at period 200: 32 x 200 clocks at 3 MHz.
TEST(Exedexes, EachSn76496PlaysItsTone) {
    for (int sound : {1, 2}) {
        RunResult r = run(scene(0, 0, 0), 20, {}, sound);
        ASSERT_GT(r.pcm.size(), 2000u);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 200 / 3000000.0, 0.5)
            << "chip " << sound - 1;
        EXPECT_NEAR(cpu_word(r, 1, 0x4002), 4 * r.frames_run, 4);
    }
}

TEST(Exedexes, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\exedexes.png";
    RunResult r = run(scene(0x3FF0, 0x7F8, 0x7F8), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/exedexes_golden.png"), "");
}

TEST(Exedexes, SetsStartWithoutChecksumsAndAMissingFileIsReported) {
    for (const char* name : {"exedexes", "savgbees"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(0, 0, 0), 2, ro, 0, name);
        EXPECT_NE(r.output.find(std::string(name) + ".8d.1"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"exedexes.8d.1"};
    RunResult r = run(scene(0, 0, 0), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "exedexes.8d.1"), "");
    EXPECT_GT(r.frames_run, 0);
}

}  // namespace
