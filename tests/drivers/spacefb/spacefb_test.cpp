// The Space Firebird board end to end: the object banks, bullets and
// sprites, the flipped screen, the sound latch's interrupt and the I8035's
// DAC, the golden picture and the five entries.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/spacefb.h"
#include "core/driver.h"
#include "drivers/spacefb.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mcs48_emitter.h"
#include "support/probes.h"
#include "support/spacefb_scenes.h"

namespace {

using namespace vt;

// Runs one scene and returns the result for pixel and memory probes. The frames argument
// overwrites ro.frames, so a count set in ro has no effect. A failed run is reported without
// stopping the caller, and name must be in game_list because the found index is used unchecked.
RunResult run_scene(const SpacefbScene& s, int frames = 3, RunOptions ro = {}, const char* name = "spacefb") {
    // The sound latch outlives a single call, so the reset keeps one scene's writes out of the
    // next.
    spacefb_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, spacefb_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// A sprite (type 0x40: colour code 3) of code byte 0 (solid pen 1): colour 13.
constexpr uint8_t SPRITE = 0x40;

TEST(SpacefbObjects, ControlBitFiveSwitchesTheBank) {
    for (uint8_t control : {uint8_t{0x00}, uint8_t{0x20}}) {
        SpacefbScene s;
        s.object(0, 0, 100, 100, 0, SPRITE);
        s.object(1, 0, 50, 100, 0, SPRITE);
        s.main.port_writes = {{0x00, control}};
        RunResult r = run_scene(s);
        // An object's screen x is 255 minus its x byte: 100 gives 155 and 50 gives 205. Probing
        // both places also catches both banks being drawn at once.
        const int shown = control ? 205 : 155, other = control ? 155 : 205;
        EXPECT_EQ(r.rgb(shown + 2, 98), spacefb_colour(13)) << int(control);
        EXPECT_EQ(r.rgb(other + 2, 98), spacefb_colour(0)) << int(control);
    }
}

TEST(SpacefbObjects, BulletsAndSpritesByTypeBits) {
    SpacefbScene s;
    s.object(0, 0, 100, 100, 1, 0x60);  // bits 5 and 6: a bullet only
    s.object(0, 1, 60, 100, 0, SPRITE);
    s.object(0, 2, 20, 100, 0, 0x80);   // neither bit: nothing
    s.object(0, 3, 200, 60, 0, 0x01 | SPRITE);  // inverted type bits 0-1: colour code 2
    RunResult r = run_scene(s);
    // The bullet at (155, 100), 4 x 4, colour code 3 (type bits inverted) of
    // a one-bit set: pen 1 is colour 7.
    EXPECT_EQ(r.rgb(156, 101), spacefb_colour(7));
    EXPECT_EQ(r.rgb(156, 97), spacefb_colour(0)) << "no sprite drawn for it";
    EXPECT_EQ(r.rgb(197, 98), spacefb_colour(13));
    EXPECT_EQ(r.rgb(237, 98), spacefb_colour(0));
    // X byte 200 gives 55 and y byte 60 gives 55. The colour is four times the code plus the pen:
    // 4 * 2 + 1 = 9.
    EXPECT_EQ(r.rgb(57, 58), spacefb_colour(9));
}

TEST(SpacefbObjects, FlippedASpriteAtXZeroLiesAtOne) {
    for (uint8_t control : {uint8_t{0x00}, uint8_t{0x01}}) {
        SpacefbScene s;
        s.object(0, 0, 0, 100, 0, SPRITE);
        s.main.port_writes = {{0x00, control}};
        RunResult r = run_scene(s);
        // Vertically the flip is a plain mirror of the 8 lines: 255 - 95 - 7 = 153.
        const int x = control ? 1 : 255, y = control ? 153 : 95;
        EXPECT_EQ(r.rgb(x, y), spacefb_colour(13)) << int(control);
        EXPECT_EQ(r.rgb(x + 7, y + 7), spacefb_colour(13)) << int(control);
        EXPECT_EQ(r.rgb(x - 1, y), spacefb_colour(0)) << int(control);
    }
}

TEST(SpacefbSound, LatchReadsAndOnlyBitOneClearInterrupts) {
    spacefb_reset_for_test();
    spacefb_port_1_w(0, 0x3E);
    EXPECT_EQ(spacefb_sh_p2_r(0), 0x30u);
    EXPECT_EQ(spacefb_sh_t0_r(0), 0x20u);
    EXPECT_EQ(spacefb_sh_t1_r(0), 0x04u);

    // The interrupt routine drives the DAC high; the main loop keeps it low.
    Mcs48Emitter e;
    // The MCS-48 starts at address 0 and enters its external interrupt at 3, so only this two-byte
    // jump fits ahead of the routine.
    e.jmp("main");
    e.org(0x03);
    e.mov_a(0xFF);
    e.outl_p1();
    e.label("stay");
    // The routine never returns, so the DAC is still high when the last sample is taken.
    e.jmp("stay");
    e.org(0x10);
    e.label("main");
    e.mov_a(0);
    e.outl_p1();
    // Interrupts are disabled after reset; without this no latch value could reach the routine.
    e.op(mcs48::EN_I);
    e.label("loop");
    e.jmp("loop");
    int16_t last[3] = {};
    const uint8_t latch[3] = {0x00, 0x02, 0xFD};  // none written, bit 1 set, bit 1 clear
    for (int k = 0; k < 3; k++) {
        SpacefbScene s;
        s.sound = e.program();
        // The first pass writes nothing and gives the idle DAC level that the other two are
        // compared with.
        if (k) s.main.port_writes = {{0x01, latch[k]}};
        RunResult r = run_scene(s, 6);
        ASSERT_FALSE(r.pcm.empty());
        last[k] = r.pcm.back();
    }
    EXPECT_EQ(last[1], last[0]) << "bit 1 set: no interrupt";
    EXPECT_GT(last[2] - last[0], 8000) << "bit 1 clear: the interrupt drove the DAC";
}

TEST(SpacefbSound, TheDacSquareHasTheProgrammedPeriod) {
    SpacefbScene s;
    s.sound = spacefb_square_program();
    RunResult r = run_scene(s, 20);
    ASSERT_EQ(r.pcm_rate, 11025);
    const std::vector<int16_t> square = ac_part(r.pcm, r.pcm.size() / 2);
    // That is 1,000 periods a second, so 11025 / 1000 = 11.025 samples each.
    EXPECT_NEAR(mean_period(square, 0, square.size()), 11.025, 0.05);  // 400 cycles at 400,000 a second
}

TEST(SpacefbFamily, GoldenPicture) {
    SpacefbScene s;
    for (int n = 0; n < 24; n++)
        s.object(0, n, static_cast<uint8_t>(10 * n), static_cast<uint8_t>(30 + 8 * n), static_cast<uint8_t>(n & 1),
                 static_cast<uint8_t>(SPRITE | (n & 3)));
    // Sixteen bullets, 12 pixels apart from x 255 down to 75, cycle through the four colour codes.
    for (int n = 24; n < 40; n++)
        s.object(0, n, static_cast<uint8_t>(12 * (n - 24)), 200, 1, static_cast<uint8_t>(0x20 | (n & 3)));
    // Bits 5 and 0 are clear, so bank 0, which holds all the objects, is shown unflipped.
    s.main.port_writes = {{0x00, 0x40}};
    RunOptions ro;
    ro.png_device_path = "\\spacefb.png";
    RunResult r = run_scene(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/spacefb_golden.png"), "");
}

TEST(SpacefbFamily, FiveEntriesStartWithTheirInterrupts) {
    for (const char* name : {"spacefb", "spacefbg", "spacebrd", "spacefbb", "spacedem"}) {
        const int i = find_game(name);
        // This must stop the test first, since a negative index would read outside game_list.
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_spacefb);
        EXPECT_EQ(game_list[i]->flags, 0xA5u);
        SpacefbScene s;
        s.main.reads = {0x8000};
        RunResult r = run_scene(s, 3, {}, name);
        // Three frames at two interrupts each could give six; asking for four leaves room at the
        // start and end of the run.
        EXPECT_GE(r.mem(scene_irq_count(s.main)), 4) << name << ": two a frame";
    }
    EXPECT_EQ(game_list[find_game("spacedem")]->input_ports, input_ports_spacedem);
    EXPECT_EQ(input_list_problem(input_ports_spacefb, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_spacedem, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_spacefb), 4);
}

}  // namespace
