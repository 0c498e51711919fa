// The Mikie board end to end: the character layer in the palette banks and
// both flips, redrawing on a bank or flip change only, sprites of both sets
// and their flipped position, the sound trigger's edge, the timer, the IRQ
// gate, inputs, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardvideo/mikie.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/mikie.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mikie_scenes.h"
#include "support/probes.h"
#include "support/timeplt_scenes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// Builds a MikieScene, runs it on the whole board through run_mikie and compares pixels, RAM of
// either CPU or the dirty-cell map with values worked out in the test. blank() supplies a scene
// whose character layer is all zero, so that sprites or sound writes can be examined alone. The
// video and sound state is global, so run_mikie resets both before the board starts. SHOWN is the
// number of frames a run lasts when the test does not choose one.
constexpr int SHOWN = 5;

// The frames argument overwrites ro.frames, so a count set in the options has no effect. The
// options are taken by value, which leaves the caller's copy unchanged.
RunResult run_mikie(const MikieScene& s, int frames = SHOWN, RunOptions ro = {}, const char* name = "mikie",
                    const std::vector<uint8_t>& sound = {}) {
    mikie_video_reset_state();
    mikie_sound_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, mikie_images(game_list[find_game(name)], s, sound), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

MikieScene blank() {
    MikieScene s;
    s.video.assign(0x400, 0);
    s.attr.assign(0x400, 0);
    return s;
}

TEST(MikieScreen, CharactersTakeTheBankAndTheFlipTurnsThem) {
    struct Case {
        bool flip;
        uint8_t bank;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 5}, Case{false, 0x0F}}) {
        MikieScene s;
        s.flip = c.flip, s.bank = c.bank;
        RunResult r = run_mikie(s);
        // The wanted colour depends on the cell alone, so a flip need only be followed by cell: x
        // 20, y 50 is column 2, row 6, and flipped it shows column 29, row 25, offset 829.
        const auto want = [&](int x, int y) {
            int col = x / 8, row = y / 8;
            if (c.flip) col = 31 - col, row = 31 - row;
            const int k = tile_k(static_cast<uint32_t>(row * 32 + col));
            // Only the low three bits of the bank count: 0x0F selects bank 7, whose colours start
            // at 16 * 7 = 112.
            return mikie_char_rgb(k / 3 + 16 * (c.bank & 7), k % 3 + 1);
        };
        const std::string what = "flip " + std::to_string(c.flip) + " bank " + std::to_string(c.bank);
        EXPECT_EQ(picture_differences(r, {0, 256, 1, 16, 240, 1}, want, what), 0);
    }
}

TEST(MikieVideo, ABankOrFlipChangeRedrawsEveryCellAndTheSameValueNothing) {
    std::vector<int> seen;
    RunOptions ro;
    ro.on_frame = [&] {
        // The handlers are called once, in frame 4, when the first drawing is over; the leading 0
        // in the expected list proves that no cell was still waiting.
        if (current_frame_number() != 4 || !seen.empty()) return;
        auto count = [] { return int(std::count(video_dirty_cells, video_dirty_cells + videoram_size, 1)); };
        seen.push_back(count());
        mikie_palette_bank_w(0, 0x0A);  // bank 2, as it is
        mikie_flip_w(0, 0x02);          // unflipped, as it is
        seen.push_back(count());
        mikie_palette_bank_w(0, 3);
        seen.push_back(count());
        // Without clearing the map here, the 1,024 cells left by the bank change would hide
        // whether the flip marks any itself.
        std::fill(video_dirty_cells, video_dirty_cells + videoram_size, 0);
        mikie_flip_w(0, 1);
        seen.push_back(count());
    };
    MikieScene s = blank();
    s.bank = 2;
    run_mikie(s, 6, ro);
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1024, 1024}));
}

TEST(MikieScreen, SpritesOfBothSetsAndTheFlippedPosition) {
    for (bool flip : {false, true}) {
        MikieScene s = blank();
        s.flip = flip;
        s.bank = 1;
        // b2 = 0x01: set 1 code 1 (the marker); 0x41: set 2 code 1 (solid 5);
        // code 2 through b2 bit 7 and b0 bit 6 both off, set 2.
        s.sprites = {{0x10 | 3, 144, 0x01, 40}, {0x10 | 4, 100, 0x41, 120}, {0x10 | 5, 60, 0x42, 180}};
        RunResult r = run_mikie(s);
        // Upright, a sprite's top line is 244 minus its y byte: 244 - 144 = 100 and 244 - 100 =
        // 144. Flipped, it is the byte minus 2, so 142 and 98. The x position is the same in both.
        const int y0 = flip ? 144 - 2 : 244 - 144, y1 = flip ? 98 : 144;
        // The marker: flipped, its top row lies at the bottom.
        EXPECT_EQ(r.rgb(40, flip ? y0 + 15 : y0), mikie_sprite_rgb(3 + 16, 3)) << flip;
        // Sprite colours move with the palette bank too: colour 3 in bank 1 is 3 + 16.
        EXPECT_EQ(r.rgb(45, flip ? y0 + 15 : y0), mikie_sprite_rgb(3 + 16, 1)) << flip;
        EXPECT_EQ(r.rgb(45, y0 + 7), mikie_char_rgb(16, 0)) << flip;  // pen 0 shows the layer
        EXPECT_EQ(r.rgb(120, y1), mikie_sprite_rgb(4 + 16, 5)) << flip;
        EXPECT_EQ(r.rgb(135, y1 + 15), mikie_sprite_rgb(4 + 16, 5)) << flip;
        EXPECT_EQ(r.rgb(119, y1 + 4), mikie_char_rgb(16, 0)) << flip;
        EXPECT_EQ(r.rgb(185, (flip ? 58 : 184) + 4), mikie_sprite_rgb(5 + 16, 6)) << flip;
    }
}

TEST(MikieSound, TriggerInterruptsOnlyOnAWriteOf1AfterA0) {
    struct Case {
        uint8_t first, second;
        int interrupts;
    };
    // The case 1, 1 gives one interrupt only if the latch starts at 0, which is why run_mikie
    // resets the sound state; the second 1 is no new edge. The value 2 shows that a nonzero byte
    // alone is not enough.
    for (const Case& c : {Case{1, 1, 1}, Case{0, 2, 0}, Case{0, 1, 1}}) {
        MikieScene s = blank();
        s.late_irq = 6;
        s.late_steps = {step_write(0x2002, c.first), step_write(0x2002, c.second)};
        RunResult r = run_mikie(s, 12, {}, "mikie", mikie_sound_program());
        EXPECT_EQ(r.cpu_mem(1, MIKIE_SOUND_IRQS), c.interrupts) << int(c.first) << "," << int(c.second);
    }
}

TEST(MikieSound, TimerReadsTotalCyclesOver512AsAByte) {
    RunResult r = run_mikie(blank(), 3, {}, "mikie", mikie_sound_program());
    int steps = 0;
    for (int i = 1; i < 64; i++) {
        // The mask keeps the difference right when the byte wraps: from 0xFF to 0x00 still counts
        // as one step.
        const int d = (r.cpu_mem(1, MIKIE_TIMER_READS + i) - r.cpu_mem(1, MIKIE_TIMER_READS + i - 1)) & 0xFF;
        EXPECT_LE(d, 1) << i;
        steps += d;
    }
    // The 63 gaps between reads span 1,638 cycles, and 1,638 / 512 is 3.2, so 3 or 4 steps show,
    // depending on where in a step the first read falls.
    EXPECT_GE(steps, 3);  // 1,638 cycles
    EXPECT_LE(steps, 4);
    EXPECT_LT(r.cpu_mem(1, MIKIE_TIMER_READS), 8);  // read within the first 4,096 cycles
}

TEST(MikieBoard, IrqsCountFramesUntil2007Gets0AndInputsReachRam) {
    MikieScene s = blank();
    s.late_irq = 20;
    // The write comes after 20 interrupts of a 40-frame run, so the count must stop at exactly 20.
    // Both keys go down before that, in frames 5 and 12, and are not released.
    s.late_steps = {step_write(0x2007, 0)};
    RunOptions ro;
    ro.keys = {{5, VK_COIN1, true}, {12, VK_START1, true}};
    RunResult r = run_mikie(s, 40, ro);
    const M6809BoardScene m = mikie_program(s);
    // The 6809 stores words high byte first, so the first address holds the upper half.
    EXPECT_EQ(r.mem(m6809_irq_count(m)) << 8 | r.mem(m6809_irq_count(m) + 1), 20);
    EXPECT_EQ(r.mem(m6809_copy(m, 0)), 0xFF & ~0x01 & ~0x08);
    EXPECT_EQ(r.mem(m6809_copy(m, 3)), 0x00);
    EXPECT_EQ(r.mem(m6809_copy(m, 4)), 0xFF);
    EXPECT_EQ(r.mem(m6809_copy(m, 5)), 0x7B);
    EXPECT_EQ(input_list_problem(input_ports_mikie), "");
}

TEST(MikieScreen, GoldenPicture) {
    MikieScene s = blank();
    // Every third column stays blank, from column 0 on, so that the sprites also lie over empty
    // cells. Column 9 is one of these, which leaves the single character 4 in row 10 standing
    // free.
    for (uint32_t o = 0; o < 0x400; o++)
        if ((o & 31) % 3) s.video[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), s.attr[o] = static_cast<uint8_t>(tile_k(o) / 3);
    s.video[10 * 32 + 9] = 4, s.attr[10 * 32 + 9] = 0xC2;
    s.bank = 3;
    s.sprites = {{0x10 | 1, 150, 0x01, 90}, {0x00 | 2, 150, 0x01, 120}, {0x10 | 5, 100, 0x41, 80},
                 {0x30 | 6, 60, 0x42, 150}};
    RunOptions ro;
    ro.png_device_path = "\\mikie.png";
    RunResult r = run_mikie(s, SHOWN, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/mikie_golden.png"), "");
}

TEST(MikieFamily, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    for (const char* game : {"mikie", "mikiej", "mikiehs"}) {
        RunResult r = run_mikie(blank(), 2, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    RunOptions ro;
    // run_mikie still expects result 0 here, so the absent file has to be reported without
    // stopping the game.
    ro.omit_files = {"h03_i07.bin"};
    RunResult missing = run_mikie(blank(), 2, ro, "mikiehs");
    EXPECT_EQ(undumped_file_problem(missing, "h03_i07.bin"), "");
}

}  // namespace
