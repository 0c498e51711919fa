// The Euro League board end to end on synthetic programs: the complemented
// sprite ROM, sprite y and classes, the tile banks chosen by the attributes,
// the unscrolled text, interrupts, commands and inputs, the YM2203s on the
// sound CPU's NMI, the golden picture and the set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/driver.h"
#include "drivers/wc90b.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/tehkan_scenes.h"

namespace {

using namespace vt;

constexpr uint8_t SEE_THROUGH = 14;  // the element of pen 15 in every tile set

class Wc90b : public ::testing::Test {
protected:
    RunResult run(const Z80BoardScene& main, const Z80BoardScene& sub, int frames, RunOptions ro = {},
                  const Wc90Sound& sound = {}) {
        ro.frames = frames;
        RunResult r = run_game("wc90b", wc90_images(game_list[find_game("wc90b")], main, sub, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    RunResult quiet(const Z80BoardScene& main, const Z80BoardScene& sub, int frames) {
        RunOptions ro;
        ro.sound = false;
        return run(main, sub, frames, ro);
    }
    // The main scene with see-through fore and text layers over a back layer
    // of element 3 in colour 1.
    static Z80BoardScene scene() {
        Z80BoardScene s = wc90_scene();
        std::vector<uint8_t> back(0x800, 3), back_attr(0x800, 0x10), see(0x800, SEE_THROUGH), zero(0x800, 0);
        s.blocks.insert(s.blocks.end(), {{0xC000, back_attr}, {0xC800, back}, {0xA000, zero}, {0xA800, see},
                                         {0xE000, zero}, {0xE800, see}});
        return s;
    }
};

uint32_t rgb(int c) { return tehkan_xbgr_rgb(c); }

void sprite(std::vector<uint8_t>& ram, int n, int code, int colour, int priority, int flips, int x, int y) {
    uint8_t* e = &ram[static_cast<size_t>(8 * n)];
    e[0] = uint8_t((code & 0x3F) << 2 | flips), e[1] = uint8_t(y), e[2] = uint8_t(x);
    e[3] = uint8_t((code >> 6) | priority << 6), e[4] = uint8_t(colour << 4);
}

// The markers of the two tests below: fore attribute 0x0B takes bank 8 at
// (16, 96), 0x04 bank 1 at (48, 96); back attribute 0x0B bank 16 at (80, 96);
// a text cell in colour 2 at (160, 136).
void add_markers(Z80BoardScene& s) {
    s.pokes.insert(s.pokes.end(), {{0xA800 + 6 * 64 + 1, 5}, {0xA000 + 6 * 64 + 1, 0x0B},
                                   {0xA800 + 6 * 64 + 3, 5}, {0xA000 + 6 * 64 + 3, 0x04},
                                   {0xC800 + 6 * 64 + 5, 7}, {0xC000 + 6 * 64 + 5, 0x0B},
                                   {0xE800 + 17 * 64 + 20, 9}, {0xE000 + 17 * 64 + 20, 0x20}});
}

const uint32_t BACK = tehkan_xbgr_rgb(768 + 16 + tehkan_pen(2048 + 3, 16));
const uint32_t FORE_BANK8 = tehkan_xbgr_rgb(512 + tehkan_pen(7 * 256 + 5, 16));
const uint32_t FORE_BANK1 = tehkan_xbgr_rgb(512 + tehkan_pen(5, 16));
const uint32_t BACK_BANK16 = tehkan_xbgr_rgb(768 + tehkan_pen(15 * 256 + 7, 16));
const uint32_t TEXT = tehkan_xbgr_rgb(256 + 32 + tehkan_pen(9, 16));

// The sprites decode from the complemented ROM; y byte 17 draws at 223, 16
// not at all; priority 0 is never drawn, 3 over the text, 1 under the fore
// layer.
TEST_F(Wc90b, SpritesAndTileBanks) {
    Z80BoardScene main = scene(), sub = wc90_sub_scene("wc90b");
    add_markers(main);
    std::vector<uint8_t> sprites(0x800, 0);
    sprite(sprites, 0, 0x101, 3, 3, 0, 40, 17);    // at (40, 223)
    sprite(sprites, 1, 0x102, 3, 3, 0, 80, 16);    // not drawn
    sprite(sprites, 2, 0x103, 4, 0, 0, 120, 100);  // priority 0: not drawn
    sprite(sprites, 3, 0x104, 5, 3, 1, 160, 100);  // flip x, at (160, 140) over the text
    sprite(sprites, 4, 0x106, 6, 1, 0, 16, 140);   // at (16, 100) under the fore tile
    sub.blocks.push_back({0xD000, sprites});
    RunResult r = quiet(main, sub, 3);
    expect_probes(r,
                  {{42, 225, rgb(3 * 16 + wc90_sprite_pen(0x101, 2))},
                   {52, 225, rgb(3 * 16 + wc90_sprite_pen(0x101, 12))},
                   {82, 226, BACK},
                   {122, 142, BACK},
                   {162, 142, rgb(5 * 16 + wc90_sprite_pen(0x104, 13))},
                   {162, 138, TEXT},
                   {20, 104, FORE_BANK8},
                   {20, 113, rgb(6 * 16 + wc90_sprite_pen(0x106, 4))},
                   {52, 100, FORE_BANK1},
                   {84, 100, BACK_BANK16}},
                  "sprites and banks");
}

// The fore and back layers move by their scroll bytes; the text does not.
TEST_F(Wc90b, TextStaysPutWhileTheLayersScroll) {
    Z80BoardScene main = scene(), sub = wc90_sub_scene("wc90b");
    add_markers(main);
    main.pokes.insert(main.pokes.end(), {{0x8076, 0x30}, {0x807A, 0x10}, {0x807C, 0x08}});
    RunResult r = quiet(main, sub, 3);
    expect_probes(r, {{2, 100, FORE_BANK1}, {66, 90, BACK_BANK16}, {162, 138, TEXT}}, "scrolled");
}

// One IRQ a frame on each main CPU; a command is an IRQ on the sound CPU and
// the first YM2203's timer its NMI; the inputs at their defaults.
TEST_F(Wc90b, InterruptsCommandsAndInputs) {
    Z80BoardScene main = wc90_scene(), sub = wc90_sub_scene("wc90b");
    main.late_pokes = {{0xFD00, 0x66}};
    main.reads = {0xFD00, 0xFD02, 0xFD06, 0xFD08};
    Wc90Sound snd;
    snd.timer = true;
    RunOptions ro;
    ro.keys = {{2, VK_START1, true}};
    RunResult r = run(main, sub, 12, ro, snd);
    EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(main)), r.frames_run, 1);
    EXPECT_NEAR(cpu_word(r, 1, scene_irq_count(sub)), r.frames_run, 1);
    EXPECT_EQ(cpu_word(r, 2, WC90_SOUND_RAM + 2), 1);
    EXPECT_EQ(r.cpu_mem(2, WC90_SOUND_RAM + 4), 0x66);
    EXPECT_GT(cpu_word(r, 2, WC90_SOUND_RAM), 5);
    const uint8_t want[4] = {0xBF, 0xFF, 0xFF, 0x7F};  // start 1 held
    for (size_t i = 0; i < 4; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(main, i)), want[i]) << i;
}

// Tone A of either YM2203 at 2 MHz: the SSG counts at 1 MHz / 16.
TEST_F(Wc90b, BothYm2203sPlayTheirTones) {
    for (int chip : {0, 1}) {
        Wc90Sound snd;
        snd.tone_chip = chip;
        snd.period = 150;
        RunResult r = run(scene(), wc90_sub_scene("wc90b"), 20, {}, snd);
        const double want = r.pcm_rate * 16.0 * snd.period / 1000000.0;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, want * 0.02) << chip;
    }
}

TEST_F(Wc90b, GoldenPicture) {
    Z80BoardScene main = wc90_scene(), sub = wc90_sub_scene("wc90b");
    std::vector<uint8_t> back(0x800), back_attr(0x800), fore(0x800), fore_attr(0x800), text(0x800), text_attr(0x800);
    for (size_t j = 0; j < back.size(); j++) {
        back[j] = uint8_t(1 + j / 64 % 5), back_attr[j] = uint8_t((j / 128 % 16) << 4 | (j / 64 & 3));
        fore[j] = uint8_t(j % 29 == 0 ? 2 + j % 11 : SEE_THROUGH), fore_attr[j] = uint8_t((j % 16) << 4);
        text[j] = uint8_t(j % 37 == 0 ? 1 + j % 13 : SEE_THROUGH), text_attr[j] = uint8_t((j % 16) << 4);
    }
    std::vector<uint8_t> sprites(0x800, 0);
    for (int k = 0; k < 24; k++) sprite(sprites, k, 0x40 + 5 * k, k % 16, 1 + k % 3, k & 3, 8 + 10 * k, 30 + 8 * k);
    main.blocks.insert(main.blocks.end(), {{0xC000, back_attr}, {0xC800, back}, {0xA000, fore_attr}, {0xA800, fore},
                                           {0xE000, text_attr}, {0xE800, text}});
    main.pokes = {{0x807A, 30}, {0x807C, 8}, {0x8076, 12}, {0x8078, 40}};
    sub.blocks.push_back({0xD000, sprites});
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\wc90b.png";
    RunResult r = run(main, sub, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/wc90b_golden.png"), "");
}

TEST_F(Wc90b, StartsWithoutChecksumsAndAMissingFileIsReported) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(), wc90_sub_scene("wc90b"), 2, ro);
    EXPECT_NE(r.output.find("wc90b.8b.7"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    EXPECT_GT(r.frames_run, 0);
    ro.omit_files = {"wc90b.89.2"};
    RunResult missing = run(scene(), wc90_sub_scene("wc90b"), 2, ro);
    EXPECT_EQ(undumped_file_problem(missing, "wc90b.89.2"), "");
}

}  // namespace
