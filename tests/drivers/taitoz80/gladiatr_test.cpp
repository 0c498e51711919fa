// The Gladiator board end to end on synthetic programs for its two Z80s and
// its 6809: the banked main ROM, the 8741 link and multiplexers, the sub
// CPU's interrupts (the YM2203's as its NMI, the main CPU's vector 1), the
// sound CPU's NMI, banks and MSM5205, the run-time palette, background,
// sprites and text, the non-volatile RAM file, the golden picture and the
// ROM sets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boardvideo/gladiatr.h"
#include "core/driver.h"
#include "drivers/gladiatr.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/taito_z80_scenes.h"
#include "support/temp_root.h"
#include "ui/ui.h"
#include "video/palette.h"

namespace gladiatr_test {

namespace {

using namespace vt;

uint8_t pal_a(int n) { return uint8_t(n * 29 + 7); }
uint8_t pal_b(int n) { return uint8_t((n * 13 + 5) & 0x7F); }

// Colours of background colour 31 - 2 (colorram 0x10), sprite colours 33
// and 34, each pen 0-7. Tile 9 (set 1, pen 3) at column 10, row 5; text
// character 1 at column 12, row 10; a 16 x 16 sprite of code 1 in colour 1
// at (60, 100) with `sprite_attr`, a 32 x 32 one of code 2 in colour 2 at
// (140, 60).
Z80BoardScene picture(uint8_t attributes, uint8_t sprite_attr = 0) {
    Z80BoardScene s;
    s.ram = 0xF400;
    std::vector<uint8_t> rg(0x200, 0), b(0x200, 0), video(0x800, 0), colour(0x800, 0x10), text(0x800, 0),
        sprites(0xC00, 0);
    for (int c : {29, 33, 34})
        for (int p = 0; p < 8; p++) rg[8 * c + p] = pal_a(8 * c + p), b[8 * c + p] = pal_b(8 * c + p);
    video[5 * 64 + 10] = 9;
    text[10 * 64 + 12] = 1;
    auto sprite = [&](int k, uint8_t code, uint8_t col, int x, int y, uint8_t attr) {
        const int raw = x + 264;
        sprites[2 * k] = code, sprites[2 * k + 1] = col;
        sprites[0x400 + 2 * k] = uint8_t(240 - y - (attr & 0x10)), sprites[0x400 + 2 * k + 1] = uint8_t(raw);
        sprites[0x800 + 2 * k] = attr, sprites[0x800 + 2 * k + 1] = uint8_t(raw >> 8);
    };
    sprite(0, 1, 1, 60, 100, sprite_attr);
    sprite(1, 2, 2, 140, 60, uint8_t(0x10 | sprite_attr));
    s.blocks = {{0xD000, rg}, {0xD400, b}, {0xD800, video}, {0xE000, colour}, {0xE800, text}, {0xC000, sprites}};
    s.pokes = {{0xCD00, 0}, {0xCF00, 0}, {0xCC80, attributes}};
    return s;
}

uint32_t colour_of(int c, int p) { return gladiatr_rgb(pal_a(8 * c + p), pal_b(8 * c + p)); }

class Gladiatr : public ::testing::Test {
protected:
    void SetUp() override {
        ui_frame_state_reset();  // a message left by an earlier game would show
        gladiatr_video_reset_state();
        gladiatr_reset_state();
    }
    RunResult run(const GladiatrMain& m, const GladiatrSub& sub, int frames, RunOptions ro = {},
                  const char* game = "gladiatr") {
        ro.frames = frames;
        RunResult r = run_game(game, gladiatr_images(game_list[find_game(game)], m, sub), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(Gladiatr, BackgroundSpritesAndTextWithTheirFlips) {
    for (uint8_t flips : {uint8_t(0), uint8_t(0x04), uint8_t(0x08)}) {
        RunOptions ro;
        ro.sound = false;
        GladiatrMain m{picture(0x20, flips)};
        RunResult r = run(m, GladiatrSub{}, 3, ro);
        const std::string what = "sprite attribute " + std::to_string(flips);
        // Scroll -48: column 10 at x 32. Tile 9 has pen 1 + 9 mod 7 = 3.
        expect_probes(r, {{36, 44, colour_of(29, 3)}}, what);
        // Text in white over everything.
        expect_probes(r, {{52, 84, 0xFFFFFF}}, what);
        // Code 1's pieces 4-7 (pens 5, 6, 7, 1) in the order 4 5 / 6 7.
        const bool fx = flips & 4, fy = flips & 8;
        auto piece = [&](int j, int i) { return colour_of(33, gladiatr_piece_pen(4 + (fx ? 1 - j : j) + 2 * (fy ? 1 - i : i))); };
        expect_probes(r, {{62, 102, piece(0, 0)}, {70, 102, piece(1, 0)}, {62, 110, piece(0, 1)}, {70, 110, piece(1, 1)}},
                      what);
        // Code 2 in 4 x 4: pieces 8 + T[j + 4i]; the corner is 8 + T[0] = 8 or,
        // flipped in x, 8 + T[3] = 13.
        const int corner = 8 + (fx ? (fy ? 15 : 5) : (fy ? 10 : 0));
        expect_probes(r, {{142, 62, colour_of(34, gladiatr_piece_pen(corner))}}, what);
    }
}

// The text stays drawn between frames: a character cleared, another written
// and the scroll moved mid-run show as drawn afresh.
TEST_F(Gladiatr, TextChangesAndScrollShowOnTheNextFrames) {
    RunOptions ro;
    ro.sound = false;
    std::vector<int> got;
    const auto clear = poke_and_peek_at(3, 0, 0xE800 + 10 * 64 + 12, {0}, 0, got);
    const auto write = poke_and_peek_at(3, 0, 0xE800 + 11 * 64 + 13, {1}, 0, got);
    const auto scroll = poke_and_peek_at(3, 0, 0xCF00, {8}, 0, got);  // scroll -48 - 8
    ro.on_frame = [&] { clear(), write(), scroll(); };
    GladiatrMain m{picture(0x20)};
    RunResult r = run(m, GladiatrSub{}, 6, ro);
    EXPECT_NE(r.rgb(52, 84), 0xFFFFFFu);
    // Column 13 at -56 + 104 = 48, row 11 at 88.
    expect_probes(r, {{52, 92, 0xFFFFFF}}, "moved text");
}

TEST_F(Gladiatr, AttributeBit5ClearDrawsNothing) {
    RunOptions ro;
    ro.sound = false;
    GladiatrMain m{picture(0x00)};
    RunResult r = run(m, GladiatrSub{}, 3, ro);
    for (auto [x, y] : {std::pair{36, 44}, {52, 84}, {62, 102}}) EXPECT_EQ(r.rgb(x, y), 0u) << x << "," << y;
}

TEST_F(Gladiatr, PaletteWritesLeaveTheTextPensBlackAndWhite) {
    // Every run-time colour written white: colours 512 and 513 (the text's
    // pens 0 and 1) stay black and white, and colour 511 takes the write.
    Z80BoardScene s = picture(0x20);
    s.blocks.push_back({0xD000, std::vector<uint8_t>(0x200, 0xFF)});
    s.blocks.push_back({0xD400, std::vector<uint8_t>(0x200, 0xFF)});
    std::vector<uint8_t> seen;
    RunOptions ro;
    ro.sound = false;
    ro.on_frame = [&] {
        if (palette_rgb) seen.assign(palette_rgb + 3 * 511, palette_rgb + 3 * 514);
    };
    run(GladiatrMain{s}, GladiatrSub{}, 3, ro);
    EXPECT_EQ(seen, std::vector<uint8_t>({255, 255, 255, 0, 0, 0, 255, 255, 255}));
}

TEST_F(Gladiatr, MainBanksAndTheBankPort) {
    struct Case {
        uint8_t bank, at6000, at8000;
    };
    for (const Case& c : {Case{0, 0x11, 0x33}, Case{1, 0x22, 0x44}, Case{2, 0xFF, 0xFF}, Case{3, 0xFF, 0xFF}}) {
        RunOptions ro;
        ro.sound = false;
        GladiatrMain m{picture(0x20)};
        m.bank = c.bank;
        RunResult r = run(m, GladiatrSub{}, 4, ro);
        EXPECT_EQ(r.cpu_mem(0, 0xF410), c.at6000) << int(c.bank);
        EXPECT_EQ(r.cpu_mem(0, 0xF411), c.at8000) << int(c.bank);
        EXPECT_EQ(r.cpu_mem(0, 0xF412), c.bank);
        // The copies at start take about two frames before the first EI.
        EXPECT_NEAR(cpu_word(r, 0, 0xF402), r.frames_run - 2, 1);
    }
}

TEST_F(Gladiatr, The8741sGiveTheInputsAndACoinSetsBit7OfChip3) {
    for (bool coin : {false, true}) {
        RunOptions ro;
        ro.sound = false;
        ro.keys = {{2, VK_START1, true}, {2, VK_RIGHT, true}};
        if (coin) ro.keys.push_back({3, VK_COIN1, true}), ro.keys.push_back({4, VK_COIN1, false});
        GladiatrMain m{picture(0x20)};
        RunResult r = run(m, GladiatrSub{}, 10, ro);
        // Chip 0: dip port 0 (0xA5) reversed; the block from the sub CPU: dip
        // port 1 (0x40) with bits 2-7 reversed among themselves.
        EXPECT_EQ(r.cpu_mem(0, 0xF413), 0xA5);
        EXPECT_EQ(r.cpu_mem(0, 0xF414), 0x08);
        EXPECT_EQ(r.cpu_mem(1, GLADIATR_SUB_CHIP3 + 5), 0x08);
        // Chip 3: selects 1, 2, 4 give ports 3 (start 1), 5 (right), 6; select 3
        // gives 0, with bit 7 while a coin is in.
        EXPECT_EQ(r.cpu_mem(1, GLADIATR_SUB_CHIP3 + 0), 0x01);
        EXPECT_EQ(r.cpu_mem(1, GLADIATR_SUB_CHIP3 + 1), 0x01);
        EXPECT_EQ(r.cpu_mem(1, GLADIATR_SUB_CHIP3 + 2), 0x00);
        EXPECT_EQ(r.cpu_mem(1, GLADIATR_SUB_CHIP3 + 3), coin ? 0x80 : 0x00);
        EXPECT_EQ(r.cpu_mem(1, GLADIATR_SUB_CHIP3 + 4), 0x00);  // chip 2: port 7
        EXPECT_EQ(r.cpu_mem(1, GLADIATR_SUB_CHIP3 + 6), 0xFF);  // YM port B: dip port 2 inverted
    }
}

TEST_F(Gladiatr, SubCpuInterrupts) {
    struct Case {
        bool timer, patch;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        RunOptions ro;
        ro.sound = false;
        GladiatrMain m{picture(0x20)};
        m.irq_patch = c.patch;
        GladiatrSub sub;
        sub.timer = c.timer;
        RunResult r = run(m, sub, 20, ro);
        const int nmis = cpu_word(r, 1, GLADIATR_SUB_NMIS);
        if (c.timer)
            EXPECT_GT(nmis, 5);
        else
            EXPECT_EQ(nmis, 0);
        EXPECT_EQ(cpu_word(r, 1, GLADIATR_SUB_VECTOR1), c.patch ? 1 : 0);
        EXPECT_EQ(cpu_word(r, 1, GLADIATR_SUB_OTHER), 0);
    }
}

TEST_F(Gladiatr, SoundCpuNmiBanksAndAdpcm) {
    struct Case {
        int command, second;
        bool heard;
        const char* what;
    };
    for (const Case& c : {Case{-1, -1, false, "no command: held in reset"}, Case{0x00, -1, true, "command 0: plays"},
                          Case{0x40, -1, false, "bit 6: the bank moves to the silent bytes"},
                          Case{0x40, 0x00, true, "the first read cleared the NMI: the second command arrives"}}) {
        GladiatrMain m{picture(0x20)};
        GladiatrSub sub;
        sub.ssg_tone = false, sub.command = c.command, sub.second_command = c.second;
        RunResult r = run(m, sub, 30);
        const double level = rms(ac_part(r.pcm, r.pcm.size() * 3 / 4));
        if (c.heard)
            EXPECT_GT(level, 100.0) << c.what;
        else
            EXPECT_LT(level, 1.0) << c.what;
    }
}

TEST_F(Gladiatr, SsgTone) {
    GladiatrMain m{picture(0x20)};
    RunResult r = run(m, GladiatrSub{}, 20);
    // The YM2203's SSG counts at half the clock of a lone AY-3-8910.
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 100 / 1500000.0, 0.5);
}

TEST_F(Gladiatr, NvramSurvivesASecondRunAndAShortFileIsIgnored) {
    const vt::TempRoot root;
    RunOptions ro;
    ro.sound = false;
    ro.root = root.string();
    ro.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\gladiatr.nv";
    GladiatrMain m{picture(0x20)};
    RunResult first = run(m, GladiatrSub{}, 3, ro);
    EXPECT_EQ(first.cpu_mem(0, 0xF415), 0x00);
    ASSERT_EQ(first.fetched.size(), 1024u);
    EXPECT_EQ(first.fetched[0], 0x5A);
    EXPECT_EQ(first.fetched[0x3FF], 0xA5);

    ro.settings_saved = true;
    RunResult second = run(m, GladiatrSub{}, 3, ro);
    EXPECT_EQ(second.cpu_mem(0, 0xF415), 0x5A);

    const std::filesystem::path file = root.nvram_file("gladiatr");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 1023);
    RunResult third = run(m, GladiatrSub{}, 3, ro);
    EXPECT_EQ(third.cpu_mem(0, 0xF415), 0x00);
}

TEST_F(Gladiatr, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\gladiatr.png";
    GladiatrMain m{picture(0x20, 0x04)};
    RunResult r = run(m, GladiatrSub{}, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gladiatr_golden.png"), "");
}

TEST_F(Gladiatr, BothSetsStartAndAMissingFileIsReported) {
    RunOptions ro;
    ro.sound = false;
    GladiatrMain m{picture(0x20)};
    RunResult clone = run(m, GladiatrSub{}, 2, ro, "ogonsiro");
    EXPECT_NE(clone.output.find("ogonsiro.8b.0"), std::string::npos) << clone.output;
    ro.omit_files = {"gladiatr.81.1"};
    RunResult r = run(m, GladiatrSub{}, 2, ro);
    EXPECT_EQ(vt::undumped_file_problem(r, "gladiatr.81.1"), "");
}

}  // namespace

}  // namespace gladiatr_test
