// The NewZealand Story boards end to end on synthetic programs: the simulated
// microcontroller (reset sequence, coins and credits, commands, the slot
// lock of Chuka Taisen), the held shared-RAM write, the sub CPU's reset
// line, the background columns and sprites, flips, Kageki's voices and dip
// select, the bootleg's sound CPU, the golden picture and every set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/tnzs.h"
#include "boardvideo/tnzs.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/samples.h"
#include "core/romload.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/tnzs_scenes.h"

namespace {

using namespace vt;

class Tnzs : public ::testing::Test {
protected:
    void SetUp() override { tnzs_reset_state(); }
    RunResult run(const char* name, const TnzsScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, tnzs_images(game_list[find_game(name)], s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TnzsSubOp rd(uint16_t a) { return {true, a, 0}; }
TnzsSubOp wr(uint16_t a, uint8_t v) { return {false, a, v}; }

TEST_F(Tnzs, ResetSequenceThenCommandsPerVariant) {
    struct Case {
        const char* game;
        uint8_t sequence[3];
    };
    for (const Case& c : {Case{"tnzs", {0x5A, 0xA5, 0x55}}, Case{"arkanoi2", {0x55, 0xAA, 0x5A}},
                          Case{"chukatai", {0xA5, 0x5A, 0xAA}}}) {
        tnzs_reset_state();
        TnzsScene s;
        s.main = tnzs_main_scene();
        // Three reads of the sequence, then 0x41 and data 3 add 3 credits.
        s.sub_ops = {rd(0xC000), rd(0xC000), rd(0xC000), wr(0xC001, 0x41), wr(0xC000, 3), rd(0xC000), rd(0xC001)};
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(c.game, s, 3, ro);
        for (int i = 0; i < 3; i++) EXPECT_EQ(r.cpu_mem(1, tnzs_sub_result(size_t(i))), c.sequence[i]) << c.game << i;
        EXPECT_EQ(r.cpu_mem(1, tnzs_sub_result(3)), 3) << c.game;
        EXPECT_EQ(r.cpu_mem(1, tnzs_sub_result(4)), 0x01) << c.game << " status with no coin";
        EXPECT_EQ(tnzs_mcu_credits(), 3) << c.game;
    }
}

// Coin settings 2 coins per credit on slot A: the first coin (held for three
// frames) adds none, the second one credit, and the slot's counter returns to 0.
TEST_F(Tnzs, TwoCoinsPerCreditCountEachCoinOnce) {
    for (int coins : {1, 2}) {
        tnzs_reset_state();
        TnzsScene s;
        s.main = tnzs_main_scene();
        s.sub_ops = {wr(0xC001, 2), wr(0xC001, 1), wr(0xC001, 1), wr(0xC001, 1),
                     rd(0xC000), rd(0xC000), rd(0xC000), wr(0xC001, 0x41)};
        RunOptions ro;
        ro.sound = false;
        ro.keys = {{3, VK_COIN1, true}, {6, VK_COIN1, false}};
        if (coins == 2) ro.keys.insert(ro.keys.end(), {{9, VK_COIN1, true}, {10, VK_COIN1, false}});
        run("tnzs", s, 14, ro);
        EXPECT_EQ(tnzs_mcu_credits(), coins == 2 ? 1 : 0);
        EXPECT_EQ(tnzs_mcu_coin_counter(0), coins == 2 ? 0 : 1);
    }
}

// Chuka Taisen with 9 credits: a coin locks every slot and is not counted;
// the next frame without a new coin unlocks them.
TEST_F(Tnzs, NineCreditsLockTheSlotsForAFrame) {
    TnzsScene s;
    s.main = tnzs_main_scene();
    s.sub_ops = {rd(0xC000), rd(0xC000), rd(0xC000), wr(0xC001, 0x41), wr(0xC000, 9)};
    std::vector<uint32_t> locks;
    RunOptions ro;
    ro.sound = false;
    ro.keys = {{3, VK_COIN1, true}, {4, VK_COIN1, false}};
    ro.on_frame = [&] { locks.push_back(coin_lockout[0]); };
    run("chukatai", s, 8, ro);
    EXPECT_EQ(tnzs_mcu_credits(), 9);
    size_t locked = 0, first = 0;
    for (size_t i = 0; i < locks.size(); i++)
        if (locks[i]) locked++, first = first ? first : i;
    EXPECT_EQ(locked, 1u) << "locked on one frame only";
    ASSERT_LT(first + 1, locks.size());
    EXPECT_EQ(locks[first + 1], 0u);
}

// Variant 5 holds the main CPU's write to EF10 at PC 0x0AB5 and lets it
// through at the read whose PC is 0x0AB8.
TEST_F(Tnzs, SharedRamWriteHeldUntilTheReleasingRead) {
    TnzsScene s;
    s.main = tnzs_main_scene();
    s.main.pokes.push_back({0xDA00, 0});
    RegionImages images = tnzs_images(game_list[find_game("tnzs")], s);
    std::vector<uint8_t>& rom = images[MEMREGION_CPU1];
    // Start at 0x0AA0 instead of the scene's main (SP is already set).
    ASSERT_EQ(rom[0x04], 0xC3);  // DI; LD SP,nn; JP main
    const uint16_t main = uint16_t(rom[0x05] | rom[0x06] << 8);
    rom[0x05] = 0xA0, rom[0x06] = 0x0A;
    const uint8_t code[] = {
        0x3E, 0x11, 0x32, 0x10, 0xEF,  // 0AA0 LD A,11h; LD (EF10),A: a plain write
        0x01, 0x10, 0xEF,              // 0AA5 LD BC,EF10h
        0x21, 0x10, 0xEF,              // 0AA8 LD HL,EF10h
        0xC3, 0xB0, 0x0A,              // 0AAB JP 0AB0h
        0, 0,                          // 0AAE
        0x3E, 0x77,                    // 0AB0 LD A,77h
        0x32, 0x10, 0xEF,              // 0AB2 LD (EF10),A   (PC 0AB5: held)
        0x0A,                          // 0AB5 LD A,(BC)     (plain read: still 11h)
        0x5F,                          // 0AB6 LD E,A
        0x7E,                          // 0AB7 LD A,(HL)     (PC 0AB8: releases 77h)
        0x32, 0x00, 0xD9,              // 0AB8 LD (D900),A
        0x7B, 0x32, 0x01, 0xD9,        // LD A,E; LD (D901),A
        0x0A, 0x32, 0x02, 0xD9,        // LD A,(BC); LD (D902),A
        0xC3, uint8_t(main), uint8_t(main >> 8)};
    std::copy(std::begin(code), std::end(code), rom.begin() + 0x0AA0);
    RunOptions ro;
    ro.sound = false;
    ro.frames = 2;
    RunResult r = run_game("tnzs", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, 0xD901), 0x11) << "held write not stored";
    EXPECT_EQ(r.cpu_mem(0, 0xD900), 0x77) << "the release read returns the held value";
    EXPECT_EQ(r.cpu_mem(0, 0xD902), 0x77) << "and stores it";
}

// One IRQ a frame to each CPU; F600 bit 4 clear holds the sub CPU in reset.
TEST_F(Tnzs, InterruptsAndTheSubCpuResetLine) {
    for (uint8_t f600 : {uint8_t(0x10), uint8_t(0x00)}) {
        TnzsScene s;
        s.main = tnzs_main_scene(f600);
        RunOptions ro;
        ro.sound = false;
        RunResult r = run("tnzs", s, 10, ro);
        EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(s.main)), r.frames_run, 1);
        EXPECT_EQ(cpu_word(r, 0, scene_nmi_count(s.main)), 0);
        if (f600)
            EXPECT_NEAR(cpu_word(r, 1, TNZS_SUB_IRQS), r.frames_run, 1);
        else
            EXPECT_EQ(cpu_word(r, 1, TNZS_SUB_IRQS), 0) << "held in reset";
    }
}

// Inputs through the MCU's commands (A1 after its first read), Insector X's
// direct ports and the dial ports of the Arkanoid sets.
TEST_F(Tnzs, ScriptedInputsReachTheSubCpu) {
    {
        TnzsScene s;
        s.main = tnzs_main_scene();
        s.sub_ops = {rd(0xC000), rd(0xC000), rd(0xC000), wr(0xC001, 0x01)};
        s.sub_irq_reads = {0xC000};
        RunOptions ro;
        ro.sound = false;
        ro.keys = {{2, VK_UP, true}};
        RunResult r = run("tnzs", s, 6, ro);
        EXPECT_EQ(r.cpu_mem(1, tnzs_sub_copy(0)), 0x04) << "command 01: player 1, active high";
    }
    {
        TnzsScene s;
        s.main = tnzs_main_scene();
        s.sub_irq_reads = {0xC000, 0xC002};
        RunOptions ro;
        ro.sound = false;
        ro.keys = {{2, VK_LEFT, true}, {2, VK_COIN1, true}};
        RunResult r = run("insectx", s, 6, ro);
        EXPECT_EQ(r.cpu_mem(1, tnzs_sub_copy(0)), 0xFE);
        EXPECT_EQ(r.cpu_mem(1, tnzs_sub_copy(1)), 0xF7);
    }
    {
        TnzsScene s;
        s.main = tnzs_main_scene();
        s.sub_irq_reads = {0xF000, 0xF001};
        RunOptions ro;
        ro.sound = false;
        ro.keys = {{2, VK_RIGHT, true}};
        RunResult r = run("arkanoi2", s, 8, ro);
        const int dial = r.cpu_mem(1, tnzs_sub_copy(0)) | (r.cpu_mem(1, tnzs_sub_copy(1)) & 0x0F) << 8;
        EXPECT_NE(dial, 0) << "the dial turned";
        EXPECT_EQ(r.cpu_mem(1, tnzs_sub_copy(1)) & 0xF0, 0xD0) << "coins and tilt idle above the dial";
    }
}

// Background tile 1 (colour 4) everywhere, the marker (element 2, colour 3)
// in column bitmap 8, row 5, left half; screen columns 0-7 show bitmaps 8-15
// at x 32j, columns 8-15 lie off the left edge. The marker sprite (colour 1)
// at x 0x40, y byte 100; a sprite with colour bit 0 and x byte 0x10 (x -240).
TnzsScene picture(bool flip, uint8_t columns_a = 1, uint8_t columns_b = 0) {
    TnzsScene s;
    s.main = tnzs_main_scene();
    std::vector<uint8_t> obj(0x1800, 0), vdesc(0x200, 0), scroll(0x200, 0);
    for (int e = 0; e < 512; e++) obj[0x400 + e] = 1, obj[0x1600 + e] = 4 << 3;
    obj[0x400 + 266] = 2, obj[0x1600 + 266] = 3 << 3;
    obj[0] = 2, obj[0x200] = 0x40, obj[0x1200] = 1 << 3, vdesc[0] = 100;
    obj[1] = 5, obj[0x201] = 0x10, obj[0x1201] = 2 << 3 | 1, vdesc[1] = 150;
    for (int j = 0; j < 16; j++) scroll[16 * j + 4] = uint8_t(32 * j), scroll[16 * j] = 1;
    scroll[0x100] = flip ? 0x40 : 0;
    scroll[0x101] = columns_a, scroll[0x181] = columns_b;
    scroll[0x183] = 0xFF;  // x bit 8 of columns 8-15
    s.main.blocks = {{0xC000, obj}, {0xF000, vdesc}, {0xF200, scroll}};
    return s;
}

const uint32_t GROUND = tnzs_rgb(4 * 16 + 1);

TEST_F(Tnzs, BackgroundColumnsAndSprites) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run("tnzs", picture(false), 3, ro);
    // y = 1 - 1 = 0: row 5 at y 80.
    expect_probes(r, {{2, 84, tnzs_rgb(3 * 16 + 1)}, {12, 84, tnzs_rgb(3 * 16 + 2)}, {20, 84, GROUND}, {70, 84, GROUND}},
                  "background");
    // Sprite 0: y = 240 - 100 + 2 = 142.
    expect_probes(r, {{0x40 + 2, 146, tnzs_rgb(16 + 1)}, {0x40 + 12, 146, tnzs_rgb(16 + 2)}}, "sprite");
    // x = 0x10 - 256 = -240: the whole element is off the left edge.
    expect_probes(r, {{2, 96, GROUND}, {12, 96, GROUND}}, "sprite at -240 not seen");

    RunResult none = run("tnzs", picture(false, 0, 0), 3, ro);
    const uint32_t blank = none.rgb(200, 200);
    EXPECT_NE(blank, GROUND);
    expect_probes(none, {{2, 84, blank}, {70, 84, blank}, {0x40 + 2, 146, tnzs_rgb(16 + 1)}}, "no columns");
    RunResult two = run("tnzs", picture(false, 0, 2), 3, ro);
    expect_probes(two, {{2, 84, tnzs_rgb(3 * 16 + 1)}, {40, 84, GROUND}, {70, 84, blank}}, "two columns");
}

// A flip turns the tiles and moves the sprites; it empties the background
// cache, so every cell is drawn again.
TEST_F(Tnzs, FlipRedrawsTheWholeBackground) {
    // Frames on which a settled cache (no cell drawn) was drawn in full.
    const auto refills = [&](bool flip, RunResult& r) {
        TnzsScene s = picture(false);
        if (flip) s.main.late_pokes = {{0xF300, 0x40}};
        s.main.late_frame = 6;
        std::vector<int32_t> redraws;
        RunOptions ro;
        ro.sound = false;
        ro.on_frame = [&] { redraws.push_back(tnzs_background_redraws()); };
        r = run("tnzs", s, 10, ro);
        int n = 0;
        for (size_t i = 1; i < redraws.size(); i++) n += redraws[i - 1] == 0 && redraws[i] == 512;
        return n;
    };
    RunResult still, r;
    EXPECT_EQ(refills(true, r), refills(false, still) + 1) << "the flip refills the cache once";
    // Flipped: row 5 at 240 - 80 in the column, placed at y 1 - 255 + 256; the marker mirrored.
    expect_probes(r, {{2, 166, tnzs_rgb(3 * 16 + 2)}, {12, 166, tnzs_rgb(3 * 16 + 1)}}, "flipped marker");
}

TEST_F(Tnzs, KagekiVoiceAndDipSelect) {
    TnzsScene s;
    s.main = tnzs_main_scene();
    // Port B output, tones off; select 0, read port A; select 1, read; play voice 1.
    s.sub_ops = {wr(0xB000, 7), wr(0xB001, 0xBF), wr(0xB000, 15), wr(0xB001, 0x40), wr(0xB000, 14), rd(0xB001),
                 wr(0xB000, 15), wr(0xB001, 0x41), wr(0xB000, 14), rd(0xB001), wr(0xB000, 15), wr(0xB001, 0x01)};
    std::vector<int32_t> lengths;
    RunOptions voice;
    voice.on_frame = [&] {
        if (lengths.empty() && Machine->samples && Machine->samples->total == 47)
            for (int i = 0; i < 4; i++)
                lengths.push_back(Machine->samples->sample[size_t(i)] ? Machine->samples->sample[size_t(i)]->length : -1);
    };
    RunResult r = run("kageki", s, 30, voice);
    // Offset below 0x100: empty; past the ROM: empty; no zero byte: cut at the end.
    EXPECT_EQ(lengths, (std::vector<int32_t>{0, 4000, 0, 16}));
    EXPECT_EQ(r.cpu_mem(1, tnzs_sub_result(0)) & 0x0F, 0x0E) << "select 0: cabinet, coin A, difficulty, 0x10";
    EXPECT_EQ(r.cpu_mem(1, tnzs_sub_result(1)) & 0x0F, 0x0F) << "select 1";
    // 4,000 bytes at 7,000 Hz: a 500 Hz square wave for 0.57 s.
    const size_t from = size_t(r.pcm_rate) / 20;
    ASSERT_GT(r.pcm.size(), from * 4);
    EXPECT_NEAR(tone_period(r.pcm, from, r.pcm.size()), r.pcm_rate / 500.0, 1.0);
}

TEST_F(Tnzs, Ym2203TonesAndTheBootlegSoundCpu) {
    {
        TnzsScene s;
        s.main = tnzs_main_scene();
        s.sub_ops = tnzs_tone_ops(100);
        RunResult r = run("tnzs", s, 20);
        // The SSG runs at half the input clock: 16 x 2 x 100 clocks at 3 MHz.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 100 / 3000000.0, 0.5);
    }
    {
        TnzsScene s;
        s.main = tnzs_main_scene();
        s.sound_timer = true;
        s.sub_ops = {wr(0xB004, 0x3A)};
        RunResult r = run("tnzsb", s, 10);
        EXPECT_EQ(cpu_word(r, 2, 0xC000), 1) << "one IRQ (bus 0xFF) for the command";
        EXPECT_EQ(r.cpu_mem(2, 0xC004), 0x3A);
        EXPECT_GT(cpu_word(r, 2, 0xC002), 3) << "the YM2203 timer drives the NMI";
    }
}

TEST_F(Tnzs, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\tnzs.png";
    RunResult r = run("tnzs", picture(false), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/tnzs_golden.png"), "");
}

TEST_F(Tnzs, EverySetStartsAndAMissingFileIsReported) {
    for (const char* name : {"extrmatn", "arkanoi2", "ark2us", "ark2jp", "plumppop", "drtoppel", "chukatai", "tnzs",
                             "tnzsb", "tnzs2", "insectx", "kageki", "kagekij"}) {
        tnzs_reset_state();
        TnzsScene s;
        s.main = tnzs_main_scene();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(name, s, 3, ro);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_NEAR(cpu_word(r, 1, TNZS_SUB_IRQS), r.frames_run, 1) << name;
    }
    TnzsScene s;
    s.main = tnzs_main_scene();
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"tnzs.89.0"};
    RunResult r = run("tnzs", s, 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "tnzs.89.0"), "");
}

}  // namespace
