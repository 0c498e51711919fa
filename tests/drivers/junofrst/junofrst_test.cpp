// The Juno First board end to end: the blitter's copy and erase, its
// address bits and its edges, the sound trigger's edges, the AY port A timer
// and status, the I8039's interrupt gate and DAC, the AY's filter bits, the
// IRQ gate, inputs, the golden picture and the ROM set.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boardsound/junofrst.h"
#include "boardvideo/tutankhm.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "drivers/junofrst.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/junofrst_scenes.h"
#include "support/rc_filter_checks.h"

namespace {

using namespace vt;

// Tests that leave the scene's pattern fill on run for this many frames plus two, so that the late
// steps find the video RAM filled; those that turn the fill off manage with fewer.
constexpr int FILLED = 9;

RunResult run_juno(const TutankhmScene& s, int frames, RunOptions ro = {}, const std::vector<uint8_t>& sound = {},
                   const std::vector<uint8_t>& samples = {}) {
    // Sound, video and filter state lives outside a single run, and several tests here run the
    // board more than once. Resetting it before the start keeps each run from depending on the one
    // before.
    junofrst_sound_reset_state();
    tutankhm_reset_state();
    stream_rc_filters_reset();
    ro.frames = frames;
    RunResult r = run_game("junofrst", junofrst_images(s, sound, samples), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}


// Copying exchanges the two pixels of a byte, so 0x90 becomes 0x09. Applying it twice gives the
// byte back.
uint8_t swapped(uint8_t b) { return static_cast<uint8_t>(b >> 4 | b << 4); }

TEST(JunofrstBlitter, CopySwapsNibblesSkipsZeroBytesAndEraseClearsUnderSourcePixels) {
    struct Blit {
        uint32_t d;
        int image;
        bool copy, extra;
    };
    // The destinations are 30 lines apart and each blit is 16 lines high, so no blit touches
    // another's area. The extra flag is varied on purpose: the expected bytes below depend on the
    // copy flag alone.
    const Blit blits[] = {{10 * 128 + 20, 3, true, false}, {40 * 128 + 40, 3, true, true},
                          {70 * 128 + 60, 2, true, false}, {100 * 128 + 80, 2, false, true},
                          {130 * 128 + 100, 0, true, false}, {160 * 128 + 4, 1, false, false},
                          {190 * 128 + 8, 0, false, false}};
    TutankhmScene s;
    // The late steps run at the second counted IRQ, after the scene has been set up.
    s.late_irq = 2;
    for (const Blit& b : blits) {
        const auto w = junofrst_blit(b.d, 128u * b.image, b.copy, b.extra);
        s.late_steps.insert(s.late_steps.end(), w.begin(), w.end());
    }
    RunResult r = run_juno(s, FILLED + 2);
    for (const Blit& b : blits)
        for (int row = 0; row < 16; row++)
            for (int x = 0; x < 8; x++) {
                // Both the picture and the source advance 128 bytes a line, and a blit is 8 bytes,
                // or 16 pixels, wide.
                const uint32_t t = b.d + 128 * row + x;
                const uint8_t src = junofrst_image_byte(b.image, row, x), before = tutankhm_pattern_byte(t);
                uint8_t want = before;
                // A copy tests the whole source byte: 0x90 also writes its zero nibble, and only
                // 0x00 leaves the destination as it was.
                if (b.copy && src) want = swapped(src);
                if (!b.copy && (src & 0xF0)) want &= 0xF0;  // the left (low) pixel cleared
                // The two erase tests are independent. A source byte with both nibbles set clears
                // the whole destination byte, while 0x90 clears its low nibble only, since the
                // source nibbles are exchanged here too.
                if (!b.copy && (src & 0x0F)) want &= 0x0F;
                ASSERT_EQ(r.mem(t), want) << "image " << b.image << " at " << b.d << " row " << row << " x " << x;
            }
    // Spot checks of the rule: a frame byte 0x90 copies to 0x09, erases the left pixel only.
    EXPECT_EQ(r.mem(70 * 128 + 60 + 128), 0x09);
    EXPECT_EQ(r.mem(100 * 128 + 80 + 128), tutankhm_pattern_byte(100 * 128 + 80 + 128) & 0xF0);
    // This is the last byte of the last line of an erase, so it also shows that the block reaches
    // its full 16 lines and 8 bytes.
    EXPECT_EQ(r.mem(160 * 128 + 4 + 15 * 128 + 7), 0x00);
    // The screen follows (no flip, no scroll): source byte 0x01 at line 40, byte 40 shows
    // its left pixel 0 at x 80 and its right pixel 1 at x 81.
    EXPECT_EQ(r.rgb(80, 40), konami_rgb(tutankhm_palette_byte(0)));
    EXPECT_EQ(r.rgb(81, 40), konami_rgb(tutankhm_palette_byte(1)));
}

TEST(JunofrstBlitter, ABlitAtTheEdgesWritesOnlyInsideTheVideoRam) {
    TutankhmScene s;
    s.fill = false;
    s.late_irq = 2;
    s.late_steps = junofrst_blit(0x7F80, 0x5FC0, true);
    errorlog_capture(true);
    // Lines captured by an earlier test would spoil the count below.
    errorlog_clear_captured();
    RunResult r = run_juno(s, 4);
    std::vector<std::string> logged;
    for (const std::string& line : errorlog_captured())
        if (line.find("blit") != std::string::npos) logged.push_back(line);
    // Capture is switched off before the fatal check, so a failure there cannot leave it on for
    // the tests that follow.
    errorlog_capture(false);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("blit from 5fc0 to 7f80"), std::string::npos) << logged[0];
    for (uint32_t t = 0x7F80; t < 0x7F88; t++) EXPECT_EQ(r.mem(t), 0xA5) << t;
    for (uint32_t t = 0x7F88; t < 0x8000; t++) ASSERT_EQ(r.mem(t), 0) << t;
    for (int i = 0; i < 16; i++) EXPECT_EQ(r.mem(0x8000 + i), tutankhm_palette_byte(i)) << i;
    for (uint32_t a = 0x8100; a < 0x8800; a++) ASSERT_EQ(r.mem(a), 0) << a;
}

TEST(JunofrstSound, OnlyA1AfterA0InterruptsTheZ80) {
    RunOptions ro;
    // Frame 4 makes the one step from 0 to 1 that counts. Frame 5 repeats 1, and frame 8 writes 1
    // after a 2, so neither may interrupt; the sound CPU must end with a count of 1.
    ro.on_frame = at_frames({{3, [] { write_sound_latch1_w(0, 0x4C); junofrst_sound_irq_trigger_w(0, 0); }},
                             {4, [] { junofrst_sound_irq_trigger_w(0, 1); }},
                             {5, [] { junofrst_sound_irq_trigger_w(0, 1); }},
                             {6, [] { junofrst_sound_irq_trigger_w(0, 0); }},
                             {7, [] { junofrst_sound_irq_trigger_w(0, 2); }},
                             {8, [] { junofrst_sound_irq_trigger_w(0, 1); }}});
    TutankhmScene s;
    s.fill = false;
    RunResult r = run_juno(s, 12, ro, junofrst_sound_program(), junofrst_i8039_program(false, 250));
    EXPECT_EQ(r.cpu_mem(1, JUNO_IRQ_COUNT), 1);
    EXPECT_EQ(r.cpu_mem(1, JUNO_LATCH_COPY), 0x4C);
}

TEST(JunofrstSound, PortATimerStepsEvery512CyclesBesideTheI8039StatusAndItsInterruptIsGated) {
    for (bool enable : {false, true}) {
        TutankhmScene s;
        s.fill = false;
        RunResult r = run_juno(s, 6, {}, junofrst_sound_program(), junofrst_i8039_program(enable, 250));
        // The timer's phase at the first read is not fixed, so the reads are compared with the
        // first one. Each is one step later and wraps from 15 to 0.
        const int first = r.cpu_mem(1, JUNO_PORT_A_READS);
        for (int k = 0; k < 20; k++) {
            const int v = r.cpu_mem(1, JUNO_PORT_A_READS + k);
            EXPECT_EQ(v & 0x0F, 1) << k;  // status 1, bit 3 clear
            EXPECT_EQ(v >> 4, ((first >> 4) + k) & 15) << k;
        }
        // The Z80 writes 0x6000 all the time; only the enabled I8039 takes it.
        EXPECT_EQ(junofrst_i8039_status, enable ? 7 : 1);
        EXPECT_EQ(junofrst_i8039_irq_enable, enable ? 0x80 : 0);
    }
}

TEST(JunofrstSound, TheI8039DacSquareWaveHasItsPeriod) {
    TutankhmScene s;
    s.fill = false;
    RunResult r = run_juno(s, 20, {}, junofrst_sound_program(), junofrst_i8039_program(false, 250));
    ASSERT_EQ(r.pcm_rate, 11025);
    // One wave takes 14 + 4 x 250 = 1014 I8039 cycles at 533333 a second, or about 20.96 samples
    // at 11025 Hz. The 2 percent margin is about 0.4 of a sample.
    const double want = 11025.0 * (14 + 4 * 250) / 533333.0;
    // The first third of the sound is left out so that the start of the program does not disturb
    // the mean.
    const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 3);
    EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.02);
}

// The AY's port B switches capacitors onto its channels' RC filters
// (1 k || (2.2 k + 200)): per channel i, bit 2i 47 nF and bit 2i+1 220 nF. A
// 1.5 kHz tone keeps the filter's gain of its level.
TEST(JunofrstSound, EachFilterBitSwitchesItsCapacitorOntoItsChannel) {
    struct Case {
        int channel;
        uint8_t bits;
        double farads;
    };
    // Each channel begins with its case without capacitors, which the later ones are measured
    // against. Both bits together give 47 + 220 = 267 nF, and 0xFC sets only bits of other
    // channels, so channel 0 must stay unfiltered.
    const Case cases[] = {{0, 0x00, 0}, {0, 0x01, 47e-9}, {0, 0x02, 220e-9}, {0, 0x03, 267e-9}, {0, 0xFC, 0},
                          {1, 0x00, 0}, {1, 0x04, 47e-9}, {1, 0x08, 220e-9}};
    const uint16_t period = 75;
    // The AY divides its clock by 16 times the period: 1789750 / 1200 is about 1491 Hz.
    const double hz = 1789750.0 / (16 * period);
    // The object is kept across the loop because it carries the reference level from one case to
    // the next.
    FilterShares shares(hz, 1000, 2200, 200);
    for (const Case& c : cases) {
        TutankhmScene s;
        s.fill = false;
        RunResult r = run_juno(s, 24, {}, junofrst_filter_program(c.channel, period, c.bits));
        ASSERT_EQ(r.pcm_rate, 11025);
        EXPECT_TRUE(shares(r.pcm, r.pcm_rate, c.farads, c.bits == 0))
            << "channel " << c.channel << " bits " << std::hex << int(c.bits);
    }
}

TEST(JunofrstBoard, IrqsCountFramesUntil8030Gets0AndInputsReachRam) {
    TutankhmScene s;
    s.fill = false;
    // The gate is closed at the twelfth IRQ and the run goes on to 24 frames, so a count above 12
    // would mean that IRQs still arrive.
    s.late_irq = 12;
    s.late_steps = {step_write(0x8030, 0)};
    RunOptions ro;
    ro.keys = {{4, VK_COIN1, true}, {6, VK_LEFT, true}};
    RunResult r = run_juno(s, 24, ro);
    // The program is rebuilt only to find its counter and copy addresses; the flag must be set
    // first so that its layout is this board's.
    s.junofrst = true;
    const M6809BoardScene m = tutankhm_program(s);
    EXPECT_EQ(r.mem(m6809_irq_count(m)) << 8 | r.mem(m6809_irq_count(m) + 1), 12);
    EXPECT_EQ(r.mem(m6809_copy(m, 0)), 0x7B);
    EXPECT_EQ(r.mem(m6809_copy(m, 1)), 0xFF & ~0x01);
    EXPECT_EQ(r.mem(m6809_copy(m, 2)), 0xFF & ~0x01);
    EXPECT_EQ(r.mem(m6809_copy(m, 4)), 0xFF);
    EXPECT_EQ(input_list_problem(input_ports_junofrst), "");
}

TEST(JunofrstScreen, GoldenPicture) {
    TutankhmScene s;
    s.scroll = 24;
    s.late_irq = 2;
    for (int n = 0; n < 6; n++) {
        const auto w = junofrst_blit(static_cast<uint32_t>((30 + 30 * n) * 128 + 10 + 12 * n), 128u * (n % 2 ? 2 : 3),
                                     true);
        s.late_steps.insert(s.late_steps.end(), w.begin(), w.end());
    }
    const auto e = junofrst_blit(200 * 128 + 90, 128, false);
    s.late_steps.insert(s.late_steps.end(), e.begin(), e.end());
    RunOptions ro;
    ro.png_device_path = "\\junofrst.png";
    RunResult r = run_juno(s, FILLED + 2, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/junofrst_golden.png"), "");
}

TEST(JunofrstFamily, TheSetStartsWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    TutankhmScene s;
    s.fill = false;
    RunResult r = run_juno(s, 2);
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << r.output;
    RunOptions ro;
    // The second run leaves out one file, and the check expects the report to name it.
    ro.omit_files = {"jfs5_e7.bin"};
    RunResult missing = run_juno(s, 2, ro);
    EXPECT_EQ(undumped_file_problem(missing, "jfs5_e7.bin"), "");
}

}  // namespace
