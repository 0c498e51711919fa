// The Circus Charlie board end to end: the fixed columns beside the
// vertically scrolled field in both flips, the two sprite banks, sprite code
// bit 8 and its wrap, the IRQ gate, inputs, the sound board's two SN76496s,
// DAC and timer, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/circusc.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/circusc.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/circusc_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/timeplt_scenes.h"

namespace {

using namespace vt;

constexpr int SHOWN = 4;

// Static board state is cleared before each run, because several tests call this more than once
// and a later run would otherwise start from the earlier one's state. The run's result is checked
// here, so callers only look at what it produced.
RunResult run_circusc(const CircuscScene& s, int frames = SHOWN, RunOptions ro = {}, const char* name = "circusc",
                      const std::vector<uint8_t>& sound = {}) {
    circusc_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, circusc_images(game_list[find_game(name)], s, sound), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// 0x400 entries are 32 x 32 cells. Zeroing both arrays replaces the pattern of a default scene, so
// sprites and single cells stand alone.
CircuscScene blank() {
    CircuscScene s;
    s.video.assign(0x400, 0);
    s.attr.assign(0x400, 0);
    return s;
}

// High byte first, the order in which the 6809 stores a word.
int word(const RunResult& r, uint16_t at) { return r.mem(at) << 8 | r.mem(at + 1u); }

TEST(CircuscScreen, TenColumnsStayBesideTheScrolledField) {
    struct Case {
        bool flip;
        uint8_t scroll;
    };
    for (const Case& c : {Case{false, 0}, Case{false, 8}, Case{true, 8}, Case{false, 203}}) {
        CircuscScene s;
        s.flip = c.flip, s.scroll = c.scroll;
        RunResult r = run_circusc(s);
        // Works back from a screen pixel to the map cell that must be there. Unflipped with scroll
        // 203, pixel (80, 100) is in column 10, so it scrolls: (100 + 203) & 255 = 47, row 5, cell
        // 5 * 32 + 10 = 170. Flipped, screen columns 22-31 become map columns 9-0, the same ten
        // fixed ones, and the scroll is subtracted instead of added.
        const auto want = [&](int x, int y) {
            const int col = x / 8;
            const bool fixed = c.flip ? col >= 22 : col < 10;
            const int ty = fixed ? y : (c.flip ? y - c.scroll : y + c.scroll) & 255;
            int cc = col, row = ty / 8;
            if (c.flip) cc = 31 - cc, row = 31 - row;
            const int k = tile_k(static_cast<uint32_t>(row * 32 + cc));
            return circusc_char_rgb(k / 3, k % 3 + 1);
        };
        const std::string what = "flip " + std::to_string(c.flip) + " scroll " + std::to_string(c.scroll);
        EXPECT_EQ(picture_differences(r, {0, 256, 1, 16, 240, 1}, want, what), 0);
    }
}

TEST(CircuscScreen, BankBitChoosesTheSpritesAndBit5ReachesCodes256To383) {
    struct Case {
        uint8_t bank;
        int late_bank;  // written at the third IRQ, or -1
        bool flip;
    };
    // The third case starts at 0x02 and ends at 0x03, so bit 1 is set throughout and only the
    // change in bit 0 may move the picture to the second bank.
    for (const Case& c : {Case{0, -1, false}, Case{1, -1, false}, Case{0x02, 0x03, false}, Case{1, -1, true}}) {
        CircuscScene s = blank();
        s.bank = c.bank, s.flip = c.flip;
        if (c.late_bank >= 0) s.late_steps = {step_write(0x0005, static_cast<uint8_t>(c.late_bank))};
        // Both banks put a sprite at (100, 60) in different colours, so one pixel there tells
        // which bank is drawn.
        s.sprites0 = {{2, 3, 100, 60}};
        s.sprites1 = {{3, 4, 100, 60}, {4, 0x20 | 5, 40, 120}, {0xFF, 0x20 | 6, 160, 120}, {1, 0x40 | 7, 40, 160}};
        // Six frames instead of the default four leave time for the write at the third IRQ to
        // reach the picture.
        RunResult r = run_circusc(s, 6);
        const bool second = ((c.late_bank >= 0 ? c.late_bank : c.bank) & 1) != 0;
        // Samples 4 pixels inside the sprite's corner. Flipped, a 16-pixel sprite at x starts at
        // 240 - x and its inside is reversed, so (100, 60) is read at (151, 191).
        auto at = [&](int x, int y) {
            return c.flip ? r.rgb(240 - x + 15 - 4, 240 - y + 15 - 4) : r.rgb(x + 4, y + 4);
        };
        const std::string what = "bank " + std::to_string(c.bank) + " flip " + std::to_string(c.flip);
        EXPECT_EQ(at(100, 60), second ? circusc_sprite_rgb(4, 1) : circusc_sprite_rgb(3, 2)) << what;
        // The remaining sprites exist only in the second bank.
        if (!second) continue;
        EXPECT_EQ(at(40, 120), circusc_sprite_rgb(5, 4)) << what;   // code 4 + 256
        EXPECT_EQ(at(160, 120), circusc_sprite_rgb(6, 6)) << what;  // code 511 wraps to 127
        // The marker mirrored in x: its top-left pen at x + 15; flipped, both mirrors invert.
        EXPECT_EQ(c.flip ? r.rgb(200, 80 + 15) : r.rgb(55, 160), circusc_sprite_rgb(7, 3)) << what;
    }
}

TEST(CircuscBoard, IrqsCountFramesUntil0001Gets0AndInputsReachRam) {
    CircuscScene s = blank();
    s.late_irq = 20;
    s.late_steps = {step_write(0x0001, 0)};
    RunOptions ro;
    // Neither key is released, and a pressed switch reads 0, so bits 0 and 3 of the first copied
    // port are expected clear.
    ro.keys = {{5, VK_COIN1, true}, {12, VK_START1, true}};
    RunResult r = run_circusc(s, 40, ro);
    const M6809BoardScene m = circusc_program(s);
    // The run lasts 40 frames but the gate closes at the 20th IRQ, so the count must stay at 20.
    EXPECT_EQ(word(r, m6809_irq_count(m)), 20);
    EXPECT_EQ(r.mem(m6809_copy(m, 0)), 0xFF & ~0x01 & ~0x08);
    EXPECT_EQ(r.mem(m6809_copy(m, 3)), 0xFF);
    EXPECT_EQ(r.mem(m6809_copy(m, 4)), 0x7B);
    // With no late write the gate stays open, and the count must match the frames exactly.
    RunResult free_run = run_circusc(blank(), 12);
    EXPECT_EQ(word(free_run, m6809_irq_count(m)), free_run.frames_run);
    EXPECT_EQ(input_list_problem(input_ports_circusc), "");
}

TEST(CircuscSound, TimerStepsEvery582AndAHalfCyclesAndWrapsAfter16) {
    struct Case {
        uint32_t cycles, value;
    };
    // A step lasts 2330 / 4 = 582.5 cycles, so the cases sit on either side of each edge: 582 * 4
    // = 2328 is still step 0, 583 * 4 = 2332 is step 1. 9320 * 4 is exactly 16 steps and wraps to
    // 0. The last case needs a 64-bit product, since four times the largest count overflows 32
    // bits.
    for (const Case& c : {Case{0, 0}, Case{582, 0}, Case{583, 1}, Case{1164, 1}, Case{1165, 2}, Case{9319, 15},
                          Case{9320, 0}, Case{0xFFFFFFFFu, static_cast<uint32_t>((0xFFFFFFFFull * 4 / 2330) & 15)}})
        EXPECT_EQ(circusc_timer_value(c.cycles), c.value) << c.cycles;
    // Read by the sound CPU 26 cycles apart: one step every 22 or 23 reads.
    RunResult r = run_circusc(blank(), 3, {}, "circusc", circusc_sound_program(-1, 0, 0));
    int steps = 0;
    for (int i = 1; i < 64; i++) {
        // The mask makes the wrap from 15 to 0 count as one step forward.
        const int d = (r.cpu_mem(1, CIRCUSC_TIMER_READS + i) - r.cpu_mem(1, CIRCUSC_TIMER_READS + i - 1)) & 15;
        EXPECT_LE(d, 1) << i;
        steps += d;
    }
    // The 63 gaps of 26 cycles span 1638 cycles, about 2.8 steps, so either 2 or 3 edges fall
    // inside depending on where the first read lands.
    EXPECT_GE(steps, 2);
    EXPECT_LE(steps, 3);
}

TEST(CircuscSound, EachSn76496PlaysItsToneAndTheDacFollowsA003) {
    // Period in output samples: the chip divides its clock by 32 times the tone value, so 0x100
    // gives about 50.5 samples at 11025 Hz.
    const double want = 11025.0 * 32 * 0x100 / 1789772.0;
    for (int chip : {0, 1}) {
        RunResult r = run_circusc(blank(), 30, {}, "circusc", circusc_sound_program(chip, 0x100, 0));
        ASSERT_EQ(r.pcm_rate, 11025);
        const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 3);
        EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.01) << chip;
    }
    // A constant DAC value is only an offset in the output, so the level is the plain mean, taken
    // over the second half of the run to leave out the start.
    auto level = [&](uint8_t dac) {
        RunResult r = run_circusc(blank(), 12, {}, "circusc", circusc_sound_program(-1, 0, dac));
        double sum = 0;
        const size_t from = r.pcm.size() / 2;
        for (size_t i = from; i < r.pcm.size(); i++) sum += r.pcm[i];
        return sum / static_cast<double>(r.pcm.size() - from);
    };
    const double l0 = level(0x00), l1 = level(0x40), l2 = level(0x80);
    // A clear step is required first, because the linearity check below uses it both as its unit
    // and for its 5% tolerance.
    EXPECT_GT(l1, l0 + 100);
    EXPECT_NEAR(l2 - l0, 2 * (l1 - l0), (l1 - l0) * 0.05);
}

TEST(CircuscScreen, GoldenPicture) {
    CircuscScene s = blank();
    // Columns divisible by three keep code 0, which leaves gaps between the patterned ones.
    for (uint32_t o = 0; o < 0x400; o++)
        if ((o & 31) % 3) s.video[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), s.attr[o] = static_cast<uint8_t>(tile_k(o) / 3);
    // These cells are set after the loop, which would overwrite the one in column 14. Column 9 is
    // the last fixed column; 12 and 14 lie in the scrolled field.
    s.video[6 * 32 + 9] = 4, s.attr[6 * 32 + 9] = 0x02;
    s.video[9 * 32 + 12] = 4, s.attr[9 * 32 + 12] = 0xC0 | 3;
    s.video[12 * 32 + 14] = 2, s.attr[12 * 32 + 14] = 0x20 | 5;
    // Not a multiple of 8, so the field is shifted by part of a cell against the fixed columns.
    s.scroll = 12;
    s.bank = 1;
    // Two sprites share (100, 140), so the picture also depends on their drawing order.
    s.sprites1 = {{1, 1, 90, 81}, {1, 0x40 | 2, 120, 81}, {2, 5, 80, 70}, {3, 6, 100, 140}, {5, 7, 100, 140},
                  {4, 0x20 | 8, 160, 180}};
    RunOptions ro;
    ro.png_device_path = "\\circusc.png";
    RunResult r = run_circusc(s, SHOWN, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/circusc_golden.png"), "");
}

TEST(CircuscFamily, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    for (const char* game : {"circusc", "circusc2", "circuscc", "circusce"}) {
        RunResult r = run_circusc(blank(), 2, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        // Made-up images must be reported as having no known good dump, not as failing a checksum.
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    RunOptions ro;
    ro.omit_files = {"e16_j11.bin"};
    // The helper also expects a zero result, so the set must still run with this file left out.
    RunResult missing = run_circusc(blank(), 2, ro, "circuscc");
    EXPECT_EQ(undumped_file_problem(missing, "e16_j11.bin"), "");
}

}  // namespace
