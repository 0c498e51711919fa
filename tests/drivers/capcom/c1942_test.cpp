// The 1942 board end to end on synthetic programs: the cached background with
// its palette bank and flip, stacked sprites, character holes, the program
// banks, the interrupts of both CPUs, inputs, the AY tones, the golden
// picture and the three sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/1942.h"
#include "core/driver.h"
#include "drivers/1942.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/capcom_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;

Z80BoardScene scene(bool flip = false, uint8_t bank = 1) {
    Z80BoardScene s;
    s.ram = 0xE000;
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), bg(0x400, 0), sprites(0x80, 0);
    video[4 * 32 + 2] = 1, colour[4 * 32 + 2] = 5;        // a solid character at column 2, row 4
    video[4 * 32 + 3] = 0x30, colour[4 * 32 + 3] = 5;     // a hole beside it
    for (int c = 0; c < 32; c++)
        for (int k = 0; k < 16; k++) bg[c * 32 + k] = 1;  // tile 1, colour 0
    bg[5 * 32 + 3] = 2, bg[5 * 32 + 3 + 16] = 3;          // the marker at column 5, row 3, colour 3
    sprites[0] = 4, sprites[1] = 0x80 | 2, sprites[2] = 100, sprites[3] = 60;  // four tiles from code 4
    s.blocks = {{0xD000, video}, {0xD400, colour}, {0xD800, bg}, {0xCC00, sprites}};
    s.pokes = {{0xC805, bank}, {0xC804, uint8_t(flip ? 0x80 : 0)}, {0xC806, 0}, {0xC800, 100}};
    s.reads = {0xC000, 0xC001, 0xC002, 0xC003, 0xC004, 0x8000};
    return s;
}

class C1942 : public ::testing::Test {
protected:
    void SetUp() override { c1942_reset_state(); }
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, int chip = 0, const char* name = "1942") {
        ro.frames = frames;
        RunResult r = run_game(name, c1942_images(game_list[find_game(name)], s, chip), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint32_t bg(int bank, int colour, int pen) { return capcom_rgb(c1942_bg_entry(bank, colour, pen)); }

TEST_F(C1942, BackgroundSpritesAndCharactersInBothFlips) {
    for (bool flip : {false, true}) {
        c1942_reset_state();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(flip), 4, ro);
        const std::string what = flip ? "flipped" : "upright";
        const uint32_t ground = bg(1, 0, 1);
        const int mx = flip ? 160 : 80, my = flip ? 192 : 48;
        // The marker tile: pen 1 on its left half, pen 2 on its right,
        // mirrored with the screen.
        expect_probes(r, {{mx + 2, my + 8, bg(1, 3, flip ? 2 : 1)}, {mx + 13, my + 8, bg(1, 3, flip ? 1 : 2)},
                          {mx - 3, my + 8, ground}, {mx + 8, my + 17, ground}},
                      what);
        // The sprite stack: tiles 4-7 (pens 4-7), upwards from 240 - y when flipped.
        for (int i = 0; i < 4; i++) {
            const int sy = flip ? 140 - 16 * i : 100 + 16 * i, sx = flip ? 180 : 60;
            expect_probes(r, {{sx + 8, sy + 8, capcom_rgb(c1942_sprite_entry(2, 4 + i))}}, what + " tile " + std::to_string(i));
        }
        expect_probes(r, {{flip ? 178 : 58, flip ? 148 : 108, ground}}, what);
        // The character, and the hole of code 0x30 beside it showing the ground.
        const int cx = flip ? 232 : 16, cy = flip ? 216 : 32, hx = flip ? 224 : 24;
        expect_probes(r, {{cx + 4, cy + 4, capcom_rgb(c1942_char_entry(5, 1))}, {hx + 4, cy + 4, ground}}, what);
    }
}

// Late writes of the palette bank or flip: the same value paints nothing
// again; a new one repaints all 512 tiles, in the new colours.
TEST_F(C1942, PaletteBankAndFlipChangesRepaintEveryTileOnce) {
    struct Case {
        uint16_t address;
        uint8_t value;
        int repainted;
    };
    for (const Case& c : {Case{0xC805, 1, 0}, Case{0xC805, 2, 512}, Case{0xC804, 0x00, 0}, Case{0xC804, 0x7F, 0},
                          Case{0xC804, 0x80, 512}}) {
        c1942_reset_state();
        Z80BoardScene s = scene();
        s.late_pokes = {{c.address, c.value}};
        s.late_frame = 12;
        std::vector<int> drawn;
        RunOptions ro;
        ro.sound = false;
        ro.on_frame = [&] { drawn.push_back(c1942_tiles_drawn); };
        RunResult r = run(s, 10, ro);
        // The scene's writes take two frames; the late write comes well after.
        size_t first = 0;
        while (first + 2 < drawn.size() && drawn[first] == 0) first++;
        EXPECT_EQ(drawn[first], 512);
        EXPECT_EQ(drawn.back() - drawn[first + 2], c.repainted) << std::hex << c.address << " " << int(c.value);
        if (c.address == 0xC805 && c.value == 2) {
            EXPECT_EQ(r.rgb(40, 200), bg(2, 0, 1));
        }
    }
}

TEST_F(C1942, BankValuesSelectThePagesAndThreeAnEmptySocket) {
    const uint8_t want[4] = {0x11, 0x22, 0x33, 0xFF};
    for (uint8_t bank = 0; bank < 4; bank++) {
        Z80BoardScene s = scene();
        s.pokes[2] = {0xC806, uint8_t(0xFC | bank)};
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(s, 3, ro);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 5)), want[bank]) << int(bank);
    }
}

TEST_F(C1942, InterruptsInputsAndSoundCommand) {
    Z80BoardScene s = scene();
    RunOptions ro;
    ro.keys = {{2, VK_COIN1, true}, {2, VK_UP, true}};
    RunResult r = run(s, 12, ro);
    // RST 08h then RST 10h every frame. The RST 10h raised as a frame ends
    // is taken when the next begins, so the last one seen is RST 08h.
    EXPECT_NEAR(cpu_word(r, 0, rst08_count(s)), r.frames_run, 1);
    EXPECT_NEAR(cpu_word(r, 0, rst10_count(s)), cpu_word(r, 0, rst08_count(s)), 1);
    EXPECT_EQ(r.cpu_mem(0, last_rst(s)), 0x08);
    EXPECT_EQ(cpu_word(r, 0, scene_irq_count(s)), 0);
    EXPECT_NEAR(cpu_word(r, 1, 0x4002), 4 * r.frames_run, 4);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 0)), 0x7F);  // coin 1
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 1)), 0xF7);  // P1 up
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 2)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 3)), 0xF7);  // dip defaults
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 4)), 0xFF);
    EXPECT_EQ(r.cpu_mem(1, 0x4004), 100);                   // the command through the latch
}

// The command sets tone A's period on either AY: 16 x 100 clocks at 1.5 MHz.
TEST_F(C1942, EachAyPlaysTheCommandedTone) {
    for (int chip : {0, 1}) {
        RunResult r = run(scene(), 20, {}, chip);
        ASSERT_GT(r.pcm.size(), 2000u);
        const double want = r.pcm_rate * 16.0 * 100 / 1500000.0;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, 0.3) << "chip " << chip;
    }
}

TEST_F(C1942, GoldenPicture) {
    Z80BoardScene s = scene();
    s.pokes[0] = {0xC805, 0};
    s.pokes.push_back({0xC802, 40});  // the background 40 pixels on
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\1942.png";
    RunResult r = run(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/1942_golden.png"), "");
}

TEST_F(C1942, SetsStartWithoutChecksumsAndAMissingFileIsReported) {
    for (const char* name : {"1942", "1942a", "1942b"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(), 2, ro, 0, name);
        EXPECT_NE(r.output.find(std::string(name) + ".8a.5"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"1942.8b.2"};
    RunResult r = run(scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "1942.8b.2"), "");
    EXPECT_GT(r.frames_run, 0);
}

}  // namespace
