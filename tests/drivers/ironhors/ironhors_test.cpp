// The Iron Horse board end to end: the frame interrupts under the enable
// byte, the YM2203 on both sound maps, the characters' flips and banks, the
// row scroll, the sprite RAM choice and shapes, the last sprite's bytes past
// its RAM, the golden picture and the three sets.
#include <gtest/gtest.h>

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/ironhors.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/ironhors_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

RunResult run_ironhors(const IronhorsScene& s, int frames = 3, RunOptions ro = {}, const char* game = "ironhors") {
    ironhors_reset_state();
    ro.frames = frames;
    RunResult r = run_game(game, ironhors_images(game, s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

int word(const RunResult& r, uint32_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }
void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

TEST(IronhorsBoard, OneFirqAndFourNmisAFrameUnderTheEnableByte) {
    struct Case {
        uint8_t enable;
        int firq_per_frame, nmi_per_frame;
    };
    for (const Case& c : {Case{0x05, 1, 4}, Case{0x01, 0, 4}, Case{0x04, 1, 0}, Case{0x02, 0, 0}}) {
        IronhorsScene s;
        s.int_enable = c.enable;
        RunOptions ro;
        ro.sound = false;
        RunResult r = run_ironhors(s, 6, ro);
        const M6809BoardScene m = ironhors_main_program(s);
        const int firq = word(r, m6809_firq_count(m)), nmi = word(r, m6809_nmi_count(m));
        EXPECT_NEAR(firq, 6 * c.firq_per_frame, c.firq_per_frame) << int(c.enable);
        EXPECT_NEAR(nmi, 6 * c.nmi_per_frame, c.nmi_per_frame) << int(c.enable);
        EXPECT_EQ(word(r, m6809_irq_count(m)), 0);
    }
}

TEST(IronhorsSound, EveryTriggerWriteInterruptsTheSoundCpuWithTheLatch) {
    IronhorsScene s;
    s.int_enable = 0x01;  // four NMIs a frame, each writing the latch and the trigger
    s.command_program = true;
    s.nmi_steps = {step_write(0x0800, 0x5A), step_write(0x0900, 0)};
    RunResult r = run_ironhors(s, 5);
    EXPECT_NEAR(r.cpu_mem(1, 0x4000), 4 * 5, 4);
    EXPECT_EQ(r.cpu_mem(1, 0x4001), 0x5A);
}

TEST(IronhorsSound, Ym2203ToneHasItsPeriodOnBothSoundMaps) {
    for (const char* game : {"ironhors", "farwest"}) {
        RunResult r = run_ironhors(IronhorsScene{}, 8, {}, game);
        ASSERT_GT(r.pcm.size(), 1000u) << game;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 100 / 3072000.0, 0.3)
            << game;
    }
}

TEST(IronhorsScreen, CharacterFlipsBanksAndRowScroll) {
    IronhorsScene s;
    add(s.steps, ironhors_cell(10, 8, 0x05, 0x25));  // flip y, code + 512: 517
    add(s.steps, ironhors_cell(12, 8, 0x06, 0x52));  // flip x, code + 256: 262
    add(s.steps, ironhors_cell(10, 10, 0x07, 0x00));
    // The same palette bank twice redraws once; the tile bank change once more.
    add(s.steps, {step_write(0x0A00, 3), step_write(0x0A00, 3), step_write(0x0003, 0x01), step_write(0x0020 + 10, 16)});
    RunOptions ro;
    ro.sound = false;
    RunResult r = run_ironhors(s, 3, ro);
    EXPECT_EQ(ironhors_full_redraws, 2u);
    const int bank = 16 * 3;
    EXPECT_EQ(r.rgb(80, 71), ironhors_tile_rgb(bank + 5, 15));
    EXPECT_EQ(r.rgb(84, 66), ironhors_tile_rgb(bank + 5, ironhors_pen(1024 + 517, 4, 4)));
    EXPECT_EQ(r.rgb(103, 64), ironhors_tile_rgb(bank + 2, 15));
    EXPECT_EQ(r.rgb(100, 68), ironhors_tile_rgb(bank + 2, ironhors_pen(1024 + 262, 4, 4)));
    // Row 10 (y 80-87) scrolled by 16: the cell at column 10 shows at x 64.
    EXPECT_EQ(r.rgb(64, 80), ironhors_tile_rgb(bank, 15));
    EXPECT_EQ(r.rgb(68, 84), ironhors_tile_rgb(bank, ironhors_pen(1024 + 7, 4, 4)));
}

TEST(IronhorsScreen, SpriteRamChoiceShapesAndTheLastRecord) {
    for (uint8_t control : {0x00, 0x08}) {
        IronhorsScene s;
        add(s.steps, ironhors_sprite(0x3000, 0, 0x10, 0x00, 100, 100, 0x0C));  // 8 x 8, small 0x40
        add(s.steps, ironhors_sprite(0x3800, 0, 0x20, 0x00, 100, 100, 0x0C));  // small 0x80
        s.steps.push_back(step_write(0x0003, control));
        RunOptions ro;
        ro.sound = false;
        RunResult r = run_ironhors(s, 3, ro);
        EXPECT_EQ(r.rgb(104, 104), ironhors_sprite_rgb(0, ironhors_pen(control ? 0x80 : 0x40, 4, 4))) << int(control);
    }
    IronhorsScene s;
    // 16 x 16 of code 0x110 (b1 bit 0), colour 2: its top-left quarter is small code 0x440.
    add(s.steps, ironhors_sprite(0x3000, 0, 0x10, 0x21, 40, 40, 0x00));
    // 16 x 8 flipped in x: 0xC1 at x, 0xC0 at x + 8.
    add(s.steps, ironhors_sprite(0x3000, 1, 0x30, 0x00, 40, 80, 0x24));
    // 8 x 16 flipped in y: 0x102 at y, 0x100 at y + 8.
    add(s.steps, ironhors_sprite(0x3000, 2, 0x40, 0x00, 60, 120, 0x48));
    // Record 51 (offset 255): b0 at 0x30FF, b1-b4 from 0x3100.
    add(s.steps, {step_write(0x30FF, 0x18), step_write(0x3100, 0x00), step_write(0x3101, 150), step_write(0x3102, 200),
                  step_write(0x3103, 0x0C)});
    RunOptions ro;
    ro.sound = false;
    RunResult r = run_ironhors(s, 3, ro);
    EXPECT_EQ(r.rgb(44, 44), ironhors_sprite_rgb(2, ironhors_pen(0x440, 4, 4)));
    EXPECT_EQ(r.rgb(52, 52), ironhors_sprite_rgb(2, ironhors_pen(0x443, 4, 4)));
    EXPECT_EQ(r.rgb(84, 44), ironhors_sprite_rgb(0, ironhors_pen(0xC1, 4, 4)));
    EXPECT_EQ(r.rgb(87, 40), ironhors_sprite_rgb(0, 15));  // each element mirrored too
    EXPECT_EQ(r.rgb(92, 44), ironhors_sprite_rgb(0, ironhors_pen(0xC0, 4, 4)));
    EXPECT_EQ(r.rgb(124, 64), ironhors_sprite_rgb(0, ironhors_pen(0x102, 4, 4)));
    EXPECT_EQ(r.rgb(124, 72), ironhors_sprite_rgb(0, ironhors_pen(0x100, 4, 4)));
    EXPECT_EQ(r.rgb(204, 154), ironhors_sprite_rgb(0, ironhors_pen(0x60, 4, 4)));
}

TEST(IronhorsScreen, GoldenPicture) {
    IronhorsScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 3)
            add(s.steps, ironhors_cell(col, row, static_cast<uint8_t>(1 + (row + col) % 7),
                                       static_cast<uint8_t>((row % 16) | ((col % 4) << 4))));
    for (int row = 0; row < 32; row += 4) s.steps.push_back(step_write(static_cast<uint16_t>(0x0020 + row), 12));
    add(s.steps, ironhors_sprite(0x3000, 0, 0x10, 0x20, 60, 60, 0x00));
    add(s.steps, ironhors_sprite(0x3000, 1, 0x20, 0x30, 100, 120, 0x04));
    add(s.steps, ironhors_sprite(0x3000, 2, 0x30, 0x40, 150, 180, 0x48));
    s.steps.push_back(step_write(0x0A00, 1));
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\ironhors.png";
    RunResult r = run_ironhors(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ironhors_golden.png"), "");
}

TEST(IronhorsFamily, SetsStartInputsPassAndReachRam) {
    RunOptions ro;
    ro.keys = {{1, VK_COIN1, true}, {1, VK_RIGHT, true}};
    ro.sound = false;
    IronhorsScene s;
    s.int_enable = 0x05;
    RunResult r = run_ironhors(s, 4, ro);
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    const M6809BoardScene m = ironhors_main_program(s);
    const uint8_t want[6] = {0xFE, 0xFD, 0xFF, 0x7A, 0xFF, 0xFE};
    for (size_t i = 0; i < 6; i++) EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, i)), want[i]) << i;
    for (const char* game : {"dairesya", "farwest"}) {
        RunOptions two;
        two.frames = 2;
        two.sound = false;
        RunResult b = run_game(game, blank_regions(game_list[find_game(game)]), two);
        EXPECT_EQ(b.result, 0) << b.output;
        EXPECT_EQ(b.output.find("WRONG"), std::string::npos) << b.output;
    }
    EXPECT_EQ(input_list_problem(input_ports_ironhors), "");
    EXPECT_EQ(input_list_problem(input_ports_dairesya), "");
}

}  // namespace
