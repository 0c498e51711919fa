// The Meadows board end to end on synthetic sets: the overlay colouring lit
// pixels, sprites and their flips, gypsyjug's sprite sets, the coin IRQ, the
// latch and SENSE of the sound CPU, the counters and DAC in the PCM.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardsound/meadows.h"
#include "boardvideo/meadows.h"
#include "core/cpuexec.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/lazercmd.h"
#include "drivers/meadows.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/meadows_scenes.h"

namespace {

using namespace vt;

using Scene = MeadowsScene;

// ro.frames is overwritten with the frames argument, so a value set by the caller in ro is
// ignored. The board's state is reset before the game and not after it, which lets tests read
// meadows_sprites() or meadows_sound_state() once this has returned. A failed start is recorded
// with EXPECT, so the caller still gets the result and goes on.
RunResult run(const Scene& s, int frames = 8, RunOptions ro = {}) {
    meadows_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(s.game.c_str(), meadows_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The overlay's hue at a lit pixel.
enum Hue { BLACK, GREEN, BLUE, YELLOW, GREY, OTHER };
// The order of the tests matters: black also has three equal guns, so it must be caught before
// grey. Green and blue need a strict maximum, so 0xFFFF00 passes both and ends as yellow, while
// 0x80FF00 already counts as green.
Hue hue(uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    if (rgb == 0) return BLACK;
    if (r == g && g == b) return GREY;
    if (g > r && g > b) return GREEN;
    if (b > r && b > g) return BLUE;
    if (r > b && g > b) return YELLOW;
    return OTHER;
}

TEST(MeadowsScreen, LitPixelsTakeTheOverlaysColourDarkOnesStayBlack) {
    Scene s;
    for (int i = 0; i < 960; i++) s.video[size_t(i)] = 2;  // left half lit
    RunResult r = run(s);
    struct Probe {
        int y;
        Hue deadeye, gypsyjug;
    } probes[] = {{20, GREEN, GREEN}, {34, BLUE, GREEN}, {50, BLUE, BLUE}, {70, YELLOW, YELLOW},
                  {100, GREY, GREY},  {220, BLUE, YELLOW}};
    // The same scene runs under the other game's name, so a difference in colour between the two
    // pictures comes from the game and not from the video RAM.
    Scene g = s;
    g.game = "gypsyjug";
    RunResult rg = run(g);
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.y);
        // x = 41 lies in the left, lit half of column 5's cell and x = 45 in its dark right half.
        EXPECT_EQ(hue(r.rgb(8 * 5 + 1, p.y)), p.deadeye);
        EXPECT_EQ(hue(rg.rgb(8 * 5 + 1, p.y)), p.gypsyjug);
        EXPECT_EQ(r.rgb(8 * 5 + 5, p.y), 0u) << "dark half";
    }
    // The middle band's edges are yellow.
    EXPECT_EQ(hue(r.rgb(1, 100)), YELLOW);
    // 249 = 8 * 31 + 1, the lit half of the last column, as x = 1 is of the first.
    EXPECT_EQ(hue(r.rgb(249, 100)), YELLOW);
}

TEST(MeadowsScreen, SpritesAtTheirRegistersAndFlippedByAnyOfBits5To7) {
    Scene s;
    // Sprite n: x register 100 + 40 n (x = 82 + 40 n), y register 114 (y 100).
    const uint8_t ctrl[4] = {0x01, 0x21, 0x41, 0x81};
    for (uint16_t n = 0; n < 4; n++) {
        s.pokes.push_back({uint16_t(0x0D08 + n), ctrl[n]});
        // The largest value is 100 + 40 * 3 = 220, so the cast to a byte loses nothing.
        s.pokes.push_back({uint16_t(0x0D00 + n), uint8_t(100 + 40 * n)});
        s.pokes.push_back({uint16_t(0x0D04 + n), 114});
    }
    std::vector<uint8_t> dirty_after_same, dirty_after_new;
    RunOptions ro;
    ro.on_frame = [&] {
        // The vector doubles as a "done" mark: once it holds a value, a second call with the same
        // frame number does nothing, and each vector ends with exactly one entry.
        if (current_frame_number() != 6 || !dirty_after_same.empty()) return;
        // Register 0 already holds 100 from the pokes, so this write changes nothing and the flag
        // has to stay 0.
        meadows_sprite_w(0, 100);
        dirty_after_same.push_back(meadows_sprites().dirty[0]);
        meadows_sprite_w(0, 101);
        dirty_after_new.push_back(meadows_sprites().dirty[0]);
        // Puts back the register value that the checks after the run rely on: x[0] is 82 only for
        // 100.
        meadows_sprite_w(0, 100);
    };
    RunResult r = run(s, 10, ro);
    EXPECT_EQ(meadows_sprites().x[0], 82);
    EXPECT_EQ(meadows_sprites().y[0], 100);
    for (int n = 0; n < 4; n++) {
        SCOPED_TRACE(n);
        // Sprites 2 and 3 use sets 3 and 4, which deadeye leaves empty.
        if (n >= 2) {
            EXPECT_EQ(r.rgb(82 + 40 * n + 3, 105), 0u);
            continue;
        }
        // Sprite 0 is lit in its left eight columns (82 to 89) and dark from 90. Sprite 1, with
        // bit 5 set, is the mirror image: dark from 122, lit from 130. The probes take opposite
        // corners of each half, rows 100 and 115.
        const int left = 82 + 40 * n, lit = n == 0 ? left : left + 8, dark = n == 0 ? left + 8 : left;
        EXPECT_EQ(hue(r.rgb(lit, 100)), GREY);
        EXPECT_EQ(hue(r.rgb(lit + 7, 115)), GREY);
        EXPECT_EQ(r.rgb(dark, 100), 0u);
        EXPECT_EQ(r.rgb(dark + 7, 115), 0u);
    }
    // One pixel to the left and one row above sprite 0 are still black, which pins its corner to
    // exactly (82, 100).
    EXPECT_EQ(r.rgb(81, 100), 0u);
    EXPECT_EQ(r.rgb(82, 99), 0u);
    EXPECT_EQ(dirty_after_same, std::vector<uint8_t>{0}) << "the same value again redraws nothing";
    EXPECT_EQ(dirty_after_new, std::vector<uint8_t>{1});
}

TEST(MeadowsScreen, GypsyjugCopiesSet1IntoSet2AndPutsTheBallInSets3And4) {
    Scene s;
    s.game = "gypsyjug";
    for (uint16_t n = 0; n < 4; n++) {
        s.pokes.push_back({uint16_t(0x0D08 + n), 0x01});
        s.pokes.push_back({uint16_t(0x0D00 + n), uint8_t(58 + 40 * n)});  // x = 40 + 40 n
        s.pokes.push_back({uint16_t(0x0D04 + n), 114});                    // y = 100
    }
    RunResult r = run(s);
    // Sprite 1 has to show the same lit left half as sprite 0, since its set is a copy.
    for (int n = 0; n < 2; n++) {
        EXPECT_NE(r.rgb(40 + 40 * n, 100), 0u) << n;
        EXPECT_EQ(r.rgb(48 + 40 * n, 100), 0u) << n;
    }
    for (int n = 2; n < 4; n++) {
        const int x = 40 + 40 * n;
        EXPECT_EQ(r.rgb(x + 7, 100), 0u) << "no ball above row 12";
        // With the sprite's top at 100, y = 112 is its row 12. The lit and dark neighbours trace
        // the ball's outline: its left edge at x + 7 in row 12, its right edge at x + 9 in row 13.
        EXPECT_NE(r.rgb(x + 7, 112), 0u) << n;
        EXPECT_NE(r.rgb(x + 9, 113), 0u) << n;
        EXPECT_EQ(r.rgb(x + 6, 112), 0u) << n;
        EXPECT_NE(r.rgb(x + 8, 115), 0u) << n;
        EXPECT_EQ(r.rgb(x + 10, 113), 0u) << n;
    }
}

TEST(MeadowsScreen, GoldenPicture) {
    Scene s;
    // Multiples of 5 are tested first, so a cell such as 35, a multiple of both, gets 1 and not 2.
    for (int i = 0; i < 960; i++) s.video[size_t(i)] = uint8_t(i % 5 == 0 ? 1 : i % 7 == 0 ? 2 : 0);
    for (uint16_t n = 0; n < 2; n++) {
        s.pokes.push_back({uint16_t(0x0D08 + n), uint8_t(0x01 | (n ? 0x20 : 0))});
        s.pokes.push_back({uint16_t(0x0D00 + n), uint8_t(80 + 90 * n)});
        s.pokes.push_back({uint16_t(0x0D04 + n), uint8_t(60 + 100 * n)});
    }
    RunOptions ro;
    ro.png_device_path = "\\deadeye.png";
    RunResult r = run(s, 8, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/deadeye_golden.png"), "");
}

TEST(MeadowsBoard, CoinHeldGivesAnIrqThroughVector0x82AtEveryVblank) {
    // One entry for each of frames 0 to 30. The -1 stays where no count was taken, so a missed
    // frame can't pass for a count of 0.
    std::vector<int> irqs(31, -1);
    RunOptions ro;
    ro.keys = {{10, VK_COIN1, true}, {20, VK_COIN1, false}};
    ro.on_frame = [&] {
        const int f = current_frame_number();
        const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
        if (f >= 0 && f <= 30 && ram) irqs[size_t(f)] = ram[MEADOWS_IRQS];
    };
    run(Scene{}, 30, ro);
    EXPECT_EQ(irqs[9], 0);
    EXPECT_EQ(irqs[28] - irqs[9], 10) << "one a frame while held";
    // The key is down from frame 10 to frame 20. The step by step check starts at 12, leaving the
    // frame in which the press takes effect to the total above.
    for (int f = 12; f <= 20; f++) EXPECT_EQ(irqs[size_t(f)] - irqs[size_t(f - 1)], 1) << f;
    // The count stands still after the release, so holding the coin is what causes the interrupts.
    EXPECT_EQ(irqs[28], irqs[22]);
}

TEST(MeadowsBoard, SoundCpuReadsTheLatchAndItsSenseChanges38TimesASecond) {
    Scene s;
    s.pokes = {{0x0C00, 0x5A}};
    s.reads = true;
    s.later_senses = 255;
    int at10 = -1, at70 = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        const uint8_t* ram = memory_region_base(MEMREGION_CPU2);
        if (!ram) return;
        // The two samples are 60 frames apart, one second, so their difference is the rate itself.
        // If the RAM is never seen both stay -1, and the difference of 0 fails the check.
        if (current_frame_number() == 10) at10 = ram[MEADOWS_SND_SENSES];
        if (current_frame_number() == 70) at70 = ram[MEADOWS_SND_SENSES];
    };
    RunResult r = run(s, 72, ro);
    EXPECT_EQ(r.cpu_mem(1, MEADOWS_SND_LATCH), 0x5A);
    // The game CPU's reads: ports 0 and 1, then port 2 at offset 3 (the
    // dips' defaults: 3 lives, demo sounds on, bonus at 5000).
    EXPECT_EQ(r.mem(MEADOWS_READS + 0), 0xFF);
    EXPECT_EQ(r.mem(MEADOWS_READS + 1), 0x80);
    EXPECT_EQ(r.mem(MEADOWS_READS + 3), 0x61);
    EXPECT_EQ(meadows_hardware_latch(), 0x5A);
    EXPECT_NEAR(at70 - at10, 38, 1);
}

// ---------------------------------------------------------------------------
// Sound.

constexpr double RATE = 11025.0;

// Mean period (in output samples) of the PCM between two frames (the PCM
// starts with the first emulated frame).
double period(const RunResult& r, int from_frame, int to_frame) {
    // 11,025 / 60 = 183.75 is cut to 183, so a window starts slightly early: by frame 30 about 22
    // samples, an eighth of a frame. The windows used by the tests keep clear of the changes by
    // more than that.
    const size_t per = size_t(r.pcm_rate / 60);
    const size_t first = size_t(from_frame) * per, last = size_t(to_frame) * per;
    // A window that is empty or runs past the PCM gives 0, which none of the expected periods is
    // near.
    if (last > r.pcm.size() || first >= last) return 0;
    const std::vector<int16_t> ac = ac_part(r.pcm, first, last);
    return mean_period(ac, 0, ac.size());
}
// Unlike period(), this measures the samples as they are, without ac_part().
double level(const RunResult& r, int from_frame, int to_frame) {
    const size_t per = size_t(r.pcm_rate / 60);
    const size_t first = size_t(from_frame) * per, last = size_t(to_frame) * per;
    if (last > r.pcm.size() || first >= last) return -1;
    return rms(std::vector<int16_t>(r.pcm.begin() + long(first), r.pcm.begin() + long(last)));
}

TEST(MeadowsSound, Counter1LatchSetsTheToneAnd0x0FSilencesIt) {
    Scene s;
    s.sound_flag = true;  // amplitude 128 from the FLAG output
    s.sound_pokes = {{0x0C01, 0x0E}};
    // Twelve SENSE changes at about 38 a second take some 19 frames. The window of frames 3 to 9
    // therefore hears the first latch value and that of frames 24 to 30 the second.
    s.later_senses = 12;
    s.sound_later = {{0x0C01, 0x0F}};
    RunResult r = run(s, 30, {});
    ASSERT_EQ(r.pcm_rate, int(RATE));
    EXPECT_EQ(meadows_sound_state().ctr1_freq, 9765) << "kept when silenced";
    // 9,765 Hz folds to 11,025 - 9,765 = 1,260 Hz at the output rate.
    EXPECT_NEAR(period(r, 3, 9), RATE / (RATE - 9765), 0.2);
    EXPECT_GT(level(r, 3, 9), 1000);
    EXPECT_LT(level(r, 24, 30), 50);
}

TEST(MeadowsSound, Counter2LatchAndItsDivideByTwo) {
    struct Case {
        uint8_t latch, enables;
        double hz;  // 0: silent
    } cases[] = {{0x00, 0x03, 305}, {0x00, 0x02, 152}, {0xFF, 0x03, 0}, {0x00, 0x01, 0}};
    // The cases show what the enables do: bit 1 lets the counter sound, and bit 0 passes it
    // undivided. With 0x03 latch 0x00 gives 305 Hz, with 0x02 half of that, and with 0x01 alone
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.latch) << " " << int(c.enables));
        Scene s;
        s.sound_pokes = {{0x0C02, c.latch}, {0x0C03, c.enables}};
        RunResult r = run(s, 24, {});
        if (c.hz == 0) {
            EXPECT_LT(level(r, 4, 24), 50);
            continue;
        }
        // The tolerance is 2% of the period: 305 Hz is about 36.1 samples, give or take 0.7.
        EXPECT_NEAR(period(r, 4, 24), RATE / c.hz, RATE / c.hz * 0.02);
    }
}

TEST(MeadowsSound, ADacWriteWhileDisabledIsHeardOnlyAfterTheEnable) {
    Scene s;
    s.sound_pokes = {{0x0C00, 0x00}};  // NOT 0x00: 0xFF stored, not output
    s.later_senses = 12;
    s.sound_later = {{0x0C03, 0x04}};
    int dac_before = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        // Sampled while the DAC is still disabled, to show that the value is stored before it can
        // be heard.
        if (current_frame_number() == 6) dac_before = meadows_sound_state().dac_value;
    };
    RunResult r = run(s, 30, ro);
    EXPECT_EQ(dac_before, 0xFF);
    EXPECT_EQ(meadows_sound_state().dac_enabled, 1);
    const size_t per = size_t(r.pcm_rate / 60);
    // A DAC holding one value gives a constant offset and no tone, so the test compares means.
    auto mean = [&](int from, int to) {
        double t = 0;
        const size_t a = size_t(from) * per, b = std::min(size_t(to) * per, r.pcm.size());
        for (size_t i = a; i < b && i < r.pcm.size(); i++) t += r.pcm[i];
        return t / double(b - a);
    };
    EXPECT_NEAR(mean(3, 8), 0, 50);
    EXPECT_GT(mean(24, 30), 1000);
}

// ---------------------------------------------------------------------------
// The lists of both boards.

TEST(MeadowsFamily, InputListsAndEntries) {
    struct Row {
        const char* game;
        const InputPortTemplate* list;
        int ports;
    } rows[] = {{"deadeye", input_ports_meadows, 4},
                {"gypsyjug", input_ports_meadows, 4},
                {"lazercmd", input_ports_lazercmd, 5},
                {"medlanes", input_ports_medlanes, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.game);
        EXPECT_EQ(input_list_problem(row.list, 2), "");
        EXPECT_EQ(input_list_ports(row.list), row.ports);
        const int i = find_game(row.game);
        // find_game() must have found the entry before its index is used on game_list below.
        ASSERT_GE(i, 0);
        // Compares pointers: the entry must use this very list, and one with equal contents would
        // not do.
        EXPECT_EQ(game_list[i]->input_ports, row.list);
        EXPECT_EQ(game_list[i]->flags, 0u);
    }
    // No CRCs are known: each file is reported and the game starts.
    RunResult r = run(Scene{}, 2);
    EXPECT_NE(r.output.find("de_snd       NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
}

}  // namespace
