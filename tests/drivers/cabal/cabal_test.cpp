// Cabal end to end on synthetic 68000 and Z80 programs: background, text
// (tile 13 skipped), sprites (x wrap, flip), the coin read once per press,
// the latches with the sound CPU, the ADPCM sample table and the chips in
// the bootleg's PCM, the silent machine's dead chips, and the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/cabal.h"
#include "core/romload.h"
#include "drivers/cabal.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/single68k_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using vt::m68k_write_w;

constexpr uint32_t RAM = 0x040000, SPRITES = 0x043800, TEXT = 0x060000, BG = 0x080000, PALETTE = 0x0E0000;

class Cabal : public ::testing::Test {
protected:
    void SetUp() override { cabal_reset_state(); }
};

vt::M68kBoardScene scene() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}
void colour(vt::M68kBoardScene& s, int c, int r, int g, int b) {
    s.steps.push_back(m68k_write_w(PALETTE + 2u * uint32_t(c), uint16_t(b << 8 | g << 4 | r)));
}
uint32_t rgb(int r, int g, int b) { return uint32_t(r * 17) << 16 | uint32_t(g * 17) << 8 | uint32_t(b * 17); }
std::vector<uint8_t> idle_z80() { return vt::cabal_z80_program({}); }

// Background tile 1 (pen 2) red; text tile 3 (pen 2) of colour 2 yellow,
// tile 13 never drawn; sprites: the marker tile 5 flipped at (100, 60), a
// tile at x 0x1F8 (-8), one at x 257 (-255, off screen), one without bit 8.
TEST_F(Cabal, BackgroundTextAndSprites) {
    vt::M68kBoardScene s = scene();
    colour(s, 512 + 2, 15, 0, 0);
    colour(s, 4 * 2 + 2, 15, 15, 0);
    colour(s, 256 + 16 + 1, 0, 15, 0);  // marker pens, colour 1
    colour(s, 256 + 16 + 2, 0, 0, 15);
    colour(s, 256 + 16 + 3, 15, 15, 15);
    colour(s, 256 + 16 + 8, 0, 15, 15);  // tile 7's pen
    s.steps.push_back(vt::m68k_fill_w(BG, 0x0001, 256));
    s.steps.push_back(m68k_write_w(TEXT + 2u * (20 * 32 + 10), 0x0803));
    s.steps.push_back(m68k_write_w(TEXT + 2u * (25 * 32 + 25), 0x080D));
    s.steps.push_back(vt::m68k_block_w(SPRITES, {0x100 | 60, 5, 1 << 11 | 1 << 10 | 100, 0}));
    s.steps.push_back(vt::m68k_block_w(SPRITES + 8, {0x100 | 140, 7, 1 << 11 | 0x1F8, 0}));
    s.steps.push_back(vt::m68k_block_w(SPRITES + 16, {0x100 | 180, 7, 1 << 11 | 257, 0}));
    s.steps.push_back(vt::m68k_block_w(SPRITES + 24, {0x000 | 200, 7, 1 << 11 | 50, 0}));
    s.reads = {0x0A0000, 0x0A0008, 0x0A0010, 0x0A0004};
    vt::RunOptions ro;
    ro.frames = 5;
    ro.sound = false;
    ro.capture_ranges = {{0, RAM, RAM + 0x3F}};
    ro.png_device_path = "\\cabal.png";
    vt::RunResult r = vt::run_game("cabal", vt::cabal_images("cabal", s, idle_z80()), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 1)), r.frames_run, 2);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)), 0xFFFE);  // switches: coinage 0x0E
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)), 0xFFFF);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)), 0xFFFF);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 3)), 0xFFFF);
    EXPECT_EQ(r.rgb(30, 30), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(84, 164), rgb(15, 15, 0));
    EXPECT_EQ(r.rgb(204, 204), rgb(15, 0, 0));   // tile 13 skipped
    EXPECT_EQ(r.rgb(115, 60), rgb(15, 15, 15));  // flipped marker: (0, 0) at the right
    EXPECT_EQ(r.rgb(100, 60), rgb(0, 15, 0));
    EXPECT_EQ(r.rgb(115, 66), rgb(0, 0, 15));
    EXPECT_EQ(r.rgb(3, 145), rgb(0, 15, 15));  // x 0x1F8: its right half
    EXPECT_EQ(r.rgb(10, 145), rgb(15, 0, 0));
    for (int x = 0; x < 16; x++) EXPECT_EQ(r.rgb(x, 185), rgb(15, 0, 0)) << x;  // x 257 is -255
    EXPECT_EQ(r.rgb(55, 205), rgb(15, 0, 0));  // without bit 8
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cabal_golden.png"), "");
}

// A held coin reads low once; released and pressed again, once more.
TEST_F(Cabal, CoinReadsLowOncePerPress) {
    std::vector<uint32_t> seen;
    vt::RunOptions ro;
    ro.frames = 16;
    ro.sound = false;
    ro.keys = {{4, vt::VK_COIN1, true}, {9, vt::VK_COIN1, false}, {12, vt::VK_COIN1, true}};
    ro.on_frame = [&] {
        if (current_frame_number() >= 6) seen.push_back(cabal_coin_r(0) & 4);
    };
    vt::RunResult r = vt::run_game("cabal", vt::cabal_images("cabal", scene(), idle_z80()), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    int lows = 0;
    for (uint32_t v : seen) lows += v == 0;
    EXPECT_EQ(lows, 2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0u);  // the first reading while held
}

// The 68000's two latches reach the Z80 (A with an NMI); data 0x80 plays
// nothing, 0x81 sample 1 from the voice's table. On cabal the chips are
// absent: nothing sounds; on cabalbl the YM2151 and the samples do.
TEST_F(Cabal, LatchesSampleTableAndSound) {
    for (const char* game : {"cabal", "cabalbl"}) {
        cabal_reset_state();
        vt::M68kBoardScene s = scene();
        s.steps = {m68k_write_w(0x0E8002, 0x0034), m68k_write_w(0x0E8000, 0x0012)};
        auto z80 = vt::cabal_z80_program(
            [](vt::Z80Emitter& z) {
                vt::cabal_ym2151_tone(z, 0x400E, 0x400F);
                z.ld_a_n(0x80), z.ld_mem_a(0x4000);
                z.ld_a_n(0x81), z.ld_mem_a(0x4002);
                z.ei();
            },
            [](vt::Z80Emitter& z) {
                z.push_af();
                z.ld_a_mem(0x400A), z.ld_mem_a(0x2000);
                z.ld_a_mem(0x4008), z.ld_mem_a(0x2001);
                z.pop_af();
            });
        vt::RunOptions ro;
        ro.frames = 8;
        vt::RunResult r = vt::run_game(game, vt::cabal_images(game, s, z80), ro);
        ASSERT_EQ(r.result, 0) << game << r.output;
        EXPECT_EQ(r.cpu_mem(1, 0x2000), 0x12) << game;
        EXPECT_EQ(r.cpu_mem(1, 0x2001), 0x34) << game;
        EXPECT_EQ(cabal_last_start[0], -1) << game;
        EXPECT_EQ(cabal_last_start[1], 0x10402) << game;
        EXPECT_EQ(cabal_last_length[1], 0x1000) << game;
        const double level = vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
        if (std::string(game) == "cabal") EXPECT_LT(level, 1.0);
        else EXPECT_GT(level, 100.0);
    }
}

TEST(CabalEntries, InputListAndMissingFiles) {
    EXPECT_EQ(vt::input_list_problem(input_ports_cabal), "");
    EXPECT_EQ(vt::missing_file_problem("cabal", vt::cabal_images("cabal", {}, {}), "cabal_14.bin"), "");
    EXPECT_EQ(vt::undumped_file_problem("cabal2", vt::cabal_images("cabal2", {}, {}), "cabal2.81.1"), "");
}

}  // namespace
