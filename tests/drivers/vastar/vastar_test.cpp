// The Vastar board end to end: the second CPU held in reset until released,
// sprite priorities, tall sprites wrapping, the upper sprites' codes, the
// AY on the second CPU, the golden picture and both entries.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/vastar.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/vastar.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/vastar_scenes.h"

namespace {

using namespace vt;

// The frames argument overwrites ro.frames, so a count set in the options has no effect. A failed
// run is recorded without stopping the caller, whose probes still run on the result.
RunResult run_scene(const VastarScene& s, int frames = 3, RunOptions ro = {}, const char* name = "vastar") {
    ro.frames = frames;
    RunResult r = run_game(name, vastar_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Three runs cover the reset line: a scene that never releases the CPU must leave its IRQ count at
// 0, a released one must count, pass on inputs and play a tone, and one held again midway must
// stop counting.
TEST(VastarCpus, TheSecondCpuRunsOnlyWhileReleased) {
    VastarScene held(false);
    EXPECT_EQ(run_scene(held, 4).mem(VASTAR_CPU2_IRQS), 0) << "never released";

    VastarScene s;
    // Registers 0 and 1 give tone A a period of 100, 0x3E in the mixer enables tone A alone, and
    // 15 is channel A's full volume. The chip divides its clock by 16 × 100, so at 1.5 MHz the
    // tone is 937.5 Hz.
    s.ay = {{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}};
    RunOptions ro;
    ro.keys = {{1, VK_LEFT, true}};
    RunResult r = run_scene(s, 12, ro);
    // Twelve frames at four IRQs would give 48; the lower bound leaves room for the start-up
    // before the release.
    EXPECT_GE(r.mem(VASTAR_CPU2_IRQS), 30) << "four IRQs a frame";
    EXPECT_EQ(r.mem(VASTAR_CPU2_INPUT), 0x01) << "player 1 left through the shared RAM";
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3);

    // Held again at frame 3: the count stops there.
    int at_hold = -1;
    RunOptions hold;
    hold.on_frame = [&at_hold] {
        // at_hold doubles as the "already done" flag: -1 until the hold, then the count at that
        // moment, so later frames leave both alone.
        if (at_hold >= 0 || current_frame_number() < 3) return;
        vastar_hold_cpu2_w(0, 0);
        at_hold = vastar_sharedram[8];
    };
    RunResult h = run_scene(VastarScene{}, 8, hold);
    // Fails if the hook never acted (-1) or if the CPU had not yet counted when it was held (0),
    // either of which would make the next check meaningless.
    EXPECT_GT(at_hold, 0);
    // One frame's worth of slack; a CPU still running would add about 20 over the remaining five
    // frames.
    EXPECT_LE(h.mem(VASTAR_CPU2_IRQS) - at_hold, 4);
}

TEST(VastarSprites, PriorityPlacesOrHidesTheSprites) {
    // Sprite code 1 (colour 5) over 100-115: background 2's cell (12, 12)
    // has colour 92 (see-through at priority 2), cell (13, 12) colour 0, and
    // a foreground cell covers (13, 13).
    const struct {
        uint8_t priority;
        bool in_92, over_bg2, over_foreground;
    } cases[] = {{0, true, true, false}, {1, false, false, false}, {2, true, false, false}, {3, true, true, true}};
    for (const auto& c : cases) {
        VastarScene s;
        s.poke(0xC000, c.priority);
        s.sprite(0, 140, 1 << 2, 0, 1, 100);
        // Colour 23 starts at palette entry 4 × 23 = 92. The foreground cell below has colour 2
        // and shows pen 1: 4 × 2 + 1 = 9.
        s.poke(0x9C00 + 32 * 12 + 12, 23);
        s.poke(0xCC00 + 32 * 13 + 13, 1);
        s.poke(0xC400 + 32 * 13 + 13, 2);
        RunResult r = run_scene(s);
        const uint32_t sprite = vastar_colour(5);
        EXPECT_EQ(r.rgb(101, 101), c.in_92 ? sprite : vastar_colour(92)) << int(c.priority);
        EXPECT_EQ(r.rgb(106, 101), c.over_bg2 ? sprite : vastar_colour(0)) << int(c.priority);
        EXPECT_EQ(r.rgb(105, 105), c.over_foreground ? sprite : vastar_colour(9)) << int(c.priority);
    }
}

TEST(VastarSprites, ATallSpriteNearTheTopWrapsTwoHundredFiftySixLinesLower) {
    VastarScene s;
    // A normal sprite's top line is 240 - y, a tall one's 224 - y: 224 - 255 = -31, and 256 lines
    // lower is 225.
    s.sprite(0, 255, 2 << 2, 0x08, 2, 60);  // tall sprite 1: first copy at -31, second at 225
    RunResult r = run_scene(s);
    EXPECT_EQ(r.rgb(64, 230), vastar_colour(8 + 2)) << "its top half (pen 2) at 225-240";
    EXPECT_EQ(r.rgb(64, 20), vastar_colour(0));
}

TEST(VastarSprites, TheUpperSixteenSpritesAddOneTwentyEight) {
    VastarScene s;
    s.sprite(16, 140, 0x00, 0, 3, 60);  // code byte 0: tile 128 (pen 3)
    s.sprite(1, 140, 0x00, 0, 3, 150);  // the same bytes below 16: tile 0, nothing drawn
    RunResult r = run_scene(s);
    EXPECT_EQ(r.rgb(64, 104), vastar_colour(12 + 3));
    EXPECT_EQ(r.rgb(154, 104), vastar_colour(0));
}

// Any change here alters the golden picture. The steps of 7 and 5 leave gaps between cells, so the
// layers show through one another.
VastarScene picture() {
    VastarScene s;
    for (int i = 0; i < 1024; i += 7) s.poke(static_cast<uint16_t>(0x9800 + i), 1), s.poke(static_cast<uint16_t>(0x9C00 + i), static_cast<uint8_t>(i % 64));
    for (int i = 0; i < 1024; i += 5) s.poke(static_cast<uint16_t>(0x8800 + i), 1), s.poke(static_cast<uint16_t>(0x8C00 + i), static_cast<uint8_t>(10 + i % 50));
    for (int k = 0; k < 32; k++) s.poke(static_cast<uint16_t>(0xC7E0 + k), static_cast<uint8_t>(4 * k));
    // Cells 256 to 286, every second column of row 8.
    for (int i = 64 + 32 * 6; i < 64 + 32 * 7; i += 2) s.poke(static_cast<uint16_t>(0xCC00 + i), 1), s.poke(static_cast<uint16_t>(0xC400 + i), 40);
    s.sprite(0, 140, 1 << 2, 0, 20, 100);
    s.sprite(3, 100, 2 << 2, 0x08, 30, 180);
    s.sprite(16, 200, 0x03, 0, 50, 30);
    return s;
}

TEST(VastarFamily, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\vastar.png";
    RunResult r = run_scene(picture(), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/vastar_golden.png"), "");
}

TEST(VastarFamily, BothEntriesStartWithTheirInterrupts) {
    for (const char* name : {"vastar", "vastar2"}) {
        const int i = find_game(name);
        // Stops before a negative index reaches game_list.
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_vastar);
        EXPECT_EQ(game_list[i]->flags, 0x205u);
        VastarScene s;
        RunResult r = run_scene(s, 3, {}, name);
        EXPECT_GE(r.mem(scene_nmi_count(s.main)), 2) << name;
        EXPECT_GE(r.mem(VASTAR_CPU2_IRQS), 4) << name;
    }
    EXPECT_EQ(input_list_problem(input_ports_vastar, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_vastar), 5);
}

}  // namespace
