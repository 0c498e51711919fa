// The Gyruss board end to end: the radius-and-angle transform and the
// coordinate pass, sprite drawing and the characters over them, the NMI
// gate, inputs, the sound timer and an AY tone, a command's way to the
// I8039's DAC, the filter bits of AY chips 0 and 1, the golden picture and
// the ROM sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardsound/gyruss.h"
#include "boardvideo/gyruss.h"
#include "core/driver.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "drivers/gyruss.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/gyruss_scenes.h"
#include "support/i8039_dac_program.h"
#include "support/input_lists.h"
#include "support/rc_filter_checks.h"
#include "support/pooyan_scenes.h"

namespace {

using namespace vt;

RunResult run_gyruss(const GyrussScene& s, int frames = 4, RunOptions ro = {}, const char* name = "gyruss",
                     const std::vector<uint8_t>& sound = {}, bool reset_timer = true,
                     const std::vector<uint8_t>& i8039 = {}) {
    if (reset_timer) gyruss_sound_reset_state();
    gyruss_reset_state();
    stream_rc_filters_reset();
    ro.frames = frames;
    RunResult r = run_game(name, gyruss_images(game_list[find_game(name)], s, sound, i8039), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

struct Rec {
    uint8_t v, angle, attr;
    int x, y;  // expected bytes 0 and 3 after the pass
};

// Records at 0x60 + 4k: (radius value, angle, attributes) and what the pass leaves.
const Rec RECS[] = {
    {100, 0, 0x00, 223, 219},    // x 99 + 124, y 99 + 120
    {100, 0, 0x10, 219, 219},    // a 16 x 16 sprite: x + 120
    {100, 1, 0x00, 25, 21},      // both negative: -99 + 124, -99 + 120
    {120, 2, 0x00, 5, 120},      // negative x of 119: shown
    {121, 2, 0x00, 120, 0},      // negative x of 120: hidden
    {128, 2, 0x00, 127, 0},      // negative x of 127: hidden
    {129, 3, 0x00, 128, 0},      // x 128: hidden
    {200, 4, 0x00, 78, 0},       // y 199: hidden, x left unadjusted
};

GyrussScene transform_scene() {
    GyrussScene s;
    s.buffer.assign(0x180, 0);
    for (size_t k = 0; k < std::size(RECS); k++) {
        uint8_t* r = &s.buffer[0x60 + 4 * k];
        r[0] = RECS[k].v, r[1] = 0x22, r[2] = RECS[k].attr, r[3] = RECS[k].angle;
    }
    // Records of the skippable range and of the companion range.
    const uint8_t skip_rec[4] = {100, 0x22, 0x00, 0};
    std::copy(skip_rec, skip_rec + 4, &s.buffer[0x100]);
    const uint8_t comp_shown[4] = {100, 0x22, 0x00, 0}, comp_hidden[4] = {129, 0x22, 0x00, 3};
    std::copy(comp_shown, comp_shown + 4, &s.buffer[0x138]);
    std::copy(comp_hidden, comp_hidden + 4, &s.buffer[0x13C]);
    s.buffer[0x13C + 0x23] = 0x55;
    return s;
}

TEST(GyrussSprites, TheCoordinatePassTransformsSkipsAndAddsCompanions) {
    for (int variant = 0; variant < 3; variant++) {  // compute 1; compute 1 with skip; compute 2
        GyrussScene s = transform_scene();
        s.compute = variant == 2 ? 2 : 1;
        s.skip = variant == 1 ? 1 : 0;
        s.bank = 1;
        s.buffer2 = s.buffer;  // the bank selects the second buffer
        s.buffer.assign(0x180, 0x33);
        RunResult r = run_gyruss(s, 2);
        auto b = [&](uint32_t o) { return r.mem(0xA200 + o); };
        for (uint32_t o = 0; o < 0x180; o++) ASSERT_EQ(r.mem(0xA000 + o), 0x33) << "first buffer " << o;
        if (variant == 2) {
            for (uint32_t o = 0; o < 0x180; o++) ASSERT_EQ(b(o), s.buffer2[o]) << o;
            continue;
        }
        for (size_t k = 0; k < std::size(RECS); k++) {
            EXPECT_EQ(b(0x60 + 4 * k), RECS[k].x) << variant << " record " << k;
            EXPECT_EQ(b(0x63 + 4 * k), RECS[k].y) << variant << " record " << k;
        }
        EXPECT_EQ(b(0x100), variant == 1 ? 100 : 223);
        EXPECT_EQ(b(0x103), variant == 1 ? 0 : 219);
        // The shown companion record: byte 0 = y + 4... from the transformed record.
        EXPECT_EQ(b(0x138 + 0x23), 223 - 4);
        EXPECT_EQ(b(0x138 + 0x20), 219 + 4);
        EXPECT_EQ(b(0x13C + 0x23), 0);
        // Mode 0: the second halves of the ten records at 0x10 lie below the screen.
        for (int k = 0; k < 10; k++) EXPECT_EQ(b(0x17 + 8 * k), 0) << k;
    }
}

TEST(GyrussScreen, SpritesZeroXHiddenAndPriorityCharactersCoverThem) {
    GyrussScene s;
    s.buffer.assign(0x180, 0);
    auto put = [&](int slot, std::initializer_list<uint8_t> bytes) { std::copy(bytes.begin(), bytes.end(), &s.buffer[8 * slot]); };
    put(10, {100, 2 << 1, 0x10 | 0x40 | 3, 241 - 60});          // 16 x 16 solid at (100, 60)
    put(11, {0, 2 << 1, 0x10 | 0x40 | 4, 241 - 120});           // x 0: not drawn
    put(12, {40, 1 << 1, 0x40 | 5, 241 - 150, 48, (1 << 1) | 1, 0x40 | 6, 241 - 150});  // two halves
    s.video.assign(0x400, 0), s.attr.assign(0x400, 0);
    s.video[8 * 32 + 13] = 1, s.attr[8 * 32 + 13] = 0x10 | 2;   // cell (13, 8): over the sprite
    RunResult r = run_gyruss(s);
    EXPECT_EQ(r.rgb(101, 61), pooyan_sprite_rgb(3, 2));
    EXPECT_EQ(r.rgb(105, 66), pooyan_char_rgb(2, 1));
    EXPECT_EQ(r.rgb(8, 125), pooyan_char_rgb(0, 0));
    // The marker's left half: corner at (40, 150); right half of picture 1 at x 48-55.
    EXPECT_EQ(r.rgb(40, 150), pooyan_sprite_rgb(5, 3));
    EXPECT_EQ(r.rgb(44, 150), pooyan_sprite_rgb(5, 1));
    EXPECT_EQ(r.rgb(52, 150), pooyan_sprite_rgb(6, 1));
    EXPECT_EQ(r.rgb(52, 152), pooyan_char_rgb(0, 0));
}

TEST(GyrussBoard, NmisCountFramesUntilC180Gets0AndInputsReachRam) {
    GyrussScene s;
    s.stop_after = 12;
    RunOptions ro;
    ro.keys = {{4, VK_COIN1, true}, {7, VK_COIN1, false}, {5, VK_DOWN, true}, {8, VK_DOWN, false}};
    RunResult r = run_gyruss(s, 24, ro);
    const Z80Scene z = gyruss_program(s);
    EXPECT_EQ(r.mem(GYRUSS_COUNTER) | r.mem(GYRUSS_COUNTER + 1) << 8, 12);
    EXPECT_EQ(r.mem(scene_sticky(z, 0)), 0xFF & ~0x01);
    EXPECT_EQ(r.mem(scene_sticky(z, 1)), 0xFF & ~0x08);
    EXPECT_EQ(r.mem(scene_copy(z, 3)), 0xFF);
    EXPECT_EQ(r.mem(scene_copy(z, 4)), 0x7B);
    EXPECT_EQ(r.mem(scene_copy(z, 5)), 0x00);  // "Demo Music" on
    EXPECT_EQ(input_list_problem(input_ports_gyruss), "");
    EXPECT_EQ(input_list_problem(input_ports_gyrussce), "");
}

TEST(GyrussSound, TimerStepsThroughItsTableEvery1024CyclesAndStaysInRange) {
    for (bool far : {false, true}) {
        gyruss_sound_reset_state();
        if (far) gyruss_timer_last_cycles = 0x7FFFFFF0;
        RunResult r = run_gyruss(GyrussScene{}, 3, {}, "gyruss", gyruss_sound_program(0x100), false);
        const int first = r.cpu_mem(1, 0x6000);
        const int* at = std::find(gyruss_timer_table, gyruss_timer_table + 10, first);
        ASSERT_NE(at, gyruss_timer_table + 10) << first;
        if (!far) {
            EXPECT_EQ(first, 0);
            for (int k = 0; k < 20; k++) EXPECT_EQ(r.cpu_mem(1, 0x6000 + k), gyruss_timer_table[k % 10]) << k;
        }
        for (int k = 0; k < 20; k++)
            EXPECT_NE(std::find(gyruss_timer_table, gyruss_timer_table + 10, r.cpu_mem(1, 0x6000 + k)),
                      gyruss_timer_table + 10);
        EXPECT_GE(gyruss_timer_clock, 0);
        EXPECT_LT(gyruss_timer_clock, 10240);
    }
}

TEST(GyrussSound, AToneOnChip2HasItsPeriod) {
    RunResult r = run_gyruss(GyrussScene{}, 30, {}, "gyruss", gyruss_sound_program(0x100));
    ASSERT_EQ(r.pcm_rate, 11025);
    // The device takes the stereo mix as one channel.
    const double want = 11025.0 * 16 * 0x100 / 1789772.0;
    const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 3);
    EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.02);
}

// A command from the main CPU reaches the I8039 as the board passes it on:
// the main CPU's trigger interrupts the sound Z80, which puts the command in
// latch 2 and triggers the I8039, whose interrupt routine writes it to the
// DAC. The DAC's output is value x 257 / 2, so the second command's level is
// three times the first's.
TEST(GyrussSound, ACommandReachesTheDacThroughTheI8039sInterrupt) {
    RunOptions ro;
    ro.on_frame = at_frames({{3, [] { write_sound_latch1_w(0, 0x40), gyruss_sound_irq_trigger_w(0, 0); }},
                             {8, [] { write_sound_latch1_w(0, 0xC0), gyruss_sound_irq_trigger_w(0, 0); }}});
    RunResult r = run_gyruss(GyrussScene{}, 14, ro, "gyruss", gyruss_command_relay_program(), true,
                             i8039_command_to_dac_program());
    expect_commands_on_dac(r.pcm, r.pcm_rate);
}

// Port B of AY chips 0 and 1 switches capacitors onto their channels' RC
// filters (1 k || (2.2 k + 200)): per channel i, bit 2i 47 nF and bit 2i+1
// 220 nF. A 1.5 kHz tone keeps its level's share by the filter's gain.
TEST(GyrussSound, EachFilterBitSwitchesItsCapacitorOntoItsChannel) {
    struct Case {
        int chip, channel;
        uint8_t bits;
        double farads;
    };
    const Case cases[] = {{0, 0, 0x00, 0},     {0, 0, 0x01, 47e-9}, {0, 0, 0x02, 220e-9}, {0, 0, 0x03, 267e-9},
                          {0, 0, 0xFC, 0},     {0, 2, 0x00, 0},     {0, 2, 0x10, 47e-9},  {0, 2, 0x20, 220e-9},
                          {1, 1, 0x00, 0},     {1, 1, 0x04, 47e-9}, {1, 1, 0x08, 220e-9}, {1, 1, 0xF3, 0}};
    const uint16_t period = 75;
    const double hz = 1789772.0 / (16 * period);
    FilterShares shares(hz, 1000, 2200, 200);
    for (const Case& c : cases) {
        RunResult r = run_gyruss(GyrussScene{}, 24, {}, "gyruss", gyruss_filter_program(c.chip, c.channel, period, c.bits));
        ASSERT_EQ(r.pcm_rate, 11025);
        EXPECT_TRUE(shares(r.pcm, r.pcm_rate, c.farads, c.farads == 0 && c.bits == 0))
            << "chip " << c.chip << " channel " << c.channel << " bits " << std::hex << int(c.bits);
    }
}

TEST(GyrussScreen, GoldenPicture) {
    GyrussScene s;
    s.video.assign(0x400, 0), s.attr.assign(0x400, 0);
    for (uint32_t o = 0; o < 0x400; o++)
        if ((o & 31) % 4) s.video[o] = static_cast<uint8_t>(1 + o % 3), s.attr[o] = static_cast<uint8_t>((o / 32) % 16);
    s.attr[12 * 32 + 10] |= 0x10;
    s.buffer.assign(0x180, 0);
    const uint8_t recs[][8] = {{90, 1 << 1, 0x10 | 0x40 | 1, 241 - 90, 0, 0, 0, 0},
                               {60, 2 << 1, 0x10 | 0xC0 | 7, 241 - 140, 0, 0, 0, 0},
                               {150, 1 << 1, 0x40 | 9, 241 - 180, 158, (1 << 1) | 1, 0x40 | 9, 241 - 180}};
    for (int k = 0; k < 3; k++) std::copy(recs[k], recs[k] + 8, &s.buffer[8 * (20 + k)]);
    RunOptions ro;
    ro.png_device_path = "\\gyruss.png";
    RunResult r = run_gyruss(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gyruss_golden.png"), "");
}

TEST(GyrussFamily, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    for (const char* game : {"gyruss", "gyrussce", "venus"}) {
        RunResult r = run_gyruss(GyrussScene{}, 2, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    RunOptions ro;
    ro.omit_files = {"gyrussk.9"};
    RunResult missing = run_gyruss(GyrussScene{}, 2, ro);
    EXPECT_EQ(undumped_file_problem(missing, "gyrussk.9"), "");
}

}  // namespace
