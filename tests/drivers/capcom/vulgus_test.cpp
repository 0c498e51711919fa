// The Vulgus board end to end on synthetic programs: the scrolled background
// bitmap and its palette bank, stacked sprites and their copies 256 pixels
// higher, characters see-through at colour-table value 47, the interrupts,
// inputs, the AY tones, the golden picture and the three sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/vulgus.h"
#include "core/driver.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/capcom_scenes.h"
#include "support/golden.h"
#include "support/probes.h"

namespace vulgus_test {

namespace {

using namespace vt;

// Tile 1 everywhere; the marker (tile 2, colour 3) at column 22, row 20 of
// the 512 x 512 map; four sprites from code 4 with stack bits 0-3 at x 20,
// 70, 120 and 170, y 40; a fifth stack of four at the bottom edge.
Z80BoardScene scene(uint16_t scroll_x = 0, uint16_t scroll_y = 0) {
    Z80BoardScene s;
    s.ram = 0xE000;
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), bg(0x400, 1), bgc(0x400, 0), sprites(0x80, 0);
    // The character map is laid out row by row but the background column by column: this cell is
    // column 2, row 4, at pixels (16, 32), while bg[22 * 32 + 20] puts the 16-pixel marker tile at
    // (352, 320).
    video[4 * 32 + 2] = 1, colour[4 * 32 + 2] = 5;
    bg[22 * 32 + 20] = 2, bgc[22 * 32 + 20] = 3;
    for (int n = 0; n < 4; n++) {
        uint8_t* sp = &sprites[4 * n];
        // Bits 6-7 of the second byte choose the stack and the low bits colour 2, which sprite()
        // below takes for granted; the last two bytes are y and x.
        sp[0] = 4, sp[1] = uint8_t(n << 6 | 2), sp[2] = 40, sp[3] = uint8_t(20 + 50 * n);
    }
    // From y 240 the four tiles start at 240, 256, 272 and 288; less 256, the last two land at 16
    // and 32.
    const uint8_t edge[] = {4, 0xC0 | 2, 240, 220};
    std::copy(std::begin(edge), std::end(edge), sprites.begin() + 16);
    s.blocks = {{0xD000, video}, {0xD400, colour}, {0xD800, bg}, {0xDC00, bgc}, {0xCC00, sprites}};
    // GROUND and the marker's expected colours rely on palette bank 1. Each scroll value is split
    // into a low byte at C802/C803 and a high byte at C902/C903. The 100 is what the AY test
    // expects back as the tone period.
    s.pokes = {{0xC805, 1},
               {0xC802, uint8_t(scroll_y)}, {0xC902, uint8_t(scroll_y >> 8)},
               {0xC803, uint8_t(scroll_x)}, {0xC903, uint8_t(scroll_x >> 8)},
               {0xC800, 100}};
    // The order matters: board_scene_copy(s, i) is asked for the copy of the i-th address here.
    s.reads = {0xC000, 0xC001, 0xC002, 0xC003, 0xC004};
    return s;
}

class Vulgus : public ::testing::Test {
protected:
    void SetUp() override { vulgus_reset_state(); }
    // `frames` replaces whatever ro.frames held. The result is checked with EXPECT because gtest's
    // fatal ASSERT cannot be used in a function that returns a value.
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, int chip = 0, const char* name = "vulgus") {
        ro.frames = frames;
        RunResult r = run_game(name, vulgus_images(game_list[find_game(name)], s, chip), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// The tile number doubles as the pen, so a probe tells which code of a stack was drawn.
uint32_t sprite(int tile) { return capcom_rgb(vulgus_sprite_entry(2, tile)); }
const uint32_t GROUND = capcom_rgb(vulgus_bg_entry(1, 0, 1));

TEST_F(Vulgus, StacksAndTheBottomEdgeCopy) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(), 4, ro);
    // Stack bits 0: one tile; 1: two; 2 and 3: four (codes 4-7, pens 4-7).
    const int tiles[4] = {1, 2, 4, 4};
    // Probes hit the middle of each 16-pixel tile. For n = 1, i = 2 that is (78, 80), below a
    // stack of two, so the background must show.
    for (int n = 0; n < 4; n++)
        for (int i = 0; i < 4; i++)
            expect_probes(r, {{28 + 50 * n, 48 + 16 * i, i < tiles[n] ? sprite(4 + i) : GROUND}},
                          "stack " + std::to_string(n) + " tile " + std::to_string(i));
    // The stack at y 240 shows its third and fourth tiles 256 pixels higher.
    expect_probes(r, {{228, 20, sprite(6)}, {228, 40, sprite(7)}}, "edge");
    // Both points lie at y 36, above the first stack's top at 40, so no sprite can cover them; the
    // second is in the blank cell to the right.
    expect_probes(r, {{20, 36, capcom_rgb(vulgus_char_entry(5, 1))}, {28, 36, GROUND}}, "characters");
}

TEST_F(Vulgus, ScrollBringsTheFarCornerIntoView) {
    struct Case {
        uint16_t x, y;
        int mx, my;  // where the marker shows
    };
    // The marker shows at its map position minus the scroll: 352 - 312 = 40 and 320 - 220 = 100.
    // The second case adds 512 to x, a whole map width, and must look the same.
    for (const Case& c : {Case{312, 220, 40, 100}, Case{0x0138 + 0x200, 0x00DC, 40, 100}, Case{352 - 200, 320 - 150, 200, 150}}) {
        vulgus_reset_state();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(c.x, c.y), 3, ro);
        const uint32_t left = capcom_rgb(vulgus_bg_entry(1, 3, 1)), right = capcom_rgb(vulgus_bg_entry(1, 3, 2));
        // The marker's two halves differ in pen, so a mirrored tile fails too; the third point,
        // two pixels outside, pins its left edge.
        expect_probes(r, {{c.mx + 2, c.my + 8, left}, {c.mx + 13, c.my + 8, right}, {c.mx - 2, c.my + 8, GROUND}},
                      "scroll " + std::to_string(c.x) + "," + std::to_string(c.y));
    }
}

TEST_F(Vulgus, OnlyAPaletteBankChangeRepaintsAllCells) {
    for (uint8_t bank : {uint8_t(1), uint8_t(2)}) {
        vulgus_reset_state();
        Z80BoardScene s = scene();
        s.late_pokes = {{0xC805, bank}};
        s.late_frame = 12;
        std::vector<int> drawn;
        RunOptions ro;
        ro.sound = false;
        // The counter is sampled after each frame as a running total, so the work of a stretch of
        // frames is the difference of two samples.
        ro.on_frame = [&] { drawn.push_back(vulgus_tiles_drawn); };
        RunResult r = run(s, 10, ro);
        size_t first = 0;
        while (first + 2 < drawn.size() && drawn[first] == 0) first++;
        // The first painting covers the whole 512 x 512 map: 32 x 32 cells of 16 pixels, 1024
        // tiles.
        EXPECT_EQ(drawn[first], 1024);
        EXPECT_EQ(drawn.back() - drawn[first + 2], bank == 1 ? 0 : 1024) << int(bank);
        EXPECT_EQ(r.rgb(28, 200), capcom_rgb(vulgus_bg_entry(bank, 0, 1)));
    }
}

TEST_F(Vulgus, InterruptsInputsAndAyTones) {
    for (int chip : {0, 1}) {
        Z80BoardScene s = scene();
        RunOptions ro;
        ro.keys = {{2, VK_COIN1, true}, {2, VK_RIGHT, true}};
        RunResult r = run(s, 20, ro, chip);
        EXPECT_NEAR(cpu_word(r, 0, rst08_count(s)), r.frames_run, 1);
        EXPECT_NEAR(cpu_word(r, 0, rst10_count(s)), cpu_word(r, 0, rst08_count(s)), 1);
        EXPECT_EQ(r.cpu_mem(0, last_rst(s)), 0x08);
        // Eight sound interrupts a frame; the tolerance of 8 allows for one frame at the ends of
        // the run.
        EXPECT_NEAR(cpu_word(r, 1, 0x4002), 8 * r.frames_run, 8);
        // Held inputs read as 0: coin 1 clears bit 7 of C000 and right clears bit 0 of C001.
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 0)), 0x7F);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 1)), 0xFE);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 3)), 0xFF);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 4)), 0x7F);
        // An AY tone lasts 16 x period clocks, here 1600 at 1.5 MHz, about 1.07 ms. Only the
        // second half of the samples is measured, which leaves out the start-up.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3)
            << "chip " << chip;
    }
}

TEST_F(Vulgus, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\vulgus.png";
    // This scroll brings the marker to (40, 100), so the picture holds it together with the
    // sprites and the character.
    RunResult r = run(scene(312, 220), 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/vulgus_golden.png"), "");
}

TEST_F(Vulgus, SetsStartWithoutChecksumsAndAMissingFileIsReported) {
    for (const char* name : {"vulgus", "vulgus2", "vulgusj"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(), 2, ro, 0, name);
        EXPECT_NE(r.output.find(std::string(name) + ".8b.3"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"vulgus.82.0"};
    // run() still expects result 0 here: the missing file must be reported without stopping the
    // game.
    RunResult r = run(scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "vulgus.82.0"), "");
    EXPECT_GT(r.frames_run, 0);
}

}  // namespace

}  // namespace vulgus_test
