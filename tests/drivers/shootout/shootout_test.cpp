// The Shoot Out board end to end on synthetic 6502 programs: sprites in two
// priorities around the text, tall sprites, flips and the code bits of
// each set, the background, one NMI per coin, inverted inputs, the bank
// chosen through the YM2203's port A (and past the region), the YM2203's
// IRQ and tone, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/shootout.h"
#include "core/driver.h"
#include "drivers/shootout.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/shootout_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt::shootout;
using vt::step_copy;
using vt::step_write;

constexpr uint16_t RAM = 0x0200;  // the program's counters and copies

uint32_t sprite_rgb(int pen) { return colour_of(64 + pen); }
uint32_t text_rgb() { return colour_of(128 + 4 + 2); }

// A: priority 0 over the text; B: priority 1, half under it; C: code 3 tall;
// D: element 4 mirrored; E: attribute bit 5 (code bit 8 on shootout only).
std::vector<Sprite> sprites() {
    return {
        {144, 0x01, 144, 1},
        {152, 0x09, 128, 1},
        {80, 0x11, 80, 3},
        {200, 0x05, 200, 4},
        {200, 0x21, 40, 1},
    };
}

class Shootout : public ::testing::Test {
protected:
    void SetUp() override { shootout_reset_state(); }
    vt::RunResult run(const Scene& s, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        vt::RunResult r = vt::run_game(s.map.game, regions(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(Shootout, SpritesTextAndBackground) {
    for (const Map& m : {SHOOTOUT, SHOOTOUJ}) {
        shootout_reset_state();
        Scene s;
        s.map = m;
        s.sprites = sprites();
        vt::RunOptions ro;
        ro.sound = false;
        vt::RunResult r = run(s, 3, ro);
        EXPECT_EQ(r.rgb(100, 100), sprite_rgb(1)) << m.game << ": priority 0 over the text";
        EXPECT_EQ(r.rgb(116, 100), text_rgb()) << m.game << ": priority 1 under the text";
        EXPECT_EQ(r.rgb(116, 90), sprite_rgb(1)) << m.game << ": priority 1 outside the text";
        EXPECT_EQ(r.rgb(124, 104), text_rgb()) << m.game;
        EXPECT_EQ(r.rgb(164, 150), sprite_rgb(4)) << m.game << ": the even element on top";
        EXPECT_EQ(r.rgb(164, 170), sprite_rgb(5)) << m.game;
        EXPECT_EQ(r.rgb(42, 44), sprite_rgb(2)) << m.game << ": mirrored";
        EXPECT_EQ(r.rgb(52, 44), sprite_rgb(1)) << m.game;
        EXPECT_EQ(r.rgb(204, 44), sprite_rgb(m.audio_cpu ? 6 : 1)) << m.game << ": code bits";
        EXPECT_EQ(r.rgb(84, 84), colour_of(2 * 4 + 3)) << m.game << ": background";
        EXPECT_EQ(r.rgb(60, 120), colour_of(0)) << m.game;
    }
}

// Coin 1 held twice: one NMI each time, the inputs read inverted (dips at
// their defaults, P1 right, coin 1), a sound command on the first.
TEST_F(Shootout, OneNmiPerCoinAndInvertedInputs) {
    Scene s;
    s.reads = {0x1000, 0x1001, 0x1002};
    s.late = {step_write(0x1003, 0x42)};
    vt::RunOptions ro;
    ro.keys = {{3, vt::VK_COIN1, true},  {3, vt::VK_RIGHT, true}, {8, vt::VK_COIN1, false},
               {12, vt::VK_COIN1, true}, {15, vt::VK_COIN1, false}};
    vt::RunResult r = run(s, 20, ro);
    EXPECT_EQ(r.cpu_mem(0, RAM), 2);
    EXPECT_EQ(r.cpu_mem(0, RAM + 8), 0x9F);
    EXPECT_EQ(r.cpu_mem(0, RAM + 9), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, RAM + 10), 0xBF);
    EXPECT_EQ(r.cpu_mem(1, RAM), 1) << "one sound NMI";
    EXPECT_EQ(r.cpu_mem(1, RAM + 8), 0x42) << "the command";
    const double want = r.pcm_rate * 16.0 * 100 / 750000.0;
    EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, want * 0.02);
}

// shootouj: the YM2203 on the main CPU; its port A picks the bank (four in
// the region, the fifth reads 0xFF), its timer B interrupts the main CPU,
// and its tone reaches the PCM.
TEST_F(Shootout, ShootoujBankThroughPortAAndYmInterrupt) {
    Scene s;
    s.map = SHOOTOUJ;
    auto ym = [&](std::vector<vt::M6809Step>& to, uint8_t reg, uint8_t v) {
        to.push_back(step_write(0x2800, reg));
        to.push_back(step_write(0x2801, v));
    };
    ym(s.steps, 7, 0x7E);  // port A out, tone A on
    ym(s.steps, 0, 100), ym(s.steps, 1, 0), ym(s.steps, 8, 0x0F);
    const uint8_t banks[] = {2, 4, 3, 0};
    for (size_t i = 0; i < 4; i++) {
        ym(s.steps, 14, banks[i]);
        s.steps.push_back(step_copy(0x4000, uint16_t(RAM + 0x20 + i)));
    }
    ym(s.steps, 0x26, 0xFC);  // timer B: four counts, about a frame
    ym(s.steps, 0x27, 0x0A);
    ym(s.irq, 0x27, 0x2A);  // clear its flag and run on
    vt::RunResult r = run(s, 20);
    const uint8_t want[] = {0xC2, 0xFF, 0x00, 0xC0};  // bank 3 lies in the region, no file there
    for (size_t i = 0; i < 4; i++) EXPECT_EQ(r.cpu_mem(0, RAM + 0x20 + i), want[i]) << "bank " << int(banks[i]);
    EXPECT_GE(r.cpu_mem(0, RAM + 1), 15) << "timer B IRQs";
    EXPECT_EQ(r.cpu_mem(0, RAM), 0) << "no NMI without a coin";
    const double period = r.pcm_rate * 16.0 * 100 / 750000.0;
    EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), period, period * 0.02);
}

TEST_F(Shootout, GoldenPicture) {
    Scene s;
    s.sprites = sprites();
    vt::RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\shootout.png";
    vt::RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/shootout_golden.png"), "");
}

TEST(ShootoutEntries, SetsStartAndFilesAreChecked) {
    for (const char* name : {"shootout", "shootouj", "shootoub"}) {
        shootout_reset_state();
        const GameEntry* g = game_list[vt::find_game(name)];
        ASSERT_NE(g, nullptr) << name;
        Scene s;
        s.map = g->drv == &machine_shootout ? SHOOTOUT : SHOOTOUJ;
        vt::RegionImages images = regions(s);
        vt::RunOptions ro;
        ro.sound = false;
        ro.frames = 2;
        vt::RunResult r = vt::run_game(name, images, ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_NE(g->flags & GAME_NO_COCKTAIL_FLIP, 0u) << name;
    }
    EXPECT_EQ(vt::input_list_problem(input_ports_shootout, 1), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_shootout), 4);
}

}  // namespace
