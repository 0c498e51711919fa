// The Finalizer board end to end: the frame interrupts, the sound CPU's
// interrupt gate and port 2, the DAC, the playfield scroll, the fixed strip,
// the sprite shapes and the last sprite's bytes past its RAM, the golden
// picture and the sets.
#include <gtest/gtest.h>

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/finalizr.h"
#include "support/board_harness.h"
#include "support/finalizr_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mcs48_emitter.h"

namespace {

using namespace vt;

RunResult run_finalizr(const FinalizrScene& s, int frames = 4, RunOptions ro = {},
                       const std::vector<uint8_t>& sound = {}) {
    finalizr_reset_state();
    ro.frames = frames;
    RunResult r = run_game("finalizr", finalizr_images(s, sound), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

int word(const RunResult& r, uint32_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }
void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

// Sound program: counts its interrupts into port 2 (bit 7 kept set), and
// opens the gate only after about two frames.
std::vector<uint8_t> gate_program() {
    Mcs48Emitter e(0);
    e.jmp("start");
    e.org(3);
    e.jmp("irq");
    e.label("start");
    e.mov_r(7, 0);
    e.op(mcs48::EN_I);
    e.mov_r(4, 1);  // about 20,500 cycles: three frames at 6,827 a frame
    e.label("far");
    e.mov_r(5, 40);
    e.label("outer");
    e.mov_r(6, 255);
    e.label("inner");
    e.djnz(6, "inner");
    e.djnz(5, "outer");
    e.djnz(4, "far");
    e.mov_a(0x80);
    e.outl_p2();
    e.label("idle");
    e.jmp("idle");
    e.label("irq");
    e.reg(mcs48::INC_R, 7);
    e.reg(mcs48::MOV_A_R, 7);
    e.imm(mcs48::ORL_A_IMM, 0x80);
    e.outl_p2();
    e.op(mcs48::RETR);
    return e.program();
}

// Sound program: writes 0x35 to port 2, reads it back and writes it + 1, then
// plays a DAC square wave of 2 x (6 + 2 x 514) + 2 = 2,070 cycles a period.
std::vector<uint8_t> square_program() {
    Mcs48Emitter e(0);
    e.mov_a(0x35);
    e.outl_p2();
    e.in_p2();
    e.imm(mcs48::ADD_A_IMM, 1);
    e.outl_p2();
    e.label("loop");
    for (uint8_t level : {0xFF, 0x00}) {
        const std::string tag = level ? "high" : "low";
        e.mov_a(level);
        e.outl_p1();
        e.mov_r(5, 2);
        e.label(tag + "_outer");
        e.mov_r(6, 255);
        e.label(tag + "_inner");
        e.djnz(6, tag + "_inner");
        e.djnz(5, tag + "_outer");
    }
    e.jmp("loop");
    return e.program();
}

TEST(FinalizrBoard, SoundInterruptsWaitForPort2Bit7) {
    FinalizrScene s;
    s.irq_steps = {step_write(0x081C, 0)};
    RunResult r = run_finalizr(s, 10, {}, gate_program());
    const int count = finalizr_sound_port2 & 0x7F;
    EXPECT_EQ(finalizr_sound_irq_enable, 0x80);
    EXPECT_GE(count, 5);
    EXPECT_LE(count, 8);  // none of the first three frames' writes interrupted it
    EXPECT_GE(word(r, m6809_irq_count(finalizr_main_program(s))), 9);
}

TEST(FinalizrBoard, EightNmisAndOneIrqAFrameUnderTheEnableByte) {
    struct Case {
        uint8_t enable;
        int irq_per_frame, nmi_per_frame;
    };
    for (const Case& c : {Case{0x03, 1, 8}, Case{0x01, 0, 8}, Case{0x00, 0, 0}}) {
        FinalizrScene s;
        s.int_enable = c.enable;
        RunResult r = run_finalizr(s, 6);
        const M6809BoardScene m = finalizr_main_program(s);
        const int irq = word(r, m6809_irq_count(m)), nmi = word(r, m6809_nmi_count(m));
        EXPECT_NEAR(irq, 6 * c.irq_per_frame, c.irq_per_frame) << int(c.enable);
        EXPECT_NEAR(nmi, 6 * c.nmi_per_frame, c.nmi_per_frame) << int(c.enable);
    }
}

// The sound CPU runs 409,600 machine cycles a second (its 6.144 MHz
// oscillator over 15): the square wave's period in samples says so.
TEST(FinalizrSound, Port2ReadsBackAndTheDacSquareWaveHasItsPeriod) {
    RunResult r = run_finalizr(FinalizrScene{}, 10, {}, square_program());
    EXPECT_EQ(finalizr_sound_port2, 0x36);
    ASSERT_GT(r.pcm.size(), 1000u);
    const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 2);
    EXPECT_NEAR(mean_period(ac, 0, ac.size()), r.pcm_rate * 2070.0 / 409600.0, 0.3);
}

TEST(FinalizrScreen, ScrollSixteenStandsStillAndTheStripIsDrawnEveryFrame) {
    FinalizrScene s;
    add(s.steps, finalizr_cell(10, 8, 0x05, 0x03));
    add(s.steps, finalizr_cell(1, 8, 0x06, 0x02, true));   // strip column 1: x 8
    add(s.steps, finalizr_cell(4, 8, 0x07, 0x30, true));   // strip column 4: x 272, flipped
    add(s.steps, finalizr_cell(8, 8, 0x09, 0x00, true));   // not a strip column
    s.steps.push_back(step_write(0x0001, 16));
    // A sprite at x 256-271 shows over the playfield but under strip column 3 (x 264-271).
    add(s.steps, finalizr_sprite(0x3000, 0, 0x10, 0x00, 64, 0xF0, 0x00));
    RunResult r = run_finalizr(s, 4);
    EXPECT_EQ(r.rgb(80, 64), finalizr_tile_rgb(3, 15));
    EXPECT_EQ(r.rgb(84, 68), finalizr_tile_rgb(3, finalizr_pen(5, 4, 4)));
    EXPECT_EQ(r.rgb(8, 64), finalizr_tile_rgb(2, 15));
    EXPECT_EQ(r.rgb(12, 68), finalizr_tile_rgb(2, finalizr_pen(6, 4, 4)));
    EXPECT_EQ(r.rgb(279, 71), finalizr_tile_rgb(0, 15));
    EXPECT_EQ(r.rgb(64, 64), finalizr_tile_rgb(0, 15));  // playfield cell (8, 8): code 0
    EXPECT_EQ(r.rgb(258, 70), finalizr_sprite_rgb(0, finalizr_pen(4 * 0x10, 2, 6)));
    EXPECT_EQ(r.rgb(268, 70), finalizr_tile_rgb(0, finalizr_pen(0, 4, 6)));
}

TEST(FinalizrScreen, SpriteShapesFollowTheFlipsAndTheLastSpriteReadsOnPastItsRam) {
    FinalizrScene s;
    // 16 x 8 at x 0x20 + 16 = 48: small code 0x40 (bit 0 clear) left, 0x41 right.
    add(s.steps, finalizr_sprite(0x3000, 0, 0x10, 0x00, 40, 0x20, 0x04));
    // Flipped 32 x 32 at x 80 + 16 = 96: code + 1 at x 96, code at x 112.
    add(s.steps, finalizr_sprite(0x3000, 1, 0x20, 0x10, 100, 80, 0x30));
    // 8 x 16 flipped in y at x 160 + 16: bit 1 set on top.
    add(s.steps, finalizr_sprite(0x3000, 2, 0x30, 0x00, 60, 160, 0x48));
    // Record 102 (offset 510): b0, b1 at 0x31FE; y, x, b4 at 0x3200.
    add(s.steps, {step_write(0x31FE, 0x18), step_write(0x31FF, 0x00), step_write(0x3200, 150), step_write(0x3201, 200),
                  step_write(0x3202, 0x0C)});
    // x bit 8 weighs -256: a 32 x 32 at b3 0xF8 starts at x 8, under the strip
    // up to x 23; its right column (code + 1) shows from x 24.
    add(s.steps, finalizr_sprite(0x3000, 3, 0x28, 0x00, 180, 0xF8, 0x11));
    RunResult r = run_finalizr(s, 4);
    EXPECT_EQ(r.rgb(24, 180), finalizr_sprite_rgb(0, 15));
    EXPECT_EQ(r.rgb(28, 200), finalizr_sprite_rgb(0, finalizr_pen(4 * 0x2B, 4, 4)));
    EXPECT_EQ(r.rgb(48, 40), finalizr_sprite_rgb(0, 15));
    EXPECT_EQ(r.rgb(52, 44), finalizr_sprite_rgb(0, finalizr_pen(0x40, 4, 4)));
    EXPECT_EQ(r.rgb(60, 44), finalizr_sprite_rgb(0, finalizr_pen(0x41, 4, 4)));
    // Each element is mirrored too: local x 4 shows its quarter at x 11.
    EXPECT_EQ(r.rgb(100, 104), finalizr_sprite_rgb(1, finalizr_pen(4 * 0x21 + 1, 3, 4)));
    EXPECT_EQ(r.rgb(116, 104), finalizr_sprite_rgb(1, finalizr_pen(4 * 0x20 + 1, 3, 4)));
    EXPECT_EQ(r.rgb(111, 100), finalizr_sprite_rgb(1, 15));  // code + 1's corner, mirrored to its right edge
    EXPECT_EQ(r.rgb(180, 64), finalizr_sprite_rgb(0, finalizr_pen(0xC2, 4, 4)));
    EXPECT_EQ(r.rgb(180, 72), finalizr_sprite_rgb(0, finalizr_pen(0xC0, 4, 4)));
    EXPECT_EQ(r.rgb(220, 154), finalizr_sprite_rgb(0, finalizr_pen(0x60, 4, 4)));
}

TEST(FinalizrScreen, GoldenPicture) {
    FinalizrScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 3)
            add(s.steps, finalizr_cell(col, row, static_cast<uint8_t>(1 + (row + col) % 7),
                                       static_cast<uint8_t>((row % 16) | ((col % 4) << 4))));
    for (int row = 2; row < 30; row += 2) add(s.steps, finalizr_cell(2, row, 3, 5, true));
    add(s.steps, finalizr_sprite(0x3000, 0, 0x10, 0x20, 60, 60, 0x00));
    add(s.steps, finalizr_sprite(0x3000, 1, 0x20, 0x30, 120, 100, 0x10));
    add(s.steps, finalizr_sprite(0x3000, 2, 0x30, 0x40, 180, 150, 0x0C));
    s.steps.push_back(step_write(0x0001, 40));
    RunOptions ro;
    ro.png_device_path = "\\finalizr.png";
    RunResult r = run_finalizr(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/finalizr_golden.png"), "");
}

TEST(FinalizrFamily, BothSetsStartInputsPassAndReachRam) {
    RunOptions ro;
    ro.keys = {{2, VK_COIN1, true}, {2, VK_RIGHT, true}};
    FinalizrScene s;
    RunResult r = run_finalizr(s, 5, ro);
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    const M6809BoardScene m = finalizr_main_program(s);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 0)) & 0x7F, 0x7F & ~0x01);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 1)), 0xFF & ~0x02);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 4)), 0x7A);  // lives 3, upright, demo sounds on
    RunOptions two;
    two.frames = 2;
    RunResult b = run_game("finalizb", blank_regions(game_list[find_game("finalizb")]), two);
    EXPECT_EQ(b.result, 0) << b.output;
    EXPECT_EQ(b.output.find("WRONG"), std::string::npos) << b.output;
    EXPECT_EQ(input_list_problem(input_ports_finalizr), "");
    EXPECT_EQ(input_list_problem(input_ports_finalizb), "");
}

}  // namespace
