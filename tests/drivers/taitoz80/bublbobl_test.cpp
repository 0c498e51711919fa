// The Bubble Bobble and Tokio boards end to end on synthetic programs: the
// 68705 reading the inputs for the main CPU and raising its interrupt with
// the vector from the shared page, the object list with its skipped and
// continued records and its x sign, the sound NMI gate, the YM2203 and YM3526 tones, the
// bootleg's own input reads, Tokio's banks and NMI, the golden picture and
// the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/bublbobl.h"
#include "core/driver.h"
#include "drivers/bublbobl.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/taito_z80_scenes.h"
#include "ui/ui.h"

namespace {

using namespace vt;

// Object A (column number 1, two tiles high) at x 40 with its top at 140,
// tile 2 (the marker) in colour 3 with flips `b1_flips`; an all-zero record;
// object B continuing A (number 0xC2, a 32-tile column, own x 200) with tile
// 5 in colour 4 at row 20.
Z80BoardScene objects(uint8_t b1_flips = 0) {
    Z80BoardScene s;
    s.ram = 0xF400;
    s.table_base = 0x4000;
    std::vector<uint8_t> video(0x1D00, 0), obj(0x300, 0);
    video[140] = 2, video[141] = uint8_t(3 << 2 | b1_flips);
    video[256 + 40] = 5, video[256 + 41] = 4 << 2;
    const uint8_t a[4] = {100, 0x01, 40, 0}, b[4] = {0, 0xC2, 200, 0};
    for (int i = 0; i < 4; i++) obj[i] = a[i], obj[8 + i] = b[i];
    s.blocks = {{0xF800, bublbobl_palette_bytes()}, {0xC000, video}, {0xDD00, obj}};
    return s;
}

class Bublbobl : public ::testing::Test {
protected:
    void SetUp() override {
        bublbobl_reset_state();
        ui_frame_state_reset();  // a message left by an earlier game would show
    }
    RunResult run(const char* game, const BublboblMain& m, int frames, RunOptions ro = {},
                  const BublboblSound& sound = {}) {
        ro.frames = frames;
        RunResult r = run_game(game, bublbobl_images(game_list[find_game(game)], m, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// The vector goes in first, before the 68705's first interrupt.
BublboblMain mcu_main(const Z80BoardScene& s) {
    BublboblMain m{s, true, 0x20, {0xFC10, 0xFC11, 0xFC12, 0xFC13, 0xFC7C}};
    m.scene.blocks.insert(m.scene.blocks.begin(), {0xFC00, {0x20}});
    return m;
}

TEST_F(Bublbobl, The68705ReadsTheInputsAndInterruptsTheMainCpu) {
    RunOptions ro;
    ro.sound = false;
    ro.keys = {{2, VK_LEFT, true}};
    RunResult r = run("bublbobl", mcu_main(objects()), 12, ro);
    // Addresses 0x000, 0x001, 0x0FE, 0x0FF: ports 1 (dips 0xFE), 2 (0xFF), 3 (P1 left), 4.
    const uint8_t want[4] = {0xFE, 0xFF, 0xFE, 0xFF};
    for (int k = 0; k < 4; k++) EXPECT_EQ(r.cpu_mem(0, 0xF410 + k), want[k]) << k;
    EXPECT_LE(r.cpu_mem(0, 0xF414), 5);
    // One IRQ a frame, taken through vector 0x20; none through another.
    EXPECT_NEAR(cpu_word(r, 0, 0xF402), r.frames_run, 2);
    EXPECT_EQ(cpu_word(r, 0, 0xF404), 0);
    EXPECT_NEAR(r.cpu_mem(3, 0x30), r.frames_run, 2);
    // The sub CPU: one IRQ a frame.
    EXPECT_NEAR(cpu_word(r, 0, 0xE802), r.frames_run, 1);
}

TEST_F(Bublbobl, ObjectsSkippedContinuedAndFlipped) {
    for (uint8_t flips : {uint8_t(0), uint8_t(0x40), uint8_t(0x80)}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run("bublbobl", mcu_main(objects(flips)), 3, ro);
        const std::string what = "flips " + std::to_string(flips);
        const bool fx = flips & 0x40;
        auto c = [](int code, int pen) { return bublbobl_rgb(bublbobl_colour(code, pen)); };
        expect_probes(r, {{41, 142, c(3, fx ? 2 : 1)}, {46, 142, c(3, fx ? 1 : 2)}}, what);
        // The second row of A is tile 0 (pen 0: the fill shows through).
        expect_probes(r, {{41, 150, bublbobl_rgb(15)}}, what);
        // B 16 pixels right of A whatever its own x; tile 5 solid pen 5.
        expect_probes(r, {{58, 163, c(4, 5)}, {202, 163, bublbobl_rgb(15)}}, what);
    }
}

TEST_F(Bublbobl, AnObjectsXSignTakesItPastTheLeftEdge) {
    // One object (column number 1, two tiles high, top at 140) at x byte
    // 0xF8: its left column solid pen 5 in colour 3, its right one in colour 4.
    // Attribute bit 6 is the sign of x (x = -8: only the right column shows, at
    // 0-7); bit 7 is not (x = 248: the left column at 248-255, the right one off).
    const struct {
        uint8_t attr;
        uint32_t at_left, at_right;
    } cases[] = {
        {0x40, bublbobl_rgb(bublbobl_colour(4, 5)), bublbobl_rgb(15)},
        {0x80, bublbobl_rgb(15), bublbobl_rgb(bublbobl_colour(3, 5))},
    };
    for (const auto& k : cases) {
        Z80BoardScene s;
        s.ram = 0xF400;
        s.table_base = 0x4000;
        std::vector<uint8_t> video(0x1D00, 0), obj(0x300, 0);
        video[140] = 5, video[141] = 3 << 2;
        video[140 + 64] = 5, video[141 + 64] = 4 << 2;
        const uint8_t o[4] = {100, 0x01, 0xF8, k.attr};
        for (int i = 0; i < 4; i++) obj[i] = o[i];
        s.blocks = {{0xF800, bublbobl_palette_bytes()}, {0xC000, video}, {0xDD00, obj}};
        RunOptions ro;
        ro.sound = false;
        RunResult r = run("bublbobl", mcu_main(s), 3, ro);
        const std::string what = "attribute " + std::to_string(k.attr);
        expect_probes(r, {{0, 142, k.at_left}, {7, 147, k.at_left}}, what);
        expect_probes(r, {{248, 142, k.at_right}, {255, 147, k.at_right}}, what);
    }
}

TEST_F(Bublbobl, ASoundCommandWaitsForTheNmiEnable) {
    struct Case {
        int enable_after, nmis;
    };
    for (const Case& c : {Case{0, 1}, Case{2000, 1}, Case{-1, 0}}) {
        bublbobl_reset_state();
        RunOptions ro;  // sound on: the sound CPU runs only then
        BublboblMain m = mcu_main(objects());
        m.scene.pokes.push_back({0xFA00, 0x5C});
        BublboblSound sound;
        sound.enable_after = c.enable_after;
        RunResult r = run("bublbobl", m, 20, ro, sound);
        EXPECT_EQ(cpu_word(r, 2, 0x8000), c.nmis) << c.enable_after;
        EXPECT_EQ(r.cpu_mem(2, 0x8004), c.nmis ? 0x5C : 0) << c.enable_after;
    }
}

TEST_F(Bublbobl, Ym2203AndYm3526Tones) {
    struct Case {
        bool ssg, opl;
        double hz;
    };
    for (const Case& c : {Case{true, false, 3000000.0 / 32 / 100}, Case{false, true, 512 * 3000000.0 / 72 / 65536}}) {
        BublboblSound sound;
        sound.ssg = c.ssg, sound.opl = c.opl;
        RunResult r = run("bublbobl", mcu_main(objects()), 20, {}, sound);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / c.hz, 0.02 * r.pcm_rate / c.hz)
            << (c.ssg ? "SSG" : "YM3526");
    }
}

TEST_F(Bublbobl, BootlegReadsItsOwnInputs) {
    RunOptions ro;
    ro.sound = false;
    ro.keys = {{2, VK_LEFT, true}, {2, VK_COIN1, true}};
    Z80BoardScene s = objects();
    s.reads = {0xFF00, 0xFF01, 0xFF02, 0xFF03};
    BublboblMain m{s, false, 0, {0xFF00, 0xFF01, 0xFF02, 0xFF03}};
    RunResult r = run("boblbobl", m, 10, ro);
    // Port 0: dips with the flip on (0xFC); 1: 0x3F; 2: P1 left and coin 1; 3: idle.
    const uint8_t want[4] = {0xFC, 0x3F, 0xF6, 0xFF};
    for (int k = 0; k < 4; k++) EXPECT_EQ(r.cpu_mem(0, 0xF410 + k), want[k]) << k;
    EXPECT_NEAR(cpu_word(r, 0, 0xF402), r.frames_run, 1);
}

TEST_F(Bublbobl, TokioBanksByThreeBitsAndNmisTheSubCpu) {
    RunOptions ro;
    ro.sound = false;
    Z80BoardScene s = objects();
    s.pokes = {{0xFA80, 0x0A}, {0xFB80, 0}};
    BublboblMain m{s, false, 0, {0x8000, 0xFA03, 0xFE00}};
    RunResult r = run("tokio", m, 10, ro);
    // 0x0A AND 7 = 2: region 0x18000, the third page from 0x10000 (marker 0x14).
    EXPECT_EQ(r.cpu_mem(0, 0xF410), 0x14);
    EXPECT_EQ(r.cpu_mem(0, 0xF411), 0xFE);  // port 0 with its defaults
    EXPECT_EQ(r.cpu_mem(0, 0xF412), 0xBF);
    EXPECT_EQ(cpu_word(r, 0, 0xE800), 1);  // the sub CPU's NMI
    EXPECT_NEAR(cpu_word(r, 0, 0xE802), r.frames_run, 1);
}

TEST_F(Bublbobl, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\bublbobl.png";
    RunResult r = run("bublbobl", mcu_main(objects(0x40)), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bublbobl_golden.png"), "");
}

TEST_F(Bublbobl, EverySetStartsAndAMissingFileIsReported) {
    RunOptions ro;
    ro.sound = false;
    for (const char* game : {"bublbobr", "bubbobr1", "sboblbob", "tokiob"}) {
        const bool tokio = std::string(game) == "tokiob";
        BublboblMain m = tokio ? BublboblMain{objects(), false, 0, {}} : mcu_main(objects());
        if (std::string(game) == "sboblbob") m = BublboblMain{objects(), false, 0, {}};
        RunResult r = run(game, m, 2, ro);
        EXPECT_GT(r.frames_run, 0) << game;
    }
    ro.omit_files = {"bublbobl.84.0"};
    RunResult r = run("bublbobl", mcu_main(objects()), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "bublbobl.84.0"), "");
}

}  // namespace
