// The Gang Busters board end to end: the 0x1F80 latch's window, counters and
// layer order, the mirrored ROM banks, the sprite priorities left undrawn,
// and the K007232 banks latched at 0xF000 with the port's levels.
#include <gtest/gtest.h>

#include "core/romload.h"
#include "drivers/gbusters.h"
#include "konamicpu_test_util.h"

namespace {

using namespace vt;
using namespace konamicpu_test;

RunResult run_gbusters(const KonamiCpuScene& s, int frames = 3) {
    gbusters_reset_for_tests();
    reset_chips();
    RunOptions ro;
    ro.frames = frames;
    RunResult r = run_game("gbusters", gbusters_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(GangBusters, LatchBit0PicksWorkRamOrPaletteAndSetLinesReachTheMirroredBanks) {
    constexpr uint16_t R = GBUSTERS_RAM;
    KonamiCpuScene s;
    s.steps = {konami_write(0x5810, 0x5A), konami_copy(0x5810, R + 0x20),    // bit 0 set: work RAM
               konami_write(0x1F80, 0x06), konami_copy(0x5802, R + 0x21),    // clear: palette, both counters
               konami_write(0x1F80, 0x01), konami_copy(0x5810, R + 0x22),
               konami_setlines(0x04), konami_copy(0x6000, R + 0x23),         // 0x18000: the copy of 0x10000
               konami_setlines(0x07), konami_copy(0x6000, R + 0x24),         // 0x1E000: the copy of 0x16000
               konami_setlines(0x08), konami_copy(0x6000, R + 0x25),         // 0x20000
               konami_setlines(0x0F), konami_copy(0x6000, R + 0x26)};        // 0x2E000
    RunResult r = run_gbusters(s, 2);
    EXPECT_EQ(r.cpu_mem(0, R + 0x20), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, R + 0x21), konamicpu_colour_word(1) >> 8);
    EXPECT_EQ(r.cpu_mem(0, R + 0x22), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, R + 0x23), 0xB0);
    EXPECT_EQ(r.cpu_mem(0, R + 0x24), 0xB3);
    EXPECT_EQ(r.cpu_mem(0, R + 0x25), 0xB8);
    EXPECT_EQ(r.cpu_mem(0, R + 0x26), 0xBF);
    EXPECT_GE(word(r, R), 1);  // frame IRQs with the 052109's enable set
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
}

TEST(GangBusters, NoFrameInterruptWhileThe052109LeavesItOff) {
    KonamiCpuScene s;
    s.irq = false;
    RunResult r = run_gbusters(s, 3);
    EXPECT_EQ(word(r, GBUSTERS_RAM), 0);
}

TEST(GangBusters, TileAndSpriteCallbacks) {
    int code = 0x05, color = 0xFF;
    gbusters_tile_callback(2, 1, &code, &color);
    EXPECT_EQ(code, 0x05 | 0x0D00 | 0x0200 | 0x1000);
    EXPECT_EQ(color, 16 + 7);
    struct Case {
        int color, colour_code, priority;
    };
    for (const Case& c : {Case{0x00, 32, 0}, Case{0x13, 35, 1}, Case{0x2F, 47, 2}, Case{0xF1, 33, 3}}) {
        int sc = 9, scolor = c.color, priority = -1;
        gbusters_sprite_callback(&sc, &scolor, &priority);
        EXPECT_EQ(sc, 9);
        EXPECT_EQ(scolor, c.colour_code) << c.color;
        EXPECT_EQ(priority, c.priority) << c.color;
    }
}

KonamiCpuScene order_scene(bool layer2_behind) {
    KonamiCpuScene s;
    add(s.steps, k052109_cell(0, 1, 24, 10, 4, 0x00));  // x 198-205, colour code 0
    add(s.steps, k052109_cell(0, 2, 25, 10, 5, 0x20));  // x 206-213, colour code 17
    add(s.steps, k052109_cell(0, 0, 27, 10, 6, 0x20));  // x 216-223, colour code 49
    add(s.steps, k052109_cell(0, 0, 37, 10, 7, 0x20));  // x 296-303
    add(s.steps, k051960_entry(0, 0, {0x80, 0x00, 9, 0x21, 0x00, 178, 0x00, 196}));         // priority 2
    add(s.steps, k051960_entry(0, 1, {0x81, 0x00, 10, 0x02, 0x00, 178, 0x00, 208}));        // priority 0
    add(s.steps, k051960_entry(0, 2, {0x82, 0x00, 11, 0x13, 0x00, 178, 0x01, 300 - 256}));  // priority 1
    add(s.steps, k051960_entry(0, 3, {0x83, 0x00, 12, 0x34, 0x00, 178, 0x01, 340 - 256}));  // priority 3
    if (layer2_behind) s.steps.push_back(konami_write(0x1F80, 0x09));
    return s;
}

TEST(GangBusters, LayerOrderFollowsTheLatchAndPriorities1And3AreNotDrawn) {
    RunResult r = run_gbusters(order_scene(false));
    EXPECT_EQ(r.rgb(200, 84), body(33, 9));   // priority 2 over layer 1
    EXPECT_EQ(r.rgb(207, 84), body(17, 5));   // under layer 2
    EXPECT_EQ(r.rgb(210, 84), body(34, 10));  // priority 0 over layer 2
    EXPECT_EQ(r.rgb(218, 84), body(49, 6));   // under layer 0
    EXPECT_EQ(r.rgb(301, 84), body(49, 7));   // priority 1: not drawn
    EXPECT_EQ(r.rgb(352, 84), konamicpu_colour_rgb(0));  // priority 3: not drawn; layer 1 opaque
    RunResult q = run_gbusters(order_scene(true));
    EXPECT_EQ(q.rgb(200, 84), body(0, 4));    // layer 1 now over the priority-2 sprite
    EXPECT_EQ(q.rgb(207, 84), body(33, 9));   // which lies over layer 2
    EXPECT_EQ(q.rgb(352, 84), konamicpu_colour_rgb(16 * 16));  // layer 2 opaque
}

TEST(GangBusters, SoundLatchPicksTheSampleBanksAndThePortSplitsTheLevels) {
    // Channel A plays from address 0 of its bank: the first half of the
    // sample ROM holds a square wave, the second silence.
    auto scene = [](uint8_t bank, uint8_t volume) {
        KonamiCpuScene s;
        auto k = [&s](int reg, uint8_t v) { s.sound_writes.push_back({static_cast<uint16_t>(0xB000 + reg), v}); };
        s.sound_writes.push_back({0xF000, bank});
        for (auto [reg, v] : {std::pair{13, 0x01}, {0, 0x00}, {1, 0x01}, {2, 0}, {3, 0}, {4, 0}}) k(reg, v);
        k(12, volume);
        k(5, 0x00);
        return s;
    };
    struct Case {
        uint8_t bank, volume;
        double level;
    };
    double loud = 0;
    for (const Case& c : {Case{0x00, 0xF0, 1.0}, Case{0x01, 0xF0, 0.0}, Case{0x04, 0xF0, 1.0},
                          Case{0x00, 0x30, 0.2}, Case{0x00, 0x0F, 0.0}}) {
        RunResult r = run_gbusters(scene(c.bank, c.volume), 6);
        ASSERT_GT(r.pcm.size(), 1000u);
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 2));
        if (loud == 0) {
            loud = level;
            ASSERT_GT(loud, 500.0);
        }
        EXPECT_NEAR(level / loud, c.level, 0.05) << int(c.bank) << " " << int(c.volume);
    }
}

}  // namespace
