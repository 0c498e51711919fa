// Kung Fu Master end to end on a synthetic main program and the Irem sound
// program: the row-scrolled background in both flips, sprite stacks from the
// height table, the sprite clip, the frame IRQ and the inputs, the golden
// picture; and the sound board running as CPU 2: the command latch and the
// held IRQ, the ADPCM-paced NMI, the tone and sound switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

#include "boardsound/irem.h"
#include "boardvideo/m62.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/m62_scenes.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

class Kungfum : public ::testing::Test {
protected:
    void SetUp() override {
        m62_reset_state();
        irem_sound_reset_state();
    }
    RunResult run(const IremScene& s, int frames = 6, RunOptions ro = {}, int adpcm = -1) {
        ro.frames = frames;
        RunResult r = run_game("kungfum", m62_images("kungfum", s, adpcm), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint32_t colour(int i) { return m62_colour("kungfum", i); }

// Video RAM of the standard background: cell n solid pen 1 + n % 7 in
// colour code (n / 7) % 16.
std::vector<uint8_t> pattern() {
    std::vector<uint8_t> v(0x1000);
    for (int n = 0; n < 0x800; n++) v[n] = static_cast<uint8_t>(1 + n % 7), v[0x800 + n] = static_cast<uint8_t>((n / 7) % 16);
    return v;
}
uint32_t pattern_colour(int n) { return colour(8 * ((n / 7) % 16) + 1 + n % 7); }

IremScene with_background(std::vector<uint8_t> video) {
    IremScene s = m62_scene();
    s.blocks = {{0xD000, std::move(video)}};
    return s;
}

TEST_F(Kungfum, BackgroundScrollsRows6To31OnlyAndTheFlipTurnsMapAndScroll) {
    for (bool flip : {false, true}) {
        IremScene s = with_background(pattern());
        s.steps = {{IremStep::MEM_WRITE, 0xA000, 0x23}, {IremStep::MEM_WRITE, 0xB000, 0x01},
                   {IremStep::PORT_WRITE, 0x01, static_cast<uint8_t>(flip)}};
        RunResult r = run(s);
        const auto want = [&](int x, int y) {
            const int row = y / 8;
            int bx;
            if (!flip) bx = row < 6 ? x : (x + 0x123) & 511;
            else bx = row < 26 ? (x - 0x123) & 511 : x;
            int col = bx / 8, map_row = row;
            if (flip) col = 63 - col, map_row = 31 - row;
            return pattern_colour(map_row * 64 + col);
        };
        EXPECT_EQ(picture_differences(r, {128, 384, 3, 0, 256, 3}, want, "flip " + std::to_string(flip)), 0);
    }
}

TEST_F(Kungfum, SpriteStacksFollowTheHeightTableAndFlipY) {
    IremScene s = with_background(std::vector<uint8_t>(0x1000, 0));
    std::vector<uint8_t> sprites;
    auto add = [&](std::vector<uint8_t> sp) { sprites.insert(sprites.end(), sp.begin(), sp.end()); };
    add(m62_sprite(0x10, 221, 0x107, false, false, 200));  // four tiles from y 100
    add(m62_sprite(0x10, 221, 0x107, false, true, 260));
    add(m62_sprite(0x11, 129, 1, false, false, 300));  // ybase 240
    add(m62_sprite(0x11, 113, 1, false, false, 330));  // ybase 256: below the screen
    add(m62_sprite(0x11, 369 - 60, 1, false, false, 140));  // y 60: outside the clip
    sprites.resize(0x100, 0);
    for (size_t k = 40; k < 0x100; k += 8) sprites[k + 2] = 0;  // the rest: raw y 0, below
    s.blocks.push_back({0xC000, sprites});
    RunResult r = run(s);
    const uint32_t blank = colour(0);
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(r.rgb(208, 100 + 16 * k + 8), colour(256 + 128 + 1 + k)) << "tile " << k;
        EXPECT_EQ(r.rgb(268, 100 + 16 * k + 8), colour(256 + 128 + 4 - k)) << "flipped tile " << k;
    }
    EXPECT_EQ(r.rgb(208, 99), blank);
    EXPECT_EQ(r.rgb(208, 164), blank);
    EXPECT_EQ(r.rgb(305, 240), colour(256 + 136 + 1));
    EXPECT_EQ(r.rgb(305, 239), blank);
    EXPECT_EQ(r.rgb(335, 255), blank);
    EXPECT_EQ(r.rgb(145, 70), blank);
}

TEST_F(Kungfum, FlippedSpritesTurnAroundTheScreenAndKeepTheUpperClip) {
    IremScene s = with_background(std::vector<uint8_t>(0x1000, 0));
    std::vector<uint8_t> sprites = m62_sprite(0x10, 269, 3, false, false, 200);  // the marker at (200, 100)
    sprites.resize(0x100, 0);
    s.blocks.push_back({0xC000, sprites});
    s.steps = {{IremStep::PORT_WRITE, 0x01, 1}};
    RunResult r = run(s);
    // At x 496 - 200, y 242 - 100 = 142, mirrored both ways: its top-left
    // pixel lands at the bottom-right.
    EXPECT_EQ(r.rgb(296 + 15, 142 + 15), colour(256 + 128 + 3));
    EXPECT_EQ(r.rgb(296 + 15, 142 + 10), colour(256 + 128 + 2));
    EXPECT_EQ(r.rgb(296 + 5, 142 + 15), colour(256 + 128 + 1));
    EXPECT_EQ(r.rgb(296 + 5, 142 + 5), colour(0));
}

TEST_F(Kungfum, OneIrqPerFrameAndInputsReachRam) {
    IremScene s = m62_scene();
    RunOptions ro;
    ro.keys = {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_LEFT, true}, {14, VK_LEFT, false},
               {12, VK_START1, true}, {15, VK_START1, false}};
    RunResult r = run(s, 40, ro);
    const int irqs = r.mem(irem_irq_count(s)) | r.mem(irem_irq_count(s) + 1) << 8;
    EXPECT_NEAR(irqs, r.frames_run, 1);
    EXPECT_EQ(r.mem(irem_sticky(s, 0)), 0xFF & ~0x01 & ~0x08);
    EXPECT_EQ(r.mem(irem_sticky(s, 1)), 0xFF & ~0x02);
    EXPECT_EQ(r.mem(irem_input(s, 1)), 0xFF);
    EXPECT_EQ(r.mem(irem_input(s, 3)), 0xFF);  // the dip switch defaults
    EXPECT_EQ(r.mem(irem_input(s, 4)), 0xFD);
}

TEST_F(Kungfum, GoldenPicture) {
    std::vector<uint8_t> video = pattern();
    for (int n = 0; n < 0x800; n++)
        if ((n & 63) % 5 == 0) video[n] = 0;
    video[10 * 64 + 20] = 8, video[0x800 + 10 * 64 + 20] = 0x23;  // the marker, mirrored in x
    IremScene s = with_background(video);
    std::vector<uint8_t> sprites = m62_sprite(0x12, 221, 0x107, false, false, 180);
    const std::vector<uint8_t> marker = m62_sprite(0x13, 250, 3, true, false, 240);
    sprites.insert(sprites.end(), marker.begin(), marker.end());
    sprites.resize(0x100, 0);
    s.blocks.push_back({0xC000, sprites});
    s.steps = {{IremStep::MEM_WRITE, 0xA000, 0x40}};
    RunOptions ro;
    ro.png_device_path = "\\kungfum.png";
    RunResult r = run(s, 6, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/kungfum_golden.png"), "");
}

// The sound board as CPU 2.

TEST_F(Kungfum, CommandLatchHeldIrqNmiPacingAndTone) {
    IremScene s = m62_scene();
    s.steps = {{IremStep::PORT_WRITE, 0x00, 0x02}, {IremStep::PORT_WRITE, 0x00, 0x85}};
    RunResult r = run(s, 55);
    // 0x85 interrupts once (the line is held until taken, then clear) and
    // leaves the latch at 2.
    EXPECT_EQ(irem_sound_count(r, IREM_SND_IRQS), 1);
    EXPECT_EQ(r.cpu_mem(1, IREM_SND_COMMAND), 2);
    // 384 kHz / 96: 4,000 NMIs a second.
    // (The sound CPU also runs through the frame the run ends on.)
    const int nmis = irem_sound_count(r, IREM_SND_NMIS);
    EXPECT_GE(nmis, 4000 * r.frames_run / 55 - 2);
    EXPECT_LE(nmis, 4000 * (r.frames_run + 1) / 55 + 2);
    // Coarse period 2: 512 x 16 input clocks a cycle.
    ASSERT_GT(r.pcm_rate, 0);
    const double want = r.pcm_rate * 16.0 * 512 / 910000.0;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 4, r.pcm.size()), want, want * 0.02);
}

TEST_F(Kungfum, AdpcmCodesWrittenAt0801ReachTheOutput) {
    IremScene s = m62_scene();
    const RunResult held = run(s, 20, {}, -1);
    const RunResult rising = run(s, 20, {}, 7);
    auto mean = [](const std::vector<int16_t>& v) {
        return v.empty() ? 0.0 : std::accumulate(v.begin() + v.size() / 2, v.end(), 0.0) / (v.size() - v.size() / 2);
    };
    // Code 7 at every clock drives the level to its top; in reset it stays 0.
    EXPECT_GT(mean(rising.pcm) - mean(held.pcm), 1000.0);
}

TEST_F(Kungfum, WithSoundOffTheSoundCpuNeverRunsAndTheGameRunsOn) {
    IremScene s = m62_scene();
    s.steps = {{IremStep::PORT_WRITE, 0x00, 0x85}};
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(s, 30, ro);
    EXPECT_EQ(r.frames_run, 30);
    EXPECT_NEAR(r.mem(irem_irq_count(s)), 30, 1);
    EXPECT_EQ(irem_sound_count(r, IREM_SND_NMIS), 0);
    EXPECT_EQ(irem_sound_count(r, IREM_SND_IRQS), 0);
}

}  // namespace
