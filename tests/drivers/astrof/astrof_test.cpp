// The Astro Fighter board end to end on a synthetic program: video writes
// plotted at once in the latch colour, the palette computed only from the
// first control write, its bank and red override, no flip when upright, one
// NMI per coin, the sample triggers, the input lists and the golden picture.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "boardsound/astrof.h"
#include "boardvideo/astrof.h"
#include "core/driver.h"
#include "drivers/astrof.h"
#include "support/astrof_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;

uint32_t prom_rgb(uint8_t p, bool red) {
    const int o = red ? 1 : 0;
    const uint32_t r = ((p & 1) | o) * 192 + (((p >> 1) & 1) | o) * 63;
    const uint32_t g = ((p >> 2) & 1) * 192 + ((p >> 3) & 1) * 63;
    const uint32_t b = ((p >> 4) & 1) * 192 + ((p >> 5) & 1) * 63;
    return r << 16 | g << 8 | b;
}

AstrofScene scene(std::vector<std::pair<uint16_t, uint8_t>> controls) {
    AstrofScene s;
    for (size_t i = 0; i < s.prom.size(); i++) s.prom[i] = uint8_t(i * 5 + 1);
    s.prom[6] = 0x01, s.prom[7] = 0x04, s.prom[22] = 0x10, s.prom[23] = 0x0C;
    s.pokes = {{0x8003, 0x07}};  // colour 6 (bit 0 of the latch is dropped)
    s.pokes.insert(s.pokes.end(), controls.begin(), controls.end());
    s.pokes.push_back({0x4000 + 0x0520, 0xA5});
    return s;
}

class Astrof : public ::testing::Test {
protected:
    void SetUp() override {
        astrof_reset_state();
        astrof_reset_sound_state();
    }
    RunResult run(const char* name, const AstrofScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, astrof_images(game_list[find_game(name)], s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(Astrof, VideoWritesPlotEightPixelsInTheLatchColour) {
    struct Case {
        std::vector<std::pair<uint16_t, uint8_t>> controls;
        int back, fore;  // PROM bytes; -1: black (no palette yet)
        bool red;
        const char* what;
    };
    const std::vector<Case> cases = {
        {{}, -1, -1, false, "before the first 0x8005 write"},
        {{{0x8005, 0}}, 6, 7, false, "bank 0"},
        {{{0x8005, 4}}, 22, 23, false, "bank 1"},
        {{{0x8005, 8}}, 6, 7, true, "red override"},
        {{{0x8005, 0}, {0x8004, 1}}, 6, 7, false, "upright: 0x8004 does not flip"},
    };
    for (const Case& c : cases) {
        SetUp();
        AstrofScene s = scene(c.controls);
        RunResult r = run("astrof", s, 3);
        // Offset 0x520: x = 40 + k, y = 255 - 0x20; bits 0, 2, 5, 7 of 0xA5 set.
        for (int k = 0; k < 8; k++) {
            const bool set = (0xA5 >> k) & 1;
            const int pen = set ? c.fore : c.back;
            // No colour is computed yet: every pen is black.
            expect_probes(r, {{40 + k, 223, pen < 0 ? 0u : prom_rgb(s.prom[size_t(pen)], c.red)}}, c.what);
        }
        // The bytes around were replotted in colour 0 when the palette changed.
        if (c.back >= 0) {
            const uint32_t zero = prom_rgb(s.prom[c.back >= 16 ? 16 : 0], c.red);
            expect_probes(r, {{48, 223, zero}, {40, 222, zero}}, c.what);
        }
    }
}

TEST_F(Astrof, TomahawkColoursTakeLatchBitZeroAsBankBitFour) {
    AstrofScene s = scene({{0x8005, 0}});
    s.prom[16 + 6] = 0x20, s.prom[16 + 7] = 0x02;
    RunResult r = run("tomahawk", s, 3);
    // Latch 7: colour (6 | 0x10); the first control write sets bank 0.
    expect_probes(r, {{40, 223, prom_rgb(0x02, false)}, {41, 223, prom_rgb(0x20, false)}}, "tomahawk");
    // Without that write no colour is computed: the plotted byte is black.
    SetUp();
    s.pokes.erase(s.pokes.begin() + 1);
    RunResult dark = run("tomahawk", s, 3);
    for (int k = 0; k < 8; k++) expect_probes(dark, {{40 + k, 223, 0}, {40 + k, 100, 0}}, "tomahawk before 0x8005");
}

TEST_F(Astrof, OneNmiPerCoinAndInputs) {
    // Start 1 is bit 0 on astrof and bit 5 on tomahawk (active low).
    for (auto [name, want] : {std::pair<const char*, int>{"astrof", 0xFE}, {"tomahawk", 0xDF}}) {
        SetUp();
        AstrofScene s = scene({{0x8005, 0}});
        RunOptions ro;
        ro.keys = {{2, VK_START1, true}, {4, VK_COIN1, true}, {9, VK_COIN1, false}};
        RunResult r = run(name, s, 14, ro);
        EXPECT_EQ(r.cpu_mem(0, ASTROF_NMIS), 1) << name;
        EXPECT_EQ(r.cpu_mem(0, ASTROF_IN0), want) << name;
        EXPECT_EQ(r.cpu_mem(0, ASTROF_IN0 + 1) & 0x7F, 0x00) << name;
    }
}

std::vector<std::tuple<int, int, int>> starts;
void record(int32_t channel, int32_t sample, int32_t loop) { starts.emplace_back(channel, sample, loop); }

TEST_F(Astrof, SampleTriggers) {
    struct Case {
        std::vector<std::pair<uint16_t, uint8_t>> writes;
        std::vector<std::tuple<int, int, int>> want;  // (channel, sample or -1 stop, loop)
        const char* what;
    };
    const std::vector<Case> cases = {
        // The wave loops on channel 2 until bit 3 clears; another wave number
        // while it is set changes nothing.
        {{{0x8006, 0x09}, {0x8006, 0x0A}, {0x8006, 0x00}}, {{2, 3, 1}, {2, -1, 0}}, "wave"},
        {{{0x8006, 0x20}, {0x8006, 0x30}}, {{0, 0, 0}, {2, 6, 0}}, "fire and boss fire"},
        {{{0x8006, 0x04}, {0x8007, 0x02}}, {{1, 9, 0}}, "boss hit"},
        {{{0x8006, 0x04}, {0x8007, 0x01}}, {{1, 1, 0}}, "enemy killed"},
        {{{0x8006, 0x04}, {0x8007, 0x00}}, {{1, 8, 0}}, "death"},
        {{{0x8006, 0x04}, {0x8007, 0x04}, {0x8006, 0x20}}, {{1, 10, 0}, {0, 0, 0}},
         "boss killed; the next 0x8006 write finds channel 1 silent and fires"},
        {{{0x8007, 0x08}, {0x8007, 0x08}, {0x8007, 0x02}}, {{3, 7, 0}}, "fuel on a rising bit 3; unarmed"},
    };
    astrof_sample_observer = record;
    for (const Case& c : cases) {
        SetUp();
        starts.clear();
        AstrofScene s = scene({});
        s.pokes = c.writes;
        run("astrof", s, 3);
        EXPECT_EQ(starts, c.want) << c.what;
    }
    // The flags: a death keeps its flag until the next 0x8006 write finds
    // channel 1 silent (no sample set here).
    SetUp();
    AstrofScene s = scene({});
    s.pokes = {{0x8006, 0x04}, {0x8007, 0x00}};
    run("astrof", s, 3);
    EXPECT_EQ(astrof_sound_flags().death_playing, 1);
    EXPECT_EQ(astrof_sound_flags().armed, 0);
    s.pokes.push_back({0x8006, 0x00});
    SetUp();
    run("astrof", s, 3);
    EXPECT_EQ(astrof_sound_flags().death_playing, 0);
    astrof_sample_observer = nullptr;
}

TEST_F(Astrof, EntriesStartAndInputListsAreSound) {
    for (const char* name : {"astrof", "astrof2", "astrof3", "tomahawk", "tomahaw5"}) {
        SetUp();
        RunResult r = run(name, scene({{0x8005, 0}}), 2);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    EXPECT_EQ(input_list_problem(input_ports_astrof, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_tomahawk, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_astrof), 3);
}

TEST_F(Astrof, GoldenPicture) {
    AstrofScene s = scene({{0x8005, 0}});
    for (int i = 0; i < 24; i++) s.pokes.push_back({uint16_t(0x4000 + 0x0340 + 0x100 * (i % 8) + i), uint8_t(0x0F << (i % 5))});
    s.pokes.push_back({0x8003, 0x03});
    for (int i = 0; i < 16; i++) s.pokes.push_back({uint16_t(0x4000 + 0x1080 + i), 0xFF});
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\astrof.png";
    RunResult r = run("astrof", s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/astrof_golden.png"), "");
}

}  // namespace
