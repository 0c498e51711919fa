// Splash end to end on synthetic 68000 and Z80 programs: the pixel bitmap
// (x from byte 0x12 of a row), the 8x8 and 16x16 layers, sprites with the
// extra word's x bit, the sound command (the low byte must be written), the
// YM3812 in the PCM, and the entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/romload.h"
#include "drivers/splash.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/z80_emitter.h"
#include "video/gfxdecode.h"

namespace {

using vt::m68k_write_w;

constexpr uint32_t RAM = 0xFFC000, PIXELS = 0x800000, VIDEO = 0x880000, PALETTE = 0x8C0000, SPRITES = 0x900000;

// 8x8 element 0x2FFF solid pen 6; 16x16 elements m (8x8 elements 4m to
// 4m + 3) 0xC05, 16 and 17 solid pen 1 + m % 14; everything else clear (pen 0).
int pen8(int n) {
    if (n == 0x2FFF) return 6;
    const int m = n / 4;
    return m == 0xC05 || m == 16 || m == 17 ? 1 + m % 14 : 0;
}

std::vector<uint8_t> z80_program(bool tone) {
    vt::Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xFFF0);
    z.im(1);
    z.jp("start");
    z.org(0x38);
    z.push_af();
    z.ld_a_mem(0xE800), z.ld_mem_a(0xF800);
    z.ld_a_mem(0xF801), z.byte(0x3C), z.ld_mem_a(0xF801);
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.retn();
    z.org(0x100);
    z.label("start");
    if (tone) {
        const uint8_t regs[][2] = {{0x01, 0x20}, {0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                                   {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}, {0xC0, 0x01}, {0xA0, 0x41}, {0xB0, 0x32}};
        for (const auto& reg : regs) z.ld_a_n(reg[0]), z.ld_mem_a(0xF000), z.ld_a_n(reg[1]), z.ld_mem_a(0xF001);
    }
    z.ei();
    z.label("idle");
    z.halt();
    z.jr("idle");
    return z.image();
}

vt::RegionImages images(const vt::M68kBoardScene& s, bool tone = false) {
    const int index = vt::find_game("splash");
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    vt::RegionImages r = vt::blank_regions(entry);
    r[MEMREGION_CPU1] = vt::build_m68k_scene(s, r[MEMREGION_CPU1].size());
    std::vector<uint8_t> z = z80_program(tone);
    z.resize(0x10000, 0);
    r[MEMREGION_CPU2] = z;
    if (entry) vt::encode_graphics_set(r[MEMREGION_GFX1], entry->drv->gfxdecodeinfo[0], [](int n, int, int) { return uint8_t(pen8(n)); });
    return r;
}

vt::M68kBoardScene scene() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}
// xRRRRxGGGGxBBBBx.
void colour(vt::M68kBoardScene& s, int c, int r, int g, int b) {
    s.steps.push_back(m68k_write_w(PALETTE + 2u * uint32_t(c), uint16_t(r << 11 | g << 6 | b << 1)));
}
uint32_t rgb(int r, int g, int b) { return uint32_t(r * 17) << 16 | uint32_t(g * 17) << 8 | uint32_t(b * 17); }

TEST(Splash, PixelsLayersAndSprites) {
    vt::M68kBoardScene s = scene();
    colour(s, 768 + 5, 15, 0, 0);
    colour(s, 6, 15, 15, 0);
    colour(s, 16 + 1 + 0xC05 % 14, 0, 15, 0);
    colour(s, 256 + 1 + 16 % 14, 0, 0, 15);
    colour(s, 256 + 1 + 17 % 14, 15, 0, 15);
    // Row 50 from x 0 (byte 0x12) for 100 pixels; row 60's bytes 0-0x11 plot nothing.
    s.steps.push_back(vt::m68k_fill_w(PIXELS + 1024 * 50 + 0x12, 0x0005, 100));
    s.steps.push_back(vt::m68k_fill_w(PIXELS + 1024 * 60, 0x0005, 9));
    s.steps.push_back(m68k_write_w(VIDEO + 2u * (10 * 64 + 10), 0x0FFF));
    s.steps.push_back(m68k_write_w(VIDEO + 0x1000 + 2u * (8 * 32 + 8), 0x1000 | 5 << 2));
    s.steps.push_back(vt::m68k_block_w(SPRITES, {16, 100, 108, 0}));
    s.steps.push_back(vt::m68k_block_w(SPRITES + 8, {17, 60, 40, 0}));
    s.steps.push_back(m68k_write_w(SPRITES + 0x800 + 8, 0x8000));
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    ro.png_device_path = "\\splash.png";
    vt::RunResult r = vt::run_game("splash", images(s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(20, 50), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(99, 50), rgb(15, 0, 0));
    EXPECT_NE(r.rgb(100, 50), rgb(15, 0, 0));
    for (int x = 16; x < 24; x++) EXPECT_NE(r.rgb(x, 60), rgb(15, 0, 0)) << x;
    EXPECT_EQ(r.rgb(80, 84), rgb(15, 15, 0));  // tile 0x2FFF, x scrolled by 4
    EXPECT_EQ(r.rgb(136, 136), rgb(0, 15, 0));
    EXPECT_EQ(r.rgb(105, 145), rgb(0, 0, 15));
    EXPECT_EQ(r.rgb(32 + 256 + 4, 185), rgb(15, 0, 15));  // extra-word bit 15: 256 further right
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/splash_golden.png"), "");
}

// A word write reaches the Z80 with its IRQ; a write of the high byte alone
// is ignored. The YM3812 tone sounds.
TEST(Splash, SoundCommandNeedsTheLowByte) {
    for (bool word : {true, false}) {
        vt::M68kBoardScene s = scene();
        s.steps = {word ? m68k_write_w(0x84000E, 0x0042) : vt::m68k_write_b(0x84000E, 0x42)};
        vt::RunOptions ro;
        ro.frames = 6;
        vt::RunResult r = vt::run_game("splash", images(s, true), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.cpu_mem(1, 0xF801), word ? 1 : 0);
        if (word) {
            EXPECT_EQ(r.cpu_mem(1, 0xF800), 0x42);
        }
        EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
    }
}

TEST(SplashEntry, InputListAndMissingFile) {
    EXPECT_EQ(vt::input_list_problem(input_ports_splash), "");
    EXPECT_EQ(vt::missing_file_problem("splash", images(scene()), "16i"), "");
}

}  // namespace
