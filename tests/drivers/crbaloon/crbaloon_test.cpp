// The Crazy Balloon board end to end: character placement flipped and not,
// the balloon's collision bits in port 2 (inside the visible area only), the
// SN76477 set through port 0x06, inputs, the golden picture and both sets.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/crbaloon.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/crbaloon.h"
#include "support/board_harness.h"
#include "support/crbaloon_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;

RunResult run_scene(const CrbaloonScene& s, int frames = 6, RunOptions ro = {}, const char* name = "crbaloon") {
    crbaloon_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, crbaloon_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Character 1 in colour 3 (blue) at column 5, row 10, and in colour 4 at
// column 20, row 30.
CrbaloonScene characters() {
    CrbaloonScene s;
    s.video[10 * 32 + 5] = 1, s.colour[10 * 32 + 5] = 3;
    s.video[30 * 32 + 20] = 1, s.colour[30 * 32 + 20] = 4;
    return s;
}

TEST(CrbaloonScreen, CharactersPlacedFromTheRightAndBottomFlippedAndNot) {
    for (bool flip : {false, true}) {
        CrbaloonScene s = characters();
        s.port_writes = {{0x08, static_cast<uint8_t>(flip ? 1 : 0)}, {0x03, 0}, {0x04, 0}};
        RunResult r = run_scene(s);
        // Colour 3 is blue, colour 4 yellow, the background (colour 15) black.
        const uint32_t blue = 0x0000FF, yellow = 0xFFFF00;
        std::vector<Probe> probes;
        if (!flip)
            probes = {{212, 204, blue}, {92, 44, yellow}, {44, 84, 0}};
        else
            probes = {{44, 84, blue}, {164, 244, yellow}, {212, 204, 0}};
        expect_probes(r, probes, flip ? "flipped" : "plain");
    }
}

TEST(CrbaloonScreen, GoldenPicture) {
    CrbaloonScene s = characters();
    s.port_writes = {{0x02, 0x61}, {0x03, 120}, {0x04, 100}};
    RunOptions ro;
    ro.png_device_path = "\\crbaloon.png";
    RunResult r = run_scene(s, 6, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/crbaloon_golden.png"), "");
}

// Port 2 reads 7 in its low nibble with the balloon on empty background, 8
// once it has covered a character pixel; balloon pixels above the visible
// area never count.
TEST(CrbaloonBoard, CollisionNibbleInPortTwo) {
    struct Case {
        const char* what;
        uint8_t code, x, y;
        uint8_t nibble;
    } cases[] = {
        {"empty background", 1, 100, 100, 7},
        {"over the character", 1, 200, 190, 8},    // the cell at (208, 200)
        {"top row, visible part", 1, 40, 16, 8},   // the cell at (40, 32) from y 32
        {"top row, hidden part", 2, 40, 16, 7},    // only rows 16-31 are solid
    };
    for (const Case& c : cases) {
        CrbaloonScene s = characters();
        s.video[31 * 32 + 26] = 1, s.colour[31 * 32 + 26] = 3;  // at (40, 32)
        s.port_writes = {{0x02, c.code}, {0x03, c.x}, {0x04, c.y}};
        RunResult r = run_scene(s, 6);
        EXPECT_EQ(r.mem(CRBALOON_PORTS + 2) & 0x0F, c.nibble) << c.what;
        EXPECT_EQ(r.mem(CRBALOON_PORTS + 2) & 0xF0, 0xF0) << c.what;
    }
}

TEST(CrbaloonBoard, OneIrqAFrameAndInputsReachRam) {
    CrbaloonScene s;
    s.port_writes = {{0x08, 0x02}};  // port 3 read whole
    RunOptions ro;
    ro.keys = {{2, VK_UP, true}, {2, VK_COIN1, true}};
    RunResult r = run_scene(s, 12, ro);
    const int irqs = r.mem(CRBALOON_IRQS) | r.mem(CRBALOON_IRQS + 1) << 8;
    EXPECT_GE(irqs, r.frames_run - 1);
    EXPECT_LE(irqs, r.frames_run);
    EXPECT_EQ(r.mem(CRBALOON_PORTS + 0), 0x87);  // dip defaults
    EXPECT_EQ(r.mem(CRBALOON_PORTS + 1), 0xFE);  // up
    EXPECT_EQ(r.mem(CRBALOON_PORTS + 3), 0x3F | 0x40);  // coin 1, active high
    s.port_writes = {};
    RunResult low = run_scene(s, 12, ro);
    EXPECT_EQ(low.mem(CRBALOON_PORTS + 3), 0x0F);  // bit 1 of port 8 clear: the low nibble only
}

TEST(CrbaloonSound, Sn76477SetThroughPort6SoundsUnlessInhibited) {
    double level[2] = {};
    for (int inhibit : {0, 1}) {
        CrbaloonScene s;
        s.port_writes = {{0x06, static_cast<uint8_t>(0x02 | (inhibit ? 0x08 : 0))}};
        RunResult r = run_scene(s, 20);
        level[inhibit] = rms(ac_part(r.pcm, r.pcm.size() / 2, r.pcm.size()));
    }
    EXPECT_GT(level[0], 100.0);
    EXPECT_LT(level[1], level[0] / 4);
}

TEST(CrbaloonFamily, TwoSetsOneMachine) {
    for (const char* name : {"crbaloon", "crbalon2"}) {
        const int i = find_game(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_crbaloon);
        EXPECT_EQ(game_list[i]->flags, 5u | GAME_SOUND_INEXACT);
        RunResult r = run_scene(CrbaloonScene{}, 2, {}, name);
        EXPECT_GE(r.frames_run, 2) << name;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    EXPECT_STREQ(game_list[find_game("crbalon2")]->clone_of->name, "crbaloon");
    EXPECT_EQ(input_list_problem(input_ports_crbaloon, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_crbaloon), 4);
}

}  // namespace
