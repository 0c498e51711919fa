// The Gun.Smoke board end to end on synthetic programs: the ROM-map
// background through its slot cache (scrolls, the 128-line step, the wrap at
// the map's end, which slots are redrawn), the layer enables, the sprite
// bank, the program banks, the interrupts, inputs, both YM2203s' SSG tones,
// the golden picture and the four sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/gunsmoke.h"
#include "core/driver.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/capcom_scenes.h"
#include "support/golden.h"
#include "support/probes.h"

namespace gunsmoke_test {

namespace {

using namespace vt;

constexpr size_t entry(int column, int row) { return size_t(column * 16 + row * 2); }

// Every map entry element 1 in colour 0, but the marker (element 2) in
// colour 1 at column 3, row 5 and in colour 2 at column 2,047, row 5.
std::vector<uint8_t> plain_map() {
    std::vector<uint8_t> m(0x8000);
    for (size_t i = 0; i < m.size(); i += 2) m[i] = 1, m[i + 1] = 0;
    m[entry(3, 5)] = 2, m[entry(3, 5) + 1] = 1 << 2;
    m[entry(2047, 5)] = 2, m[entry(2047, 5) + 1] = 2 << 2;
    return m;
}

// Layers from D806 and C804; a character (element 1, colour 5) at column 2,
// row 4; a sprite with bank bits 3 (element 1 + 256 x (3 + bank), colour 1)
// at (60, 100).
Z80BoardScene scene(uint16_t sx, uint8_t sy, uint8_t d806 = 0x32, uint8_t c804 = 0x80) {
    Z80BoardScene s;
    s.ram = 0xE000;
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), sprites(0x40, 0);
    video[4 * 32 + 2] = 1, colour[4 * 32 + 2] = 5;
    sprites[0] = 1, sprites[1] = 0xC0 | 1, sprites[2] = 100, sprites[3] = 60;
    s.blocks = {{0xD000, video}, {0xD400, colour}, {0xF000, sprites}};
    s.pokes = {{0xD800, uint8_t(sx)}, {0xD801, uint8_t(sx >> 8)}, {0xD802, sy}, {0xD806, d806}, {0xC804, c804},
               {0xC800, 100}};
    s.reads = {0xC000, 0xC001, 0xC002, 0xC003, 0xC004, 0x8000, 0xC4C9, 0xC4CA};
    return s;
}

class Gunsmoke : public ::testing::Test {
protected:
    void SetUp() override { gunsmoke_reset_state(); }
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, const std::vector<uint8_t>& map = plain_map(),
                  int chip = 0, const char* name = "gunsmoke") {
        ro.frames = frames;
        RunResult r = run_game(name, gunsmoke_images(game_list[find_game(name)], s, map, chip), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

const uint32_t GROUND = capcom_rgb(gunsmoke_bg_entry(0, 1));

// Map column M lies at x = 32 M - scroll x, row R at y = 32 R - scroll y; a
// scroll y of 128 or more reads the map 16 bytes (one column) earlier.
TEST_F(Gunsmoke, BackgroundFollowsTheMapAndWrapsAtItsEnd) {
    struct Case {
        uint16_t sx;
        uint8_t sy;
        int x, y, colour;
    };
    for (const Case& c : {Case{0, 0, 96, 160, 1}, Case{40, 100, 56, 60, 1}, Case{0, 127, 96, 33, 1},
                          Case{0, 128, 128, 32, 1}, Case{0xFFE0, 0, 0, 160, 2}, Case{0xFFE0, 0, 128, 160, 1}}) {
        gunsmoke_reset_state();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(c.sx, c.sy), 3, ro);
        expect_probes(r, {{c.x + 2, c.y + 4, capcom_rgb(gunsmoke_bg_entry(c.colour, 1))},
                          {c.x + 20, c.y + 4, capcom_rgb(gunsmoke_bg_entry(c.colour, 2))},
                          {c.x + 20, c.y + 36, GROUND}},
                      "scroll " + std::to_string(c.sx) + "," + std::to_string(c.sy));
    }
}

// One column on: the nine slots of the column that comes in are drawn, but
// not one whose two bytes match what it last drew.
TEST_F(Gunsmoke, OneTileScrollRedrawsOnlyTheNewSlots) {
    for (bool same : {false, true}) {
        gunsmoke_reset_state();
        std::vector<uint8_t> map(0x8000);
        for (int col = 0; col < 2048; col++)
            for (int row = 0; row < 8; row++) map[entry(col, row)] = uint8_t(1 + col % 4);
        if (same) map[entry(9, 4)] = map[entry(0, 4)];
        Z80BoardScene s = scene(0, 0);
        s.late_pokes = {{0xD800, 32}};
        s.late_frame = 6;
        std::vector<int> drawn;
        RunOptions ro;
        ro.sound = false;
        ro.on_frame = [&] { drawn.push_back(gunsmoke_tiles_drawn); };
        RunResult r = run(s, 10, ro, map);
        size_t first = 0;
        while (first + 2 < drawn.size() && drawn[first] == 0) first++;
        EXPECT_EQ(drawn[first], 81);
        EXPECT_EQ(drawn.back() - drawn[first + 2], same ? 8 : 9) << same;
    }
}

TEST_F(Gunsmoke, LayerEnablesAndTheSpriteBank) {
    struct Case {
        uint8_t d806, c804;
        std::vector<Probe> probes;
    };
    const uint32_t black = capcom_rgb(0), text = capcom_rgb(gunsmoke_char_entry(5, 1));
    // Element 1 + 256 x 5 has pen 6; + 256 x 3, pen 4.
    const Case cases[] = {
        {0x32, 0x80, {{20, 36, text}, {68, 108, capcom_rgb(gunsmoke_sprite_entry(1, 6))}, {28, 36, GROUND}}},
        {0x30, 0x80, {{68, 108, capcom_rgb(gunsmoke_sprite_entry(1, 4))}}},
        {0x22, 0x00, {{20, 36, black}, {28, 36, black}, {68, 108, capcom_rgb(gunsmoke_sprite_entry(1, 6))}}},
        {0x10, 0x80, {{20, 36, text}, {68, 108, GROUND}}},
    };
    for (const Case& c : cases) {
        gunsmoke_reset_state();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(0, 0, c.d806, c.c804), 3, ro);
        expect_probes(r, c.probes, "d806 " + std::to_string(c.d806) + " c804 " + std::to_string(c.c804));
    }
}

TEST_F(Gunsmoke, BanksInterruptsInputsAndYm2203Tones) {
    for (int chip : {0, 1}) {
        Z80BoardScene s = scene(0, 0, 0x32, uint8_t(0x80 | (chip ? 3 : 2) << 2));
        RunOptions ro;
        ro.keys = {{2, VK_COIN1, true}, {2, VK_DOWN, true}};
        RunResult r = run(s, 20, ro, plain_map(), chip);
        EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(s)), r.frames_run, 1);
        EXPECT_NEAR(cpu_word(r, 1, 0xC002), 4 * r.frames_run, 4);
        const uint8_t want[8] = {0x7F, 0xFB, 0xFF, 0xF7, 0xFF, uint8_t(chip ? 0x40 : 0x30), 0xFF, 0x00};
        for (int i = 0; i < 8; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, size_t(i))), want[i]) << i;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 100 / 1500000.0, 0.5)
            << "chip " << chip;
    }
}

TEST_F(Gunsmoke, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\gunsmoke.png";
    RunResult r = run(scene(40, 100), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gunsmoke_golden.png"), "");
}

TEST_F(Gunsmoke, SetsStartWithoutChecksumsAndAMissingFileIsReported) {
    for (const char* name : {"gunsmoke", "gunsmrom", "gunsmoka", "gunsmokj"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(0, 0), 2, ro, plain_map(), 0, name);
        EXPECT_NE(r.output.find(std::string(name) + ".8c.0"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"gunsmoke.8b.7"};
    RunResult r = run(scene(0, 0), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "gunsmoke.8b.7"), "");
    EXPECT_GT(r.frames_run, 0);
}

}  // namespace

}  // namespace gunsmoke_test
