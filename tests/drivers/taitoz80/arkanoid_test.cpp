// The Arkanoid boards end to end on synthetic programs: the Z80 held after
// each write to the MCU latch until the 68705 takes the byte, the reply
// flag in 0xD00C, the playfield and sprites in both flips with the palette
// bank, the dial select, the AY tone, the golden picture and the ROM sets
// (the two entries kept out of the game list run from a test list).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/arkanoid.h"
#include "boardvideo/arkanoid.h"
#include "core/driver.h"
#include "drivers/arkanoid.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/taito_z80_scenes.h"
#include "ui/ui.h"

namespace {

using namespace vt;

// Character 2 (the marker) in colour 5 at column 3, row 6; a sprite of tiles
// 10 and 11 in colour 2 at x 100, y byte 120. D008 = `d008`; AY tone A of
// period 100.
Z80BoardScene picture(uint8_t d008) {
    Z80BoardScene s;
    s.ram = 0xC000;
    std::vector<uint8_t> video(0x800, 0), sprites(0x40, 0);
    video[2 * (6 * 32 + 3)] = 5 << 3, video[2 * (6 * 32 + 3) + 1] = 2;
    sprites[0] = 100, sprites[1] = 120, sprites[2] = 2 << 3, sprites[3] = 5;
    s.blocks = {{0xE000, video}, {0xE800, sprites}};
    s.pokes = {{0xD008, d008}};
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
        s.pokes.push_back({0xD000, reg}), s.pokes.push_back({0xD001, value});
    return s;
}

class Arkanoid : public ::testing::Test {
protected:
    void SetUp() override {
        ui_frame_state_reset();  // a message left by an earlier game would show
        arkanoid_reset_state();
        arkanoid_video_reset_state();
    }
    void TearDown() override { game_list = saved; }
    RunResult run(const char* game, const ArkanoidMain& m, int frames, RunOptions ro = {}, uint8_t delay = 50) {
        ro.frames = frames;
        RunResult r = run_game(game, arkanoid_images(game_list[find_game(game)], m, delay), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    const GameEntry* const* saved = game_list;
};

TEST_F(Arkanoid, TheZ80WaitsForTheMcuAndTheReplyFlagHoldsUntilRead) {
    for (uint8_t delay : {uint8_t(10), uint8_t(200)}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run("arkanoid", ArkanoidMain{picture(0), true, {}}, 10, ro, delay);
        const int exchanges = cpu_word(r, 0, 0xC032);
        EXPECT_GT(exchanges, 20) << int(delay);
        // The MCU counts in a byte.
        EXPECT_LE(uint8_t(exchanges - r.cpu_mem(1, 0x20) + 1), 2) << exchanges << " " << int(r.cpu_mem(1, 0x20));
        // Right after the write the byte has been taken: bit 6 set (no byte
        // waiting), the MCU may not have answered yet.
        EXPECT_EQ(r.cpu_mem(0, 0xC033) & 0x40, 0x40) << int(delay);
        // Answered: bit 7 clear until the reply is read, set after.
        EXPECT_EQ(r.cpu_mem(0, 0xC034) & 0x80, 0x00);
        EXPECT_EQ(r.cpu_mem(0, 0xC035), uint8_t(r.cpu_mem(0, 0xC036) + 1));
        EXPECT_EQ(r.cpu_mem(0, 0xC037) & 0x80, 0x80);
        EXPECT_NEAR(cpu_word(r, 0, 0xC002), r.frames_run, 2);
    }
}

TEST_F(Arkanoid, PlayfieldAndSpritesInEveryFlipWithThePaletteBank) {
    for (uint8_t d008 : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(0x40)}) {
        arkanoid_video_reset_state();
        RunOptions ro;
        ro.sound = false;
        ro.color_depth = 16;  // all 512 colours distinct
        RunResult r = run("arkanoid", ArkanoidMain{picture(d008), false, {}}, 3, ro);
        const std::string what = "d008 " + std::to_string(d008);
        const bool fx = d008 & 1, fy = d008 & 2;
        const int bank = (d008 & 0x40) ? 256 : 0;
        auto ch = [&](int colour, int pen) { return arkanoid_rgb(bank + colour * 8 + pen); };
        const int cx = 8 * (fx ? 28 : 3), cy = 8 * (fy ? 25 : 6);
        expect_probes(r, {{cx + 1, cy + 4, ch(5, fx ? 2 : 1)}, {cx + 6, cy + 4, ch(5, fx ? 1 : 2)}}, what);
        // Tile 11 (pen 4) at (x, y), tile 10 (pen 3) 8 above it; flipped in y
        // the pair stands the other way round.
        const int sx = fx ? 148 : 100, sy = fy ? 120 : 128;
        expect_probes(r, {{sx + 3, sy + 3, ch(2, 4)}, {sx + 3, (fy ? sy + 8 : sy - 8) + 3, ch(2, 3)}}, what);
    }
}

TEST_F(Arkanoid, PaddleSelectPicksTheDial) {
    for (uint8_t select : {uint8_t(0), uint8_t(4)}) {
        RunOptions ro;
        ro.sound = false;
        ro.keys = {{2, VK_RIGHT, true}};
        RunResult r = run("arkatayt", ArkanoidMain{picture(select), false, {0xD018}}, 10, ro);
        if (select)
            EXPECT_EQ(r.cpu_mem(0, 0xC010), 0) << "player 2's dial";
        else
            EXPECT_NE(r.cpu_mem(0, 0xC010), 0) << "player 1's dial";
    }
}

TEST_F(Arkanoid, AyToneInputsAndCoinLockOut) {
    for (uint8_t d008 : {uint8_t(0x08), uint8_t(0x00)}) {
        RunOptions ro;
        ro.keys = {{2, VK_START1, true}, {2, VK_COIN1, true}};
        RunResult r = run("arkatayt", ArkanoidMain{picture(d008), false, {0xD00C, 0xD010}}, 20, ro);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3);
        // Start 1 (active low), bit 6 set; coin 1 (active high) only while D008 bit 3 unlocks the slots.
        EXPECT_EQ(r.cpu_mem(0, 0xC010), d008 ? 0x5E : 0x4E);
        EXPECT_EQ(r.cpu_mem(0, 0xC011), 0xFF);
        EXPECT_NEAR(cpu_word(r, 0, 0xC002), r.frames_run, 1);
    }
}

TEST_F(Arkanoid, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\arkanoid.png";
    ro.color_depth = 16;
    RunResult r = run("arkanoid", ArkanoidMain{picture(0x40), false, {}}, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/arkanoid_golden.png"), "");
}

TEST_F(Arkanoid, EverySetStartsAndTheUnlistedOnesRunFromATestList) {
    EXPECT_EQ(find_game("arkbl3"), -1);
    EXPECT_EQ(find_game("arkblock"), -1);
    static std::vector<const GameEntry*> list = program_list_with({&driver_arkbl3, &driver_arkblock});
    game_list = list.data();
    RunOptions ro;
    ro.sound = false;
    for (const char* game : {"arknoidu", "arknoidj", "arkbl2", "arkbl3", "arkblock", "arkbloc2", "arkangc"}) {
        RunResult r = run(game, ArkanoidMain{picture(0), false, {}}, 2, ro);
        EXPECT_GT(r.frames_run, 0) << game;
    }
    ro.omit_files = {"arkanoid.82.0"};
    RunResult m = run("arkanoid", ArkanoidMain{picture(0), false, {}}, 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "arkanoid.82.0"), "");
}

}  // namespace
