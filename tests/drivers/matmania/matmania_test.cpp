// The Mat Mania and Mania Challenge boards end to end on synthetic programs:
// the PROM colours and the palette RAM's three-byte colours, both background
// pages with page select and scroll, sprites and the text layer on a screen
// turned 270 degrees, the sound commands, the DAC, the YM3526's FIRQ, the
// 68705's latches, inputs and the ROM lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/matmania.h"
#include "core/romload.h"
#include "drivers/matmania.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6805_emitter.h"
#include "support/matmania_scenes.h"

namespace {

using namespace vt::matmania;
using vt::step_copy;
using vt::step_write;

class Matmania : public ::testing::Test {
protected:
    void SetUp() override { matmania_reset_for_test(); }
    void TearDown() override { matmania_reset_for_test(); }
    vt::RunResult run(const Scene& s, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        vt::RunResult r = vt::run_game(s.game, regions(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// Page cell i: x = (15 - (i >> 5)) x 16, y = (i AND 31) x 16 on the 256x512
// page. Text cell i: x = (31 - (i >> 5)) x 8, y = (i AND 31) x 8.
constexpr uint16_t cell(int x, int y) { return uint16_t((15 - x / 16) * 32 + y / 16); }
constexpr uint16_t text_cell(int x, int y) { return uint16_t((31 - x / 8) * 32 + y / 8); }

TEST_F(Matmania, BackgroundPagesTextAndSprites) {
    Scene s;
    s.writes = {// Page 0: code 1 in colour 1 at (32, 48); code 1 + 256 (bit 3) in colour 2 at (64, 48).
                {uint16_t(0x2000 + cell(32, 48)), 1}, {uint16_t(0x2200 + cell(32, 48)), 0x10},
                {uint16_t(0x2000 + cell(64, 48)), 1}, {uint16_t(0x2200 + cell(64, 48)), 0x28},
                // Page 1: code 2 at (32, 48).
                {uint16_t(0x2400 + cell(32, 48)), 2},
                // Text: element 3 (its four left columns) in colour 1 over the tile.
                {uint16_t(0x1000 + text_cell(40, 48)), 3}, {uint16_t(0x1400 + text_cell(40, 48)), 0x10}};
    s.sprites = {{0x01, 1, 240 - 100, 239 - 120}, {0x00, 1, 240 - 150, 239 - 120}, {0x09, 2, 240 - 200, 239 - 120}};
    vt::RunResult r = run(s, 2);
    EXPECT_EQ(r.rgb(32, 48), prom_rgb(32 + 8 * 1 + 1));
    EXPECT_EQ(r.rgb(47, 63), prom_rgb(32 + 8 * 1 + 1));
    EXPECT_EQ(r.rgb(64, 48), prom_rgb(32 + 8 * 2 + 0)) << "code 257 is blank: pen 0 of colour 2";
    EXPECT_EQ(r.rgb(40, 48), prom_rgb(8 * 1 + 1)) << "text over the background";
    EXPECT_EQ(r.rgb(44, 48), prom_rgb(32 + 8 * 1 + 1)) << "text pen 0 lets it through";
    EXPECT_NE(r.rgb(120, 100), prom_rgb(32)) << "sprite 0 drawn";
    EXPECT_EQ(r.rgb(120, 150), prom_rgb(32)) << "sprite 1 has bit 0 clear";
    EXPECT_NE(r.rgb(120, 200), prom_rgb(32)) << "sprite 2 drawn";

    s.writes.push_back({0x3000, 1});
    vt::RunResult page1 = run(s, 2);
    EXPECT_EQ(page1.rgb(32, 50), prom_rgb(32 + 2));

    s.writes.back() = {0x3020, 16};
    vt::RunResult scrolled = run(s, 2);
    // Scroll 16 moves the page up by 16 lines.
    EXPECT_EQ(scrolled.rgb(32, 32), prom_rgb(32 + 8 * 1 + 1));
    EXPECT_EQ(scrolled.rgb(32, 47), prom_rgb(32 + 8 * 1 + 1));
    EXPECT_EQ(scrolled.rgb(32, 48), prom_rgb(32));
}

// Colour 64 + n takes red, green and blue from palette bytes n, n + 16 and
// n + 32 whichever of the three is written.
TEST_F(Matmania, PaletteRamColoursFromThreeBytes) {
    Scene s;
    s.writes = {{0x3050 + 5, 0x0F}, {0x3050 + 21, 0x03}, {0x3050 + 37, 0x08}};
    s.sprites = {{0x01, 4, 240 - 100, 239 - 60}};  // element 4: pen 5 of sprite colour 0 = colour 69
    vt::RunResult r = run(s, 2);
    EXPECT_EQ(r.rgb(60, 100), uint32_t(255) << 16 | uint32_t(45) << 8 | 143);
}

// The sound command raises the audio CPU's IRQ with the latch; the DAC's
// bipolar writes move the output above or below its centre.
TEST_F(Matmania, SoundCommandsAndTheDac) {
    for (const char* game : {"matmania", "maniach"}) {
        Scene s;
        s.game = game;
        s.irq_steps = {step_write(0x3010, 0x66)};
        vt::RunResult r = run(s, 3);
        const bool mc = std::string(game) == "maniach";
        EXPECT_NEAR(sound_irq_count(r, mc), r.frames_run, 1) << game;
        EXPECT_EQ(sound_copy(r, mc), 0x66) << game;
    }
    double mean[2] = {0, 0};
    int k = 0;
    for (uint8_t v : {uint8_t(0xF0), uint8_t(0x10)}) {
        Scene s;
        s.sound_steps = {step_write(0x2004, v)};
        vt::RunResult r = run(s, 4);
        double sum = 0;
        for (size_t i = r.pcm.size() / 2; i < r.pcm.size(); i++) sum += r.pcm[i];
        mean[k++] = sum / double(r.pcm.size() - r.pcm.size() / 2);
    }
    EXPECT_GT(mean[0], 1000.0);
    EXPECT_LT(mean[1], -1000.0);
}

TEST_F(Matmania, Ym3526ReachesTheAudio6809Firq) {
    Scene s;
    s.game = "maniach";
    s.sound_steps = {step_write(0x2000, 2), step_write(0x2001, 0x80), step_write(0x2000, 4), step_write(0x2001, 1)};
    vt::RunResult r = run(s, 3);
    EXPECT_GT(r.cpu_mem(1, 2) << 8 | r.cpu_mem(1, 3), 0);
}

// The MCU waits for the main CPU's byte (port C bit 0), takes it with a
// falling edge of port B bit 1, and answers it plus one with a rising edge of
// port B bit 2. Status (0x3041): bit 0 set while no answer waits, bit 1 set
// while the main CPU's byte has been taken.
std::vector<uint8_t> mcu_program(uint8_t ddr_b) {
    using namespace vt::m05;
    vt::M6805Emitter m(0x80);
    m.label("reset");
    m.imm(LDA, 0xFF), m.dir(STA, 0x00);  // port A out
    m.imm(LDA, 0x06), m.dir(STA, 0x01);  // port B bits 1 and 2 high
    m.imm(LDA, ddr_b), m.dir(STA, 0x05);
    m.label("wait");
    m.brclr(0, 0x02, "wait");
    m.imm(LDA, 0x04), m.dir(STA, 0x01);  // bit 1 low: take the byte
    m.imm(LDA, 0x06), m.dir(STA, 0x01);
    m.dir(LDA, 0x00);                    // port A reads its input (DDR A 0)
    m.dir(STA, 0x20);
    m.imm(ADD, 1);
    m.dir(STA, 0x00);
    m.imm(LDA, 0xFF), m.dir(STA, 0x04);  // DDR A: drive the answer
    m.imm(LDA, 0x02), m.dir(STA, 0x01);  // bit 2 low, then high: hand it over
    m.imm(LDA, 0x06), m.dir(STA, 0x01);
    m.label("done");
    m.branch(BRA, "done");
    return std::vector<uint8_t>(m.image().begin() + 0x80, m.image().end());
}

TEST_F(Matmania, McuLatchesAndTheirFlags) {
    Scene s;
    s.game = "maniach";
    s.mcu = mcu_program(0x06);
    s.steps = {step_copy(0x3041, RAM + 0x20), step_write(0x3040, 0x42), step_copy(0x3041, RAM + 0x21)};
    for (int i = 0; i < 300; i++) s.steps.push_back(step_copy(0x3041, RAM + 0x22));
    s.steps.push_back(step_copy(0x3040, RAM + 0x23));
    s.steps.push_back(step_copy(0x3041, RAM + 0x24));
    vt::RunResult r = run(s, 3);
    EXPECT_EQ(r.mem(RAM + 0x20), 0x03) << "nothing either way";
    EXPECT_EQ(r.mem(RAM + 0x21), 0x01) << "the main CPU's byte waits";
    EXPECT_EQ(r.mem(RAM + 0x22), 0x02) << "taken, and an answer waits";
    EXPECT_EQ(r.mem(RAM + 0x23), 0x43);
    EXPECT_EQ(r.mem(RAM + 0x24), 0x03) << "reading the answer clears its flag";
    EXPECT_EQ(r.cpu_mem(2, 0x20), 0x42);

    // Without DDR B bit 2 the rising edge hands nothing over; without bit 1
    // the byte is never taken (and the answer is built from an empty port A).
    matmania_reset_for_test();
    s.mcu = mcu_program(0x02);
    vt::RunResult no_answer = run(s, 3);
    EXPECT_EQ(no_answer.mem(RAM + 0x22), 0x03);
    matmania_reset_for_test();
    s.mcu = mcu_program(0x04);
    vt::RunResult not_taken = run(s, 3);
    EXPECT_EQ(not_taken.mem(RAM + 0x22), 0x00);
    EXPECT_EQ(not_taken.mem(RAM + 0x23), 0x01);
}

TEST_F(Matmania, GoldenPicture) {
    Scene s;
    for (uint16_t i = 0; i < 0x200; i += 3) {
        s.writes.push_back({uint16_t(0x2000 + i), uint8_t(1 + i % 3)});
        s.writes.push_back({uint16_t(0x2200 + i), uint8_t(i * 0x13)});
    }
    for (uint16_t i = 0; i < 0x400; i += 7) {
        s.writes.push_back({uint16_t(0x1000 + i), uint8_t(1 + i % 3)});
        s.writes.push_back({uint16_t(0x1400 + i), uint8_t(i & 0x30)});
    }
    for (int n = 0; n < 48; n++) s.writes.push_back({uint16_t(0x3050 + n), uint8_t(n * 7)});
    for (uint8_t n = 0; n < 10; n++) s.sprites.push_back({uint8_t(1 | (n & 1) << 3 | (n & 6)), uint8_t(1 + n % 4), uint8_t(30 + 20 * n), uint8_t(20 * n)});
    s.writes.push_back({0x3020, 24});
    vt::RunOptions ro;
    ro.png_device_path = "\\matmania.png";
    vt::RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/matmania_golden.png"), "");
}

TEST_F(Matmania, InputsReachRamAndTheListHolds) {
    Scene s;
    s.irq_steps = {step_copy(0x3000, RAM + 0x20), step_copy(0x3010, RAM + 0x21)};
    vt::RunOptions ro;
    ro.keys = {{1, vt::VK_LEFT, true}};
    vt::RunResult r = run(s, 4, ro);
    EXPECT_EQ(r.mem(RAM + 0x20) & 0x3F, 0x3D);
    EXPECT_EQ(r.mem(RAM + 0x21), 0xFF);
    EXPECT_EQ(vt::input_list_problem(input_ports_matmania), "");
}

TEST_F(Matmania, RomListsCheckNamesLengthsAndChecksums) {
    vt::RunResult r = run(Scene{}, 1);
    EXPECT_NE(r.output.find("k0-03        WRONG CRC (expected: 314ab8a4"), std::string::npos) << r.output;
    EXPECT_EQ(vt::missing_file_problem("matmania", regions(Scene{}), "k0-03"), "");
    Scene mc;
    mc.game = "maniach";
    EXPECT_EQ(vt::missing_file_problem("maniach", regions(mc), "01"), "");
    for (const char* game : {"excthour", "maniach2"}) {
        Scene k;
        k.game = game;
        vt::RunOptions ro;
        ro.frames = 1;
        ro.omit_files = {std::string(game) + ".8b.20"};
        vt::RunResult missing = vt::run_game(game, regions(k), ro);
        EXPECT_NE(missing.output.find(std::string(game) + ".8b.20 NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos)
            << missing.output;
    }
}

}  // namespace
