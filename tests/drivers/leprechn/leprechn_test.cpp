// The Leprechaun board end to end: the graphics command processor (plots
// held until the next data write, steps wrapping, the clear command's whole
// byte), the input select latch, the sound command's IRQ and the AY tone,
// the golden picture and both entries.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/leprechn.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/leprechn.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/leprechn_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

constexpr uint16_t COPIES = 0x0300;  // where the main program's copy steps put reads

RunResult run_scene(const LeprechnScene& s, int frames = 3, RunOptions ro = {}, const char* name = "leprechn") {
    leprechn_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, leprechn_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The fixed palette: bits 0-2 red, green, blue at 255; off 0, or 64 from colour 8.
uint32_t colour(int n) {
    const uint32_t off = n < 8 ? 0 : 64;
    return ((n & 1) ? 0xFF0000u : off << 16) | ((n & 2) ? 0xFF00u : off << 8) | ((n & 4) ? 0xFFu : off);
}

TEST(LeprechnPalette, SixteenFixedColours) {
    uint8_t palette[48] = {};
    leprechn_palette_init(palette, nullptr, nullptr);
    for (int n = 0; n < 16; n++)
        EXPECT_EQ((palette[3 * n] << 16) | (palette[3 * n + 1] << 8) | palette[3 * n + 2], static_cast<int>(colour(n)))
            << n;
}

TEST(LeprechnGraphics, APlotLandsWithTheNextDataWrite) {
    LeprechnScene s;
    s.command(0x08, 10);
    s.command(0x10, 20);
    s.command(0x00, 0x03);  // plot colour 3 at (10, 20), no step
    s.main.steps.push_back(step_copy(0x2000, COPIES + 0));  // still the old colour
    s.command(0x08, 10);                                    // any data write commits it
    s.main.steps.push_back(step_copy(0x2000, COPIES + 1));
    // Stepping left from x = 0 wraps to 255 (0x50: x - 1, colour 5).
    s.command(0x08, 0);
    s.command(0x10, 40);
    s.command(0x00, 0x55);
    s.command(0x00, 0xA6);  // commits, then up one to (255, 39) with colour 6
    s.command(0x08, 0);     // commits that one too
    // A step the length of the high nibble's table: 0xB0 is right and up.
    s.command(0x08, 100);
    s.command(0x10, 100);
    s.command(0x00, 0xB4);
    s.command(0x08, 0);
    s.main.steps.push_back(step_write(0x2000, 0x20));  // an unknown command only logs
    s.main.steps.push_back(step_write(0x2001, 0x77));
    RunResult r = run_scene(s);
    EXPECT_EQ(r.mem(COPIES + 0), 0);
    EXPECT_EQ(r.mem(COPIES + 1), 3);
    expect_probes(r, {{10, 20, colour(3)}, {255, 40, colour(5)}, {255, 39, colour(6)}, {101, 99, colour(4)},
                      {0, 40, 0}, {100, 100, 0}},
                  "plots");
}

TEST(LeprechnGraphics, ClearFillsWithTheLowNibbleAndStoresTheByte) {
    for (uint8_t data : {uint8_t{0x05}, uint8_t{0x25}}) {
        LeprechnScene s;
        s.command(0x18, data);
        s.command(0x08, 200);
        s.command(0x10, 7);
        s.main.steps.push_back(step_copy(0x2000, COPIES));
        RunResult r = run_scene(s);
        EXPECT_EQ(r.mem(COPIES), data);
        EXPECT_EQ(picture_differences(r, {0, 256, 15, 0, 256, 15}, [](int, int) { return colour(5); }, "clear"), 0);
    }
}

TEST(LeprechnGraphics, AFullRefreshRedrawsFromTheStore) {
    // A clear with 0x2C and one plot, then a full redraw by the update.
    LeprechnScene s;
    s.command(0x18, 0x2C);
    s.command(0x08, 3);
    s.command(0x10, 4);
    s.command(0x00, 0x09);
    s.command(0x08, 0);
    RunOptions ro;
    ro.on_frame = [] {
        if (Machine->scrbitmap) leprechn_video_update(Machine->scrbitmap, 1);
    };
    RunResult r = run_scene(s, 3, ro);
    expect_probes(r, {{3, 4, colour(9)}, {4, 4, colour(12)}, {255, 255, colour(12)}}, "full refresh");
}

TEST(LeprechnInputs, TheSelectLatchPicksAPort) {
    const struct {
        uint8_t select, want;
    } cases[] = {
        {0x01, 0x7F},  // port 0, coin 1 held
        {0x02, 0xFF},  // port 2
        {0x80, 0xF6},  // port 4: Coin B "1 Coin/7 Credits"
        {0x40, 0x77},  // port 5: 4 lives, bonus at 30000
        {0x03, 0xFF},  // not a port
        {0x00, 0xFF},
    };
    LeprechnScene s;
    for (size_t i = 0; i < std::size(cases); i++) {
        s.main.irq_steps.push_back(step_write(0x2800, cases[i].select));
        s.main.irq_steps.push_back(step_copy(0x2801, static_cast<uint16_t>(COPIES + i)));
    }
    s.main.irq_steps.push_back(step_copy(0x200D, COPIES + 0x10));
    RunOptions ro;
    ro.keys = {{1, VK_COIN1, true}};
    ro.dips = {{4, 0x09, 0x00}, {5, 0x08, 0x00}};
    RunResult r = run_scene(s, 4, ro);
    for (size_t i = 0; i < std::size(cases); i++)
        EXPECT_EQ(r.mem(static_cast<uint32_t>(COPIES + i)), cases[i].want) << "select " << int(cases[i].select);
    EXPECT_EQ(r.mem(COPIES + 0x10), 2);
}

TEST(LeprechnSound, ACommandInterruptsTheAudioCpuAndTheAyPlaysItsPeriod) {
    LeprechnScene s;
    // Every main IRQ sends its count; each sound IRQ copies the latch and 0x0805.
    s.main.irq_steps = {step_copy(m6502_irq_count(s.main), 0x3001)};
    s.sound.irq_steps = {step_copy(0x0800, 0x0090), step_copy(0x0805, 0x0091)};
    s.ay(0, 100);   // channel A period 100
    s.ay(1, 0);
    s.ay(7, 0x3E);  // tone A only
    s.ay(8, 15);
    RunResult r = run_scene(s, 20);
    const uint8_t main_irqs = r.mem(m6502_irq_count(s.main));
    EXPECT_GE(main_irqs, 18);
    const std::vector<uint8_t>& audio = r.cpu_memory.at(1);
    EXPECT_EQ(audio.at(m6502_irq_count(s.sound)), main_irqs);
    EXPECT_EQ(audio.at(0x0090), main_irqs);
    EXPECT_EQ(audio.at(0x0091), 0xC0);
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 100 / 1789750.0, 0.3);
}

TEST(LeprechnFamily, GoldenPicture) {
    LeprechnScene s;
    s.command(0x18, 0x01);
    // A diagonal of every colour and a box outline stepped around.
    s.command(0x08, 16);
    s.command(0x10, 16);
    for (int i = 0; i < 64; i++) s.command(0x00, static_cast<uint8_t>(0x30 | (i / 4)));
    s.command(0x08, 120);
    s.command(0x10, 40);
    for (uint8_t dir : {uint8_t{0x10}, uint8_t{0x20}, uint8_t{0x50}, uint8_t{0xA0}})
        for (int i = 0; i < 40; i++) s.command(0x00, static_cast<uint8_t>(dir | 0x0F));
    s.command(0x08, 0);
    RunOptions ro;
    ro.png_device_path = "\\leprechn.png";
    RunResult r = run_scene(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/leprechn_golden.png"), "");
}

TEST(LeprechnFamily, BothEntriesStartWithTheirInterrupts) {
    for (const char* name : {"leprechn", "potogold"}) {
        const int i = find_game(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_leprechn);
        EXPECT_EQ(game_list[i]->input_ports, input_ports_leprechn);
        LeprechnScene s;
        RunResult r = run_scene(s, 3, {}, name);
        EXPECT_GE(r.frames_run, 3) << name;
        EXPECT_GE(r.mem(m6502_irq_count(s.main)), 2) << name;
    }
    EXPECT_EQ(std::string(game_list[find_game("potogold")]->clone_of->name), "leprechn");
    EXPECT_EQ(input_list_problem(input_ports_leprechn, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_leprechn), 6);
}

}  // namespace
