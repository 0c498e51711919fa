// The Great Swordsman board end to end on synthetic programs for its three
// Z80s: the 8741 link and input multiplexers, the sub CPU's NMI gate on AY 1
// port A, the sound CPU's NMI and MSM5205, the scrolled background with its
// palette bank, sprites of both sizes, the videoctrl message, the golden
// picture and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/gsword.h"
#include "core/driver.h"
#include "drivers/gsword.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/taito_z80_scenes.h"
#include "ui/ui.h"

namespace {

using namespace vt;

// Character 2 (the marker) at column 2, row 4; a 16 x 16 marker sprite in
// colour 1 at (60, 100) with `attr`; the 32 x 32 marker in colour 2 at
// (100, 24); a 16 x 16 sprite (element 1, colour 2) at x 160 with y byte
// `edge_y`.
Z80BoardScene scene(uint8_t videoctrl, uint8_t scroll = 0, uint8_t attr = 0, uint8_t edge_y = 240) {
    Z80BoardScene s;
    s.ram = 0x9000;
    std::vector<uint8_t> video(0x800, 0), tiles(0x80, 0), xy(0x80, 0), attrs(0x80, 0);
    video[4 * 32 + 2] = 2;
    for (size_t i = 0; i < xy.size(); i += 2) xy[i] = 241;
    tiles[0] = 2, tiles[1] = 1, xy[0] = 141, xy[1] = 116, attrs[0] = attr;
    tiles[2] = 130, tiles[3] = 2, xy[2] = 201, xy[3] = 156;
    tiles[4] = 1, tiles[5] = 2, xy[4] = edge_y, xy[5] = 216;
    s.blocks = {{0xB000, video}, {0xA380, tiles}, {0xA780, xy}, {0xAB80, attrs}};
    s.pokes = {{0xAA80, videoctrl}, {0xAB00, scroll}};
    return s;
}

class Gsword : public ::testing::Test {
protected:
    void SetUp() override {
        gsword_video_reset_state();
        ui_frame_state_reset();
    }
    void TearDown() override { ui_frame_state_reset(); }
    RunResult run(const Z80BoardScene& s, const GswordSub& sub, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game("gsword", gsword_images(game_list[find_game("gsword")], s, sub), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(Gsword, The8741sLinkTheCpusAndMultiplexTheInputs) {
    RunOptions ro;
    ro.sound = false;
    ro.keys = {{2, VK_START1, true}, {2, VK_RIGHT, true}};
    RunResult r = run(scene(0), GswordSub{}, 12, ro);
    // Main: chip 0's port is dip port 7 (defaults 0); the block from the sub
    // CPU starts with dip port 6 (defaults 0x74).
    EXPECT_EQ(r.cpu_mem(0, 0x9010), 0x00);
    EXPECT_EQ(r.cpu_mem(0, 0x9011), 0x74);
    // Sub: the main CPU's block, port 7 then the byte it wrote.
    EXPECT_EQ(r.cpu_mem(1, GSWORD_SUB_LINK), 0x00);
    EXPECT_EQ(r.cpu_mem(1, GSWORD_SUB_LINK + 1), 0x5A);
    // Selects 1, 2, 4 and 3: chip 2 gives ports 0, 1, 3 and 0; chip 3 ports 2, 1, 3 and 0.
    const uint8_t chip2[4] = {0x01, 0x01, 0x00, 0x00}, chip3[4] = {0x01, 0x01, 0x00, 0x00};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(r.cpu_mem(1, GSWORD_SUB_CHIP2 + k), chip2[k]) << k;
        EXPECT_EQ(r.cpu_mem(1, GSWORD_SUB_CHIP3 + k), chip3[k]) << k;
    }
    EXPECT_EQ(r.cpu_mem(1, GSWORD_SUB_AYADDR), 8);  // the address written + 1
    EXPECT_NEAR(cpu_word(r, 0, 0x9002), r.frames_run, 1);
}

TEST_F(Gsword, PortAGatesTheSubCpuNmis) {
    struct Case {
        uint8_t control, stop_after;
        int per_frame;  // -1: exactly stop_after
    };
    for (const Case& c : {Case{0x0D, 0, 4}, Case{0xFF, 0, 4}, Case{0x00, 0, 0}, Case{0x02, 0, 0}, Case{0x0D, 6, -1}}) {
        RunOptions ro;
        ro.sound = false;
        GswordSub sub;
        sub.nmi_control = c.control, sub.stop_after = c.stop_after;
        RunResult r = run(scene(0), sub, 10, ro);
        const int nmis = cpu_word(r, 1, GSWORD_SUB_NMIS);
        if (c.per_frame < 0)
            EXPECT_EQ(nmis, c.stop_after) << "0x02 stops them at once";
        else
            EXPECT_NEAR(nmis, c.per_frame * r.frames_run, 4) << int(c.control);
    }
}

TEST_F(Gsword, TheAysPlayTheirTones) {
    for (int chip : {0, 1}) {
        GswordSub sub;
        sub.tone_chip = chip;
        RunResult r = run(scene(0), sub, 20);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3)
            << "chip " << chip;
    }
}

TEST_F(Gsword, ACommandWakesTheSoundCpuAndItsAdpcmPlays) {
    struct Case {
        int command;
        bool vclk;
        bool heard;
    };
    for (const Case& c : {Case{0x33, true, true}, Case{-1, true, false}, Case{0x33, false, false}}) {
        GswordSub sub;
        sub.tone_chip = -1, sub.command = c.command, sub.toggle_vclk = c.vclk;
        RunResult r = run(scene(0), sub, 20);
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 2));
        if (c.heard)
            EXPECT_GT(level, 100.0);
        else
            EXPECT_LT(level, 1.0) << c.command << " " << c.vclk;
    }
}

TEST_F(Gsword, VideoctrlBitsShowTheirMessage) {
    for (uint8_t v : {uint8_t(0x01), uint8_t(0x80), uint8_t(0x70)}) {
        ui_frame_state_reset();
        RunOptions ro;
        ro.sound = false;
        int left = -1;
        ro.on_frame = [&] { left = ui_message_frames_left(); };
        run(scene(v), GswordSub{}, 4, ro);
        if (v & 0x8F)
            EXPECT_GT(left, 0) << int(v);
        else
            EXPECT_EQ(left, 0) << int(v);
    }
}

TEST_F(Gsword, BackgroundAndSpritesInBothFlips) {
    for (bool flip : {false, true}) {
        gsword_video_reset_state();
        RunOptions ro;
        ro.sound = false;
        // Palette bank 1, scroll 8.
        RunResult r = run(scene(uint8_t(0x20 | (flip ? 0x10 : 0)), 8, 0x02), GswordSub{}, 3, ro);
        const std::string what = flip ? "flipped" : "upright";
        const int cx = 16, cy = 24;  // row 4 scrolled up 8
        auto ch = [](int pen) { return gsword_rgb(16 * 4 + pen); };
        expect_probes(r, {{cx + 1, cy + 4, ch(flip ? 2 : 1)}, {cx + 6, cy + 4, ch(flip ? 1 : 2)}}, what);
        // Attribute bit 1 mirrors the small sprite; the screen flip mirrors it back.
        expect_probes(r, {{62, 108, gsword_sprite_rgb(1, flip ? 1 : 2)}, {73, 108, gsword_sprite_rgb(1, flip ? 2 : 1)}},
                      what);
        expect_probes(r, {{104, 40, gsword_sprite_rgb(2, flip ? 2 : 1)}, {127, 40, gsword_sprite_rgb(2, flip ? 1 : 2)}},
                      what);
    }
}

TEST_F(Gsword, YByte241HidesASprite) {
    for (uint8_t y : {uint8_t(240), uint8_t(241)}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(0, 0, 0, y), GswordSub{}, 3, ro);
        // y byte 240 puts the sprite's last row on the first visible line.
        EXPECT_EQ(r.rgb(164, 16) == gsword_sprite_rgb(2, 1), y == 240) << int(y);
    }
}

TEST_F(Gsword, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\gsword.png";
    RunResult r = run(scene(0x20, 8), GswordSub{}, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gsword_golden.png"), "");
}

TEST_F(Gsword, StartsWithoutChecksumsAndAMissingFileIsReported) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(0), GswordSub{}, 2, ro);
    EXPECT_NE(r.output.find("gsword.8b.0"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    ro.omit_files = {"gsword.91.4"};
    RunResult m = run(scene(0), GswordSub{}, 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "gsword.91.4"), "");
    EXPECT_GT(m.frames_run, 0);
}

}  // namespace
