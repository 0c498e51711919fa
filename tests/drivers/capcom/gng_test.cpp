// Ghosts'n Goblins board end to end on a synthetic 6809 program and the
// shared Z80 sound program: the ROM bank (values past the ROM read 0xFF),
// the split background in front of and behind the sprites, the character
// layer, the palette RAM's 4-bit guns, the screen flip, tile RAM writes that
// change nothing, inputs and dips, interrupt counts and a YM2203 tone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/gng.h"
#include "core/driver.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/m6809_board_scene.h"
#include "support/z80_board_scene.h"
#include "video/tilemap.h"

extern const GameEntry driver_gng;

namespace gng_test {

namespace {

using vt::step_copy;
using vt::step_write;

constexpr uint16_t BANK_COPIES = 0x0100;  // RAM the bank probes fill
constexpr uint8_t bank_values[] = {0, 1, 2, 3, 4, 5, 9};
constexpr uint8_t SOUND_COMMAND = 0x40;

// Colour n of the palette RAM: upper byte red and green, lower byte blue.
void colour(std::vector<vt::M6809Step>& s, int n, uint16_t rgbx) {
    s.push_back(step_write(uint16_t(0x3800 + n), uint8_t(rgbx >> 8)));
    s.push_back(step_write(uint16_t(0x3900 + n), uint8_t(rgbx)));
}

void sprite(std::vector<vt::M6809Step>& s, int index, uint8_t code, uint8_t attr, uint8_t x, uint8_t y) {
    const uint16_t at = uint16_t(0x1E00 + 4 * index);
    s.push_back(step_write(at, code));
    s.push_back(step_write(uint16_t(at + 1), attr));
    s.push_back(step_write(uint16_t(at + 2), y));
    s.push_back(step_write(uint16_t(at + 3), x));
}

// Background tile at (col, row): RAM offset 32 x col + row.
void bg_tile(std::vector<vt::M6809Step>& s, int col, int row, uint8_t code, uint8_t attr) {
    s.push_back(step_write(uint16_t(0x2800 + 32 * col + row), code));
    s.push_back(step_write(uint16_t(0x2C00 + 32 * col + row), attr));
}

vt::M6809BoardScene scene(bool flipped) {
    vt::M6809BoardScene sc;
    sc.ram = 0x0000;
    auto& s = sc.steps;
    for (size_t i = 0; i < sizeof bank_values; i++) {
        s.push_back(step_write(0x3E00, bank_values[i]));
        s.push_back(step_copy(0x4000, uint16_t(BANK_COPIES + i)));
    }
    s.push_back(step_write(0x3E00, 0));
    colour(s, 5, 0x8420);    // background code 0, pen 5
    colour(s, 8 + 5, 0xF000);  // code 1, pen 5
    colour(s, 64 + 6, 0x0F00);  // sprite code 0, pen 6
    colour(s, 128 + 1, 0x00F0);  // character code 0, pen 1
    s.push_back(step_write(0x3D00, flipped ? 0 : 1));
    bg_tile(s, 2, 2, 1, 0x08);  // split group 1: pens 1-7 in front
    bg_tile(s, 4, 2, 1, 0x00);  // group 0: all behind
    bg_tile(s, 6, 2, 1, 0x01);  // colour code 1, no sprite over it
    sprite(s, 0, 1, 0x00, 32, 32);
    sprite(s, 1, 1, 0x00, 64, 32);
    s.push_back(step_write(uint16_t(0x2000 + 20 + 32 * 10), 1));  // character at column 20, row 10
    s.push_back(step_write(0x3A00, SOUND_COMMAND));
    sc.reads = {0x3000, 0x3001, 0x3003, 0x3004};
    return sc;
}

vt::RegionImages regions(bool flipped) {
    vt::RegionImages r = vt::blank_regions(&driver_gng);
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    const std::vector<uint8_t> program = vt::build_m6809_scene(scene(flipped));
    std::copy(program.begin(), program.end(), cpu1.begin() + 0x8000);
    for (int k = 0; k < 4; k++) cpu1[0x10000 + 0x2000 * k] = uint8_t(0x10 + k);
    cpu1[0x4000] = 0x44;

    vt::SoundProgram sp;
    sp.ram = 0xC000;
    sp.command = 0xC800;
    sp.ay_address = 0xE000;
    sp.ay_data = 0xE001;
    vt::build_sound_program(sp, r[MEMREGION_CPU2]);
    r[MEMREGION_CPU2].resize(0x10000);

    // Characters: element 1 solid pen 1, the rest pen 3 (transparent).
    vt::encode_gfx_set(r, &driver_gng, 0, [](int code, int, int) { return code == 1 ? 1 : 3; });
    // Tiles: element 1 pen 5 on its left half, pen 0 on its right.
    vt::encode_gfx_set(r, &driver_gng, 1, [](int code, int x, int) { return code == 1 && x < 8 ? 5 : 0; });
    // Sprites: element 1 solid pen 6, the rest pen 15 (transparent).
    vt::encode_gfx_set(r, &driver_gng, 2, [](int code, int, int) { return code == 1 ? 6 : 15; });
    return r;
}

class Gng : public ::testing::Test {
protected:
    void SetUp() override { gng_reset_state(); }
};

TEST_F(Gng, SyntheticProgramsDriveTheBoard) {
    vt::RunOptions ro;
    ro.frames = 30;
    ro.png_device_path = "\\gng.png";
    ro.keys = {{5, vt::VK_COIN1, true}, {5, vt::VK_RIGHT, true}};
    vt::RunResult r = vt::run_game("gng", regions(false), ro);
    ASSERT_EQ(r.result, 0) << r.output;

    // Bank values 0-3 the banked ROM, 4 the fixed ROM at 0x4000, 5 and 9 0xFF.
    const uint8_t want[] = {0x10, 0x11, 0x12, 0x13, 0x44, 0xFF, 0xFF};
    for (size_t i = 0; i < sizeof want; i++) EXPECT_EQ(r.cpu_mem(0, BANK_COPIES + i), want[i]) << i;

    // Split group 1: pen 5 over the sprite, the sprite over pen 0.
    EXPECT_EQ(r.rgb(35, 40), 0x884422u);
    EXPECT_EQ(r.rgb(44, 40), 0x00FF00u);
    // Group 0: the sprite covers the whole tile.
    EXPECT_EQ(r.rgb(67, 40), 0x00FF00u);
    EXPECT_EQ(r.rgb(76, 40), 0x00FF00u);
    // Colour code 1 alone; the character layer on top.
    EXPECT_EQ(r.rgb(100, 40), 0xFF0000u);
    EXPECT_EQ(r.rgb(108, 40), 0x000000u);
    EXPECT_EQ(r.rgb(163, 83), 0x0000FFu);

    // Inputs and dips copied by the last IRQ; one IRQ a frame.
    const vt::M6809BoardScene sc = scene(false);
    EXPECT_EQ(r.cpu_mem(0, vt::m6809_copy(sc, 0)), 0xBF);  // coin 1
    EXPECT_EQ(r.cpu_mem(0, vt::m6809_copy(sc, 1)), 0xFE);  // P1 right
    EXPECT_EQ(r.cpu_mem(0, vt::m6809_copy(sc, 2)), 0xDF);
    EXPECT_EQ(r.cpu_mem(0, vt::m6809_copy(sc, 3)), 0xFB);
    const int irqs = r.cpu_mem(0, 0) << 8 | r.cpu_mem(0, 1);
    EXPECT_NEAR(irqs, r.frames_run, 1);
    EXPECT_EQ(r.cpu_mem(0, vt::m6809_firq_count(sc) + 1), 0);

    // The sound CPU: four IRQs a frame, the command as SSG tone A's period.
    EXPECT_NEAR(vt::cpu_word(r, 1, 0xC002), 4 * r.frames_run, 4);
    EXPECT_EQ(r.cpu_mem(1, 0xC004), SOUND_COMMAND);
    const double want_period = r.pcm_rate * 16.0 * SOUND_COMMAND / 750000.0;
    EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want_period, want_period * 0.02);

    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gng_golden.png"), "");
}

// 3D00 bit 0 clear: layers and sprites turned by 180 degrees.
TEST_F(Gng, ScreenFlipTurnsLayersAndSprites) {
    vt::RunOptions ro;
    ro.frames = 6;
    ro.sound = false;
    vt::RunResult r = vt::run_game("gng", regions(true), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // The character from (160-167, 80-87) to (88-95, 168-175).
    EXPECT_EQ(r.rgb(92, 172), 0x0000FFu);
    EXPECT_NE(r.rgb(163, 83), 0x0000FFu);
    // The sprites at 240 - x, 240 - y, and the group 1 tile over the first
    // of them: its pen 5 half now on the right.
    EXPECT_EQ(r.rgb(212, 212), 0x00FF00u);
    EXPECT_EQ(r.rgb(220, 212), 0x884422u);
    EXPECT_EQ(r.rgb(180, 212), 0x00FF00u);
    EXPECT_EQ(r.rgb(155, 212), 0xFF0000u);
    EXPECT_EQ(r.rgb(148, 212), 0x000000u);
}

// Writing a tile RAM byte that holds the value already marks nothing.
TEST_F(Gng, RewritingATileByteInvalidatesNothing) {
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    // Checked after every frame shown; the last check follows a drawn frame.
    std::vector<int> dirty;
    ro.on_frame = [&] {
        if (!gng_fg_tilemap || !gng_bg_tilemap || !gng_fgvideoram || !gng_bgcolorram) return;
        const int fg = 10 * gng_fg_tilemap->num_cols + 20, bg = 2 * gng_bg_tilemap->num_cols + 2;
        const uint8_t v = gng_fgvideoram[20 + 32 * 10], a = gng_bgcolorram[32 * 2 + 2];
        dirty.clear();
        gng_fgvideoram_w(20 + 32 * 10, v);
        gng_bgcolorram_w(32 * 2 + 2, a);
        dirty.push_back(gng_fg_tilemap->dirty_vram[fg]);
        dirty.push_back(gng_bg_tilemap->dirty_vram[bg]);
        gng_fgvideoram_w(20 + 32 * 10, v ^ 2);
        gng_bgcolorram_w(32 * 2 + 2, a ^ 1);
        dirty.push_back(gng_fg_tilemap->dirty_vram[fg]);
        dirty.push_back(gng_bg_tilemap->dirty_vram[bg]);
        gng_fgvideoram_w(20 + 32 * 10, v);
        gng_bgcolorram_w(32 * 2 + 2, a);
    };
    vt::RunResult r = vt::run_game("gng", regions(false), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(dirty, (std::vector<int>{0, 0, 1, 1}));
}

}  // namespace

}  // namespace gng_test
