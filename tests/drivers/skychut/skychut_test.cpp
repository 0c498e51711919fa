// The Sky Chuter board end to end: the 6502 program's coloured character
// screen (colour byte 6 and its multiples in white), a colour write of the
// stored value that redraws nothing, the coin NMI and frame IRQ, the inputs,
// the golden picture and the game entry.
#include <gtest/gtest.h>

#include <string>

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/skychut.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/skychut_scenes.h"
#include "video/generic.h"

namespace {

using namespace vt;

RunResult run_skychut(const SkychutScene& s, int frames = 4, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game("skychut", skychut_images(game_list[find_game("skychut")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Every cell a solid character in colour byte n % 21 (codes 0-6 three
// times over); cell 40 a marker.
SkychutScene coloured() {
    SkychutScene s;
    for (size_t c = 0; c < 0x400; c++) s.video[c] = 1, s.colour[c] = static_cast<uint8_t>(c % 21);
    s.video[40] = 2;
    return s;
}

TEST(SkychutScreen, TheProgramsCellsInTheirColoursWithCode6WhiteAndTheFlipIgnored) {
    SkychutScene s = coloured();
    s.pokes = {{0xA400, 1}};
    RunResult r = run_skychut(s);
    const auto want = [&](int x, int y) {
        const int cell = (y / 8) * 32 + x / 8;
        int code = s.colour[static_cast<size_t>(cell)] % 7;
        if (code == 6) code = 5;
        const int pen = skychut_char_pen(s.video[static_cast<size_t>(cell)], x % 8, y % 8);
        return pen ? skychut_rgb(code) : 0u;
    };
    EXPECT_EQ(picture_differences(r, {0, 256, 1, 16, 240, 1}, want, "screen"), 0);
    EXPECT_EQ(r.rgb(8 * 5 + 3, 20), 0xFFFFFFu);   // cell 69: colour byte 6
    EXPECT_EQ(r.rgb(8 * 12 + 3, 20), 0xFFFFFFu);  // cell 76: 13 = 6 + 7
}

TEST(SkychutScreen, AColourWriteOfTheStoredValueRedrawsNothing) {
    for (uint8_t late : {uint8_t{2}, uint8_t{3}}) {
        SkychutScene s;
        for (size_t c = 0; c < 0x400; c++) s.video[c] = 1, s.colour[c] = 2;
        // Cell (5, 10) gets the colour it has, or a new one, at frame 6.
        s.late_frame = 6, s.late_pokes = {{0x4800 + 10 * 32 + 5, late}};
        RunOptions ro;
        // Its video byte changes behind the board's back: only a redraw shows it.
        ro.on_frame = [] {
            if (videoram && current_frame_number() >= 3) videoram[10 * 32 + 5] = 3;
        };
        RunResult r = run_skychut(s, 10, ro);
        if (late == 2) {
            EXPECT_EQ(r.rgb(46, 84), skychut_rgb(2));  // still the solid character
        } else {
            EXPECT_EQ(r.rgb(46, 84), 0u);  // redrawn: the right half is now clear
            EXPECT_EQ(r.rgb(41, 84), skychut_rgb(3));
        }
    }
}

TEST(SkychutBoard, NmiOnACoinFrameIrqOtherwiseAndInputsInRam) {
    SkychutScene s;
    RunOptions ro;
    ro.keys = {{4, VK_COIN1, true}, {6, VK_COIN1, false}, {10, VK_START1, true}};
    RunResult r = run_skychut(s, 20, ro);
    const int nmis = r.mem(SKYCHUT_NMIS), irqs = r.mem(SKYCHUT_IRQS);
    EXPECT_EQ(nmis, 1);
    EXPECT_EQ(nmis + irqs, r.frames_run);
    EXPECT_EQ(r.mem(SKYCHUT_IN0), 0x01);  // start 1, active high
    EXPECT_EQ(r.mem(SKYCHUT_IN1), 0x00);
}

TEST(SkychutScreen, GoldenPicture) {
    SkychutScene s = coloured();
    for (size_t c = 0; c < 0x400; c += 3) s.video[c] = static_cast<uint8_t>(c % 4);
    RunOptions ro;
    ro.png_device_path = "\\skychut.png";
    RunResult r = run_skychut(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/skychut_golden.png"), "");
}

TEST(SkychutFamily, EntryAndInputList) {
    const int i = find_game("skychut");
    ASSERT_GE(i, 0);
    EXPECT_EQ(game_list[i]->flags, 0x10u);
    EXPECT_STREQ(game_list[i]->manufacturer, "Irem");
    EXPECT_EQ(input_list_problem(input_ports_skychut, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_skychut), 3);
    RunResult r = run_skychut(SkychutScene{}, 2);
    EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << r.output;
}

}  // namespace
