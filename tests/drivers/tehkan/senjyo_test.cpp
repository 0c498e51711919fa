// The Senjyo and Star Force board end to end on synthetic programs: the
// stripes, the radar, the sprite classes between the backgrounds, large
// sprites per game, the foreground, the late first interrupt, the command
// through the PIO, the CTC-pitched Tone channel, the SN76496s, inputs, the
// golden picture and the five sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/senjyo.h"
#include "boardvideo/senjyo.h"
#include "core/driver.h"
#include "drivers/senjyo.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/tehkan_scenes.h"

namespace senjyo_test {

namespace {

using namespace vt;

class Senjyo : public ::testing::Test {
protected:
    void SetUp() override {
        senjyo_video_reset_state();
        senjyo_tone_reset_state();
    }
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, const char* name = "senjyo",
                  const SenjyoSound& sound = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, senjyo_images(game_list[find_game(name)], s, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    RunResult quiet(const Z80BoardScene& s, int frames, const char* name = "senjyo") {
        RunOptions ro;
        ro.sound = false;
        return run(s, frames, ro, name);
    }
};

// Sprite colour c, pen p; background set b (1-3) colour c, pen p.
uint32_t sprite_rgb(int c, int p) { return senjyo_rgb(320 + 8 * c + p); }
uint32_t bg_rgb(int set, int c, int p) { return senjyo_rgb(64 * set + 8 * c + p); }
uint32_t stripe_rgb(int s) { return senjyo_rgb(384 + s); }

TEST_F(Senjyo, StripesFollowTheRegister) {
    struct Case {
        uint8_t value;
        int width;  // pixels per stripe; 0: colour 0 everywhere
    };
    for (const Case& c : {Case{0x00, 16}, Case{0x10, 1}, Case{0x40, 4}, Case{0xFF, 0}}) {
        Z80BoardScene s = senjyo_scene();
        s.pokes = {{0x9E27, c.value}};
        RunResult r = quiet(s, 3);
        for (int x : {0, 5, 17, 100, 191}) {
            const uint32_t want = c.width ? stripe_rgb((x / c.width) & 15) : senjyo_rgb(0);
            EXPECT_EQ(r.rgb(x, 120), want) << std::hex << int(c.value) << std::dec << " at x " << x;
        }
    }
}

// The bitmap is redrawn when the register changes, not when the same value
// comes again, and not at all for 0xFF.
TEST_F(Senjyo, StripesBitmapRedrawsOnlyOnANewValue) {
    struct Case {
        uint8_t late;
        int redraws;
    };
    for (const Case& c : {Case{0x00, 0}, Case{0x20, 1}, Case{0xFF, 0}}) {
        senjyo_video_reset_state();
        Z80BoardScene s = senjyo_scene();
        s.late_pokes = {{0x9E27, c.late}};
        s.late_frame = 3;
        std::vector<int> redraws;
        RunOptions ro;
        ro.sound = false;
        ro.on_frame = [&] { redraws.push_back(senjyo_stripes_redraws); };
        run(s, 18, ro);
        // The game's first interrupt comes in its eleventh frame, the late
        // write at the third: count from the game's fourth frame.
        size_t first = 0;
        while (first + 4 < redraws.size() && redraws[first] == 0) first++;
        EXPECT_EQ(redraws.back() - redraws[first + 3], c.redraws) << std::hex << int(c.late);
    }
}

TEST_F(Senjyo, RadarDotsInRedAndYellow) {
    Z80BoardScene s = senjyo_scene();
    std::vector<uint8_t> radar(0x400, 0);
    radar[0x205] = 0x01;  // (232, 96) yellow
    radar[0x000] = 0x80;  // (199, 96) red
    radar[0x1FF] = 0x01;  // (248, 159) red
    s.blocks.push_back({0xB800, radar});
    RunResult r = quiet(s, 3);
    // Senjyo's foreground draws pen 0 of colour 0 over the radar's columns.
    expect_probes(r, {{232, 96, 0xFFFF00}, {199, 96, 0xFF0000}, {248, 159, 0xFF0000}, {233, 96, senjyo_rgb(0)},
                      {198, 96, senjyo_rgb(0)}},
                  "radar");
}

// Four sprites of classes 0-3 over one full background at a time: a sprite
// shows when its class is above the layer's (background 3 under class 1,
// background 2 under class 2, background 1 under class 3).
TEST_F(Senjyo, SpriteClassesLieBetweenTheBackgrounds) {
    struct Layer {
        uint16_t ram;
        uint16_t size;
        int set;
        int rank;
    };
    for (const Layer& l : {Layer{0xA000, 0x380, 3, 0}, Layer{0xA800, 0x300, 2, 1}, Layer{0xB000, 0x200, 1, 2}}) {
        Z80BoardScene s = senjyo_scene();
        std::vector<uint8_t> sprites(0x80, 0);
        for (int k = 0; k < 4; k++) {
            uint8_t* e = &sprites[static_cast<size_t>(4 * k)];
            e[0] = 1, e[1] = static_cast<uint8_t>(k << 4 | 2), e[2] = 140, e[3] = static_cast<uint8_t>(20 + 48 * k);
        }
        s.blocks.push_back({0x9800, sprites});
        s.blocks.push_back({l.ram, std::vector<uint8_t>(l.size, 1)});
        RunResult r = quiet(s, 3);
        for (int k = 0; k < 4; k++) {
            const uint32_t want = k > l.rank ? sprite_rgb(2, senjyo_sprite_pen(1)) : bg_rgb(l.set, 0, tehkan_pen(1, 8));
            EXPECT_EQ(r.rgb(28 + 48 * k, 108), want) << "background " << l.set << ", class " << k;
        }
    }
}

// Code 0x80 is a 32 x 32 sprite on Senjyo, 16 x 16 on Star Force, where
// only codes with bits 6 and 7 set are large.
TEST_F(Senjyo, LargeSpritesPerGame) {
    struct Case {
        const char* game;
        uint8_t code;
        bool large;
    };
    for (const Case& c : {Case{"senjyo", 0x80, true}, Case{"senjyo", 0x40, false}, Case{"starforc", 0x80, false},
                          Case{"starforc", 0xC0, true}}) {
        Z80BoardScene s = senjyo_scene();
        std::vector<uint8_t> sprites(0x80, 0);
        sprites[0] = c.code, sprites[1] = 0x31, sprites[2] = 100, sprites[3] = 60;
        s.blocks.push_back({0x9800, sprites});
        RunResult r = quiet(s, 3, c.game);
        const std::string what = std::string(c.game) + " " + std::to_string(c.code);
        if (c.large) {
            // 224 - 100 = 124: four quarters of small codes 4n to 4n + 3,
            // n the code modulo the 128 large elements.
            const int q = 4 * (c.code & 0x7F);
            expect_probes(r,
                          {{64, 128, sprite_rgb(1, senjyo_sprite_pen(q))}, {84, 128, sprite_rgb(1, senjyo_sprite_pen(q + 1))},
                           {64, 148, sprite_rgb(1, senjyo_sprite_pen(q + 2))},
                           {84, 148, sprite_rgb(1, senjyo_sprite_pen(q + 3))}},
                          what);
        } else {
            expect_probes(r, {{64, 144, sprite_rgb(1, senjyo_sprite_pen(c.code))}, {64, 136, stripe_rgb(4)},
                              {80, 144, stripe_rgb(5)}},
                          what);
        }
    }
}

// Senjyo draws pen 0 of the foreground's last eight columns; Star Force
// shows through it. A column scroll moves its column alone.
TEST_F(Senjyo, ForegroundOpaqueColumnsAndColumnScroll) {
    for (const char* game : {"senjyo", "starforc"}) {
        Z80BoardScene s = senjyo_scene();
        std::vector<uint8_t> attrs(0x400, 0);
        std::vector<uint8_t> codes(0x400, 0);
        attrs[10 * 32 + 26] = 3;                 // code 0 in colour 3 at column 26
        codes[10 * 32 + 4] = 2, attrs[10 * 32 + 4] = 0x11;  // code 0x102, colour 1, column 4
        s.blocks.push_back({0x9000, codes});
        s.blocks.push_back({0x9400, attrs});
        s.pokes = {{0x9E04, 8}};  // column 4 scrolled up by 8
        RunResult r = quiet(s, 3, game);
        const bool senjyo = std::string(game) == "senjyo";
        EXPECT_EQ(r.rgb(212, 84), senjyo ? senjyo_rgb(24) : stripe_rgb(13)) << game;
        EXPECT_EQ(r.rgb(36, 76), senjyo_rgb(8 + tehkan_pen(0x102, 8))) << game;
        EXPECT_EQ(r.rgb(36, 84), stripe_rgb(2)) << game;
    }
}

TEST_F(Senjyo, FirstInterruptAfterTenFramesAndTheCommandThroughThePio) {
    for (bool command : {false, true}) {
        Z80BoardScene s = senjyo_scene();
        s.reads = {0xD000, 0xD001, 0xD002, 0xD004, 0xD005};
        if (command) s.late_pokes = {{0xD004, 0x5A}};
        RunOptions ro;
        ro.keys = {{2, VK_UP, true}, {2, VK_START1, true}};
        RunResult r = run(s, 20, ro);
        EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(s)), r.frames_run - 10, 1);
        // The PIO asks once when its interrupt is enabled (the port is ready),
        // then once for each command.
        EXPECT_EQ(cpu_word(r, 1, SENJYO_PIO_COUNT), command ? 2 : 1);
        EXPECT_EQ(r.cpu_mem(1, SENJYO_COMMAND), command ? 0x5A : 0x00);
        if (!command) continue;
        const uint8_t want[5] = {0x04, 0x00, 0x04, 0x40, 0x01};  // up, start 1, dip defaults
        for (size_t i = 0; i < 5; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, i)), want[i]) << i;
    }
}

// The Tone channel: a square wave at the CTC channel 2 rate / 16, its
// volume scaled from 0-15 to 0-100, silent while the channel counts edges.
TEST_F(Senjyo, ToneFollowsCtcChannelTwo) {
    SenjyoSound loud;
    RunResult r = run(senjyo_scene(), 30, {}, "senjyo", loud);
    ASSERT_GT(r.pcm.size(), 4000u);
    const size_t half = r.pcm.size() / 2;
    EXPECT_EQ(senjyo_tone_frequency, 2000000 / (16 * 25));
    EXPECT_NEAR(tone_period(r.pcm, half, r.pcm.size()), r.pcm_rate * 16.0 * 16 * 25 / 2000000.0, 0.5);
    EXPECT_EQ(senjyo_tone_volume, 100);
    const double full = rms(ac_part(r.pcm, half));
    EXPECT_GT(full, 500);

    SenjyoSound half_volume;
    half_volume.tone_volume = 7;
    r = run(senjyo_scene(), 30, {}, "senjyo", half_volume);
    EXPECT_EQ(senjyo_tone_volume, 46);
    EXPECT_NEAR(rms(ac_part(r.pcm, half)) / full, 0.46, 0.05);

    SenjyoSound counter;
    counter.ctc_mode = 0x47;
    r = run(senjyo_scene(), 30, {}, "senjyo", counter);
    EXPECT_EQ(senjyo_tone_frequency, 0);
    EXPECT_LT(rms(ac_part(r.pcm, half)), 5);
}

// Tone 0 of each SN76496 at period 200: 32 x 200 clocks at 2 MHz.
TEST_F(Senjyo, EachSn76496PlaysItsTone) {
    for (int chip : {0, 1, 2}) {
        SenjyoSound snd;
        snd.tone_volume = 0;
        snd.sn_chip = chip;
        RunResult r = run(senjyo_scene(), 20, {}, "senjyo", snd);
        ASSERT_GT(r.pcm.size(), 2000u);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 200 / 2000000.0, 0.3)
            << "chip " << chip;
    }
}

TEST_F(Senjyo, GoldenPicture) {
    Z80BoardScene s = senjyo_scene();
    std::vector<uint8_t> bg3(0x380, 0), bg2(0x300, 0), bg1(0x200, 0), fg(0x400, 0), fga(0x400, 0), sprites(0x80, 0),
        radar(0x400, 0);
    for (size_t i = 0; i < bg3.size(); i += 5) bg3[i] = uint8_t(1 + i % 120);
    for (size_t i = 0; i < bg2.size(); i += 7) bg2[i] = uint8_t(0x20 | (2 + i % 90));
    for (size_t i = 0; i < bg1.size(); i += 11) bg1[i] = uint8_t(0x40 | (3 + i % 60));
    for (size_t i = 0; i < 32; i++) fg[32 * 3 + i] = uint8_t(1 + i), fga[32 * 3 + i] = uint8_t(i & 7);
    for (int k = 0; k < 8; k++) {
        uint8_t* e = &sprites[static_cast<size_t>(4 * k)];
        e[0] = uint8_t(k == 3 ? 0x81 : 5 + k), e[1] = uint8_t((k & 3) << 4 | (k & 7)), e[2] = uint8_t(60 + 20 * k),
        e[3] = uint8_t(16 + 28 * k);
    }
    for (int i = 0; i < 0x400; i += 9) radar[static_cast<size_t>(i)] = uint8_t(1 << (i & 7));
    s.blocks.insert(s.blocks.end(), {{0xA000, bg3}, {0xA800, bg2}, {0xB000, bg1}, {0x9000, fg}, {0x9400, fga},
                                     {0x9800, sprites}, {0xB800, radar}});
    s.pokes = {{0x9E27, 0x30}, {0x9E20, 24}, {0x9E2D, 12}, {0x9E35, 40}};
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\senjyo.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/senjyo_golden.png"), "");
}

TEST_F(Senjyo, SetsStartWithoutChecksumsAndAMissingFileIsReported) {
    for (const char* name : {"senjyo", "starforc", "starfore", "megaforc", "baluba"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(senjyo_scene(), 2, ro, name);
        EXPECT_NE(r.output.find(std::string(name) + ".8d.2"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_GT(r.frames_run, 0) << name;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"senjyo.8b.1"};
    RunResult r = run(senjyo_scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "senjyo.8b.1"), "");
}

}  // namespace

}  // namespace senjyo_test
