// The Slap Fight and Tiger Heli boards end to end on synthetic programs: the
// sub CPU held until port 01, its NMIs (six a frame on Tiger Heli; on Slap
// Fight none until A0E0, then three), the ROM bank of port 09, the 16 shared
// bytes, inputs through the AYs, the background, sprites and text, the UK
// map's scroll bytes, the golden picture and every set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/driver.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/slapfght_scenes.h"

namespace {

using namespace vt;

RunResult run(const char* name, const Z80BoardScene& main, const Z80BoardScene& sub, int frames, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game(name, slapfght_images(game_list[find_game(name)], main, sub), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(Slapfght, SubCpuRunsAfterPort01WithItsNmis) {
    struct Case {
        const char* game;
        bool release, nmi_enable;
        int nmis_per_frame;
    };
    for (const Case& c : {Case{"tigerh", true, false, 6}, Case{"tigerh", false, false, 0},
                          Case{"slapfigh", true, false, 0}, Case{"slapfigh", true, true, 3},
                          Case{"slapfigh", false, true, 0}}) {
        const Z80BoardScene main = slapfght_main_scene(c.release), sub = slapfght_sub_scene(c.nmi_enable);
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(c.game, main, sub, 10, ro);
        const std::string what = std::string(c.game) + (c.release ? " released" : " held") + (c.nmi_enable ? " A0E0" : "");
        EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(main)), r.frames_run, 1) << what;
        EXPECT_NEAR(cpu_word(r, 1, scene_nmi_count(sub)), c.nmis_per_frame * r.frames_run, c.nmis_per_frame + 1)
            << what;
    }
}

TEST(Slapfght, BankSharedBytesAndInputs) {
    Z80BoardScene main = slapfght_main_scene();
    main.pokes = {{0xC800, 0x77}, {0xC810, 0x5A}};
    main.port_writes.push_back({0x09, 0x00});
    main.reads = {0x8000};
    Z80BoardScene sub = slapfght_sub_scene(true);
    sub.reads = {0xC800, 0xC810, 0xA081};
    RunOptions ro;
    ro.keys = {{2, VK_UP, true}};
    RunResult r = run("slapfigh", main, sub, 20, ro);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(main, 0)), 0x22) << "port 09 with 0: the second bank";
    EXPECT_EQ(r.cpu_mem(1, board_scene_copy(sub, 0)), 0x77) << "C800 shared";
    EXPECT_EQ(r.cpu_mem(1, board_scene_copy(sub, 1)), 0x00) << "C810 is each CPU's own";
    EXPECT_EQ(r.cpu_mem(1, board_scene_copy(sub, 2)), 0xFE) << "AY 0 port A: player 1 up";
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.5);
}

// Background tile 1 (colour 2) everywhere with the marker (tile 2, colour 3)
// at column 5, row 4; sprite 0 (code 3, colour 4) with byte 1 = 5 at
// x -8, y 100; sprite 1 (code 2, colour 5) at x 100 - 13, y 140; text
// character 1 (colour 1) at column 6, row 20.
Z80BoardScene picture(bool uk, uint8_t scroll_lo) {
    Z80BoardScene s = slapfght_main_scene();
    std::vector<uint8_t> video(0x800, 1), colour(0x800, 0x20), sprites(0x800, 0), text(0x800, 0), textc(0x800, 0);
    video[4 * 64 + 5] = 2, colour[4 * 64 + 5] = 0x30;
    const uint8_t sp[] = {3, 5, 4 << 1, 100, 2, 100, 5 << 1, 140};
    std::copy(std::begin(sp), std::end(sp), sprites.begin());
    text[20 * 64 + 6] = 1, textc[20 * 64 + 6] = 1 << 2;
    s.blocks = {{0xD000, video}, {0xD800, colour}, {0xE000, sprites}, {0xF000, text}, {0xF800, textc}};
    s.pokes = {{uint16_t(uk ? 0xE803 : 0xE800), scroll_lo}, {0xE802, 1}};
    return s;
}

TEST(Slapfght, PictureAndTheUkScrollBytes) {
    for (bool uk : {false, true}) {
        RunOptions ro;
        ro.sound = false;
        const char* game = uk ? "slapbtuk" : "slapfigh";
        RunResult r = run(game, picture(uk, 8), slapfght_sub_scene(false), 6, ro);
        const std::string what = game;
        // Scrolled 8 left: the marker cell at x 40 - 8 = 32, y 32.
        expect_probes(r, {{34, 36, slapfght_rgb(3 * 16 + 1)}, {44, 36, slapfght_rgb(2 * 16 + 1)}}, what + " background");
        // Sprite 0 at x -8 lies wholly left of the visible area (x 8 on);
        // without the 13-pixel offset it would cover x 8-20.
        expect_probes(r, {{10, 104, slapfght_rgb(2 * 16 + 1)}, {18, 104, slapfght_rgb(2 * 16 + 1)}, {90, 144, slapfght_rgb(5 * 16 + 1)},
                          {98, 144, slapfght_rgb(5 * 16 + 2)}},
                      what + " sprites");
        expect_probes(r, {{50, 164, slapfght_rgb(1 * 4 + 1)}}, what + " text");
    }
}

TEST(Slapfght, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\slapfigh.png";
    RunResult r = run("slapfigh", picture(false, 8), slapfght_sub_scene(false), 6, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/slapfigh_golden.png"), "");
}

TEST(Slapfght, EverySetStarts) {
    for (const char* name : {"tigerh", "tigerh2", "tigerhj", "tigerhb1", "tigerhb2", "slapfigh", "slapbtjp", "slapbtuk",
                             "alcon", "getstar", "getstarj", "getstarb"}) {
        const Z80BoardScene main = slapfght_main_scene(), sub = slapfght_sub_scene(true);
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(name, main, sub, 4, ro);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_GT(cpu_word(r, 1, scene_nmi_count(sub)), 0) << name;
    }
}

}  // namespace
