// The Xain'd Sleena board end to end on synthetic programs: the main CPU's
// NMI and held FIRQs, the IRQs the main and sub CPUs raise and clear in each
// other, the shared RAM's hand-over bytes, the ROM banks of both, the
// background quarters and scrolls, sprites (wrap, double height, flip), the
// sound command, inputs and the ROM lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/xain.h"
#include "core/romload.h"
#include "drivers/xain.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6809_emitter.h"
#include "support/xain_scenes.h"

namespace {

using namespace vt::xain;
using vt::step_copy;
using vt::step_write;

constexpr uint16_t RED = 0xF00, GREEN = 0x0F0, BLUE = 0x00F, WHITE = 0xFFF;

class Xain : public ::testing::Test {
protected:
    void SetUp() override { xain_reset_for_test(); }
    void TearDown() override { xain_reset_for_test(); }
    vt::RunResult run(const Scene& s, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        vt::RunResult r = vt::run_game(s.game, regions(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint16_t word(const vt::RunResult& r, uint16_t a) { return uint16_t(r.mem(a) << 8 | r.mem(a + 1)); }

// Four calls a frame: the NMI at the second, so each NMI finds one FIRQ of
// its frame counted; the FIRQs hold until 0x3A0A clears them.
TEST_F(Xain, NmiAtTheSecondCallAndHeldFirqsAtTheOthers) {
    Scene s;
    s.main.nmi_steps = {step_copy(MAIN_RAM + 3, MAIN_RAM + 0x20)};
    vt::RunResult r = run(s, 4);
    const int frames = r.frames_run;
    EXPECT_NEAR(word(r, MAIN_RAM + 4), frames, 1);
    EXPECT_NEAR(word(r, MAIN_RAM + 2), 3 * frames, 2);
    EXPECT_EQ(r.mem(MAIN_RAM + 0x20) % 3, 1);

    vt::RunResult h = vt::run_game("xsleena", [&] {
        Scene k;
        vt::RegionImages images = regions(k);
        // The FIRQ routine's clear of 0x3A0A replaced by a write to 0x3A09.
        std::vector<uint8_t>& rom = images[MEMREGION_CPU1];
        for (size_t i = 0x8000; i + 2 < rom.size(); i++)
            if (rom[i] == 0xB7 && rom[i + 1] == 0x3A && rom[i + 2] == 0x0A) rom[i + 2] = 0x09;
        return images;
    }(), [] { vt::RunOptions o; o.frames = 2; return o; }());
    EXPECT_GT(word(h, MAIN_RAM + 2), 100) << "an uncleared FIRQ is taken again at once";
}

// 0x3A0C (main) raises the sub CPU's IRQ and 0x2800 (sub) clears it; 0x2000
// (sub) raises the main CPU's IRQ and 0x3A0B clears it.
TEST_F(Xain, MainAndSubRaiseAndClearEachOthersIrq) {
    Scene s;
    s.main.nmi_steps = {step_write(0x3A0C, 0)};
    s.main.irq_steps = {step_write(0x3A0B, 0)};
    s.sub.irq_steps = {step_write(0x2800, 0)};
    s.sub.late_steps = {step_write(0x2000, 0)};
    s.sub.late_irq = 2;
    vt::RunResult r = run(s, 4);
    EXPECT_NEAR(word(r, SUB_RAM), r.frames_run, 1);
    EXPECT_EQ(word(r, MAIN_RAM), 1);

    Scene uncleared;
    uncleared.main.nmi_steps = {step_write(0x3A0C, 0)};
    vt::RunResult u = run(uncleared, 3);
    EXPECT_GT(word(u, SUB_RAM), 100);
}

// A change of shared byte 0x3D lets the sub CPU run before the main CPU's
// next instruction; the same value written again does not.
TEST_F(Xain, SharedHandOverByteYieldsOnlyWhenItChanges) {
    Scene s;
    s.sub_setup = [](vt::M6809Emitter& e) {
        e.label("spin");
        e.inc_ext(0x1F00);
        e.bra("spin");
    };
    s.main.steps = {step_copy(0x1F00, MAIN_RAM + 0x20), step_write(0x003D, 0x55), step_copy(0x1F00, MAIN_RAM + 0x21),
                         step_copy(0x1F00, MAIN_RAM + 0x22), step_write(0x003D, 0x55), step_copy(0x1F00, MAIN_RAM + 0x23),
                         step_copy(0x1F00, MAIN_RAM + 0x24), step_write(0x003E, 0x66), step_copy(0x1F00, MAIN_RAM + 0x25)};
    vt::RunResult r = run(s, 3);
    const auto at = [&](int i) { return r.mem(uint16_t(MAIN_RAM + 0x20 + i)); };
    EXPECT_NE(at(0), at(1)) << "a change of 0x3D yields";
    EXPECT_EQ(at(1), at(2));
    EXPECT_EQ(at(2), at(3)) << "an unchanged 0x3D does not";
    EXPECT_NE(at(4), at(5)) << "a change of 0x3E yields";
}

TEST_F(Xain, MainAndSubBanks) {
    Scene s;
    s.main.steps = {step_copy(0x4000, MAIN_RAM + 0x20), step_write(0x3A0F, 0x08), step_copy(0x4000, MAIN_RAM + 0x21),
                    step_write(0x3A0F, 0x07), step_copy(0x4000, MAIN_RAM + 0x22)};
    s.sub.steps = {step_copy(0x4000, SUB_RAM + 0x20), step_write(0x3000, 0x01), step_copy(0x4000, SUB_RAM + 0x21),
                   step_write(0x3000, 0xFE), step_copy(0x4000, SUB_RAM + 0x22)};
    vt::RunResult r = run(s, 2);
    for (uint16_t base : {MAIN_RAM, SUB_RAM}) {
        EXPECT_EQ(r.mem(base + 0x20), BANK_LOW) << base;
        EXPECT_EQ(r.mem(base + 0x21), BANK_HIGH) << base;
        EXPECT_EQ(r.mem(base + 0x22), BANK_LOW) << base;
    }
}

// Sprites from set 3 in colours from 128: sx = 239 - s3 (s3 250 wraps to
// 245), sy = 240 - s0; double height puts code 16 lines above code + 1, below
// it with the screen flipped, where x and y turn round.
TEST_F(Xain, SpritesWrapDoubleHeightAndFlip) {
    Scene s;
    s.colours = {{128 + 1, RED}, {128 + 2, GREEN}, {128 + 16 * 3 + 1, WHITE}};
    s.sprites = {{100, 0x00, 1, 250}, {140, 0x80, 1, 120}, {200, 0x18, 1, 30}};
    vt::RunResult r = run(s, 2);
    EXPECT_EQ(r.rgb(245, 140), rgb_of(RED));
    EXPECT_EQ(r.rgb(255, 155), rgb_of(RED));
    EXPECT_EQ(r.rgb(244, 140), 0u);
    EXPECT_EQ(r.rgb(245, 139), 0u);
    // Double height at sx - 1 = 118: code 1 at y 84, code 2 at y 100.
    EXPECT_EQ(r.rgb(118, 84), rgb_of(RED));
    EXPECT_EQ(r.rgb(133, 99), rgb_of(RED));
    EXPECT_EQ(r.rgb(118, 100), rgb_of(GREEN));
    EXPECT_EQ(r.rgb(133, 115), rgb_of(GREEN));
    EXPECT_EQ(r.rgb(117, 100), 0u);
    EXPECT_EQ(r.rgb(118, 116), 0u);
    EXPECT_EQ(r.rgb(209, 40), rgb_of(WHITE)) << "colour 3 from attribute bits 3-5";

    s.writes = {{0x3A0D, 1}};
    vt::RunResult f = run(s, 2);
    EXPECT_EQ(xain_flip, 1);
    // Flipped: sx = 239 - 119 = 120, drawn at 119; sy = 240 - 100 = 140: code 2 at y 140, code 1 below at 156.
    EXPECT_EQ(f.rgb(119, 140), rgb_of(GREEN));
    EXPECT_EQ(f.rgb(134, 155), rgb_of(GREEN));
    EXPECT_EQ(f.rgb(119, 156), rgb_of(RED));
    EXPECT_EQ(f.rgb(134, 171), rgb_of(RED));
    EXPECT_EQ(f.rgb(119, 139), 0u);
}

// Layer 0 (set 2, colours from 384) is opaque; layer 1 (set 1, colours from
// 256) lets pen 0 through; the characters (colours from 0) are on top. Each
// background is four quarters of 16x16 cells; scrolls are 16-bit words.
TEST_F(Xain, BackgroundQuartersScrollsAndCharacters) {
    Scene s;
    s.colours = {{384 + 16 * 2 + 1, RED}, {256 + 1, GREEN}, {16 * 1 + 1, WHITE}, {384, BLUE}};
    s.writes = {// Layer 0: quarter 2 (offset 0x100 up), row 2, column 3: map column 19; colour 2.
                {0x3000 + 0x100 + 0x23, 1}, {0x3400 + 0x100 + 0x23, 0x20},
                // Layer 1: row 4, column 5, element 3 (its left four columns).
                {0x2800 + 0x45, 3},
                // Characters: cell (10, 6) element 3 in colour 1.
                {0x2000 + 6 * 32 + 10, 3}, {0x2400 + 6 * 32 + 10, 0x20},
                // Layer 0 scrolled 256 to the left: map column 16 at x 0.
                {0x3A04, 0x00}, {0x3A05, 0x01}};
    vt::RunResult r = run(s, 2);
    EXPECT_EQ(r.rgb(48, 32), rgb_of(RED));
    EXPECT_EQ(r.rgb(63, 47), rgb_of(RED));
    EXPECT_EQ(r.rgb(64, 40), rgb_of(BLUE)) << "layer 0 is opaque";
    EXPECT_EQ(r.rgb(80, 64), rgb_of(GREEN));
    EXPECT_EQ(r.rgb(84, 64), rgb_of(BLUE)) << "layer 1 lets pen 0 through";
    EXPECT_EQ(r.rgb(80, 48), rgb_of(WHITE));
    EXPECT_EQ(r.rgb(84, 48), rgb_of(BLUE));
}

TEST_F(Xain, SoundCommandReachesTheAudioCpu) {
    Scene s;
    s.main.steps = {step_write(0x3A08, 0x77)};
    vt::RunResult r = run(s, 2);
    EXPECT_EQ(r.cpu_mem(2, 0x0000) << 8 | r.cpu_mem(2, 0x0001), 1);
    EXPECT_EQ(r.cpu_mem(2, 0x0008), 0x77);
}

TEST_F(Xain, GoldenPicture) {
    Scene s;
    for (int c = 0; c < 512; c++) s.colours.push_back({c, uint16_t((c * 0x2B5) & 0xFFF)});
    for (uint16_t o = 0; o < 0x400; o += 5) {
        s.writes.push_back({uint16_t(0x3000 + o), uint8_t(1 + o % 3)});
        s.writes.push_back({uint16_t(0x3400 + o), uint8_t(o * 0x13)});
    }
    for (uint16_t o = 0; o < 0x400; o += 7) s.writes.push_back({uint16_t(0x2800 + o), uint8_t(1 + o % 3)});
    for (uint16_t o = 0; o < 0x400; o += 11) {
        s.writes.push_back({uint16_t(0x2000 + o), uint8_t(1 + o % 3)});
        s.writes.push_back({uint16_t(0x2400 + o), uint8_t(o)});
    }
    for (uint8_t n = 0; n < 10; n++)
        s.sprites.push_back({uint8_t(40 + 18 * n), uint8_t((n * 0x29) & 0xF8), uint8_t(1 + n % 3), uint8_t(22 * n)});
    s.writes.push_back({0x3A04, 0x28});
    s.writes.push_back({0x3A02, 0x10});
    vt::RunOptions ro;
    ro.png_device_path = "\\xsleena.png";
    vt::RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/xsleena_golden.png"), "");
}

TEST_F(Xain, InputsReachRamAndTheListHolds) {
    Scene s;
    s.main.reads = {0x3A00, 0x3A05};
    s.main.nmi_steps = {step_copy(0x3A00, MAIN_RAM + 0x20), step_copy(0x3A05, MAIN_RAM + 0x21)};
    vt::RunOptions ro;
    ro.keys = {{1, vt::VK_LEFT, true}};
    vt::RunResult r = run(s, 4, ro);
    EXPECT_EQ(r.mem(MAIN_RAM + 0x20), 0xFD);
    EXPECT_EQ(r.mem(MAIN_RAM + 0x21) & 0x04, 0x04);
    EXPECT_EQ(vt::input_list_problem(input_ports_xsleena), "");
}

TEST_F(Xain, RomListsCheckNamesLengthsAndChecksums) {
    vt::RunResult r = run(Scene{}, 1);
    EXPECT_NE(r.output.find("s-10.7d      WRONG CRC (expected: 370164be"), std::string::npos) << r.output;
    EXPECT_EQ(vt::missing_file_problem("xsleena", regions(Scene{}), "s-9.4c"), "");
    for (const char* game : {"xsleenab", "solarwar"}) {
        Scene k;
        k.game = game;
        vt::RunOptions ro;
        ro.frames = 1;
        ro.omit_files = {std::string(game) + ".8c.7"};
        vt::RunResult missing = vt::run_game(game, regions(k), ro);
        EXPECT_NE(missing.output.find(std::string(game) + ".8c.7 NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos)
            << missing.output;
        EXPECT_NE(missing.output.find("WARNING"), std::string::npos) << missing.output;
    }
}

}  // namespace
