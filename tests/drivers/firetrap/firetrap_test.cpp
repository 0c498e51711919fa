// The Fire Trap board end to end on synthetic programs: the main ROM bank,
// the front layer's pen 0 letting the back layer through, sprites wrapping
// from the right edge and double-height sprites, the coin read, a YM3526
// tone and the ADPCM feed (high nibble first, an IRQ every second VCLK),
// input list, entries and the golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardlogic/firetrap.h"
#include "boardvideo/firetrap.h"
#include "core/driver.h"
#include "drivers/firetrap.h"
#include "support/board_harness.h"
#include "support/firetrap_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;

std::vector<uint8_t> prom() {
    std::vector<uint8_t> p(0x200);
    for (size_t i = 0; i < 256; i++) p[i] = uint8_t((i * 37 + 11) & 0x7F), p[256 + i] = uint8_t(i & 8);
    return p;
}
uint32_t rgb(int colour) { return firetrap_rgb(prom(), colour); }

// Tile 1 at layer byte 0x59 of both layers (column 5, row 22: screen 80, 96
// at scroll 0); a single sprite past x 240 and a double-height one.
FiretrapScene scene() {
    FiretrapScene s;
    std::vector<uint8_t> front(0x800, 0), back(0x800, 0), sprites(0x180, 0), chars(0x400, 0), colours(0x400, 0);
    front[0x59] = 1, back[0x59] = 1;
    const uint8_t records[] = {100, 0x00, 250, 3, 60, 0x10, 60, 4};
    std::copy(std::begin(records), std::end(records), sprites.begin());
    chars[10 * 32 + 20] = 1, colours[10 * 32 + 20] = 0x20;  // colour 2
    s.blocks = {{0xD000, front}, {0xD800, back}, {0xE800, sprites}, {0xE000, chars}, {0xE400, colours}};
    return s;
}

class Firetrap : public ::testing::Test {
protected:
    void SetUp() override {
        firetrap_reset_state();
        firetrap_reset_video_state();
    }
    RunResult run(const FiretrapScene& s, int frames, RunOptions ro = {}, const char* name = "firetrap") {
        ro.frames = frames;
        RunResult r = run_game(name, firetrap_images(game_list[find_game(name)], s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(Firetrap, LayersSpritesAndCharacters) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(), 3, ro);
    // Front pen 0 (colour 256) shows the back tile (pen 3: colour 195); pen 5
    // of the front tile is colour 133; elsewhere the back layer's pen 0.
    expect_probes(r, {{84, 100, rgb(195)}, {92, 100, rgb(133)}, {150, 150, rgb(192)}}, "layers");
    // x 250: the copy at -6 covers columns 0-9.
    expect_probes(r, {{5, 105, rgb(66)}, {9, 105, rgb(66)}, {11, 105, rgb(192)}}, "sprite past 240");
    // Double height: code 5 on top, code 4 below.
    expect_probes(r, {{64, 64, rgb(66)}, {64, 80, rgb(65)}, {64, 93, rgb(192)}}, "double height");
    // Character cell 10 x 32 + 20: x 80, y 8 x (31 - 20).
    expect_probes(r, {{84, 92, rgb(2 * 4 + 1)}}, "character");
}

TEST_F(Firetrap, BankSelectAndCoinRead) {
    for (int bank : {-1, 2}) {
        SetUp();
        FiretrapScene s = scene();
        if (bank >= 0) s.pokes = {{0xF002, uint8_t(bank)}};
        s.reads = {0x8000};
        RunOptions ro;
        ro.sound = false;
        ro.keys = {{2, VK_COIN1, true}};
        RunResult r = run(s, 8, ro);
        // Reset sets bank 0, as a write of 0 would.
        EXPECT_EQ(r.cpu_mem(0, FIRETRAP_COPIES), 0xB0 + (bank < 0 ? 0 : bank));
        EXPECT_EQ(r.cpu_mem(0, FIRETRAP_COIN), 0xFF) << "coin held";
        EXPECT_EQ(r.cpu_mem(0, FIRETRAP_COIN + 1) & 0x7F, 0x5F);
        EXPECT_NEAR(r.cpu_mem(0, FIRETRAP_NMIS), r.frames_run, 1);
    }
    RunOptions ro;
    ro.sound = false;
    ro.keys = {{2, VK_COIN1, true}, {4, VK_COIN1, false}};
    RunResult released = run(scene(), 8, ro);
    EXPECT_EQ(released.cpu_mem(0, FIRETRAP_COIN), 0x00);
}

TEST_F(Firetrap, Ym3526Tone) {
    FiretrapScene s = scene();
    s.ym = {{0x20, 0x21}, {0x23, 0x21},  // sustained envelopes
             {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0},
            {0x80, 0x0F}, {0x83, 0x0F}, {0xA0, 0x00}, {0xB0, 0x32}};
    RunResult r = run(s, 30);
    // f-number 512, block 4: 3.6 MHz / 72 x 512 / 2^16 = 390.6 Hz.
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate / 390.625, r.pcm_rate / 390.625 * 0.03);
}

std::vector<int> nibbles;
void record(int32_t n) { nibbles.push_back(n); }

TEST_F(Firetrap, AdpcmHighNibbleFirstAndAnIrqEverySecondVclk) {
    firetrap_nibble_observer = record;
    nibbles.clear();
    FiretrapScene s = scene();
    s.adpcm = true;
    RunResult r = run(s, 30);
    firetrap_nibble_observer = nullptr;
    const int irqs = r.cpu_mem(1, FIRETRAP_SND_IRQS) | r.cpu_mem(1, FIRETRAP_SND_IRQS + 1) << 8;
    // 384 kHz / 48 VCLKs a second, one IRQ for every two.
    EXPECT_NEAR(irqs, 384000.0 / 48 / 2 * r.frames_run / 60.0, 60.0);
    EXPECT_NEAR(double(nibbles.size()), 2.0 * irqs, 4.0);
    // Each IRQ writes the next byte of the ramp; fed high nibble first, the
    // nibble pairs (at one of the two alignments) rebuild the ramp.
    int best = 0, pairs = 0;
    for (size_t start : {100, 101}) {
        int matched = 0;
        pairs = 0;
        for (size_t i = start; i + 3 < nibbles.size(); i += 2) {
            const int byte = nibbles[i] << 4 | nibbles[i + 1], next = nibbles[i + 2] << 4 | nibbles[i + 3];
            pairs++, matched += next == ((byte + 0x37) & 0xFF);
        }
        best = std::max(best, matched);
    }
    EXPECT_GT(best, pairs * 9 / 10);
    EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), 10.0);
}

TEST_F(Firetrap, EntriesStartAndInputListIsSound) {
    for (const char* name : {"firetrap", "firetpbl"}) {
        SetUp();
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(), 2, ro, name);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    EXPECT_EQ(input_list_problem(input_ports_firetrap, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_firetrap), 5);
}

TEST_F(Firetrap, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\firetrap.png";
    RunResult r = run(scene(), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/firetrap_golden.png"), "");
}

}  // namespace
