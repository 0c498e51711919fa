// The Psychic 5 board end to end: the paged window and the inputs on page
// 1, the program bank, the two RST vectors, the background palette's grey,
// purple and dimming modes, the foreground's empty cells, 16x16 and 32x32
// sprites, the title screen's clip window, the YM2203, the input list and
// the entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/psychic5.h"
#include "core/driver.h"
#include "drivers/psychic5.h"
#include "support/board_harness.h"
#include "support/dip_order.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/psychic5_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

uint32_t rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
// The background's normal (undimmed) colour: each component / 16 x 15.
uint32_t dimmed(uint32_t c) {
    return rgb(((c >> 16) & 255) / 16 * 15, ((c >> 8) & 255) / 16 * 15, (c & 255) / 16 * 15);
}

class Psychic5 : public ::testing::Test {
protected:
    void SetUp() override { psychic5_reset_state(); }
    RunResult run(const Psychic5Scene& s, int frames = 5, RunOptions ro = {}) {
        ro.frames = frames;
        ro.color_depth = 16;
        psychic5_reset_state();
        RunResult r = run_game("psychic5", psychic5_images(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// Page 1 offsets 0-4 are the inputs (P1 up held), offset 5 I/O RAM; page 0
// shows the background and its own RAM at 0xD000; the bank written twice
// is set once and reads back.
TEST_F(Psychic5, PagedWindowInputsAndBank) {
    Psychic5Scene s;
    s.pokes = {{0xF003, 1}, {0xC005, 0x5A}, {0xF002, 2}, {0xF002, 2}};
    s.reads = {0xC000, 0xC001, 0xC002, 0xC003, 0xC004, 0xC005, 0xBFFF, 0xF002, 0xD000};
    RunOptions ro;
    ro.keys = {{1, VK_UP, true}};
    RunResult r = run(s, 5, ro);
    const Z80BoardScene m = psychic5_main_scene();
    std::vector<int> got;
    for (size_t i = 0; i < 9; i++) got.push_back(r.cpu_mem(0, board_scene_copy(m, i)));
    EXPECT_EQ(got, (std::vector<int>{0xFF, 0xF7, 0xFF, 0xE8, 0xFF, 0x5A, 0xB2, 0x02, 0x00}))
        << "system, P1 (up), P2, dips, dips, I/O RAM, bank 2, bank number, the foreground's first byte";
    EXPECT_EQ(psychic5_bank_sets(), 1);

    Psychic5Scene p0;
    p0.pokes = {{0xD000, 0x77}};
    p0.reads = {0xC000, 0xC001, 0xD000};
    RunResult r0 = run(p0, 3);
    EXPECT_EQ(r0.cpu_mem(0, board_scene_copy(m, 0)), 1) << "background tile";
    EXPECT_EQ(r0.cpu_mem(0, board_scene_copy(m, 2)), 0x77) << "page 0's own RAM";
}

// The first IRQ of a frame is RST 08, the one at vblank RST 10; the sound
// CPU's command sets the first YM2203's tone A.
TEST_F(Psychic5, InterruptVectorsAndSound) {
    Psychic5Scene s;
    s.im0 = true;
    s.sound_command = 50;
    RunResult r = run(s, 20);
    const int rst08 = r.cpu_mem(0, 0xE100), rst10 = r.cpu_mem(0, 0xE101);
    EXPECT_NEAR(rst08, r.frames_run, 2);
    EXPECT_NEAR(rst10, r.frames_run, 2);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 50 / 1500000.0, 0.5);
}

// Background colour 257 set to white: grey with the purple selector, the
// dimming levels, plain grey, and the normal undimmed scale.
TEST_F(Psychic5, BackgroundPaletteModes) {
    struct Case {
        uint8_t io30c, d0, d1;
        uint32_t want;
    } cases[] = {
        {0x03, 0x00, 0x02, rgb(153, 0, 204)},
        {0x03, 0x00, 0x00, rgb(255, 255, 255)},
        {0x01, 0xF0, 0x00, rgb(0, 225, 225)},
        {0x01, 0x0F, 0xF0, rgb(225, 0, 0)},
    };
    for (const Case& c : cases) {
        Psychic5Scene s;
        s.io30c = c.io30c;
        s.palette_pokes = {{0x402, 0xFF}, {0x403, 0xF0}, {0x1FE, c.d0}, {0x1FF, c.d1}};
        RunResult r = run(s, 3);
        EXPECT_EQ(r.rgb(100, 100), c.want) << int(c.io30c) << " " << int(c.d0) << " " << int(c.d1);
    }
}

// Foreground cells with attribute 0xFF are empty whatever their tile;
// sprites are 16x16 or four tiles in a 32x32 square, flip x swapping the
// halves; with the background off the backdrop shows.
TEST_F(Psychic5, ForegroundSpritesAndBackdrop) {
    Psychic5Scene s;
    s.fg = {{10 * 32 + 4, {3, 0xFF}}, {12 * 32 + 4, {3, 0x02}}};
    s.sprites = {{40, 40, 0x08, 8, 1}, {40, 120, 0x18, 8, 1}, {150, 60, 0x00, 5, 2}};
    RunResult r = run(s, 3);
    const uint32_t bg = dimmed(psychic5_rgb(0x400 + 2));
    EXPECT_EQ(r.rgb(10 * 8 + 3, 4 * 8 + 3), bg) << "attribute 0xFF";
    EXPECT_EQ(r.rgb(12 * 8 + 3, 4 * 8 + 3), psychic5_rgb(0x600 + 2 * (32 + 3)));
    const int pens[4][2] = {{8, 10}, {9, 11}, {10, 8}, {11, 9}};  // (x, y), (x, y+16), (x+16, y), (x+16, y+16)
    const int at[4][2] = {{0, 0}, {0, 16}, {16, 0}, {16, 16}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(r.rgb(40 + at[k][0] + 3, 40 + at[k][1] + 3), psychic5_rgb(2 * (16 + pens[k][0]))) << k;
        EXPECT_EQ(r.rgb(120 + at[k][0] + 3, 40 + at[k][1] + 3), psychic5_rgb(2 * (16 + pens[k][1]))) << "flip x " << k;
    }
    EXPECT_EQ(r.rgb(62, 152), psychic5_rgb(2 * (32 + 1)));
    EXPECT_EQ(r.rgb(70, 152), psychic5_rgb(2 * (32 + 2)));
    EXPECT_EQ(r.rgb(62, 160), psychic5_rgb(2 * (32 + 3)));

    Psychic5Scene off;
    off.io30c = 0x00;
    RunResult o = run(off, 3);
    EXPECT_EQ(o.rgb(100, 100), 0u) << "the backdrop";
}

// On the title screen the first sprite (not drawn) with y 0x50 clips the
// background below line 0x50; outside it the clip closes after every frame.
TEST_F(Psychic5, TitleScreenClipWindow) {
    Psychic5Scene s;
    s.title = true;
    s.sprites = {{0x50, 0x00, 0x00, 0x07, 1}};
    RunResult r = run(s, 3);
    EXPECT_EQ(psychic5_clip_mode(), 2);
    const uint32_t bg = psychic5_rgb(0x400 + 2);  // the title screen shows the colours undimmed
    EXPECT_EQ(r.rgb(100, 0x40), bg);
    EXPECT_EQ(r.rgb(100, 0x50), bg);
    EXPECT_EQ(r.rgb(100, 0x51), 0u);
    EXPECT_EQ(r.rgb(5, 0x53), 0u) << "the steering sprite is not drawn";

    Psychic5Scene plain;
    plain.sprites = {{0x50, 0x00, 0x00, 0x07, 1}};
    run(plain, 3);
    EXPECT_EQ(psychic5_clip_mode(), -10);
}

TEST_F(Psychic5, InputListAndEntry) {
    EXPECT_EQ(input_list_problem(input_ports_psychic5, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_psychic5), 5);
    // The second switch bank as the menu lists it: Coin A before Coin B.
    EXPECT_EQ(dip_switch_names(input_ports_psychic5, 4),
              (std::vector<std::string>{"Invulnerability", "Unknown", "Coin A", "Coin B"}));
    const std::vector<std::string> coins = {"5 Coins/1 Credit", "4 Coins/1 Credit", "3 Coins/1 Credit",
                                            "2 Coins/1 Credit", "1 Coin/1 Credit",  "1 Coin/2 Credits",
                                            "1 Coin/3 Credits", "1 Coin/4 Credits"};
    EXPECT_EQ(dip_setting_names(input_ports_psychic5, 4, "Coin A"), coins);
    EXPECT_EQ(dip_setting_names(input_ports_psychic5, 4, "Coin B"), coins);
    EXPECT_EQ(missing_file_problem("psychic5", psychic5_images(Psychic5Scene{}), "p5f"), "");
}

TEST_F(Psychic5, GoldenPicture) {
    Psychic5Scene s;
    s.scroll_x = 40;
    s.fg = {{10 * 32 + 4, {5, 0x01}}, {11 * 32 + 4, {3, 0x02}}, {20 * 32 + 25, {7, 0x03}}};
    s.sprites = {{40, 40, 0x08, 8, 1}, {150, 60, 0x00, 5, 2}, {100, 180, 0x30, 5, 3}};
    RunOptions ro;
    ro.png_device_path = "\\psychic5.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/psychic5_golden.png"), "");
}

}  // namespace
