// The Karate Champ board end to end on synthetic programs: characters and
// the three sprite sets on both boards, the main NMI enable, the upright
// audio CPU's 125 NMIs a second feeding the DAC, the VS board's ADPCM feed
// (low nibble first, an NMI every second VCLK) and its reset port, inputs,
// input lists and the golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/kchamp.h"
#include "core/driver.h"
#include "drivers/kchamp.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/kchamp_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

uint32_t pen_rgb(int i) {
    return uint32_t((i & 15) * 17) << 16 | uint32_t(((i >> 4) & 15) * 17) << 8 | uint32_t(((i * 7) & 15) * 17);
}

// The marker character in colour 5 at column 3, row 5; a solid character
// in colour 9 under the sprites; sprite 5 (solid pen 2) of sets 1, 2 and 3
// in colours 1, 2, 3, and one naming a fourth set.
KchampScene scene(bool vs) {
    KchampScene s;
    s.vs = vs;
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), sprites(0x100, 0);
    video[5 * 32 + 3] = 2, colour[5 * 32 + 3] = 5 << 3;
    for (int i = 12 * 32; i < 14 * 32; i++) video[size_t(i)] = 1, colour[size_t(i)] = 9 << 3;
    const uint8_t xs[4] = {108, 148, 188, 68}, attrs[4] = {0x01, 0x22, 0x43, 0x64};
    for (int n = 0; n < 4; n++)
        sprites[size_t(4 * n)] = 147, sprites[size_t(4 * n + 1)] = 5, sprites[size_t(4 * n + 2)] = attrs[n],
                           sprites[size_t(4 * n + 3)] = xs[n];
    const uint16_t base = vs ? 0xD000 : 0xE000;
    s.blocks = {{base, video}, {uint16_t(base + 0x400), colour}, {uint16_t(vs ? 0xD800 : 0xEA00), sprites}};
    s.port_writes = {{uint8_t(vs ? 0x01 : 0x81), 1}};
    return s;
}

class Kchamp : public ::testing::Test {
protected:
    void SetUp() override { kchamp_reset_state(); }
    RunResult run(const char* name, const KchampScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, kchamp_images(game_list[find_game(name)], s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(Kchamp, CharactersAndThreeSpriteSetsOnBothBoards) {
    for (bool vs : {false, true}) {
        SetUp();
        RunResult r = run(vs ? "kchampvs" : "kchamp", scene(vs), 3);
        const std::string what = vs ? "VS" : "upright";
        // Marker: pens 0-3 by quadrant in colour 5 (pens 128 + 20 ...).
        expect_probes(r, {{25, 41, pen_rgb(128 + 20)}, {29, 41, pen_rgb(128 + 21)}, {25, 45, pen_rgb(128 + 22)},
                          {29, 45, pen_rgb(128 + 23)}},
                      what + " character");
        // Upright sprites at (x - 8, 247 - y), VS at (x, 240 - y): y 147.
        const int dx = vs ? 0 : -8, y = vs ? 93 : 100;
        for (int n = 0; n < 3; n++) {
            const int x = (n == 0 ? 108 : n == 1 ? 148 : 188) + dx;
            expect_probes(r, {{x + 1, y + 1, pen_rgb(4 * (n + 1) + 2)}, {x + 14, y + 14, pen_rgb(4 * (n + 1) + 2)}},
                          what + " set " + std::to_string(n + 1));
        }
        // Set 4 does not exist: the characters show through.
        expect_probes(r, {{68 + dx + 4, 100, pen_rgb(128 + 36 + 1)}}, what + " no fourth set");
    }
}

TEST_F(Kchamp, MainNmiOnlyOnceEnabledAndInputs) {
    KchampScene s = scene(false);
    s.port_writes.clear();
    RunResult off = run("kchamp", s, 10);
    EXPECT_EQ(off.cpu_mem(0, KCHAMP_NMIS), 0);
    for (bool vs : {false, true}) {
        SetUp();
        RunOptions ro;
        ro.keys = {{3, VK_COIN1, true}, {3, VK_START1, true}};
        RunResult on = run(vs ? "kchampvs" : "kchamp", scene(vs), 10, ro);
        EXPECT_NEAR(on.cpu_mem(0, KCHAMP_NMIS), on.frames_run, 1) << vs;
        EXPECT_EQ(on.cpu_mem(0, KCHAMP_IN0 + 1), 0xFA) << vs;  // coin 1 and start 1, active low
        EXPECT_EQ(on.cpu_mem(0, KCHAMP_IN0), 0xFF) << vs;
    }
}

TEST_F(Kchamp, UprightSoundNmisFeedTheDac) {
    KchampScene s = scene(false);
    s.pokes = {};
    RunResult r = run("kchamp", s, 60);
    const uint16_t ram = kchamp_sound_ram(false);
    EXPECT_NEAR(r.cpu_mem(1, ram + KCHAMP_SND_NMIS) | r.cpu_mem(1, ram + KCHAMP_SND_NMIS + 1) << 8,
                125.0 * r.frames_run / 60.0, 4);
    EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
    SetUp();
    s.sound_nmi = false;
    RunResult quiet = run("kchamp", s, 30);
    EXPECT_EQ(quiet.cpu_mem(1, ram + KCHAMP_SND_NMIS), 0);
    EXPECT_LT(rms(ac_part(quiet.pcm, quiet.pcm.size() / 2)), 1.0);
}

std::vector<int> nibbles;
void record(int32_t n) { nibbles.push_back(n); }

TEST_F(Kchamp, VsAdpcmLowNibbleFirstAndAnNmiEverySecondVclk) {
    kchamp_nibble_observer = record;
    nibbles.clear();
    KchampScene s = scene(true);
    s.nmi_port_writes = {{0x02, 1}};  // bit 0 = 1: no reset
    RunResult r = run("kchampvs", s, 30);
    kchamp_nibble_observer = nullptr;
    const uint16_t ram = kchamp_sound_ram(true);
    const int nmis = r.cpu_mem(1, ram + KCHAMP_SND_NMIS) | r.cpu_mem(1, ram + KCHAMP_SND_NMIS + 1) << 8;
    // 375 kHz / 96 VCLKs a second, one NMI for every two.
    EXPECT_NEAR(nmis, 375000.0 / 96 / 2 * r.frames_run / 60.0, 40.0);
    EXPECT_NEAR(double(nibbles.size()), 2.0 * nmis, 4.0);
    // Each byte is (NMI count x 16): its low nibble 0 comes first.
    int low_first = 0, pairs = 0;
    for (size_t i = 10; i + 1 < nibbles.size(); i += 2) pairs++, low_first += nibbles[i] == 0;
    EXPECT_GT(low_first, pairs * 9 / 10);
    EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), 10.0);
    // With bit 0 = 0 every frame the audio CPU is reset, its counts restart.
    SetUp();
    s.nmi_port_writes = {{0x02, 0}};
    RunResult reset = run("kchampvs", s, 30);
    const int after_reset = reset.cpu_mem(1, ram + KCHAMP_SND_NMIS) | reset.cpu_mem(1, ram + KCHAMP_SND_NMIS + 1) << 8;
    EXPECT_LT(after_reset, 70);
}

TEST_F(Kchamp, AdpcmByteWriteRestartsWithTheLowNibble) {
    kchamp_nibble_observer = record;
    nibbles.clear();
    kchampvs_adpcm_data_w(0, 0x5A);
    kchampvs_adpcm_vclk(0);
    kchampvs_adpcm_data_w(0, 0xC3);  // before 0x5A's high nibble
    kchampvs_adpcm_vclk(0);
    kchampvs_adpcm_vclk(0);
    kchamp_nibble_observer = nullptr;
    EXPECT_EQ(nibbles, (std::vector<int>{0xA, 0x3, 0xC}));
    kchamp_reset_state();
}

TEST_F(Kchamp, EntriesStartAndInputListsAreSound) {
    for (const char* name : {"kchamp", "karatedo", "kchampvs", "karatevs"}) {
        SetUp();
        const bool vs = std::string(name).find("vs") != std::string::npos;
        RunResult r = run(name, scene(vs), 2);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    EXPECT_EQ(input_list_problem(input_ports_kchamp, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_kchampvs, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_kchampvs), 4);
}

TEST_F(Kchamp, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\kchamp.png";
    RunResult r = run("kchamp", scene(false), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/kchamp_golden.png"), "");
}

}  // namespace
