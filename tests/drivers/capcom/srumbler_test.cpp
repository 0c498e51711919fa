// Speed Rumbler board end to end on a synthetic 6809 program run from the
// banked ROM: pages mapped through the two bank PROMs, a character that
// hides everything under it, the split background around the sprites, the
// FIRQ and IRQ of each frame, inputs, and a YM2203 tone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/srumbler.h"
#include "core/driver.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/m6809_board_scene.h"
#include "support/z80_board_scene.h"

extern const GameEntry driver_srumbler;

namespace srumbler_test {

namespace {

using vt::step_copy;
using vt::step_write;

constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, YELLOW = 0xFFFF00;
constexpr uint16_t BANK_COPIES = 0x0100;
constexpr uint8_t SOUND_COMMAND = 0x50;

void colour(std::vector<vt::M6809Step>& s, int n, uint16_t rgbx) {
    s.push_back(step_write(uint16_t(0x7000 + 2 * n), uint8_t(rgbx >> 8)));
    s.push_back(step_write(uint16_t(0x7001 + 2 * n), uint8_t(rgbx)));
}
void fg_cell(std::vector<vt::M6809Step>& s, int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t at = uint16_t(0x5000 + 2 * (32 * col + row));
    s.push_back(step_write(at, attr));
    s.push_back(step_write(uint16_t(at + 1), code));
}
void bg_cell(std::vector<vt::M6809Step>& s, int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t at = uint16_t(0x2000 + 2 * (64 * col + row));
    s.push_back(step_write(at, attr));
    s.push_back(step_write(uint16_t(at + 1), code));
}
void sprite(std::vector<vt::M6809Step>& s, int index, uint8_t code, uint8_t attr, uint8_t x, uint8_t y) {
    uint16_t at = uint16_t(0x1E00 + 4 * index);
    for (uint8_t v : {code, attr, y, x}) s.push_back(step_write(at++, v));
}

vt::M6809BoardScene scene() {
    vt::M6809BoardScene sc;
    auto& s = sc.steps;
    const uint8_t values[] = {0x00, 0x01, 0x10};
    for (size_t i = 0; i < 3; i++) {
        s.push_back(step_write(0x4008, values[i]));
        s.push_back(step_copy(0x5000, uint16_t(BANK_COPIES + i)));
    }
    s.push_back(step_write(0x4008, 0x00));
    s.push_back(step_copy(0x6000, uint16_t(BANK_COPIES + 3)));
    colour(s, 128 + 12, 0xF000);  // background code 0, pen 12
    colour(s, 128 + 3, 0x8420);   // and pen 3
    colour(s, 256 + 6, 0x0F00);   // sprite code 0, pen 6
    colour(s, 448 + 1, 0x00F0);   // character code 0, pen 1
    colour(s, 448 + 3, 0xFF00);   // and pen 3, the transparent one
    bg_cell(s, 8, 4, 1, 0x10);    // group 1: pens 11-15 in front
    bg_cell(s, 10, 4, 1, 0x00);   // group 0: all behind
    sprite(s, 0, 1, 0x00, 128, 64);
    sprite(s, 1, 1, 0x00, 160, 64);
    sprite(s, 2, 1, 0x00, 200, 96);
    fg_cell(s, 25, 12, 2, 0x40);  // pen 3, drawn opaque over the sprite
    fg_cell(s, 26, 12, 2, 0x00);  // pen 3, transparent
    fg_cell(s, 27, 12, 1, 0x00);
    s.push_back(step_write(0x400E, SOUND_COMMAND));
    // The FIRQ count's low byte too: each IRQ finds this frame's FIRQ taken.
    sc.reads = {0x4008, 0x4009, 0x400B, 0x400C, uint16_t(vt::m6809_firq_count(sc) + 1)};
    return sc;
}

vt::RegionImages regions() {
    vt::RegionImages r = vt::blank_regions(&driver_srumbler);
    std::vector<uint8_t>& user = r[MEMREGION_USER1];
    const std::vector<uint8_t> program = vt::build_m6809_scene(scene());
    std::copy(program.begin(), program.end(), user.begin() + 0x8000);
    for (int page : {0x25, 0x29, 0x35}) user[0x1000 * page] = uint8_t(page);
    user[0x6000] = 0x06;
    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    prom[0x005] = 2;  // high bits of page 5, row 0
    prom[0x015] = 3;  // row 1
    for (int i = 0; i < 16; i++) prom[0x100 + i] = prom[0x110 + i] = uint8_t(i);
    prom[0x115] = 9;  // low bits of page 5, row 1

    vt::SoundProgram sp;
    sp.ram = 0xC000;
    sp.command = 0xE000;
    sp.ay_address = 0x8000;
    sp.ay_data = 0x8001;
    vt::build_sound_program(sp, r[MEMREGION_CPU2]);
    r[MEMREGION_CPU2].resize(0x10000);

    vt::encode_gfx_set(r, &driver_srumbler, 0, [](int code, int, int) { return code == 1 ? 1 : 3; });
    vt::encode_gfx_set(r, &driver_srumbler, 1, [](int code, int x, int) { return code == 1 ? (x < 8 ? 12 : 3) : 0; });
    vt::encode_gfx_set(r, &driver_srumbler, 2, [](int code, int, int) { return code == 1 ? 6 : 15; });
    return r;
}

TEST(Srumbler, SyntheticProgramsDriveTheBoard) {
    srumbler_reset_state();
    vt::RunOptions ro;
    ro.frames = 30;
    ro.color_depth = 16;
    ro.png_device_path = "\\srumbler.png";
    ro.keys = {{5, vt::VK_COIN1, true}, {5, vt::VK_RIGHT, true}};
    vt::RunResult r = vt::run_game("srumbler", regions(), ro);
    ASSERT_EQ(r.result, 0) << r.output;

    // Value 0x00: page 5 from PROM row 0 of both (page 0x25); 0x01 changes
    // only the low four bits (0x29); 0x10 only the high ones (0x35).
    const uint8_t want[] = {0x25, 0x29, 0x35, 0x06};
    for (size_t i = 0; i < sizeof want; i++) EXPECT_EQ(r.cpu_mem(0, BANK_COPIES + i), want[i]) << i;

    EXPECT_EQ(r.rgb(132, 70), RED);     // group 1: pen 12 over the sprite
    EXPECT_EQ(r.rgb(140, 70), GREEN);   // its pen 3 behind it
    EXPECT_EQ(r.rgb(164, 70), GREEN);   // group 0: the sprite covers all
    EXPECT_EQ(r.rgb(172, 70), GREEN);
    EXPECT_EQ(r.rgb(203, 99), YELLOW);  // attribute bit 6: pen 3 shown
    EXPECT_EQ(r.rgb(211, 99), GREEN);
    EXPECT_EQ(r.rgb(219, 99), BLUE);

    const vt::M6809BoardScene sc = scene();
    EXPECT_EQ(r.cpu_mem(0, vt::m6809_copy(sc, 0)), 0xBF);
    EXPECT_EQ(r.cpu_mem(0, vt::m6809_copy(sc, 1)), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, vt::m6809_copy(sc, 2)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, vt::m6809_copy(sc, 3)), 0xFB);
    const int irqs = r.cpu_mem(0, 0) << 8 | r.cpu_mem(0, 1);
    const int firqs = r.cpu_mem(0, 2) << 8 | r.cpu_mem(0, 3);
    EXPECT_NEAR(irqs, r.frames_run, 1);
    EXPECT_NEAR(firqs, r.frames_run, 1);
    EXPECT_EQ(r.cpu_mem(0, vt::m6809_copy(sc, 4)), irqs & 0xFF);  // FIRQ first in every frame

    EXPECT_NEAR(vt::cpu_word(r, 1, 0xC002), 4 * r.frames_run, 4);
    EXPECT_EQ(r.cpu_mem(1, 0xC004), SOUND_COMMAND);
    const double want_period = r.pcm_rate * 16.0 * SOUND_COMMAND / 2000000.0;
    EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want_period, want_period * 0.02);

    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/srumbler_golden.png"), "");
}

}  // namespace

}  // namespace srumbler_test
