// The Time Pilot '84 board end to end: the scrolled playfield with its fixed
// side panels in the colour banks, redrawing on a bank change only, the
// sprite see-through value in every bank, CPU B's idle write and the shared
// RAM, both CPUs' IRQs, inputs, the filtered SN76496s and the timer, the
// golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "boardvideo/tp84.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/streams.h"
#include "drivers/tp84.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/rc_filter_checks.h"
#include "support/timeplt_scenes.h"
#include "support/tp84_scenes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// Frames run by default before a picture is judged; tests that count interrupts, wait for key
// presses or listen to sound pass a longer run of their own.
constexpr int SHOWN = 5;

// Resets the board's video state first because several tests run the board more than once in one
// process. The frames argument replaces whatever ro.frames held. A failed run is reported with
// EXPECT, so the caller still gets the result and goes on with its own checks.
RunResult run_tp84(const Tp84Scene& s, int frames = SHOWN, RunOptions ro = {}, const char* name = "tp84",
                   const std::vector<uint8_t>& sound = {}) {
    tp84_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, tp84_images(game_list[find_game(name)], s, sound), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// CPU B is a 6809, which stores the high byte of a word at the lower address.
int cpub_word(const RunResult& r, uint16_t at) { return r.cpu_mem(1, at) << 8 | r.cpu_mem(1, at + 1u); }

// Spreads the five bank bits around the four-bit colour code: bits 3-4 move to 4-5 and bits 0-2 to
// 6-8. Bank 0x0D gives 0x10 + 0x140 = 0x150, and the low four bits stay clear so that a colour
// code can be ORed in.
uint32_t bank_offset(int k) { return static_cast<uint32_t>(((k & 0x18) << 1) + ((k & 7) << 6)); }

TEST(Tp84Screen, ScrolledPlayfieldBesideFixedSidePanelsInEachBank) {
    struct Case {
        uint8_t bank, sx, sy;
    };
    // No scroll in bank 0, then whole cells, then 250 and 3, which split cells and wrap across the
    // playfield's edge with every bank bit set.
    for (const Case& c : {Case{0, 0, 0}, Case{0x0D, 8, 16}, Case{0x1F, 250, 3}}) {
        Tp84Scene s;
        s.bank = c.bank, s.scroll_x = c.sx, s.scroll_y = c.sy;
        RunResult r = run_tp84(s);
        const uint32_t m = bank_offset(c.bank);
        const auto want = [&](int x, int y) {
            if (x < 16 || x >= 240) {  // the marker cells of the side layer, colour code 9
                const int px = x % 8, py = y % 8;
                // The marker cell by pixel: pen 3 in its top left corner, 1 along the rest of the
                // top row, 2 down the rest of the left column, 0 inside.
                const int pen = px == 0 && py == 0 ? 3 : py == 0 ? 1 : px == 0 ? 2 : 0;
                return tp84_char_rgb(static_cast<int>(9 | m), pen);
            }
            // The playfield is 256 pixels each way, so the sum wraps: with scroll 250, screen x 16
            // shows playfield x 10.
            const int tx = (x + c.sx) & 255, ty = (y + c.sy) & 255;
            const int k = tile_k(static_cast<uint32_t>((ty / 8) * 32 + tx / 8));
            // One number per cell gives both colour and pen: k = 7 is colour 2, pen 2. The pen
            // runs from 1 to 3, never 0.
            return tp84_char_rgb(static_cast<int>((k / 3) | m), k % 3 + 1);
        };
        const std::string what = "bank " + std::to_string(c.bank) + " scroll " + std::to_string(c.sx) + "," +
                                 std::to_string(c.sy);
        EXPECT_EQ(picture_differences(r, {0, 256, 1, 16, 240, 1}, want, what), 0);
    }
}

TEST(Tp84Video, TheSameBankAgainRedrawsNothingAndANewOneBothLayers) {
    std::vector<int> seen;
    RunOptions ro;
    ro.on_frame = [&] {
        // The flags are sampled in a single callback, once the first frames have drawn everything
        // and left both layers clean.
        if (current_frame_number() != 4 || !seen.empty()) return;
        auto count = [](const uint8_t* d) { return int(std::count(d, d + 0x400, 1)); };
        seen.push_back(count(video_dirty_cells) + count(tp84_dirty_cells2));
        tp84_palette_bank_w(0, 0x0D);
        seen.push_back(count(video_dirty_cells) + count(tp84_dirty_cells2));
        tp84_palette_bank_w(0, 0x0E);
        seen.push_back(count(video_dirty_cells));
        seen.push_back(count(tp84_dirty_cells2));
    };
    Tp84Scene s;
    s.bank = 0x0D;
    run_tp84(s, 6, ro);
    // In order: both layers before any write, both after writing the scene's own bank again, then
    // each layer alone after a new bank, with all 0x400 cells marked.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1024, 1024}));
}

TEST(Tp84Screen, SidePanelCellsShowOnlyInColumns0130And31AndSpritesSeeThroughInEveryBank) {
    // The side layer everywhere solid; a sprite of lookup value 0 over the playfield.
    Tp84Scene s;
    // Filling the whole side layer makes any of its cells that leaked into columns 2-29 show up as
    // colour 5, pen 2.
    s.video2.assign(0x400, 2), s.attr2.assign(0x400, 5);
    s.bank = 7;
    s.sprites = {{100, 3, 0x40 | 4, 160}, {60, 2, 0x40 | 6, 100}};  // at (100, 80) and (60, 140)
    RunResult r = run_tp84(s);
    const uint32_t m = bank_offset(7);
    for (int x : {0, 9, 15, 240, 247, 255}) EXPECT_EQ(r.rgb(x, 100), tp84_char_rgb(static_cast<int>(5 | m), 2)) << x;
    for (int x : {16, 20, 128, 239}) {
        const int k = tile_k(static_cast<uint32_t>((100 / 8) * 32 + x / 8));
        EXPECT_EQ(r.rgb(x, 100), tp84_char_rgb(static_cast<int>((k / 3) | m), k % 3 + 1)) << x;
    }
    // Five pixels inside the first sprite on both axes: lookup value 0 must leave the playfield's
    // cell visible, even in bank 7.
    const int k = tile_k(static_cast<uint32_t>((85 / 8) * 32 + 105 / 8));
    EXPECT_EQ(r.rgb(105, 85), tp84_char_rgb(static_cast<int>((k / 3) | m), k % 3 + 1));
    EXPECT_EQ(r.rgb(65, 145), tp84_sprite_rgb(6 | 0x70, 2));
    std::vector<uint16_t> table;
    RunOptions ro;
    ro.on_frame = [&] {
        if (table.empty()) table.assign(Machine->game_colortable, Machine->game_colortable + 4096);
    };
    run_tp84(Tp84Scene{}, 2, ro);
    ASSERT_EQ(table.size(), 4096u);
    for (int b = 0; b < 8; b++)
        for (int j = 0; j < 256; j++) {
            const uint8_t v = tp84_sprite_lookup(j);
            // The sprite half of the table holds eight banks of 256 entries from 2048. In bank 3 a
            // lookup value of 5 becomes 5 + 48 = 53, but 0 stays 0 instead of becoming 48, so one
            // see-through value serves every bank.
            EXPECT_EQ(table[2048 + j + 256 * b], v ? v + 16 * b : 0) << b << " " << j;
        }
}

TEST(Tp84Board, CpuBSleepsOnlyFromE0F2AndSharesItsRamWithCpuA) {
    int rounds[2] = {};
    for (int i = 0; i < 2; i++) {
        Tp84Scene s;
        // A three-byte store at 0xE0EF leaves the program counter at 0xE0F2; the same store at
        // 0xE0E0 does not.
        s.cpub_wait_write = i == 0 ? 0xE0EF : 0xE0E0;
        // CPU B's 0x8123 is CPU A's 0x5123. The value differs between the two runs, so a byte left
        // from the first cannot pass in the second.
        s.cpub_late_steps = {step_write(0x8123, static_cast<uint8_t>(0x5A + i))};
        RunResult r = run_tp84(s, 14);
        rounds[i] = cpub_word(r, TP84_CPUB_ROUNDS);
        const M6809BoardScene m = tp84_program(s);
        EXPECT_EQ(r.mem(m6809_copy(m, 5)), 0x5A + i);
        EXPECT_EQ(r.mem(0x5123), 0x5A + i);
    }
    // Asleep: one round per IRQ (and the first); awake: thousands a frame.
    EXPECT_GE(rounds[0], 5);
    EXPECT_LE(rounds[0], 16);
    EXPECT_GT(rounds[1], 5000);
}

TEST(Tp84Board, BothCpusTakeAnIrqEachFrameAndInputsReachRam) {
    RunOptions ro;
    ro.keys = {{5, VK_COIN1, true}, {12, VK_START1, true}};
    Tp84Scene s;
    const M6809BoardScene a = tp84_program(s), b = tp84_cpub_program(s);
    // Counts over frames 10-20, after CPU A's table copies.
    std::vector<int> counts;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        // Each sample adds CPU A's count, then CPU B's, so entries 0 and 2 belong to A and entries
        // 1 and 3 to B.
        if ((f != 10 && f != 20) || counts.size() >= 4) return;
        const uint8_t* ra = memory_region_base(MEMREGION_CPU1);
        const uint8_t* rb = memory_region_base(MEMREGION_CPU2);
        counts.push_back(ra[m6809_irq_count(a)] << 8 | ra[m6809_irq_count(a) + 1]);
        counts.push_back(rb[m6809_irq_count(b)] << 8 | rb[m6809_irq_count(b) + 1]);
    };
    RunResult r = run_tp84(s, 24, ro);
    ASSERT_EQ(counts.size(), 4u);
    // Subtracting the two samples leaves out interrupts lost or delayed during start-up: ten
    // frames, ten IRQs.
    EXPECT_EQ(counts[2] - counts[0], 10);
    EXPECT_EQ(counts[3] - counts[1], 10);
    // Inputs are active low: the coin and start keys, both still held at the end, clear bits 0 and
    // 3 and leave 0xF6.
    EXPECT_EQ(r.mem(m6809_copy(a, 0)), 0xFF & ~0x01 & ~0x08);
    EXPECT_EQ(r.mem(m6809_copy(a, 3)), 0xFF);
    EXPECT_EQ(r.mem(m6809_copy(a, 4)), 0x7A);
    EXPECT_EQ(input_list_problem(input_ports_tp84), "");
}

TEST(Tp84Sound, A100SwitchesChannel2sFilterOnAndItsToneDrops) {
    // The tone's period in output samples: 1789772 / (32 x 64) is about 874 Hz, or 12.6 samples at
    // 11025 Hz.
    const double want = 11025.0 * 32 * 0x40 / 1789772.0;
    double level[2] = {};
    for (int f = 0; f < 2; f++) {
        RunResult r = run_tp84(Tp84Scene{}, 20, {}, "tp84", tp84_sound_program(2, 0x40, f ? 0xA100 : 0));
        // The first third of the recording is dropped so that start-up does not count towards the
        // level.
        const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 3);
        if (f == 0) {
            EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.02);
        }
        double sum = 0;
        for (int16_t v : ac) sum += double(v) * v;
        level[f] = std::sqrt(sum / static_cast<double>(ac.size()));
    }
    EXPECT_GT(level[0], 500);
    EXPECT_LT(level[1], level[0] * 0.5);
}

// The filter latch's address bits switch capacitors onto the SN76496s'
// RC filters (1 k || (2.2 k + 1 k)): chip 0 470 nF by bit 4 and 47 nF by bit
// 3, chip 1 470 nF by bit 7, chip 2 470 nF by bit 8. A 1.5 kHz tone keeps the
// filter's gain of its level.
TEST(Tp84Sound, EachFilterBitSwitchesItsCapacitorOntoItsChip) {
    struct Case {
        int chip;
        uint16_t address;
        double farads;
    };
    // Each chip's 0xA000 case comes first, as the level without a capacitor that its later cases
    // are measured against. 0xA1E7, 0xA17F and 0xA0FF set the other chips' bits but not the chip's
    // own, which must change nothing; 0xA018 puts both capacitors in parallel, 470 + 47 = 517 nF.
    const Case cases[] = {{0, 0xA000, 0},      {0, 0xA008, 47e-9}, {0, 0xA010, 470e-9}, {0, 0xA018, 517e-9},
                          {0, 0xA1E7, 0},      {1, 0xA000, 0},     {1, 0xA080, 470e-9}, {1, 0xA17F, 0},
                          {2, 0xA000, 0},      {2, 0xA100, 470e-9}, {2, 0xA0FF, 0}};
    const uint16_t period = 37;
    // About 1512 Hz. With 762 ohms, 470 nF leaves roughly 0.28 of the level and 47 nF about 0.95,
    // far enough apart to tell the two capacitors from each other.
    const double hz = 1789772.0 / (32 * period);
    FilterShares shares(hz, 1000, 2200, 1000);
    for (const Case& c : cases) {
        // Filter state must not carry over from the case before, or its capacitor would colour
        // this one.
        stream_rc_filters_reset();
        RunResult r = run_tp84(Tp84Scene{}, 20, {}, "tp84", tp84_sound_program(c.chip, period, c.address));
        ASSERT_EQ(r.pcm_rate, 11025);
        EXPECT_TRUE(shares(r.pcm, r.pcm_rate, c.farads, c.address == 0xA000))
            << "chip " << c.chip << " address " << std::hex << c.address;
    }
}

TEST(Tp84Sound, TimerStepsOncePer1024Cycles) {
    RunResult r = run_tp84(Tp84Scene{}, 3, {}, "tp84", tp84_sound_program(-1, 0, 0));
    int steps = 0;
    for (int i = 1; i < 64; i++) {
        // The difference is taken modulo 16, so a wrap from 15 to 0 counts as one step, while a
        // step backwards gives 15 and fails.
        const int d = (r.cpu_mem(2, TP84_TIMER_READS + i) - r.cpu_mem(2, TP84_TIMER_READS + i - 1)) & 15;
        EXPECT_LE(d, 1) << i;
        EXPECT_LT(r.cpu_mem(2, TP84_TIMER_READS + i), 16) << i;
        steps += d;
    }
    EXPECT_GE(steps, 1);  // 1,638 cycles: one or two steps
    EXPECT_LE(steps, 2);
}

TEST(Tp84Screen, GoldenPicture) {
    Tp84Scene s;
    s.bank = 0x0B;
    s.scroll_x = 20, s.scroll_y = 36;
    s.video.assign(0x400, 0), s.attr.assign(0x400, 0);
    // Columns divisible by 3 stay tile 0, so the picture has gaps between the solid cells.
    for (uint32_t o = 0; o < 0x400; o++)
        if ((o & 31) % 3) s.video[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), s.attr[o] = static_cast<uint8_t>(tile_k(o) / 3);
    s.video[10 * 32 + 9] = 4, s.attr[10 * 32 + 9] = 0xC2;
    // Attribute bit 5 adds 512 to tile number 2. This must follow the loop, which also fills
    // column 14.
    s.video[12 * 32 + 14] = 2, s.attr[12 * 32 + 14] = 0x20 | 6;  // code 514
    s.sprites = {{90, 1, 0x40 | 1, 150}, {120, 1, 0x00 | 2, 150}, {80, 2, 0x40 | 5, 100}, {150, 3, 0x40 | 6, 60}};
    RunOptions ro;
    ro.png_device_path = "\\tp84.png";
    RunResult r = run_tp84(s, SHOWN, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/tp84_golden.png"), "");
}

TEST(Tp84Family, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    for (const char* game : {"tp84", "tp84a"}) {
        RunResult r = run_tp84(Tp84Scene{}, 2, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    RunOptions ro;
    ro.omit_files = {"tp84_16c.bin"};
    // run_tp84 expects result 0, so the set must still start with this file left out.
    RunResult missing = run_tp84(Tp84Scene{}, 2, ro, "tp84a");
    EXPECT_EQ(undumped_file_problem(missing, "tp84_16c.bin"), "");
}

}  // namespace
