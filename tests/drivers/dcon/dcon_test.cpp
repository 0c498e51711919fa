// D-Con end to end on a synthetic 68000 program and the Seibu sound board's
// Z80: the layers, sprites (hidden ones still counted, multi-tile order,
// negative x), the read-back and mailbox windows, the command path with the
// Z80's speed-up, the chips in the PCM and the entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/seibu.h"
#include "boardvideo/dcon.h"
#include "core/romload.h"
#include "drivers/dcon.h"
#include "support/board_harness.h"
#include "support/single68k_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/seibu_scenes.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

namespace {

using vt::m68k_write_w;

constexpr uint32_t RAM = 0x080000;
constexpr uint32_t BG = 0x08C000, TEXT = 0x08D800, PALETTE = 0x08E800, SPRITES = 0x08F800;

class Dcon : public ::testing::Test {
protected:
    void SetUp() override { seibu_reset_state(); }
};

vt::M68kBoardScene scene() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

vt::RegionImages images(const vt::M68kBoardScene& s, const vt::SeibuZ80Program& z) { return vt::dcon_images(s, z); }

// xBBBBBGGGGGRRRRR.
uint16_t xbgr(int r, int g, int b) { return uint16_t(b << 10 | g << 5 | r); }
uint32_t rgb(int r, int g, int b) {
    auto c = [](int v) { return uint32_t(v << 3 | v >> 2); };
    return c(r) << 16 | c(g) << 8 | c(b);
}
void colour(vt::M68kBoardScene& s, int c, int r, int g, int b) {
    s.steps.push_back(m68k_write_w(PALETTE + 2u * uint32_t(c), xbgr(r, g, b)));
}
void sprite(vt::M68kBoardScene& s, int entry, uint16_t w0, uint16_t w1, uint16_t x, uint16_t y) {
    s.steps.push_back(vt::m68k_block_w(SPRITES + 8u * uint32_t(entry), {w0, w1, x, y}));
}

vt::MemoryRange main_ram() { return {0, RAM, RAM + 0x3F}; }

// Background tile 1 (pen 2) in red; text tile 3 colour 2 (pen 4) at column
// 20, row 10; sprites: a 2 x 3 block from tile 0x100 (pens 5-10 down the
// columns), a hidden one of colour 3, one at x 0x8010 (-496) and one at
// x 0x81F8 (-8).
TEST_F(Dcon, LayersSpritesAndReadBacks) {
    vt::M68kBoardScene s = scene();
    colour(s, 1024 + 2, 31, 0, 0);
    colour(s, 1792 + 32 + 4, 31, 31, 0);
    for (int p = 5; p <= 10; p++) colour(s, 16 + p, 3 * p, 31 - 3 * p, 16);
    colour(s, 12, 0, 31, 31);
    s.steps.push_back(vt::m68k_fill_w(BG, 0x0001, 1024));
    s.steps.push_back(m68k_write_w(TEXT + 2u * (10 * 64 + 20), 0x2003));
    sprite(s, 0, 0x8000 | 1 << 10 | 2 << 7 | 1, 0x0100, 100, 60);
    sprite(s, 1, 0x0003, 0x0009, 40, 40);
    sprite(s, 2, 0x8000, 0x000B, 0x8010, 150);
    sprite(s, 3, 0x8000, 0x000B, 0x81F8, 180);
    s.reads = {TEXT + 2u * (10 * 64 + 20), 0x0A0000, 0x0A0004, 0x0E0000, 0x0E0004, 0x0E0006};
    uint8_t hidden_used = 0, unused = 0xFF;
    vt::RunOptions ro;
    ro.frames = 6;
    ro.sound = false;
    ro.capture_ranges = {main_ram()};
    ro.png_device_path = "\\dcon.png";
    ro.on_frame = [&] {
        if (colors_in_use) hidden_used = colors_in_use[48 + 10], unused = colors_in_use[48 + 11];
    };
    vt::RunResult r = vt::run_game("dcon", images(s, {}), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 4)), r.frames_run, 2);
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)), 0x2003);  // the text RAM reads back
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)), 0);       // the mailbox reads 0
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)), 0);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 3)), 0xFFFF);  // switch banks
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 4)), 0xFFFF);  // port 2, 16 bits
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 5)), 0xFFFF);  // past the ports

    EXPECT_EQ(r.rgb(200, 200), rgb(31, 0, 0));
    EXPECT_EQ(r.rgb(164, 84), rgb(31, 31, 0));
    // Tiles run down each column: 0x100-0x102 in the first, 0x103-0x105 in the second.
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++) {
            const int p = 5 + 3 * i + j;
            EXPECT_EQ(r.rgb(100 + 16 * i + 8, 60 + 16 * j + 8), rgb(3 * p, 31 - 3 * p, 16)) << i << "," << j;
        }
    EXPECT_EQ(r.rgb(45, 45), rgb(31, 0, 0));  // hidden
    for (int x = 0; x < 32; x++) EXPECT_EQ(r.rgb(x, 155), rgb(31, 0, 0)) << x;  // at -496
    EXPECT_EQ(r.rgb(3, 185), rgb(0, 31, 31));   // at -8: its right half
    EXPECT_EQ(r.rgb(10, 185), rgb(31, 0, 0));
    EXPECT_EQ(hidden_used, COLOR_USE_VISIBLE | COLOR_USE_CACHED);
    EXPECT_EQ(unused & COLOR_USE_VISIBLE, 0);
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/dcon_golden.png"), "");
}

// Layer-control bit 0 replaces the background with the backdrop pen; the
// scroll words move the background.
TEST_F(Dcon, LayerControlAndScroll) {
    struct Case {
        uint16_t control, scroll_x;
        bool red_at_0;
    };
    const Case cases[] = {{0x0000, 0, true}, {0x0001, 0, false}, {0x0000, 16, false}};
    for (const Case& c : cases) {
        vt::M68kBoardScene s = scene();
        colour(s, 1024 + 2, 31, 0, 0);
        s.steps.push_back(vt::m68k_fill_w(BG, 0x0001, 1024));
        s.steps.push_back(m68k_write_w(BG + 2, 0x0000));  // column 1 of row 0: tile 0, pen 15 (black)
        s.steps.push_back(m68k_write_w(0x0C001C, c.control));
        s.steps.push_back(m68k_write_w(0x0C0020, c.scroll_x));
        vt::RunOptions ro;
        ro.frames = 4;
        ro.sound = false;
        vt::RunResult r = vt::run_game("dcon", images(s, {}), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(4, 4) == rgb(31, 0, 0), c.red_at_0) << c.control << " " << c.scroll_x;
    }
}

// A command written to the mailbox reaches the Z80 by RST 18h and is
// answered; the FM tone and the OKIM6295 phrase reach the PCM.
TEST_F(Dcon, CommandToneAndSample) {
    vt::M68kBoardScene s = scene();
    s.steps = {m68k_write_w(0x0A0000, 0x0033), m68k_write_w(0x0A000C, 0x0001)};
    vt::SeibuZ80Program z;
    z.tone = true;
    z.sample = true;
    vt::RunOptions ro;
    ro.frames = 10;
    vt::RunResult r = vt::run_game("dcon", images(s, z), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(1, vt::SZ_COMMAND), 0x33);
    EXPECT_EQ(r.cpu_mem(1, vt::SZ_COMMANDS), 1);
    EXPECT_EQ(seibu_mailbox[0], 0x34);  // the reply, never seen by the 68000
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, 0, r.pcm.size() / 4)), 50.0);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
}

// The Z80's idle loop reading 0x201C is suspended only with its program
// counter at 0x129 after the read.
TEST_F(Dcon, SpeedUpSuspendsOnlyAtItsProgramCounter) {
    for (uint16_t pc : {uint16_t(0x129), uint16_t(0x12B)}) {
        seibu_reset_state();
        vt::SeibuZ80Program z;
        z.interrupts = false;
        z.loop_pc = pc;
        vt::RunOptions ro;
        ro.frames = 4;
        vt::RunResult r = vt::run_game("dcon", images(scene(), z), ro);  // sound on: the Z80 runs
        ASSERT_EQ(r.result, 0) << r.output;
        const int loops = r.cpu_mem(1, vt::SZ_LOOPS) | r.cpu_mem(1, vt::SZ_LOOPS + 1) << 8;
        SCOPED_TRACE(pc);
        if (pc == 0x129) EXPECT_LE(loops, 2);
        else EXPECT_GT(loops, 5000);
    }
}

TEST(DconEntry, InputListAndMissingFile) {
    EXPECT_EQ(vt::input_list_problem(input_ports_dcon), "");
    EXPECT_EQ(vt::missing_file_problem("dcon", images(scene(), {}), "bg2"), "");
}

}  // namespace
