// The Legend of Kage board end to end: the layer order of register 2 and
// the opaque text layer otherwise, the sprite priorities, codes and tall
// sprites, the palette rows of register 1, the data ROM on the ports, the
// constant microcontroller answers, the held sound command, the YM2203's
// tone and IRQ, inputs, the golden picture and the two sets.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/lkage.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/lkage.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/lkage_scenes.h"
#include "support/probes.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

RunResult run_images(const char* name, const RegionImages& images, int frames, RunOptions ro = {}) {
    lkage_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

RunResult run_scene(const LkageScene& s, int frames = 6, RunOptions ro = {}, const char* name = "lkage") {
    return run_images(name, lkage_images(game_list[find_game(name)], s), frames, ro);
}

uint8_t copy_of(const RunResult& r, size_t i) { return r.mem(board_scene_copy(lkage_program({}), i)); }

// Text in columns 0-3, foreground in columns 8-15, background everywhere;
// sprites of both priorities half over the foreground, one with code byte 0,
// a tall one.
LkageScene layered(uint8_t reg1, uint8_t reg2) {
    LkageScene s;
    s.vreg[1] = reg1;
    s.vreg[2] = reg2;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col++) {
            const size_t n = static_cast<size_t>(row * 32 + col);
            if (col < 4) s.video[n] = 1;
            if (col >= 8 && col < 16) s.video[0x400 + n] = 1;
            s.video[0x800 + n] = 3;
        }
    // {x, y, attr, code}; screen x = byte 0 - 16, y = 240 - byte 1.
    const uint8_t spr[][4] = {
        {136, 200, 0x84 | 0x10, 1},  // priority 1, element 129, colour 1, at (120, 40)
        {136, 140, 0x04 | 0x20, 1},  // priority 0, element 129, colour 2, at (120, 100)
        {216, 200, 0x00, 0},         // code byte 0 with bit 2 clear: element 256, not drawn
        {216, 140, 0x30, 1},         // element 257, colour 3, at (200, 100)
        {216, 80, 0x08 | 0x40, 45},  // tall: element 301 above 300 at (200, 144)
    };
    for (size_t k = 0; k < 5; k++) std::copy(spr[k], spr[k] + 4, s.sprites.begin() + static_cast<long>(4 * k));
    return s;
}

TEST(LkageScreen, LayerOrderOfRegister2SpritesAndPaletteRows) {
    for (uint8_t reg1 : {0x20, 0x50}) {
        RunResult r = run_scene(layered(reg1, 0xF3));
        const int row = reg1 >> 4;
        const uint32_t bg = lkage_colour(0x30 | row, 3), fg = lkage_colour(0x20 | row, 1);
        expect_probes(r,
                      {{16, 100, lkage_colour(0x11, 1)},  // text over everything
                       {40, 100, bg},
                       {70, 60, fg},
                       {124, 44, fg},                     // priority 1 under the foreground
                       {132, 44, lkage_colour(1, 7)},     // and over the background
                       {124, 104, lkage_colour(2, 7)},    // priority 0 over the foreground
                       {204, 44, bg},                     // element 256 never drawn
                       {204, 104, lkage_colour(3, 8)},
                       {204, 148, lkage_colour(4, 10)},   // tall: code ^ 1 on top
                       {204, 164, lkage_colour(4, 11)}},
                      "register 1 = " + std::to_string(reg1));
    }
}

TEST(LkageScreen, OtherRegister2ValuesShowTheTextAloneOpaque) {
    RunResult r = run_scene(layered(0x20, 0x00));
    expect_probes(r,
                  {{16, 100, lkage_colour(0x11, 1)},
                   {40, 100, lkage_colour(0x11, 0)},
                   {124, 104, lkage_colour(0x11, 0)},
                   {204, 104, lkage_colour(0x11, 0)}},
                  "text only");
}

TEST(LkageScreen, BankBitsPickTheOtherCharacterSets) {
    LkageScene s = layered(0x28, 0xF3);  // background bank: set 2
    s.vreg[0] = 0x04;                     // foreground bank: set 1
    for (size_t n = 0; n < 0x400; n++) s.video[0x800 + n] = 1;
    RunResult r = run_scene(s);
    expect_probes(r, {{40, 100, lkage_colour(0x32, 6)}, {70, 60, lkage_colour(0x22, 2)}}, "banks");
}

TEST(LkageScreen, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\lkage.png";
    RunResult r = run_scene(layered(0x20, 0xF3), 6, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/lkage_golden.png"), "");
}

TEST(LkageBoard, DataRomThroughPortsAndConstantMcuAnswers) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xE400);
    const uint16_t offsets[] = {0x0000, 0x1234, 0x3FFF};
    for (uint16_t i = 0; i < 3; i++) {
        z.ld_bc_nn(static_cast<uint16_t>(0x4000 + offsets[i]));
        z.byte(0xED), z.byte(0x78);  // IN A,(C)
        z.ld_mem_a(static_cast<uint16_t>(0xE100 + i));
    }
    z.ld_a_mem(0xF087), z.ld_mem_a(0xE103);
    z.ld_a_mem(0xF062), z.ld_mem_a(0xE104);
    z.label("loop");
    z.halt();
    z.jr("loop");
    RegionImages images = lkage_images(game_list[find_game("lkage")], LkageScene{});
    std::copy(z.image().begin(), z.image().end(), images[MEMREGION_CPU1].begin());
    const std::vector<uint8_t> data = images[MEMREGION_USER1];
    RunResult r = run_images("lkage", images, 3);
    for (uint16_t i = 0; i < 3; i++) EXPECT_EQ(r.mem(0xE100 + i), data[offsets[i]]) << std::hex << offsets[i];
    EXPECT_EQ(r.mem(0xE103), 3);
    EXPECT_EQ(r.mem(0xE104), 0);
}

TEST(LkageSound, CommandHeldWhileTheNmiIsDisabledArrivesAtTheEnable) {
    for (bool enable : {true, false}) {
        LkageScene s;
        s.command = 0x40;
        s.enable_nmi = enable;
        RunResult r = run_scene(s, 40);
        EXPECT_EQ(r.cpu_mem(1, LKAGE_SOUND_NMIS_BEFORE), 0) << enable;
        EXPECT_EQ(r.cpu_mem(1, LKAGE_SOUND_NMIS), enable ? 1 : 0);
        EXPECT_EQ(lkage_pending_nmi, enable ? 0 : 1);
        EXPECT_EQ(r.cpu_mem(1, LKAGE_SOUND_LAST), 0x40);
    }
}

TEST(LkageSound, YmTimerIrqReachesTheSoundCpuAndItsTonePlays) {
    LkageScene s;
    s.command = 0x40;
    RunResult r = run_scene(s, 60);
    const int irqs = r.cpu_mem(1, LKAGE_SOUND_IRQS) | r.cpu_mem(1, LKAGE_SOUND_IRQS + 1) << 8;
    // Timer A of 1024 - 0x300 counts of 72 clocks at 4 MHz.
    const double want = r.frames_run / 60.0 / (72.0 * (1024 - 0x300) / 4000000.0);
    EXPECT_NEAR(irqs, want, want * 0.05);
    const double period = tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
    EXPECT_GT(period, 0.0);
    EXPECT_NEAR(period, r.pcm_rate * 32.0 * 0x40 / 4000000.0, 0.3);
}

TEST(LkageBoard, OneIrqAFrameAndInputsReachRam) {
    RunOptions ro;
    ro.keys = {{3, VK_LEFT, true}, {3, VK_START1, true}};
    RunResult r = run_scene(LkageScene{}, 12, ro);
    const int irqs = r.mem(0xE002) | r.mem(0xE003) << 8;
    EXPECT_GE(irqs, r.frames_run - 2);
    EXPECT_LE(irqs, r.frames_run);
    EXPECT_EQ(copy_of(r, 0), 0x7F);  // dip defaults
    EXPECT_EQ(copy_of(r, 2), 0xFF);
    EXPECT_EQ(copy_of(r, 3), 0xCA & ~0x01);  // start 1; coins low at rest
    EXPECT_EQ(copy_of(r, 4), 0xFF & ~0x04);  // left
    EXPECT_EQ(copy_of(r, 5), 3);
    EXPECT_EQ(copy_of(r, 6), 0);
    EXPECT_EQ(copy_of(r, 7), 0);
}

TEST(LkageFamily, TwoSetsOneMachineOneInputList) {
    for (const char* name : {"lkage", "lkageb"}) {
        const int i = find_game(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_lkage);
        EXPECT_EQ(game_list[i]->input_ports, input_ports_lkage);
        RunResult r = run_scene(LkageScene{}, 2, {}, name);
        EXPECT_GE(r.frames_run, 2) << name;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    EXPECT_STREQ(game_list[find_game("lkageb")]->clone_of->name, "lkage");
    EXPECT_EQ(input_list_problem(input_ports_lkage, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_lkage), 6);
}

}  // namespace
