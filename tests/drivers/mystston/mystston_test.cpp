// The Mysterious Stones board end to end on a synthetic program: palette RAM
// and PROM colours, the scrolled tiles, sprites and text in both flips, the
// text colour, the AY writes on falling strobe edges, the coin NMI, inputs,
// the golden picture and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/mystston.h"
#include "core/driver.h"
#include "drivers/mystston.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mystston_scenes.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace mystston_test {

namespace {

using namespace vt;

// Text characters 1 and 769 (attribute 3); sprites 1 and 260 (characters
// 4-7 and 1040-1043 lie under them).
const std::vector<int> chars = {1, 769}, sprites = {1, 260};

// Tiles: marker at column 2, row 8; top/bottom marker at column 2, row 20
// (drawn upside down); element 259 (attribute bit 0) at column 5, row 10;
// scroll 96. Sprites: the marker in colour 1 at s3 = 100, s2 = 100; element
// 260 in colour 0 at s3 = 50, s2 = 200; one not enabled at s3 = 150, s2 =
// 150. Text: marker at column 4, row 10; element 769 at column 10, row 20.
M6502BoardScene scene(uint8_t control) {
    M6502BoardScene s;
    technos_palette_steps(s, 0x2060, 24);
    std::vector<uint8_t> tiles(0x200, 0), attrs(0x200, 0), text(0x400, 0), tattr(0x400, 0), spr(0x60, 0);
    tiles[2 * 32 + 8] = 1, tiles[2 * 32 + 20] = 2, tiles[5 * 32 + 10] = 3, attrs[5 * 32 + 10] = 1;
    const uint8_t sp[3][4] = {{0x09, 1, 100, 100}, {0x11, 4, 200, 50}, {0x08, 3, 150, 150}};
    for (int i = 0; i < 3; i++)
        for (int b = 0; b < 4; b++) spr[size_t(4 * i + b)] = sp[i][b];
    text[4 * 32 + 10] = 1, text[10 * 32 + 20] = 1, tattr[10 * 32 + 20] = 3;
    s.blocks = {{0x1800, tiles}, {0x1A00, attrs}, {0x1000, text}, {0x1400, tattr}, {0x0780, spr}};
    s.steps.push_back(step_write(0x2020, 96));
    s.steps.push_back(step_write(0x2000, control));
    return s;
}

class Mystston : public ::testing::Test {
protected:
    void SetUp() override { mystston_reset_state(); }
    void TearDown() override { mystston_reset_state(); }
    RunResult run(const M6502BoardScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game("mystston", mystston_images(game_list[find_game("mystston")], s, chars, sprites), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint32_t ram_colour(int i) { return technos_rgb(technos_ram_byte(i)); }
uint32_t prom_colour(int i) { return technos_rgb(technos_prom_byte(i - 24)); }

TEST(MyststonText, ColourBitsAreExchanged) {
    mystston_reset_state();
    for (auto [data, colour] : {std::pair<uint8_t, int>{0x01, 2}, {0x02, 1}, {0x03, 3}, {0x00, 0}}) {
        mystston_2000_w(0, data);
        EXPECT_EQ(mystston_textcolor, colour) << int(data);
    }
    mystston_reset_state();
}

// Upright points; flipped, the picture turns about the centre, so every
// point's colour moves to (255 - x, 255 - y).
TEST_F(Mystston, TilesSpritesAndTextInBothFlips) {
    const int text = 24 + 8 * 2;  // text colour 2 (written as 0x01)
    const std::vector<Probe> upright = {
        {210, 34, ram_colour(16 + 1)}, {220, 34, ram_colour(16 + 2)},   // tile marker, row 8 at 128 - 96
        {210, 226, ram_colour(16 + 4)}, {210, 236, ram_colour(16 + 3)}, // row 20 upside down
        {165, 70, ram_colour(16 + 3)},                                   // tile 259
        {142, 148, ram_colour(8 + 1)}, {153, 148, ram_colour(8 + 2)},   // sprite marker at 240 - 100
        {195, 45, ram_colour(4)},                                        // sprite 260
        {95, 95, ram_colour(16)},                                        // sprite not enabled
        {217, 82, prom_colour(text + 1)}, {222, 82, prom_colour(text + 2)},  // text marker
        {170, 162, prom_colour(text + 1)},                                   // text 769
    };
    for (bool flip : {false, true}) {
        mystston_reset_state();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(flip ? 0x81 : 0x01), 3, ro);
        std::vector<Probe> probes = upright;
        if (flip)
            for (Probe& p : probes) p.x = 255 - p.x, p.y = 255 - p.y;
        expect_probes(r, probes, flip ? "flipped" : "upright");
    }
}

TEST_F(Mystston, AyWritesOnFallingStrobeEdges) {
    struct Case {
        const char* what;
        int strobe;
        bool edges;
    };
    for (const Case& c : {Case{"chip 0", 5, true}, Case{"chip 1", 7, true}, Case{"no falling edge", 5, false}}) {
        M6502BoardScene s;
        for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}}) {
            if (c.edges) {
                technos_ay_steps(s, 0x2030, 0x2040, c.strobe, reg, value);
            } else {
                // The strobe bit only rises: nothing is written.
                s.steps.push_back(step_write(0x2030, reg));
                s.steps.push_back(step_write(0x2040, 0x10));
                s.steps.push_back(step_write(0x2040, 0x30));
                s.steps.push_back(step_write(0x2030, value));
            }
        }
        RunResult r = run(s, 12);
        const double want = c.edges ? r.pcm_rate * 16.0 * 100 / 1500000.0 : 0.0;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, 0.3) << c.what;
    }
}

TEST_F(Mystston, ACoinGivesOneNmiAndInputsReachRam) {
    M6502BoardScene s;
    s.loop_on_irq = true;
    for (int i = 0; i < 4; i++) s.loop_steps.push_back(step_copy(uint16_t(0x2000 + 0x10 * i), m6502_copy(s, size_t(i))));
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_UP, true}};
    RunResult r = run(s, 14, ro);
    EXPECT_EQ(r.cpu_mem(0, m6502_nmi_count(s)), 1);
    EXPECT_NEAR(cpu_word(r, 0, m6502_irq_count(s)), 16 * r.frames_run, 16);
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 0)), 0xFB);  // P1 up
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 1)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 2)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 3)) & 0x7F, 0x3F);
}

TEST_F(Mystston, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\mystston.png";
    RunResult r = run(scene(0x01), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/mystston_golden.png"), "");
}

TEST_F(Mystston, AMissingFileIsReportedAndTheInputListIsSound) {
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"ms13"};
    RunResult m = run(scene(0x01), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "ms13"), "");
    EXPECT_GT(m.frames_run, 0);
    EXPECT_EQ(input_list_problem(input_ports_mystston, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_mystston), 4);
}

}  // namespace

}  // namespace mystston_test
