// The Syusse Oozumou board end to end on synthetic programs for both CPUs:
// the scrolled tiles, text and sprites, PROM and palette-RAM colours, the
// coin NMI among the IRQs, the sound command and the audio CPU's AY and DAC,
// inputs, the golden picture and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/driver.h"
#include "drivers/ssozumo.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mystston_scenes.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

constexpr uint8_t late_blue = 0x0B;  // written again at palette offset 0x25 by every IRQ

// Tiles: marker in colour 1 at column 2, row 8; the top/bottom marker at
// column 2, row 20 (upside down); scroll 96. Text: marker in colour 2 at
// column 4, row 10; element 769 at column 10, row 20. Sprites: element 5 at
// s3 = s2 = 100; the marker in colour 1, x flipped, at s3 50, s2 200;
// element 260 at s3 = s2 = 150. On the first NMI the sound command 0x5A.
M6502BoardScene main_scene() {
    M6502BoardScene s;
    technos_palette_steps(s, 0x4050, 48);
    std::vector<uint8_t> tiles(0x200, 0), attrs(0x200, 0), text(0x400, 0), tattr(0x400, 0), spr(0x80, 0);
    tiles[2 * 32 + 8] = 1, attrs[2 * 32 + 8] = 0x10, tiles[2 * 32 + 20] = 2;
    text[4 * 32 + 10] = 1, tattr[4 * 32 + 10] = 0x20, text[10 * 32 + 20] = 1, tattr[10 * 32 + 20] = 3;
    const uint8_t sp[3][4] = {{0x01, 5, 100, 100}, {0x0D, 1, 200, 50}, {0x11, 4, 150, 150}};
    for (int i = 0; i < 3; i++)
        for (int b = 0; b < 4; b++) spr[size_t(4 * i + b)] = sp[i][b];
    s.blocks = {{0x3000, tiles}, {0x3200, attrs}, {0x2000, text}, {0x2400, tattr}, {0x0780, spr}};
    s.steps.push_back(step_write(0x4020, 96));
    s.irq_steps = {step_write(0x4075, late_blue)};
    s.late_steps = {step_write(0x4010, 0x5A)};
    s.late_nmi = 1;
    s.reads = {0x4000, 0x4010, 0x4020, 0x4030};
    return s;
}

M6502BoardScene audio_scene() {
    M6502BoardScene s;
    s.steps = {step_write(0x2005, 1)};
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}})
        s.steps.push_back(step_write(0x2003, reg)), s.steps.push_back(step_write(0x2002, value));
    s.irq_steps = {step_copy(0x2007, 0x0070)};
    s.ram = 0x0080;  // the audio RAM ends at 0x01FF, with the stack
    return s;
}

class Ssozumo : public ::testing::Test {
protected:
    void SetUp() override { ssozumo_reset_state(); }
    void TearDown() override { ssozumo_reset_state(); }
    RunResult run(const M6502BoardScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game("ssozumo", ssozumo_images(game_list[find_game("ssozumo")], s, audio_scene()), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint32_t prom_colour(int i) {
    const uint8_t a = technos_prom_byte(i), b = technos_prom_byte(i + 64);
    return ssozumo_gun(a) << 16 | ssozumo_gun(a >> 4) << 8 | ssozumo_gun(b);
}
uint32_t ram_colour(int n, int blue = -1) {
    const int b = blue >= 0 ? blue : technos_ram_byte(n + 32);
    return ssozumo_gun(technos_ram_byte(n)) << 16 | ssozumo_gun(technos_ram_byte(n + 16)) << 8 | ssozumo_gun(b);
}

TEST_F(Ssozumo, TilesTextSpritesAndPaletteRam) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(main_scene(), 3, ro);
    expect_probes(r,
                  {{210, 34, prom_colour(32 + 8 + 1)}, {220, 34, prom_colour(32 + 8 + 2)},  // tile row 8 at 128 - 96
                   {210, 226, prom_colour(32 + 4)}, {210, 236, prom_colour(32 + 3)},         // row 20 upside down
                   {217, 82, prom_colour(16 + 1)}, {222, 82, prom_colour(16 + 2)},           // text marker
                   {170, 162, prom_colour(1)},                                               // text 769
                   {145, 145, ram_colour(5, late_blue)},  // colour 69 recomputed by the write at 0x25
                   {191, 45, ram_colour(8 + 2)}, {201, 45, ram_colour(8 + 1)},  // flipped marker at 239 - 50
                   {95, 95, ram_colour(4)}},                                    // element 260
                  "picture");
}

TEST_F(Ssozumo, ACoinGivesOneNmiAmongIrqsAndTheSoundCommand) {
    const M6502BoardScene s = main_scene();
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}, {8, VK_COIN1, false}};
    RunResult r = run(s, 14, ro);
    EXPECT_EQ(r.cpu_mem(0, m6502_nmi_count(s)), 1);
    EXPECT_NEAR(cpu_word(r, 0, m6502_irq_count(s)), r.frames_run - 1, 1);
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 0)), 0x7F);  // coin 1 down when the NMI copied the inputs
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 2)), 0xFD);  // dip defaults
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 3)) & 0x7F, 0x1F);
    EXPECT_EQ(r.cpu_mem(1, 0x0070), 0x5A);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3);
}

TEST_F(Ssozumo, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\ssozumo.png";
    RunResult r = run(main_scene(), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ssozumo_golden.png"), "");
}

TEST_F(Ssozumo, AMissingFileIsReportedAndTheInputListIsSound) {
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"ssozumo.8b.7"};
    RunResult m = run(main_scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "ssozumo.8b.7"), "");
    EXPECT_GT(m.frames_run, 0);
    EXPECT_EQ(input_list_problem(input_ports_ssozumo, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_ssozumo), 4);
}

}  // namespace
