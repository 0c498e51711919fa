// Bombjack Twin end to end on synthetic 68000 programs: the background with
// its tile bank (a bank change redraws every cell), multi-tile sprites and
// their colour marking, the OKI banks (a high-byte write changes none), the
// samples in the PCM, and the entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/bjtwin.h"
#include "core/romload.h"
#include "drivers/bjtwin.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

namespace {

using vt::m68k_write_w;

constexpr uint32_t RAM = 0x0F0000, SPRITES = 0x0F8000, BANKREG = 0x094000, BG = 0x09CE00, PALETTE = 0x088000;

class Bjtwin : public ::testing::Test {
protected:
    void SetUp() override { bjtwin_reset_state(); }
};

vt::RegionImages images(const vt::M68kBoardScene& s) {
    const int index = vt::find_game("bjtwin");
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    vt::RegionImages r = vt::blank_regions(entry);
    r[MEMREGION_CPU1] = vt::build_m68k_scene(s, r[MEMREGION_CPU1].size());
    const GraphicsDecodeEntry* g = entry ? entry->drv->gfxdecodeinfo : nullptr;
    for (int i = 0; g && g[i].layout; i++)
        vt::encode_graphics_set(r[uint32_t(g[i].region)], g[i],
                                [](int n, int, int) { return uint8_t(n == 0 ? 0 : 1 + n % 14); });
    // Sample bank 1 of the first chip: phrase 1 at 0x400-0x1FFF of the bank.
    auto& pcm = r[MEMREGION_SOUND1];
    for (size_t i = 0x10400; i < 0x12000; i++) pcm[i] = uint8_t(i * 37 >> 3);
    const uint8_t phrase[6] = {0x00, 0x00, 0x04, 0x00, 0x1F, 0xFF};
    std::copy(phrase, phrase + 6, pcm.begin() + 0x10008);
    return r;
}

vt::M68kBoardScene scene() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}
// RRRRGGGGBBBBrgbx: four bits a colour and a low fifth bit.
void colour(vt::M68kBoardScene& s, int c, int r, int g, int b) {
    s.steps.push_back(m68k_write_w(PALETTE + 2u * uint32_t(c), uint16_t(r << 12 | g << 8 | b << 4 | (r ? 8 : 0) |
                                                                        (g ? 4 : 0) | (b ? 2 : 0))));
}
uint32_t rgb(int r, int g, int b) {
    auto c = [](int v) { return v ? 255u : 0u; };
    return c(r) << 16 | c(g) << 8 | c(b);
}

// A character of colour 1, a banked tile (bank 2: element 0x1005) and a
// 2 x 3 sprite (size 0x21) of colour 0x25 (marked as colour 5).
TEST_F(Bjtwin, BackgroundBankAndSprites) {
    vt::M68kBoardScene s = scene();
    colour(s, 16 + 4, 15, 15, 0);
    colour(s, 32 + 1 + 0x1005 % 14, 0, 15, 0);
    for (int k = 0; k < 6; k++) colour(s, 256 + 80 + 1 + (0x20 + k) % 14, k & 1 ? 15 : 0, k & 2 ? 15 : 0, k & 4 ? 15 : 15);
    s.steps.push_back(m68k_write_w(BANKREG, 2));
    s.steps.push_back(m68k_write_w(BG + 2u * (10 * 32 + 4), 0x1003));
    s.steps.push_back(m68k_write_w(BG + 2u * (12 * 32 + 4), 0x2805));
    s.steps.push_back(vt::m68k_block_w(SPRITES, {1, 0x21, 0, 0x20, 200 - 64, 0, 120, 0x25}));
    uint8_t marked = 0, unmarked = 0xFF;
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    ro.png_device_path = "\\bjtwin.png";
    ro.on_frame = [&] {
        if (colors_in_use) marked = colors_in_use[256 + 80 + 3], unmarked = colors_in_use[256 + 96 + 3];
    };
    vt::RunResult r = vt::run_game("bjtwin", images(s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(84, 36), rgb(1, 1, 0));
    EXPECT_EQ(r.rgb(100, 36), rgb(0, 1, 0));
    // Elements run along each row: 0x20, 0x21 on the first, then 0x22, 0x23, ...
    for (int k = 0; k < 6; k++) {
        const int row = k / 2, col = k % 2;
        EXPECT_EQ(r.rgb(200 + 16 * col + 8, 120 + 16 * row + 8), rgb(k & 1, k & 2, 1)) << k;
    }
    EXPECT_EQ(marked, COLOR_USE_VISIBLE | COLOR_USE_CACHED);
    EXPECT_EQ(unmarked & COLOR_USE_VISIBLE, 0);
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bjtwin_golden.png"), "");
}

// A sprite's size is its low byte: upper bits set in the word change
// nothing on the screen.
TEST_F(Bjtwin, SpriteSizeIsTheWordsLowByte) {
    std::vector<uint8_t> png[2];
    for (int n = 0; n < 2; n++) {
        vt::M68kBoardScene s = scene();
        const uint16_t size = n ? 0xFF21 : 0x21;
        s.steps.push_back(vt::m68k_block_w(SPRITES, {1, size, 0, 0x20, 200 - 64, 0, 120, 0x25}));
        vt::RunOptions ro;
        ro.frames = 4;
        ro.sound = false;
        ro.png_device_path = "\\bjtwin.png";
        vt::RunResult r = vt::run_game("bjtwin", images(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        png[n] = r.png;
    }
    EXPECT_FALSE(png[0].empty());
    EXPECT_EQ(png[0], png[1]);
}

// The tile bank register rewritten each frame: with its own value nothing
// is redrawn; with a new value every cell.
TEST_F(Bjtwin, TileBankChangeRedrawsEverything) {
    for (bool change : {false, true}) {
        bjtwin_reset_state();
        vt::M68kBoardScene s = scene();
        s.level_steps[4] = {change ? vt::m68k_copy_w(RAM + 8, BANKREG) : m68k_write_w(BANKREG, 0)};
        uint32_t at3 = 0, at5 = 0;
        vt::RunOptions ro;
        ro.frames = 6;
        ro.sound = false;
        ro.on_frame = vt::at_frames({{3, [&] { at3 = bjtwin_cells_drawn; }}, {5, [&] { at5 = bjtwin_cells_drawn; }}});
        vt::RunResult r = vt::run_game("bjtwin", images(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(at5 - at3, change ? 2u * 2048u : 0u) << change;
    }
}

// Voice 0 of the first chip set to bank 1 by a word write plays its phrase
// 1; a write of the high byte alone leaves bank 0 (no phrase there).
TEST_F(Bjtwin, OkiBankNeedsTheLowByte) {
    for (bool word : {true, false}) {
        vt::M68kBoardScene s = scene();
        s.steps = {word ? m68k_write_w(0x084020, 0x0001) : vt::m68k_write_b(0x084020, 0x01),
                   m68k_write_w(0x084000, 0x0081), m68k_write_w(0x084000, 0x0010)};
        vt::RunOptions ro;
        ro.frames = 4;
        vt::RunResult r = vt::run_game("bjtwin", images(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const double level = vt::rms(vt::ac_part(r.pcm, 0, r.pcm.size() / 3));
        if (word) EXPECT_GT(level, 50.0);
        else EXPECT_LT(level, 1.0);
    }
}

TEST(BjtwinEntry, InputListAndMissingFile) {
    EXPECT_EQ(vt::input_list_problem(input_ports_bjtwin), "");
    EXPECT_EQ(vt::missing_file_problem("bjtwin", images(scene()), "bjt.127"), "");
}

}  // namespace
