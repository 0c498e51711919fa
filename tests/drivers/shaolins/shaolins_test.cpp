// The Kicker board end to end: the interrupt pattern, the fixed and scrolled
// columns, the sprite slot's two enables, the see-through sprite colour in
// every palette bank, the bank's full redraw, both SN76496s, inputs, the
// golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/shaolins.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/shaolins.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/kicker_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

RunResult run(const KickerScene& s, const char* name = "kicker", int frames = 4, RunOptions ro = {},
              const std::vector<M6809Step>& late = {}) {
    // Several tests call run in a loop with other banks, scrolls or sets, so the board's globals
    // have to start alike each time.
    shaolins_reset_state();
    ro.frames = frames;
    M6809BoardScene m = kicker_program(s);
    RegionImages im = kicker_images(name, s);
    if (!late.empty()) {
        m.late_steps = late;
        const std::vector<uint8_t> main = build_m6809_scene(m);
        // The program's first byte belongs at 0x8000 of the CPU's region; the bytes below that
        // keep what kicker_images put there.
        for (size_t i = 0; i < main.size(); i++) im[MEMREGION_CPU1][0x8000 + i] = main[i];
    }
    RunResult r = run_game(name, im, ro);
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The 6809 stores words high byte first, so the byte at the lower address is shifted up.
int count(const RunResult& r, uint16_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }

TEST(KickerBoard, AnIrqAtTheLastCallAndAnNmiAtEveryOddOneWhileBit1IsSet) {
    for (bool enabled : {false, true}) {
        KickerScene s;
        if (enabled) s.steps.push_back(step_write(0x0000, 0x02));
        RunResult r = run(s, "kicker", 8);
        // Built again only to find where the program keeps its counters; it is not run.
        const M6809BoardScene m = kicker_program(s);
        const int irqs = count(r, m6809_irq_count(m)), nmis = count(r, m6809_nmi_count(m));
        EXPECT_GT(irqs, 3) << enabled;
        // Eight NMIs go with each IRQ, and the margin of 8 is one frame's worth, since the run may
        // start or stop partway through a frame.
        EXPECT_NEAR(nmis, enabled ? 8 * irqs : 0, 8) << enabled;
    }
}

TEST(KickerScreen, ColumnsFourOnScrollByMinusOneMoreThanTheByteAndColumns0To3StayFixed) {
    for (uint8_t scroll : {0x00, 0x10}) {
        KickerScene s;
        s.cell(8, 2, 1, 1), s.cell(8, 6, 1, 1);
        s.steps.push_back(step_write(0x2000, scroll));
        RunResult r = run(s);
        // Row 8 starts at y 64, so scroll byte 0x00 puts the cell's top line at 63 and 0x10 puts
        // it at 47. Column 2 (x 16) must stay at 64 for both bytes, while column 6 (x 48) moves.
        const int y = 64 - 1 - scroll;
        EXPECT_EQ(r.rgb(16, 64), kicker_char_rgb(0, 1, 3)) << int(scroll);
        EXPECT_EQ(r.rgb(48, y), kicker_char_rgb(0, 1, 3)) << int(scroll);
        // The character's first two lines differ in pen (3, then 2), so a shift that is one line
        // out fails here or on the check before.
        EXPECT_EQ(r.rgb(48, y + 1), kicker_char_rgb(0, 1, 2)) << int(scroll);
    }
}

TEST(KickerScreen, SpriteSlotsNeedBytes0And6AndColour0IsSeeThroughInEveryBank) {
    for (uint8_t bank : {0, 5}) {
        KickerScene s;
        // Rows and columns 10 to 13 cover pixels 80 to 111 both ways, so the probe at (90, 90)
        // lies on a tile and under the sprite at (84, 84). A see-through pen must show the tile's
        // pen 5 there, not the background.
        for (int r = 10; r < 14; r++)
            for (int c = 10; c < 14; c++) s.cell(r, c, 2, 3);
        s.steps.push_back(step_write(0x1800, bank));
        // The last two position values count back from 240 and 248: 100, 100 lands at (140, 148).
        // The undrawn slots would cover (240, 48) and (60, 48), which is why the background is
        // probed at (245, 52) and (65, 52).
        s.sprites = {{0, 1, 0x40 | 4, 100, 100},       // at (140, 148)
                     {1, 2, 0x40 | 4, 240 - 84, 248 - 84},  // pen 9: see-through over the tiles at (84, 84)
                     {2, 1, 0x40 | 4, 0, 200},          // byte 6 = 0: not drawn (would be at x 240)
                     {3, 1, 0x40 | 4, 180, 200, 0}};    // byte 0 = 0: not drawn (would be at x 60)
        RunResult r = run(s);
        EXPECT_EQ(r.rgb(145, 150), kicker_sprite_rgb(bank, 4, 2)) << int(bank);
        EXPECT_EQ(r.rgb(90, 90), kicker_char_rgb(bank, 3, 5)) << int(bank);
        EXPECT_EQ(r.rgb(245, 52), kicker_char_rgb(bank, 0, 0)) << int(bank);
        EXPECT_EQ(r.rgb(65, 52), kicker_char_rgb(bank, 0, 0)) << int(bank);
    }
}

TEST(KickerScreen, APaletteBankChangeRedrawsEveryCell) {
    KickerScene s;
    s.cell(4, 2, 2, 1), s.cell(28, 31, 2, 6);
    // The late step writes the bank and no cell, so nothing but the bank change can bring the
    // cells to their new colours. The probes take one cell in a fixed column, one in the last
    // scrolled column and one blank cell.
    RunResult r = run(s, "kicker", 8, {}, {step_write(0x1800, 3)});
    EXPECT_EQ(r.rgb(19, 35), kicker_char_rgb(3, 1, 5));
    EXPECT_EQ(r.rgb(250, 227), kicker_char_rgb(3, 6, 5));
    EXPECT_EQ(r.rgb(100, 100), kicker_char_rgb(3, 0, 0));
}

TEST(KickerSound, BothSn76496sPlayTheirTones) {
    // Period 0x40 at full volume: 750 Hz from the first chip, 1500 Hz from the second.
    for (int chip : {0, 1}) {
        const uint16_t port = chip ? 0x0400 : 0x0300;
        KickerScene s;
        // 0x80 latches tone 0 with a low nibble of 0, 0x04 gives the upper six bits, so the period
        // is 4 << 4 = 0x40, and 0x90 sets attenuation 0. The tone is the chip's clock / (32 *
        // 0x40), so the same three bytes sound an octave higher on the second chip.
        s.steps = {step_write(port, 0x80), step_write(port, 0x04), step_write(port, 0x90)};
        RunResult r = run(s, "kicker", 30);
        // A rate of 0 would make both the expected period and its tolerance 0.
        ASSERT_GT(r.pcm_rate, 0);
        const double want = r.pcm_rate / (chip ? 1500.0 : 750.0);
        // Periods are counted in samples, and the first third is left out so that the start of the
        // run does not disturb the measurement.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.03) << chip;
    }
}

TEST(KickerBoard, InputsReachRamAndTheListHolds) {
    KickerScene s;
    RunOptions ro;
    ro.keys = {{2, VK_LEFT, true}, {2, VK_COIN1, true}};
    shaolins_reset_state();
    // run has no way to pass reads, so this test patches the program in itself, in the same way as
    // run does for late steps.
    M6809BoardScene m = kicker_program(s);
    // The order here sets the index given to m6809_copy below: copy 0 is the byte read from
    // 0x0700, copy 4 the one from 0x0703.
    m.reads = {0x0700, 0x0701, 0x0500, 0x0600, 0x0703};
    RegionImages im = kicker_images("kicker", s);
    const std::vector<uint8_t> main = build_m6809_scene(m);
    for (size_t i = 0; i < main.size(); i++) im[MEMREGION_CPU1][0x8000 + i] = main[i];
    ro.frames = 6;
    RunResult r = run_game("kicker", im, ro);
    // Inputs are active low: a held key clears its bit, so 0xFE is bit 0 pressed. Neither key is
    // released, so the last copies still show them.
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 0)), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 1)), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 2)), 0x7A);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 3)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 4)), 0xFF);
    EXPECT_EQ(input_list_problem(input_ports_kicker), "");
}

TEST(KickerScreen, GoldenPicture) {
    KickerScene s;
    // The starting column shifts with the row, so the cells form a slanted grid. Row 5, column 1
    // gets code 1 + 6 % 2 = 1 and attribute 6 | 0x20 = 0x26; bit 5 is set in odd columns only.
    for (int row = 2; row < 30; row += 3)
        for (int col = row % 4; col < 32; col += 4) s.cell(row, col, static_cast<uint8_t>(1 + (row + col) % 2),
                                                          static_cast<uint8_t>((row + col) % 16 | (col & 1) << 5));
    s.steps.push_back(step_write(0x2000, 0x0C));
    s.steps.push_back(step_write(0x1800, 2));
    s.sprites = {{0, 1, 0x40 | 4, 100, 100}, {1, 2, 0x40 | 4, 150, 150}, {2, 1, 0x80 | 7, 60, 200}};
    RunOptions ro;
    ro.png_device_path = "\\kicker.png";
    RunResult r = run(s, "kicker", 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/kicker_golden.png"), "");
}

TEST(KickerFamily, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    for (const char* game : {"kicker", "shaolins"}) {
        RunResult r = run(KickerScene{}, game, 2);
        // A set without checksums still has to start, since run expects result 0; the notice is a
        // message and not a refusal.
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    EXPECT_EQ(undumped_file_problem("shaolins", kicker_images("shaolins", KickerScene{}), "shaolins.7"), "");
}

}  // namespace
