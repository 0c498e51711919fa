// The Route 16 and Stratovox boards end to end on synthetic programs for
// both Z80s: the two planes and their colours from the latches, plane 1's
// colour 0 showing plane 2, the disable bits on each hardware, the flip, the
// latches' repeat check across runs, the SN76477 set through the AY's port
// A, the second CPU's DAC, inputs and the ROM sets.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "boardvideo/route16.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/route16.h"
#include "soundchips/sn76477.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

uint8_t prom(int q) { return uint8_t((q + q / 4) & 7); }
uint32_t rgb(uint8_t v) { return (v & 1 ? 0xFF0000u : 0) | (v & 2 ? 0xFF00u : 0) | (v & 4 ? 0xFFu : 0); }
uint16_t at(int line, int x) { return uint16_t(0x8000 + line * 64 + x / 4); }

// Plane 1 (CPU 0): 0xF0 at line 10, x 20; 0x0F at line 10, x 24; 0xFF at
// byte 0. Plane 2 (CPU 1): 0x0F at line 10, x 20; 0xF0 at line 20, x 40;
// 0x0F at line 20, x 44.
RegionImages images(const char* game, uint8_t out0, uint8_t out1) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    Z80BoardScene s0;
    s0.ram = 0x4000;
    s0.pokes = {{0x4800, out0}, {0x5000, out1}, {at(10, 20), 0xF0}, {at(10, 24), 0x0F}, {0x8000, 0xFF}};
    s0.reads = {0x4800, 0x5000, 0x5800};
    build_scene_program(s0, im[MEMREGION_CPU1]);
    im[MEMREGION_CPU1].resize(0x10000);
    Z80BoardScene s1;
    s1.ram = 0x4000;
    s1.pokes = {{at(10, 20), 0x0F}, {at(20, 40), 0xF0}, {at(20, 44), 0x0F}};
    build_scene_program(s1, im[MEMREGION_CPU2]);
    im[MEMREGION_CPU2].resize(0x10000);
    for (int q = 0; q < 0x200; q++) im[MEMREGION_PROMS][size_t(q)] = prom(q);
    return im;
}

class Route16 : public ::testing::Test {
protected:
    void SetUp() override { route16_reset_state(); }
    void TearDown() override { route16_reset_state(); }
    RunResult run(const char* game, const RegionImages& im, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(game, im, ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST(Route16Latch, ARepeatedValueMarksNothing) {
    route16_reset_state();
    route16_out0_w(0, 5);
    EXPECT_EQ(route16_palette1_dirty, 1);
    EXPECT_EQ(route16_plane1_offset, 20);
    route16_palette1_dirty = 0;
    route16_out0_w(0, 5);
    EXPECT_EQ(route16_palette1_dirty, 0);
    route16_out1_w(0, 0x21);
    EXPECT_EQ(route16_flip, 1);
    route16_reset_state();
}

TEST_F(Route16, PlanesColoursAndDisableOnBothHardware) {
    struct Case {
        const char* game;
        uint8_t out0;
        bool plane1_shown;
    };
    // The same latch value starts the second route16 run: it still sets the
    // colours, as video start forgets the last values.
    for (const Case& c : {Case{"route16", 0x04, true}, Case{"route16", 0x04, true}, Case{"stratvox", 0x06, true},
                          Case{"route16", 0x06, false}}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(c.game, images(c.game, c.out0, 0x01), 3, ro);
        const std::string what = std::string(c.game) + " out0 " + std::to_string(c.out0);
        const int o1 = (c.out0 & 0x1F) * 4;
        if (c.plane1_shown)
            expect_probes(r, {{20, 10, rgb(prom(o1 + 2))}, {23, 10, rgb(prom(o1 + 2))}, {24, 10, rgb(prom(o1 + 1))}},
                          what);
        else
            expect_probes(r, {{20, 10, rgb(prom(4 + 1))}, {24, 10, rgb(prom(4 + 0))}}, what);
        // Plane 1's colour 0 shows plane 2: 0xF0 is its colour 6, 0x0F colour 5.
        expect_probes(r, {{40, 20, rgb(prom(4 + 2))}, {44, 20, rgb(prom(4 + 1))}, {100, 100, rgb(prom(4))}}, what);
    }
}

TEST_F(Route16, FlipDrawsByteZeroAtTheFarCorner) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run("route16", images("route16", 0x04, 0x21), 3, ro);
    expect_probes(r, {{255, 255, rgb(prom(16 + 3))}, {252, 255, rgb(prom(16 + 3))}, {251, 255, rgb(prom(4))},
                      {0, 0, rgb(prom(4))}},
                  "flipped");
}

TEST_F(Route16, InputsReachSharedRam) {
    RunOptions ro;
    ro.sound = false;
    ro.keys = {{2, VK_COIN1, true}, {2, VK_RIGHT, true}, {2, VK_START1, true}};
    std::array<uint8_t, 3> seen{};
    ro.on_frame = [&] {
        if (route16_sharedram)
            for (size_t i = 0; i < 3; i++) seen[i] = route16_sharedram[4 + i];
    };
    run("route16", images("route16", 0x04, 0x01), 8, ro);
    EXPECT_EQ(seen[0], 0x20);  // dip defaults
    EXPECT_EQ(seen[1], 0x81);  // coin 1, P1 right (active high)
    EXPECT_EQ(seen[2], 0x80);  // start 1
}

// CPU 0: AY register 7 = 0x40 (port A out), then port A = `port_a`, through
// 16-bit ports; CPU 1: `dac` to the DAC.
RegionImages sound_images(uint8_t port_a, uint8_t dac) {
    const GameEntry* g = game_list[find_game("stratvox")];
    RegionImages im = blank_regions(g);
    const std::vector<uint8_t> p0 = {0xF3, 0x31, 0x00, 0x44,                                     // DI; LD SP
                                     0x01, 0x00, 0x69, 0x3E, 0x07, 0xED, 0x79,                   // address 7
                                     0x01, 0x00, 0x68, 0x3E, 0x40, 0xED, 0x79,                   // = 0x40
                                     0x01, 0x00, 0x69, 0x3E, 0x0E, 0xED, 0x79,                   // address 14
                                     0x01, 0x00, 0x68, 0x3E, port_a, 0xED, 0x79, 0x18, 0xFE};  // = port_a
    const std::vector<uint8_t> p1 = {0xF3, 0x3E, dac, 0x32, 0x00, 0x28, 0x18, 0xFE};
    std::copy(p0.begin(), p0.end(), im[MEMREGION_CPU1].begin());
    std::copy(p1.begin(), p1.end(), im[MEMREGION_CPU2].begin());
    return im;
}

TEST_F(Route16, StratovoxAyPortSetsTheSn76477AndTheDacReachesThePcm) {
    RunOptions ro;
    int mixer = -1, envelope = -1, vco = -1, enable = -1;
    ro.on_frame = [&] {
        if (const SN76477* sn = SN76477_state(0)) mixer = sn->mixer, envelope = sn->envelope, vco = sn->vco_select, enable = sn->enable;
    };
    RunResult high = run("stratvox", sound_images(0x5B, 0xFF), 6, ro);  // mixer 5, envelope 2, VCO 1, enable 1
    EXPECT_EQ(mixer, 5);
    EXPECT_EQ(envelope, 2);
    EXPECT_EQ(vco, 1);
    EXPECT_EQ(enable, 1);
    ro.on_frame = nullptr;
    RunResult low = run("stratvox", sound_images(0x01, 0x00), 6, ro);
    auto mean = [](const std::vector<int16_t>& pcm) {
        double sum = 0;
        for (size_t i = pcm.size() / 2; i < pcm.size(); i++) sum += pcm[i];
        return pcm.size() > 1 ? sum / double(pcm.size() - pcm.size() / 2) : 0.0;
    };
    EXPECT_GT(mean(high.pcm) - mean(low.pcm), 500.0) << "DAC 0xFF against 0x00";
}

// CPU 0 writes 0xFF at shared 0x313, then copies shared 0x300 to 0x301;
// CPU 1 writes 0x77 at 0x300. On Route 16 the write gives the rest of the
// slice to CPU 1 first, so the copy sees 0x77; on Stratovox CPU 0 runs on
// and copies the 0 there before CPU 1 has run.
TEST_F(Route16, SignalByteYieldsTheSliceOnRoute16Only) {
    for (auto [game, want] : {std::pair<const char*, int>{"route16", 0x77}, {"stratvox", 0x00}}) {
        RegionImages im = blank_regions(game_list[find_game(game)]);
        const std::vector<uint8_t> p0 = {0xF3, 0x3E, 0xFF, 0x32, 0x13, 0x43,   // DI; LD A,0xFF; LD (0x4313),A
                                         0x3A, 0x00, 0x43, 0x32, 0x01, 0x43,   // LD A,(0x4300); LD (0x4301),A
                                         0x18, 0xFE};
        const std::vector<uint8_t> p1 = {0xF3, 0x3E, 0x77, 0x32, 0x00, 0x43, 0x18, 0xFE};
        std::copy(p0.begin(), p0.end(), im[MEMREGION_CPU1].begin());
        std::copy(p1.begin(), p1.end(), im[MEMREGION_CPU2].begin());
        RunOptions ro;
        ro.sound = false;
        int seen = -1;
        ro.on_frame = [&] {
            if (route16_sharedram) seen = route16_sharedram[0x301];
        };
        run(game, im, 3, ro);
        EXPECT_EQ(seen, want) << game;
    }
}

TEST_F(Route16, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\route16.png";
    RunResult r = run("route16", images("route16", 0x04, 0x01), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/route16_golden.png"), "");
}

TEST_F(Route16, EntriesStartAMissingCloneFileIsReportedAndTheInputListsAreSound) {
    RunOptions ro;
    ro.sound = false;
    for (const char* game : {"route16b", "stratvxb"}) EXPECT_GT(run(game, images(game, 0x04, 0x01), 2, ro).frames_run, 0);
    ro.omit_files = {"speakres.91.1"};
    RunResult m = run("speakres", images("speakres", 0x04, 0x01), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "speakres.91.1"), "");
    EXPECT_GT(m.frames_run, 0);
    EXPECT_EQ(input_list_problem(input_ports_route16, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_stratvox, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_route16), 3);
}

}  // namespace
