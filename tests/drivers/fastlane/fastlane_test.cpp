// The Fast Lane board end to end: sixteen interrupt calls a frame, the
// register window, the K007232s behind the inverted address bit and their
// levels, the bank latch's program and sample banks, the row scroll and the
// fixed strip, the golden picture and the set.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/k007121.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/fastlane.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/fastlane_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

RunResult run_fastlane(const FastlaneScene& s, int frames = 4, RunOptions ro = {}) {
    K007121_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game("fastlane", fastlane_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

constexpr uint16_t LAYER0 = 0x2000, STRIP = 0x2800;

// Reads a 16-bit value from the game CPU's memory with the high byte first, as the 6809 stores it:
// 0x01 then 0x40 gives 320.
int word(const RunResult& r, uint32_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }

TEST(FastlaneBoard, EightNmisAndOneIrqAFrameByRegisterSeven) {
    struct Case {
        uint8_t r7;
        int nmis_per_frame, irqs_per_frame;
    };
    // Bit 0 of register 7 lets the NMIs through and bit 1 the IRQ, so each is tried alone,
    // together and not at all.
    for (const Case& c : {Case{0x00, 0, 0}, Case{0x01, 8, 0}, Case{0x02, 0, 1}, Case{0x03, 8, 1}}) {
        FastlaneScene s;
        s.main_steps = {step_write(0x0007, c.r7)};
        RunResult r = run_fastlane(s, 5);
        // Builds the same program again only to learn where its interrupt counters lie.
        const M6809BoardScene m = fastlane_main_program(s);
        const int f = r.frames_run;
        // The tolerance is one frame's worth of interrupts: over 5 frames, 40 NMIs may be 32 to
        // 48. With the source disabled the tolerance is 0, so a single stray interrupt fails.
        EXPECT_NEAR(word(r, m6809_nmi_count(m)), c.nmis_per_frame * f, c.nmis_per_frame) << int(c.r7);
        EXPECT_NEAR(word(r, m6809_irq_count(m)), c.irqs_per_frame * f, c.irqs_per_frame) << int(c.r7);
    }
}

TEST(FastlaneBoard, RegisterWindowKeepsMemoryOnlyFromOffsetEight) {
    FastlaneScene s;
    // Offsets 2, 8 and 0x5F are written and then copied by the CPU itself to 0x1900-0x1902, which
    // shows what it reads back from each.
    s.main_steps = {step_write(0x0002, 0x55), step_write(0x0008, 0x66), step_write(0x005F, 0x77),
                    step_copy(0x0002, 0x1900), step_copy(0x0008, 0x1901), step_copy(0x005F, 0x1902)};
    RunResult r = run_fastlane(s, 2);
    // The write to offset 2 reached the chip's register, checked below, but left nothing for the
    // CPU to read.
    EXPECT_EQ(r.cpu_mem(0, 0x1900), 0x00);
    EXPECT_EQ(r.cpu_mem(0, 0x1901), 0x66);
    EXPECT_EQ(r.cpu_mem(0, 0x1902), 0x77);
    EXPECT_EQ(K007121_registers[0][2], 0x55);
}

TEST(FastlaneBoard, BankBitsTwoAndThreePickTheProgramBank) {
    FastlaneScene s;
    uint16_t to = 0x1900;
    // Bits 2-3 of these values give banks 3, 1, 0 and 2. The order is mixed so that a latch stuck
    // on one bank, or one using other bits, cannot match. Only 0x13 has bits 0 and 1 set, and it
    // follows a value with both clear, so each coin counter sees one rising edge.
    for (uint8_t v : {0x1C, 0x04, 0x13, 0x08}) {
        s.main_steps.push_back(step_write(0x0C00, v));
        s.main_steps.push_back(step_copy(0x4000, to++));
    }
    RegionImages images = fastlane_images(s);
    // Marks the first byte of each 16 KB bank with 0xA0 plus its number; the CPU sees that byte at
    // 0x4000. The images are altered here, so the test resets the chip and runs the game itself
    // rather than through run_fastlane.
    for (int n = 0; n < 4; n++) images[MEMREGION_CPU1][static_cast<size_t>(0x10000 + n * 0x4000)] = static_cast<uint8_t>(0xA0 + n);
    K007121_reset_for_tests();
    RunOptions ro;
    ro.frames = 2;
    RunResult r = run_game("fastlane", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    std::vector<int> seen;
    for (uint32_t k = 0; k < 4; k++) seen.push_back(r.cpu_mem(0, 0x1900 + k));
    EXPECT_EQ(seen, (std::vector<int>{0xA3, 0xA1, 0xA0, 0xA2}));
    EXPECT_EQ(coin_count[0], 1u);  // 0x13 raises both counters once
    EXPECT_EQ(coin_count[1], 1u);
}

// Channel A or B of a chip loops from address 0 of its bank at frequency
// code `code`, with the port's volume byte.
std::vector<M6809Step> play(int chip, int channel, int code, uint8_t volume) {
    // Each channel has six registers: channel 1 with code 0x180 gets 0x80 in register 6, 0x01 in
    // 7, zeros in 8-10 and its start in 11. Registers 12 and 13 serve both channels. The start
    // register comes last, so pitch, address, loop flags and volume are in place when the channel
    // begins.
    const int b = 6 * channel;
    return {fastlane_k007232(chip, 13, 0x03),
            fastlane_k007232(chip, b + 0, static_cast<uint8_t>(code & 0xFF)),
            fastlane_k007232(chip, b + 1, static_cast<uint8_t>(code >> 8)),
            fastlane_k007232(chip, b + 2, 0),
            fastlane_k007232(chip, b + 3, 0),
            fastlane_k007232(chip, b + 4, 0),
            fastlane_k007232(chip, 12, volume),
            fastlane_k007232(chip, b + 5, 0)};
}

TEST(FastlaneSound, TheLowAddressBitIsInvertedOnTheWayToTheChips) {
    // 0x0D00 carries the frequency's high bit and 0x0D01 its low byte: codes
    // 0x100 and 0x180 play at different pitches (straight through, both
    // would be code 1, and 0x0D04 would not start the channel).
    double periods[2] = {0, 0};
    for (int k = 0; k < 2; k++) {
        FastlaneScene s;
        s.main_steps = play(0, 0, k ? 0x180 : 0x100, 0xF0);
        RunResult r = run_fastlane(s, 6);
        ASSERT_GT(r.pcm.size(), 1000u);
        const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
        // Rules out silence first, since a period measured on it would mean nothing.
        EXPECT_GT(rms(tone), 500.0) << k;
        periods[k] = mean_period(tone, 0, tone.size());
    }
    // The higher code must give the clearly shorter period; equal pitches would fail the factor of
    // 1.3.
    EXPECT_GT(periods[0], 1.3 * periods[1]);
}

TEST(FastlaneSound, VolumeNibblesSetEachChannelAndTheBankPicksChipOnesHalf) {
    struct Case {
        int chip, channel;
        uint8_t volume, bank;
        double level;  // relative to the first case of the same chip
    };
    double loud[2] = {0, 0};
    // The high nibble is channel A's volume and the low nibble channel B's: 0x30 on channel A is
    // 3/15 = 0.2 of full level, and 0x0F leaves it silent. For chip 1, 0x1C and 0x0C differ only
    // in bit 4, which picks the half that sounds.
    for (const Case& c : {Case{0, 0, 0xF0, 0x00, 1.0}, Case{0, 0, 0x30, 0x00, 0.2}, Case{0, 0, 0x0F, 0x00, 0.0},
                          Case{0, 1, 0x0F, 0x00, 1.0}, Case{0, 1, 0xF0, 0x00, 0.0},
                          Case{1, 0, 0xF0, 0x1C, 1.0}, Case{1, 0, 0xF0, 0x0C, 0.0}, Case{1, 1, 0x03, 0x10, 0.2}}) {
        FastlaneScene s;
        s.main_steps = {step_write(0x0C00, c.bank)};
        add(s.main_steps, play(c.chip, c.channel, 0x100, c.volume));
        RunResult r = run_fastlane(s, 6);
        ASSERT_GT(r.pcm.size(), 1000u);
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 2));
        // Zero marks a chip not yet measured, so its first case becomes the reference and has to
        // be a full-volume one. The ASSERT keeps a silent reference from being used as a divisor.
        if (loud[c.chip] == 0) {
            loud[c.chip] = level;
            ASSERT_GT(level, 500.0) << c.chip;
        }
        EXPECT_NEAR(level / loud[c.chip], c.level, 0.05)
            << c.chip << " " << c.channel << " " << int(c.volume) << " " << int(c.bank);
    }
    EXPECT_NEAR(loud[1] / loud[0], 1.0, 0.1);  // both chips at level 50
}

TEST(FastlaneScreen, RowScrollAddsEachRowsByteAndTheStripNeverScrolls) {
    FastlaneScene s;
    add(s.main_steps, fastlane_cell(LAYER0, 2, 10, 0x01, 0x00));
    add(s.main_steps, fastlane_cell(LAYER0, 2, 11, 0x01, 0x00));
    // The strip cell shares row 10 with a scrolled cell, so a strip that followed the row's byte
    // would leave x 8.
    add(s.main_steps, fastlane_cell(STRIP, 1, 10, 0x02, 0x00));
    // Row 5 at scroll 0: its column 0 is clipped on the left and shows again,
    // wrapped, at x 256-263.
    add(s.main_steps, fastlane_cell(LAYER0, 0, 5, 0x01, 0x00));
    // A row's scroll is register 0 plus its own byte, less 40. Row 5 gets 0x10 + 0x18 - 40 = 0.
    // Row 11 has no byte written and gets -24, which puts column 2 at 16 + 24 = 40. Row 10 gets
    // 216, and 16 - 216 wraps round 256 to x 56.
    add(s.main_steps, {step_write(0x0000, 0x10), step_write(0x0020 + 10, 0xF0), step_write(0x0020 + 5, 0x18)});
    RunResult r = run_fastlane(s, 3);
    EXPECT_EQ(r.rgb(256, 40), fastlane_colour_rgb(16 + 15));
    EXPECT_EQ(r.rgb(260, 44), fastlane_colour_rgb(16 + fastlane_pen(1, 4, 4)));
    // Row 11: scroll 0x10 - 40; row 10: 0x100 - 40 = 216, i.e. 40 pixels right of row 11.
    EXPECT_EQ(r.rgb(40, 88), fastlane_colour_rgb(16 + 15));
    EXPECT_EQ(r.rgb(44, 92), fastlane_colour_rgb(16 + fastlane_pen(1, 4, 4)));
    EXPECT_EQ(r.rgb(56, 80), fastlane_colour_rgb(16 + 15));
    EXPECT_EQ(r.rgb(60, 84), fastlane_colour_rgb(16 + fastlane_pen(1, 4, 4)));
    // Layer 0's cells take colours from 16 up and the strip's from 0, so these two checks also
    // tell which layer is showing.
    EXPECT_EQ(r.rgb(8, 80), fastlane_colour_rgb(15));
    EXPECT_EQ(r.rgb(12, 84), fastlane_colour_rgb(fastlane_pen(2, 4, 4)));
}

TEST(FastlaneScreen, GoldenPicture) {
    FastlaneScene s;
    for (int row = 0; row < 32; row++) {
        // Every second column stays unwritten, and each row's byte is three more than the last, so
        // the picture slants: row 31 scrolls by 93 on top of register 0.
        for (int col = 0; col < 32; col += 2)
            add(s.main_steps, fastlane_cell(LAYER0, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                            static_cast<uint8_t>(row & 0x88)));
        s.main_steps.push_back(step_write(static_cast<uint16_t>(0x0020 + row), static_cast<uint8_t>(row * 3)));
    }
    for (int row = 2; row < 30; row += 3) add(s.main_steps, fastlane_cell(STRIP, row % 5, row, 0x0B, 0x00));
    // Three five-byte records at 0x3000, 0x3005 and 0x300A, each with different values; only the
    // middle one sets 0x08 in its last byte.
    for (int k = 0; k < 3; k++) {
        const uint16_t at = static_cast<uint16_t>(0x3000 + 5 * k);
        add(s.main_steps, {step_write(at, static_cast<uint8_t>(3 + 2 * k)), step_write(at + 1, static_cast<uint8_t>(0x10 * (k + 1))),
                           step_write(at + 2, static_cast<uint8_t>(60 + 55 * k)), step_write(at + 3, static_cast<uint8_t>(50 + 70 * k)),
                           step_write(at + 4, static_cast<uint8_t>(k == 1 ? 0x08 : 0x00))});
    }
    add(s.main_steps, {step_write(0x0000, 12), step_write(0x0002, 20)});
    RunOptions ro;
    ro.png_device_path = "\\fastlane.png";
    RunResult r = run_fastlane(s, 4, ro);
    // Stops here when no picture was captured, so that is reported with the run's output and not
    // as a mismatch.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/fastlane_golden.png"), "");
}

TEST(FastlaneFamily, StartsWithNoGoodDumpKnownAndAMissingPromIsNamed) {
    RunOptions two;
    two.frames = 2;
    // Blank regions are enough to start the set: the missing good dump is only a warning, and no
    // file may be reported as wrong.
    RunResult r = run_game("fastlane", blank_regions(game_list[find_game("fastlane")]), two);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << r.output;
    // Both helpers describe the first thing amiss in a string, so an empty one is a pass.
    EXPECT_EQ(undumped_file_problem("fastlane", fastlane_images(FastlaneScene{}), "prom3"), "");
    EXPECT_EQ(input_list_problem(input_ports_fastlane), "");
}

}  // namespace
