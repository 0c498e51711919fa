// The Lasso board end to end on synthetic 6502 programs (CPU A at 0xE000,
// CPU B at 0xF000, the audio CPU at 0x7000 with its vectors mirrored at
// 0xF000): the alternating NMI and IRQ, the shared RAM, the bitmap over the
// characters over the backdrop, the sprites, the silent AY, the golden
// picture, the input list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/lasso.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/lasso.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6502_board_scene.h"
#include "support/probes.h"
#include "video/gfxdecode.h"

namespace {

using namespace vt;

// PROM byte i = (i x 29 + 7) AND 0xFF.
uint8_t prom(int i) { return uint8_t((i * 29 + 7) & 0xFF); }
uint32_t colour(int i) {
    if (i == 64) return 0x60EF60;
    const uint8_t b = prom(i);
    return uint32_t(((b & 3) * 85) << 16 | (((b >> 2) & 7) * 36) << 8 | ((b >> 5) * 36));
}

M6502BoardScene scene_a() {
    M6502BoardScene s;
    s.origin = 0xE000;
    s.ram = 0x0200;
    return s;
}
M6502BoardScene scene_b() {
    M6502BoardScene s;
    s.origin = 0xF000;
    s.ram = 0x3F00;
    return s;
}

RunResult run(const M6502BoardScene& a, const M6502BoardScene& b, int frames, RunOptions ro = {}) {
    const GameEntry* game = game_list[find_game("lasso")];
    RegionImages images = blank_regions(game);
    auto place = [&](uint32_t region, const M6502BoardScene& s) {
        std::vector<uint8_t>& cpu = images[region];
        cpu.resize(0x10000, 0);
        const std::vector<uint8_t> p = build_m6502_scene(s);
        for (size_t i = 0; i < p.size(); i++) cpu[s.origin + i] = p[i];
    };
    place(MEMREGION_CPU1, a);
    place(MEMREGION_CPU2, b);
    M6502BoardScene sound;
    sound.origin = 0xF000;
    sound.ram = 0x0010;
    place(MEMREGION_CPU3, sound);
    for (size_t i = 0; i < 0x1000; i++) images[MEMREGION_CPU3][0x7000 + i] = images[MEMREGION_CPU3][0xF000 + i];
    // Characters: 1 solid pen 1, 2 pens 2 | 3; sprites: 1 solid pen 3.
    encode_graphics_set(images[MEMREGION_GFX1], game->drv->gfxdecodeinfo[0],
                        [](int c, int x, int) { return uint8_t(c == 1 ? 1 : c == 2 ? (x < 4 ? 2 : 3) : 0); });
    encode_graphics_set(images[MEMREGION_GFX1], game->drv->gfxdecodeinfo[1],
                        [](int c, int, int) { return uint8_t(c == 1 ? 3 : 0); });
    for (size_t i = 0; i < images[MEMREGION_PROMS].size(); i++) images[MEMREGION_PROMS][i] = prom(int(i));
    ro.frames = frames;
    RunResult r = run_game("lasso", images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

class Lasso : public ::testing::Test {
protected:
    void SetUp() override { lasso_reset_state(); }
};

// NMI first, then IRQ, alternating: the first NMI sees no IRQ counted yet.
// CPU B reads what CPU A put in the shared RAM; the AY stays silent; CPU B
// runs no interrupts.
TEST_F(Lasso, InterruptsAlternateAndCpuBSharesRam) {
    M6502BoardScene a = scene_a(), b = scene_b();
    a.steps = {step_write(0x1010, 0x5A)};
    a.late_nmi = 1;
    a.late_steps = {step_copy(m6502_irq_count(a), 0x0230)};
    for (int i = 0; i < 60; i++) b.steps.push_back(step_write(0x3E00, uint8_t(i)));  // time for CPU A's write
    b.steps.push_back(step_copy(0x0010, 0x3E01));
    RunResult r = run(a, b, 10);
    EXPECT_EQ(r.mem(0x0230), 0) << "the first interrupt is the NMI";
    EXPECT_NEAR(r.mem(m6502_nmi_count(a)), r.frames_run, 1);
    EXPECT_NEAR(r.mem(m6502_irq_count(a)), r.frames_run, 1);
    EXPECT_EQ(r.cpu_mem(1, 0x3E01), 0x5A);
    EXPECT_EQ(r.cpu_mem(1, m6502_irq_count(b)), 0);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_LT(rms(ac_part(r.pcm, 0)), 1.0);
}

// Bitmap byte 0x81 at row 10, byte 2: pixels (16, 10) and (23, 10) in colour
// 0 over character 1 (colour code 5, pen 1) at cell (2, 1); the backdrop
// elsewhere; a sprite (code 1, colour 2) at x 100, y byte 140 (y 100).
M6502BoardScene picture_b() {
    M6502BoardScene b = scene_b();
    b.steps = {step_write(0x2000 + 10 * 32 + 2, 0x81)};
    return b;
}
M6502BoardScene picture_a() {
    M6502BoardScene a = scene_a();
    a.steps = {step_write(0x0400 + 32 + 2, 1), step_write(0x0800 + 32 + 2, 5), step_write(0x0C00, 140),
               step_write(0x0C01, 1),          step_write(0x0C02, 2),          step_write(0x0C03, 100)};
    return a;
}

TEST_F(Lasso, BitmapOverCharactersOverBackdrop) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(picture_a(), picture_b(), 3, ro);
    expect_probes(r,
                  {{16, 10, colour(0)}, {23, 10, colour(0)}, {17, 10, colour(5 * 4 + 1)}, {17, 11, colour(5 * 4 + 1)},
                   {40, 40, colour(64)}, {108, 108, colour(2 * 4 + 3)}},
                  "lasso");
    EXPECT_EQ(colour(64), 0x60EF60u);
}

TEST_F(Lasso, GoldenPicture) {
    M6502BoardScene a = picture_a(), b = picture_b();
    for (int i = 0; i < 0x400; i += 5) {
        a.steps.push_back(step_write(uint16_t(0x0400 + i), uint8_t(1 + i % 2)));
        a.steps.push_back(step_write(uint16_t(0x0800 + i), uint8_t(i % 16)));
    }
    for (int y = 0; y < 240; y += 3) b.steps.push_back(step_write(uint16_t(0x2000 + 32 * y + (y / 8)), 0xF0));
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\lasso.png";
    RunResult r = run(a, b, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/lasso_golden.png"), "");
}

// Start 1 (port 3 bit 7, active high) held reaches CPU A's RAM.
TEST_F(Lasso, ScriptedInputReachesRam) {
    M6502BoardScene a = scene_a();
    a.reads = {0x1807, 0x1804};
    RunOptions ro;
    ro.sound = false;
    ro.keys = {{2, VK_START1, true}, {2, VK_RIGHT, true}};
    RunResult r = run(a, scene_b(), 6, ro);
    EXPECT_EQ(r.mem(m6502_copy(a, 0)) & 0x80, 0x80);
    EXPECT_EQ(r.mem(m6502_copy(a, 1)) & 0x01, 0x01) << "right, active high";
}

TEST_F(Lasso, StartsWithoutChecksumsAndNamesAMissingFile) {
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"wm2"};
    RunResult r = run(scene_a(), scene_b(), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "wm2"), "");
}

TEST(LassoInputs, TheListIsSound) {
    EXPECT_EQ(input_list_problem(input_ports_lasso, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_lasso), 4);
}

}  // namespace
