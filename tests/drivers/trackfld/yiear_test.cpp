// The Yie Ar Kung-Fu board end to end: the NMI and IRQ gates of the control
// latch, the SN76496 latch pair and the speech chip driven by the main CPU,
// the speech status from the seeded generator, two-byte cells, the sprite
// line quirk, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boardvideo/yiear.h"
#include "core/driver.h"
#include "drivers/yiear.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/yiear_scenes.h"

namespace yiear_test {

namespace {

using namespace vt;
using namespace vt::yiear;

// Resets the board's state first, so nothing one run left behind leaks into the next. The frames
// argument overwrites ro.frames, so a value the caller put there has no effect.
RunResult run(const Scene& s, int frames = 4, RunOptions ro = {}, const char* game = "yiear") {
    yiear_reset_state();
    ro.frames = frames;
    RunResult r = run_game(game, regions(game, s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// High byte first, the order in which a 6809 stores a word: bytes 0x01 and 0x90 give 400. The cast
// keeps the second address within 16 bits.
int count16(const RunResult& r, uint16_t at) { return r.mem(at) << 8 | r.mem(static_cast<uint16_t>(at + 1)); }

TEST(YiearBoard, ControlBit1Gates500NmisASecondAndBit2TheFrameIrq) {
    struct Case {
        uint8_t control;
        bool nmi, irq;
    };
    // The four values cover each gate alone, both together and neither, so a bit that opened the
    // other gate would show up as a count that should be 0.
    for (const Case& c : {Case{0x02, true, false}, Case{0x04, false, true}, Case{0x06, true, true}, Case{0x00, false, false}}) {
        Scene s;
        s.control = c.control;
        RunResult r = run(s, 24);
        const M6809BoardScene m = main_scene(s);
        const int nmis = count16(r, m6809_nmi_count(m)), irqs = count16(r, m6809_irq_count(m));
        if (c.nmi) {
            // The NMI count follows time and not frames: 24 frames at 60 Hz are 0.4 s, hence 200
            // NMIs, with 10 either way allowed.
            EXPECT_NEAR(nmis, 500.0 * r.frames_run / 60.0, 10.0) << int(c.control);
        } else {
            EXPECT_EQ(nmis, 0) << int(c.control);
        }
        if (c.irq) {
            // Two frames may pass without an IRQ, for the time before the program has set the
            // latch.
            EXPECT_GE(irqs, r.frames_run - 2) << int(c.control);
        } else {
            EXPECT_EQ(irqs, 0) << int(c.control);
        }
    }
}

TEST(YiearBoard, LatchedBytesReachTheSn76496AtEachWriteWithTheirPeriod) {
    // A write to 0x4800 only latches; a write to 0x4900 passes the latched byte on, whatever its
    // own value, hence the arbitrary 0x55 and 0xAA. Byte 0x80 selects tone 0 with low bits 0, 0x10
    // supplies the high bits (0x10 << 4 = 0x100), and 0x90 sets attenuation 0.
    Scene s;
    // Tone 0 at period 0x100, loudest; the data byte sent twice.
    s.steps = {step_write(0x4800, 0x80), step_write(0x4900, 0), step_write(0x4800, 0x10), step_write(0x4900, 0x55),
               step_write(0x4900, 0xAA), step_write(0x4800, 0x90), step_write(0x4900, 0)};
    RunResult r = run(s, 30);
    ASSERT_GT(r.pcm_rate, 0);
    // Measures from the halfway point, when the tone has settled.
    const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 2);
    // One period lasts 32 x 256 = 8192 clocks of 1.5 MHz, about 5.46 ms, or some 241 samples at a
    // rate of 44100.
    const double want = r.pcm_rate * 32.0 * 0x100 / 1500000.0;
    EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.02);
}

TEST(YiearBoard, Write4B00SpeaksThePhraseLatchedAt4A00) {
    double level[2] = {0, 0};
    for (int phrase : {0, 2}) {
        Scene s;
        s.late = {step_write(0x4A00, static_cast<uint8_t>(phrase)), step_write(0x4B00, 0)};
        RunResult r = run(s, 20);
        // Phrases 0 and 2 land in level[0] and level[1]. The first must stay silent and the second
        // be heard, so a start that ignored the latch would fail one of the bounds.
        level[phrase / 2] = rms(ac_part(r.pcm, 0));
    }
    EXPECT_LT(level[0], 1.0);
    EXPECT_GT(level[1], 20.0);
}

TEST(YiearBoard, SpeechStatusComesFromTheSeededGeneratorSoRunsRepeat) {
    Scene s;
    s.reads = {0x0000, 0x0000, 0x0000, 0x0000};
    RunResult a = run(s, 6), b = run(s, 6);
    const M6809BoardScene m = main_scene(s);
    bool varied = false;
    for (size_t i = 0; i < 4; i++) {
        EXPECT_EQ(a.mem(m6809_copy(m, i)), b.mem(m6809_copy(m, i))) << i;
        // Guards against a constant status, which would also repeat from run to run. The first
        // read is compared with itself, so one of the other three has to differ.
        varied = varied || a.mem(m6809_copy(m, i)) != a.mem(m6809_copy(m, 0));
    }
    EXPECT_TRUE(varied);
}

TEST(YiearScreen, AChangeOfTheCodeByteAloneRedrawsItsCell) {
    Scene s;
    s.cells = {{6 * 32 + 3, 5}};
    // Cell 195 is column 3 of row 6, pixels (24, 48) to (31, 55). Only its odd byte, 0x5987, is
    // written, so a redraw triggered by the even byte alone would leave code 5 on screen.
    s.late = {step_write(0x5801 + 2 * (6 * 32 + 3), 9)};
    RunResult r = run(s, 8);
    EXPECT_EQ(r.rgb(24, 48), char_rgb(char_pen(9)));
    EXPECT_EQ(r.rgb(31, 55), char_rgb(char_pen(9)));
}

TEST(YiearScreen, Sprites0To18SitOneLineLower) {
    Scene s;
    s.sprites.assign(24, Sprite{0x40, 0, 0, 0});
    s.sprites[18] = {0x40, 240 - 100, 40, 2};
    s.sprites[19] = {0x40, 240 - 100, 80, 2};
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(45, 100), char_rgb(0));
    EXPECT_EQ(r.rgb(45, 101), sprite_rgb(2));
    EXPECT_EQ(r.rgb(45, 116), sprite_rgb(2));
    EXPECT_EQ(r.rgb(85, 100), sprite_rgb(2));
    EXPECT_EQ(r.rgb(85, 115), sprite_rgb(2));
    EXPECT_EQ(r.rgb(85, 116), char_rgb(0));
}

TEST(YiearScreen, GoldenPicture) {
    Scene s;
    for (int row = 2; row < 30; row++)
        for (int col = 0; col < 32; col++) {
            // Codes run from 3 to 12 and remainders below 3 leave gaps: row 2, column 4 gives 26 %
            // 13 = 0 and is skipped. Row 9 adds 16 to reach codes 19 to 28.
            const int k = (row * 3 + col * 5) % 13;
            if (k < 3) continue;
            s.cells.push_back({static_cast<uint16_t>(row * 32 + col), static_cast<uint8_t>(k + (row == 9 ? 16 : 0))});
        }
    s.sprites = {{0x40, 240 - 60, 30, 1}, {0x80, 240 - 90, 120, 1}, {0x40, 240 - 150, 200, 2}, {0x00, 240 - 200, 150, 1}};
    RunOptions ro;
    ro.png_device_path = "\\yiear.png";
    RunResult r = run(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/yiear_golden.png"), "");
}

TEST(YiearFamily, SetsStartWithNoGoodDumpKnownAndInputsReachRam) {
    EXPECT_EQ(input_list_problem(input_ports_yiear), "");
    for (const char* game : {"yiear", "yiear2"}) {
        Scene s;
        s.reads = {0x4E00, 0x4E03};
        RunOptions ro;
        // The coin key is never released, so its bit still reads low (0xFE) at the end, while the
        // second address stays at 0xFF.
        ro.keys = {{4, VK_COIN1, true}};
        RunResult r = run(s, 10, ro, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.mem(m6809_copy(main_scene(s), 0)), 0xFF & ~0x01) << game;
        EXPECT_EQ(r.mem(m6809_copy(main_scene(s), 1)), 0xFF) << game;
    }
}

}  // namespace

}  // namespace yiear_test
