// The Tag Team board end to end on synthetic programs for both CPUs: the
// character layer and its mirror with row and column exchanged, sprites and
// their second tile, the palette bank, the coin NMI, the sound command and
// the audio CPU's AY, inputs, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/tagteam.h"
#include "core/driver.h"
#include "drivers/tagteam.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mystston_scenes.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace tagteam_test {

namespace {

using namespace vt;

// Sprites 2 and 3 hold characters 8-15, so the characters used are 1 and 21.
const std::vector<int> chars = {1, 21}, sprites = {2, 3};

// Marker at cell 10 x 32 + 5; element 21 written through the mirror at 0x21
// (cell 33); sprite 0 the top/bottom marker at bytes 2 = 3 = 100; sprite 1 at
// byte 2 252 (y -12) whose second tile, element 3, shows at y 244. The
// control port gets `control`; on the first NMI the sound command 0x5A.
M6502BoardScene main_scene(uint8_t control) {
    M6502BoardScene s;
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0);
    video[10 * 32 + 5] = 1;
    const uint8_t sp[2][4] = {{0x01, 2, 100, 100}, {0x01, 0, 252, 50}};
    for (int i = 0; i < 2; i++)
        for (int b = 0; b < 4; b++) video[size_t(4 * i + b)] = sp[i][b];
    video[4 + 0x20] = 3;
    // Cell 33 is left out of the copies, which come after the steps.
    s.blocks = {{0x4800, std::vector<uint8_t>(video.begin(), video.begin() + 33)},
                {0x4800 + 34, std::vector<uint8_t>(video.begin() + 34, video.end())},
                {0x4C00, colour}};
    s.steps = {step_write(0x4021, 21), step_write(0x2001, control)};
    s.late_steps = {step_write(0x2002, 0x5A)};
    s.late_nmi = 1;
    s.reads = {0x4021, 0x4800 + 33, 0x2000, 0x2001, 0x2002, 0x2003};
    return s;
}

// Interrupts enabled, tone A of AY chip 0 at period 100; each IRQ copies
// the sound latch.
M6502BoardScene audio_scene() {
    M6502BoardScene s;
    s.steps = {step_write(0x2005, 1)};
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}})
        s.steps.push_back(step_write(0x2001, reg)), s.steps.push_back(step_write(0x2000, value));
    s.steps.push_back(step_write(0x2004, 0xC0));
    s.irq_steps = {step_copy(0x2007, 0x0210)};
    return s;
}

class TagTeam : public ::testing::Test {
protected:
    void SetUp() override { tagteam_reset_state(); }
    void TearDown() override { tagteam_reset_state(); }
    RunResult run(const char* game, const M6502BoardScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(game, tagteam_images(game_list[find_game(game)], s, audio_scene(), chars, sprites), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint32_t colour(int i) { return technos_rgb(technos_prom_byte(i)); }

TEST_F(TagTeam, LayerMirrorAndSpritesInBothPaletteBanks) {
    for (int bank : {0, 1}) {
        tagteam_reset_state();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run("bigprowr", main_scene(uint8_t(bank << 7)), 3, ro);
        const int bg = 16 * bank, first = 16 * bank + 8, second = 8 * bank;
        const std::string what = "bank " + std::to_string(bank);
        expect_probes(r,
                      {{209, 82, colour(bg + 1)}, {214, 82, colour(bg + 2)},  // marker at x 8 x (31 - 5), y 80
                       {243, 11, colour(bg + 5)},                             // cell 33 through the mirror
                       {145, 142, colour(first + 3)}, {145, 152, colour(first + 4)},  // sprite 0 at 140
                       {195, 245, colour(second + 3)}, {195, 243, colour(bg)}},       // sprite 1's second tile
                      what);
    }
}

TEST_F(TagTeam, OneNmiPerCoinSendsTheCommandAndInputsReachRam) {
    const M6502BoardScene s = main_scene(0);
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_UP, true}, {10, VK_START1, true}};
    RunResult r = run("bigprowr", s, 14, ro);
    EXPECT_EQ(r.cpu_mem(0, m6502_nmi_count(s)), 1);
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 0)), 21);  // the mirror reads cell 33
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 1)), 21);
    EXPECT_EQ(r.cpu_mem(1, 0x0210), 0x5A);          // the audio CPU took the command
    EXPECT_GT(r.cpu_mem(1, 0x0200), 0);             // and its NMIs
    // The copies are made by the one NMI: the coin is down in port 0.
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 3)), 0xBF);
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 2)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 4)) & 0x7F, 0x0F);
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 5)), 0x01);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3);
}

TEST_F(TagTeam, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\bigprowr.png";
    RunResult r = run("bigprowr", main_scene(0), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bigprowr_golden.png"), "");
}

TEST_F(TagTeam, EntriesStartAMissingCloneFileIsReportedAndTheInputListIsSound) {
    RunOptions ro;
    ro.sound = false;
    EXPECT_GT(run("tagteam", main_scene(0), 2, ro).frames_run, 0);
    ro.omit_files = {"tagteam.89.4"};
    RunResult m = run("tagteam", main_scene(0), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "tagteam.89.4"), "");
    EXPECT_GT(m.frames_run, 0);
    EXPECT_EQ(input_list_problem(input_ports_bigprowr, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_bigprowr), 4);
}

}  // namespace

}  // namespace tagteam_test
