// Exidy 6502 board sound: the PIA link from the main CPU to the sound 6502,
// the RIOT's timer, flag and port A (the Z80's reset), the tones the 8253
// and 6840 counts give, their muting rules, and the Targ circuit's tone and
// sample triggers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "boardsound/exidy.h"
#include "boardvideo/exidy.h"
#include "core/driver.h"
#include "core/samples.h"
#include "support/board_harness.h"
#include "support/exidy_scenes.h"
#include "support/z80_board_scene.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

RunResult run_scene(const ExidyScene& s, const char* name, int frames = 4) {
    exidy_reset_for_test();
    exidy_sound_reset_for_test();
    RunOptions ro;
    ro.frames = frames;
    RunResult r = run_game(name, exidy_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(ExidySoundBoard, AMainCpuPiaWriteInterruptsTheSoundCpuWithItsByte) {
    ExidyScene s;
    s.sound.steps = {step_write(0x1003, 0x07)};  // PIA 1: CB1 rising edge interrupts, port B selected
    s.sound.irq_steps = {step_copy(0x1002, 0x0210)};
    s.main.late_nmi = 1;  // after the sound CPU has set its PIA up
    s.main.late_steps = {step_write(0x5201, 0x00), step_write(0x5200, 0xFF), step_write(0x5201, 0x34),
                         step_write(0x5200, 0x5A), step_write(0x5201, 0x3C)};  // CA2 low, then high
    RunResult r = run_scene(s, "venture");
    EXPECT_GE(r.cpu_mem(1, m6502_irq_count(s.sound)), 1);
    EXPECT_EQ(r.cpu_mem(1, 0x0210), 0x5A);
}

// The RIOT timer (divider 1024, interrupt on) interrupts the sound CPU; its
// routine reads the flag twice and port A's bit 7, which the Z80 keeps
// setting while it runs, then writes port A again and restarts the timer.
TEST(ExidySoundBoard, RiotTimerFlagAndTheZ80HeldInResetByPortABit4) {
    Z80Emitter z(0);
    z.label("loop");
    z.ld_a_n(1);
    z.out_n_a(0xDF);  // port bit 5 clear: port A bit 7 = 1
    z.jr("loop");
    for (uint8_t porta : {0x00, 0x10}) {
        ExidyScene s;
        s.z80 = z.image();
        s.sound.steps = {step_write(0x0814, 200), step_copy(0x0804, 0x0214), step_write(0x0800, porta),
                         step_write(0x081F, 4)};
        s.sound.irq_steps = {step_copy(0x0805, 0x0210), step_copy(0x0805, 0x0211), step_copy(0x0802, 0x0212),
                             step_write(0x0800, porta), step_write(0x081F, 4)};
        RunResult r = run_scene(s, "mtrap", 6);
        EXPECT_GE(r.cpu_mem(1, m6502_irq_count(s.sound)), 5) << "timer interrupts";
        EXPECT_EQ(r.cpu_mem(1, 0x0210), 0x80) << "flag after the time-out";
        EXPECT_EQ(r.cpu_mem(1, 0x0211), 0x00) << "cleared by the first read";
        EXPECT_EQ(r.cpu_mem(1, 0x0212), porta ? 1 : 0) << "the Z80 runs only with bit 4 set";
        EXPECT_LT(r.cpu_mem(1, 0x0214), 16) << "ticks just after the start";
    }
}

// After a time-out (divider 1024) the timer counts down once per clock from
// 0xFF, so a read at the start of the interrupt routine is close to 0xFF;
// writing the timer clears its flag.
TEST(ExidySoundBoard, RiotTimerAfterTheTimeOutAndAWriteClearingTheFlag) {
    const struct {
        const char* what;
        std::vector<M6809Step> irq_steps;
        uint8_t low, high;
    } cases[] = {
        {"timer read just after the time-out", {step_copy(0x0804, 0x0210), step_write(0x081F, 4)}, 0xE0, 0xFF},
        {"flag read after a timer write", {step_write(0x081F, 4), step_copy(0x0805, 0x0210)}, 0x00, 0x00},
    };
    for (const auto& c : cases) {
        ExidyScene s;
        s.sound.steps = {step_write(0x081F, 4)};
        s.sound.irq_steps = c.irq_steps;
        RunResult r = run_scene(s, "venture", 3);
        EXPECT_GE(r.cpu_mem(1, m6502_irq_count(s.sound)), 1) << c.what;
        EXPECT_GE(r.cpu_mem(1, 0x0210), c.low) << c.what;
        EXPECT_LE(r.cpu_mem(1, 0x0210), c.high) << c.what;
    }
}

TEST(ExidySoundBoard, TonesAtThePeriodsTheirCountsGive) {
    const struct {
        const char* what;
        std::vector<M6809Step> steps;
        double frequency;
    } cases[] = {
        {"8253 counter 0, count 0x800",
         {step_write(0x1803, 0x36), step_write(0x1800, 0x00), step_write(0x1800, 0x08)},
         3579546.0 / 0x800},
        {"6840 timer 2, count 0x200, volume 7",
         {step_write(0x3002, 7), step_write(0x2801, 0x38), step_write(0x2804, 0x02), step_write(0x2805, 0x00)},
         894886.0 / 0x200},
    };
    for (const auto& c : cases) {
        ExidyScene s;
        s.sound.steps = c.steps;
        RunResult r = run_scene(s, "venture", 12);
        ASSERT_GT(r.pcm_rate, 0);
        // The channel loops alternating samples at that rate: one period is two.
        const double want = 2.0 * r.pcm_rate / c.frequency;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, want * 0.05) << c.what;
    }
}

TEST(ExidySoundBoard, CountsAndMutingRules) {
    ExidyScene s;
    s.sound.steps = {
        step_write(0x1801, 0x34),                            // counter 1: first byte only
        step_write(0x3000, 0x02), step_write(0x3001, 7),     // effects bit 1 set, timer 1 volume 7
        step_write(0x2802, 0x02), step_write(0x2803, 0x00),  // timer 1 count 0x200: stays silent
        step_write(0x3003, 7), step_write(0x2806, 0x01), step_write(0x2807, 0x00),  // timer 3 sounds
        step_write(0x2806, 0x00), step_write(0x2805, 0x00),  // timer 2 count 0: silent
    };
    run_scene(s, "venture", 2);
    EXPECT_EQ(exidy_sound.tone[1].frequency, 1000) << "one byte leaves the rate";
    EXPECT_EQ(exidy_sound.toggle8253[1], 1);
    EXPECT_EQ(exidy_sound.count8253[1], 0x34);
    EXPECT_EQ(exidy_sound.tone[3].volume, 0) << "timer 1 muted by effects bit 1";
    EXPECT_EQ(exidy_sound.tone[5].volume, 60);
    EXPECT_EQ(exidy_sound.tone[5].frequency, 894886 / 0x100);
    EXPECT_EQ(exidy_sound.tone[4].volume, 0) << "count 0";

    // A second byte applies the count; the effects register with bit 1
    // clear silences timer 1.
    ExidyScene t;
    t.sound.steps = {step_write(0x1801, 0x00), step_write(0x1801, 0x10), step_write(0x3001, 7),
                     step_write(0x2802, 0x02), step_write(0x2803, 0x00), step_write(0x3000, 0x00)};
    run_scene(t, "venture", 2);
    EXPECT_EQ(exidy_sound.tone[1].frequency, static_cast<int32_t>(3579546.0 / 0x1000));
    EXPECT_EQ(exidy_sound.tone[3].volume, 0);
    EXPECT_EQ(exidy_sound.tone[3].frequency, 894886 / 0x200);

    // A control word between the bytes starts the count over at its low byte.
    ExidyScene u;
    u.sound.steps = {step_write(0x1802, 0x99), step_write(0x1803, 0xB6), step_write(0x1802, 0x00),
                     step_write(0x1802, 0x08)};
    run_scene(u, "venture", 2);
    EXPECT_EQ(exidy_sound.count8253[2], 0x0800);
    EXPECT_EQ(exidy_sound.toggle8253[2], 0);
    EXPECT_EQ(exidy_sound.tone[2].frequency, static_cast<int32_t>(3579546.0 / 0x800));
}

std::vector<std::pair<int32_t, int32_t>>* started = nullptr;

TEST(TargSound, ToneIndexEdgesSilencingValuesAndSampleTriggers) {
    struct Case {
        const char* what;
        const char* game;
        std::vector<uint8_t> tone_writes;
        uint8_t index, last_value;
    } cases[] = {
        {"held bit 0 advances once", "targ", {1, 1, 0, 1}, 2, 0xED},
        {"bank bit 1", "targ", {2, 3}, 1, 0xE1},
        {"after 15 comes 0", "targ", {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0,
                                     1, 0, 1, 0, 1},
         0, 0xE5},
    };
    for (const Case& c : cases) {
        ExidyScene s;
        for (uint8_t v : c.tone_writes) s.main.steps.push_back(step_write(0x5201, v));
        run_scene(s, c.game, 2);
        EXPECT_EQ(targ_tone.index, c.index) << c.what;
        EXPECT_EQ(targ_tone.last_value, c.last_value) << c.what;
    }

    // Spectar takes the value itself; 0xFF silences the tone that is on.
    ExidyScene sp;
    sp.main.steps = {step_write(0x5200, 0x80), step_write(0x5201, 0x80)};
    run_scene(sp, "spectar", 2);
    EXPECT_EQ(targ_tone.volume, 100);
    EXPECT_EQ(targ_tone.frequency, 525000 / (255 - 0x80));
    sp.main.steps.push_back(step_write(0x5201, 0xFF));
    run_scene(sp, "spectar", 2);
    EXPECT_EQ(targ_tone.volume, 0);

    std::vector<std::pair<int32_t, int32_t>> seen;
    started = &seen;
    sample_start_observer = [](int32_t ch, int32_t n) { started->push_back({ch, n}); };
    ExidyScene t;
    for (uint8_t v : {0x02, 0x00, 0x20, 0x00, 0x60, 0x68, 0x60, 0x70})
        t.main.steps.push_back(step_write(0x5200, v));
    run_scene(t, "targ", 2);
    sample_start_observer = nullptr;
    started = nullptr;
    const std::vector<std::pair<int32_t, int32_t>> want = {{0, 1}, {1, 0}, {1, 2}, {2, 3}, {2, 4}};
    EXPECT_EQ(seen, want);
}

}  // namespace
