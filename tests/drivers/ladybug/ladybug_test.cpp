// The Lady Bug board end to end: characters with code bit 8 in both flips,
// the band scroll kept in video RAM, the sprite blocks, the coin interrupts,
// the vertical-blank bits, the SN76496 tones, the golden picture, the four
// ROM sets and their three input lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/ladybug.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/ladybug_scenes.h"
#include "support/probes.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

RunResult run_ladybug(const LadybugScene& s, int frames = 4, RunOptions ro = {}, const char* name = "ladybug",
                      const RegionImages* images = nullptr) {
    ladybug_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, images ? *images : ladybug_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Rows 4-31 hold solid characters in a colour of their own; rows 0-3 (off
// screen) hold the band scroll values, all 0 but byte 0x21 = 5 (band 5).
// Cell (6, 10) has colour byte 0x0D: code 256 + 1 in colour 5.
LadybugScene banded() {
    LadybugScene s;
    for (int c = 128; c < 0x400; c++) {
        s.video[static_cast<size_t>(c)] = static_cast<uint8_t>(1 + c % 3);
        s.colour[static_cast<size_t>(c)] = static_cast<uint8_t>((c / 3) % 8);
    }
    s.video[0x21] = 5;
    s.video[10 * 32 + 6] = 1, s.colour[10 * 32 + 6] = 0x0D;
    return s;
}

// The colour of `banded` at pixel (x, y) of the unscrolled layer.
uint32_t banded_rgb(int x, int y) {
    const int cell = (y / 8) * 32 + x / 8;
    if (cell < 128) return ladybug_char_rgb(0, 0);
    if (cell == 10 * 32 + 6) return ladybug_char_rgb(5, ladybug_char_pen(257, x % 8, y % 8));
    return ladybug_char_rgb((cell / 3) % 8, 1 + cell % 3);
}

TEST(LadybugScreen, CharactersBandScrollAndFlip) {
    for (bool flip : {false, true}) {
        LadybugScene s = banded();
        s.pokes = {{0xA000, static_cast<uint8_t>(flip)}};
        RunResult r = run_ladybug(s);
        const auto want = [&](int x, int y) {
            // Band 5 (band 26 when flipped) shows the layer 5 pixels to the right.
            if (y / 8 == (flip ? 26 : 5)) x = (x + 5) & 255;
            return flip ? banded_rgb(255 - x, 255 - y) : banded_rgb(x, y);
        };
        EXPECT_EQ(picture_differences(r, {8, 248, 1, 32, 224, 1}, want, "flip " + std::to_string(flip)), 0);
    }
}

TEST(LadybugScreen, SpriteBlocksSizesBanksAndOrder) {
    LadybugScene s;
    const auto put = [&](int block, int entry, uint8_t control, uint8_t code, uint8_t attr, uint8_t x) {
        const size_t o = static_cast<size_t>(0x40 * block + 4 * entry);
        s.sprites[o] = control, s.sprites[o + 1] = code, s.sprites[o + 2] = attr, s.sprites[o + 3] = x;
    };
    // Block 5 (lines 80-95): a large solid sprite (code byte 8 -> 2) at line
    // offset 3 over a second large one, the marker bank (code 8 + 64 x 1 -> 66).
    put(5, 0, 0xC3, 8, 1, 100);
    put(5, 1, 0xC3, 8, 0x10 | 2, 108);
    // Block 7 (lines 112-127): a small sprite (full code byte 1) and a small
    // banked marker mirrored in x (65).
    put(7, 0, 0x80, 1, 3, 60);
    put(7, 1, 0xA0, 1, 0x10 | 4, 80);
    // Block 8: its first control byte 0 hides the enabled entry after it.
    put(8, 1, 0xC0, 8, 1, 150);
    // Block 9: a counted entry with bit 7 clear is skipped.
    put(9, 0, 0x40, 8, 1, 150);
    RunResult r = run_ladybug(s);
    const uint32_t blank = ladybug_char_rgb(0, 0);
    expect_probes(r,
                  {{100, 75, ladybug_sprite_rgb(1, 2)},
                   {115, 90, ladybug_sprite_rgb(1, 2)},
                   {116, 75, ladybug_sprite_rgb(2, 1)},
                   {123, 90, ladybug_sprite_rgb(2, 1)},
                   {60, 112, ladybug_sprite_rgb(3, 3)},
                   {67, 119, ladybug_sprite_rgb(3, 3)},
                   {87, 112, ladybug_sprite_rgb(4, 3)},
                   {80, 112, ladybug_sprite_rgb(4, 1)},
                   {87, 113, ladybug_sprite_rgb(4, 2)},
                   {86, 114, blank},
                   {155, 130, blank},
                   {155, 145, blank}},
                  "sprites");
}

TEST(LadybugBoard, CoinsGiveTheOnlyInterruptsAndTheSnTonesTheirPeriods) {
    LadybugScene s;
    s.pokes = {{0xB000, 0x80}, {0xB000, 0x10}, {0xB000, 0x90}, {0xC000, 0x9F}};
    RunOptions ro;
    ro.keys = {{5, VK_COIN1, true},  {8, VK_COIN1, false}, {12, VK_COIN2, true}, {15, VK_COIN2, false},
               {20, VK_COIN1, true}, {20, VK_COIN2, true}, {23, VK_COIN1, false}, {23, VK_COIN2, false},
               {3, VK_LEFT, true}};
    RunResult r = run_ladybug(s, 40, ro);
    const Z80BoardScene z = ladybug_program(s);
    EXPECT_EQ(r.mem(scene_nmi_count(z)), 2);
    EXPECT_EQ(r.mem(scene_irq_count(z)), 1);
    EXPECT_EQ(r.mem(board_scene_copy(z, 0)), 0xFE);  // left held at the last interrupt
    EXPECT_EQ(r.mem(board_scene_copy(z, 2)), 0xDF);  // the dip defaults
    const double want = 11025.0 * 32 * 0x100 / 4000000;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, 0.3);
}

TEST(LadybugBoard, VblankBitsInvertDuringTheVerticalBlank) {
    // Polls 0x9001 and marks which values of bits 6-7 it saw at 0x6100 + value.
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x6800);
    z.label("loop");
    z.ld_a_mem(0x9001);
    z.byte(0xE6), z.byte(0xC0);  // AND 0xC0
    z.byte(0x07), z.byte(0x07);  // RLCA, RLCA
    z.byte(0x6F);                // LD L,A
    z.byte(0x26), z.byte(0x61);  // LD H,0x61
    z.ld_ihl_n(1);
    z.jr("loop");
    RegionImages images = ladybug_images(game_list[find_game("ladybug")], LadybugScene{});
    std::copy(z.image().begin(), z.image().end(), images[MEMREGION_CPU1].begin());
    RunResult r = run_ladybug(LadybugScene{}, 5, {}, "ladybug", &images);
    EXPECT_EQ(r.mem(0x6101), 1);  // 0x40 outside the blank
    EXPECT_EQ(r.mem(0x6102), 1);  // 0x80 inside it
    EXPECT_EQ(r.mem(0x6100), 0);
    EXPECT_EQ(r.mem(0x6103), 0);
}

TEST(LadybugScreen, GoldenPicture) {
    LadybugScene s = banded();
    const uint8_t spr[] = {0xC3, 12, 5, 90, 0x80, 1, 6, 40, 0xB2, 1, 0x10 | 7, 150};
    std::copy(std::begin(spr), std::end(spr), s.sprites.begin() + 0x180);
    RunOptions ro;
    ro.png_device_path = "\\ladybug.png";
    RunResult r = run_ladybug(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ladybug_golden.png"), "");
}

TEST(LadybugFamily, FourSetsStartWithTheirInputLists) {
    struct Row {
        const char* name;
        const char* parent;
        const InputPortTemplate* ports;
        uint32_t flags;
    } rows[] = {{"ladybug", "", input_ports_ladybug, 6},
                {"ladybugb", "ladybug", input_ports_ladybug, 6},
                {"snapjack", "", input_ports_snapjack, 0},
                {"cavenger", "", input_ports_cavenger, 0}};
    for (const Row& row : rows) {
        const int i = find_game(row.name);
        ASSERT_GE(i, 0) << row.name;
        EXPECT_STREQ(game_list[i]->clone_of->name ? game_list[i]->clone_of->name : "", row.parent);
        EXPECT_EQ(game_list[i]->input_ports, row.ports) << row.name;
        EXPECT_EQ(game_list[i]->flags, row.flags) << row.name;
        EXPECT_EQ(input_list_problem(row.ports, 2), "") << row.name;
        EXPECT_EQ(input_list_ports(row.ports), 6) << row.name;
        RunResult r = run_ladybug(LadybugScene{}, 2, {}, row.name);
        EXPECT_GE(r.frames_run, 2) << row.name;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << row.name << ": " << r.output;
    }
}

}  // namespace
