// The Roc'n Rope board end to end: the shared-colour palette, the active-low
// flip latch turning the characters but not the sprites, character code bit
// 8, the vectors the program rewrites (kept over a machine reset, not into a
// new game), the IRQ gate, inputs, the sound board's tone, the golden picture
// and the ROM sets.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/timeplt.h"
#include "boardvideo/rocnrope.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/rocnrope.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/rocnrope_scenes.h"
#include "support/timeplt_scenes.h"

namespace {

using namespace vt;

// The table copies end within the second frame.
constexpr int SHOWN = 4;

// The frames argument overwrites ro.frames, so a frame count set in the options has no effect. A
// nonzero result is recorded with EXPECT, which lets the caller still receive the RunResult and
// check more of it.
RunResult run_rocnrope(const RocnropeScene& s, int frames = SHOWN, RunOptions ro = {}, const char* name = "rocnrope",
                       const std::vector<uint8_t>& sound = {}) {
    // Both resets come before the run, not after it, because callers read globals such as
    // rocnrope_flip once the run has returned.
    timeplt_sound_reset_state();
    rocnrope_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, rocnrope_images(game_list[find_game(name)], s, sound), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Code 0 and attribute 0 in all 0x400 cells. A plain RocnropeScene is not empty: the flip test
// uses one and expects the tile_k pattern from it, so tests that place their own cells start here.
RocnropeScene blank() {
    RocnropeScene s;
    s.video.assign(0x400, 0);
    s.attr.assign(0x400, 0);
    return s;
}

// High byte first, the order in which a 6809 stores a 16-bit value.
int word(const RunResult& r, uint16_t at) { return r.mem(at) << 8 | r.mem(at + 1u); }

TEST(RocnropePalette, CharactersLookUpTheSpritesSixteenColours) {
    std::vector<uint16_t> table;
    RunOptions ro;
    // Copies the 512 entries while the machine is running. The empty check keeps the first copy,
    // so later frames do not replace it.
    ro.on_frame = [&] {
        if (table.empty()) table.assign(Machine->game_colortable, Machine->game_colortable + 512);
    };
    run_rocnrope(blank(), 2, ro);
    // Stops here if no frame was seen, since the loops below would index an empty vector.
    ASSERT_EQ(table.size(), 512u);
    // Sprites own entries 256 to 511 and characters 0 to 255, each as 16 colours of 16 pens. For j
    // = 37 the entry is 293, looked up as colour 2, pen 5. The mask keeps both halves within the
    // same sixteen palette colours.
    for (int j = 0; j < 256; j++) EXPECT_EQ(table[256 + j], rocnrope_sprite_lookup(j / 16, j % 16) & 0x0F) << j;
    for (int k = 0; k < 256; k++) EXPECT_EQ(table[k], rocnrope_char_lookup(k / 16, k % 16) & 0x0F) << k;
}

TEST(RocnropeScreen, Writing0To8080FlipsTheCharactersAnd1UnflipsThemWhileSpritesStay) {
    struct Case {
        int first;   // written at the start
        int late;    // written at the third IRQ, or -1
        bool flipped;
    };
    // The four cases cover both start values, a late write that undoes the flip, and the value 2,
    // which flips as 0 does because its bit 0 is clear.
    for (const Case& c : {Case{1, -1, false}, Case{0, -1, true}, Case{0, 1, false}, Case{2, -1, true}}) {
        RocnropeScene s;
        s.flip_byte = c.first;
        // Six frames are run rather than SHOWN, so that frames are still drawn after a write made
        // at the third IRQ.
        if (c.late >= 0) s.late_steps = {step_write(0x8080, static_cast<uint8_t>(c.late))};
        s.sprites = {{140, 2, 0x80 | 3, 60}};  // solid at x 100-115, y 60-75
        RunResult r = run_rocnrope(s, 6);
        // The sprite area is tested first because the sprite covers the characters and must stay
        // put in both orientations. Elsewhere a flip only changes which cell is looked up, as each
        // cell is expected in one colour: the pixel (0, 16) is column 0, row 2, and flipped it
        // shows column 31, row 29, offset 959.
        const auto want = [&](int x, int y) {
            if (x >= 100 && x < 116 && y >= 60 && y < 76) return rocnrope_sprite_rgb(3, 2);
            int col = x / 8, row = y / 8;
            if (c.flipped) col = 31 - col, row = 31 - row;
            const int k = tile_k(static_cast<uint32_t>(row * 32 + col));
            return rocnrope_char_rgb(k / 3, k % 3 + 1);
        };
        const std::string what = "0x8080 " + std::to_string(c.first) + " then " + std::to_string(c.late);
        EXPECT_EQ(picture_differences(r, {0, 256, 1, 16, 240, 1}, want, what), 0);
        // The latch is active low, so the stored flag is the inverse of bit 0 of the byte written.
        EXPECT_EQ(rocnrope_flip, c.flipped ? 1 : 0) << what;
    }
}

TEST(RocnropeScreen, MarkerFlipsCodeBit8AndSpriteFlips) {
    for (int flip_byte : {1, 0}) {
        const bool flip = flip_byte == 0;
        RocnropeScene s = blank();
        s.flip_byte = flip_byte;
        // Cells are indexed as row * 32 + column, so this one is row 2, column 0. The attribute's
        // low bits give the colour, here 3.
        s.video[2 * 32] = 4, s.attr[2 * 32] = 3;                          // marker, unflipped
        s.video[5 * 32 + 7] = 4, s.attr[5 * 32 + 7] = 0x40 | 0x20 | 1;    // marker, both own flips
        s.video[8 * 32 + 3] = 2, s.attr[8 * 32 + 3] = 0x80 | 2;           // code 258
        // The first field places the sprite at x = 240 minus its value, so 200 gives x 40.
        // Attribute bit 7 is set for an upright sprite and clear for one flipped in y, while bit 6
        // mirrors in x.
        s.sprites = {{200, 1, 0x80 | 0x40 | 4, 100},  // marker mirrored in x at x 40-55
                     {80, 1, 0x00 | 6, 150},          // marker flipped in y at x 160-175, y 150-165
                     {80, 5, 0x80 | 4, 150}};         // see-through: sprite 1 shows under it
        RunResult r = run_rocnrope(s);
        // The marker's top-left pixel: flipped, the cell turns and its flips invert.
        auto cell = [&](int col, int row) {
            // Gives the top-left pixel of the place where a cell lands. Column 0, row 2 is at (0,
            // 16), or at (248, 232) when flipped.
            return flip ? std::pair{8 * (31 - col), 8 * (31 - row)} : std::pair{8 * col, 8 * row};
        };
        auto [x0, y0] = cell(0, 2);
        // The marker has pen 3 in its top-left pixel and pen 1 at the top right, so these two
        // probes tell a mirrored cell from an upright one.
        EXPECT_EQ(r.rgb(flip ? x0 + 7 : x0, flip ? y0 + 7 : y0), rocnrope_char_rgb(3, 3)) << flip;
        EXPECT_EQ(r.rgb(flip ? x0 : x0 + 7, flip ? y0 + 7 : y0), rocnrope_char_rgb(3, 1)) << flip;
        auto [x1, y1] = cell(7, 5);
        // With both of its own flips the corner is at the bottom right, (63, 47). The screen flip
        // cancels them, and the corner returns to the top left of the turned cell, (192, 208).
        EXPECT_EQ(r.rgb(flip ? x1 : x1 + 7, flip ? y1 : y1 + 7), rocnrope_char_rgb(1, 3)) << flip;
        auto [x2, y2] = cell(3, 8);
        EXPECT_EQ(r.rgb(x2 + 3, y2 + 3), rocnrope_char_rgb(2, 9)) << flip;
        // Mirrored in x, the marker's column 0 lands on x 55 and its column 8 on x 47. The
        // expected values do not depend on flip, since the latch leaves sprites alone.
        EXPECT_EQ(r.rgb(55, 100), rocnrope_sprite_rgb(4, 3)) << flip;
        EXPECT_EQ(r.rgb(47, 100), rocnrope_sprite_rgb(4, 1)) << flip;
        // Flipped in y, the marker's row 0 lands on y 165 and its row 7 on y 158.
        EXPECT_EQ(r.rgb(160, 165), rocnrope_sprite_rgb(6, 3)) << flip;
        EXPECT_EQ(r.rgb(160, 158), rocnrope_sprite_rgb(6, 2)) << flip;
    }
}

TEST(RocnropeBoard, ARewrittenIrqVectorHoldsOverAMachineResetButNotIntoANewGame) {
    RocnropeScene s = blank();
    s.late_irq = 3;
    s.late_steps = {step_write(0x8188, ROCNROPE_ALT_IRQ >> 8), step_write(0x8189, ROCNROPE_ALT_IRQ & 0xFF)};
    const M6809BoardScene m = rocnrope_program(s);
    RunOptions ro;
    int alt_before_reset = -1;
    ro.on_frame = [&] {
        // The second condition limits the test to one reset, even if the frame number should reach
        // 10 again afterwards.
        if (current_frame_number() != 10 || alt_before_reset >= 0) return;
        alt_before_reset = memory_region_base(MEMREGION_CPU1)[ROCNROPE_ALT_COUNT + 1];
        request_machine_reset();
    };
    RunResult r = run_rocnrope(s, 20, ro);
    EXPECT_EQ(r.mem(0xFFF8) << 8 | r.mem(0xFFF9), ROCNROPE_ALT_IRQ);
    // The vector changes at the third IRQ and the reset comes at frame 10, so several IRQs must
    // already have taken the new way.
    EXPECT_GT(alt_before_reset, 3);
    // After the reset the program cleared its count and every IRQ still went the new way.
    EXPECT_EQ(word(r, m6809_irq_count(m)), 0);
    // This count carries on from its value before the reset, and about ten frames are left in
    // which it can grow by more than five.
    EXPECT_GT(r.mem(ROCNROPE_ALT_COUNT + 1), alt_before_reset + 5);
    // The next game loads its ROMs again and starts with their vector.
    RunResult next = run_rocnrope(blank(), 8);
    // The address comes from the first scene's program, so this relies on the late steps not
    // moving the counter.
    EXPECT_EQ(word(next, m6809_irq_count(m)), next.frames_run);
    EXPECT_EQ(next.mem(ROCNROPE_ALT_COUNT + 1), 0);
}

TEST(RocnropeBoard, IrqsCountFramesUntil8087Gets0AndInputsReachRam) {
    RocnropeScene s = blank();
    s.late_irq = 20;
    s.late_steps = {step_write(0x8087, 0)};
    RunOptions ro;
    // Both keys go down before the twentieth IRQ, after which the count stops.
    ro.keys = {{5, VK_COIN1, true}, {12, VK_START1, true}};
    RunResult r = run_rocnrope(s, 40, ro);
    const M6809BoardScene m = rocnrope_program(s);
    EXPECT_EQ(word(r, m6809_irq_count(m)), 20);
    EXPECT_GE(r.frames_run, 40);
    // Inputs are active low: the two held keys clear bits 0 and 3, giving 0xF6.
    EXPECT_EQ(r.mem(m6809_copy(m, 0)), 0xFF & ~0x01 & ~0x08);
    EXPECT_EQ(r.mem(m6809_copy(m, 3)), 0xFF);  // the coinage defaults
    EXPECT_EQ(r.mem(m6809_copy(m, 4)), 0x7B);
    EXPECT_EQ(r.mem(m6809_copy(m, 5)), 0x3F);
    // Without the gate's write, one IRQ a frame.
    RunResult free_run = run_rocnrope(blank(), 12);
    EXPECT_EQ(word(free_run, m6809_irq_count(m)), free_run.frames_run);
    EXPECT_EQ(input_list_problem(input_ports_rocnrope), "");
}

TEST(RocnropeSound, TheSoundBoardPlaysTheCommandedTone) {
    RunResult r = run_rocnrope(blank(), 40, {}, "rocnrope", timeplt_sound_program(0x100, 0x8000));
    ASSERT_EQ(r.pcm_rate, 11025);
    // The tone's period in output samples: 1789772 / (16 * 256) is about 437 Hz, which at 11025
    // samples a second is about 25.2 samples.
    const double want = 11025.0 * 16 * 0x100 / 1789772.0;
    // The first third is left out so that the start of the program does not disturb the measured
    // period.
    const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 3);
    EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.01);
}

TEST(RocnropeScreen, GoldenPicture) {
    RocnropeScene s = blank();
    // Every third column, from column 0, stays blank. The special cells at columns 9 and 12
    // therefore stand alone, while the one at column 14 replaces a patterned cell.
    for (uint32_t o = 0; o < 0x400; o++)
        if ((o & 31) % 3) s.video[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), s.attr[o] = static_cast<uint8_t>(tile_k(o) / 3);
    s.video[6 * 32 + 9] = 4, s.attr[6 * 32 + 9] = 0x02;
    s.video[9 * 32 + 12] = 4, s.attr[9 * 32 + 12] = 0x60 | 3;
    s.video[12 * 32 + 14] = 2, s.attr[12 * 32 + 14] = 0x80 | 5;
    // The first and third sprites overlap at x 90-95, y 81-85, and the last two share one
    // position, so the picture also fixes the drawing order.
    s.sprites = {{150, 1, 0x80 | 1, 81}, {120, 1, 0x40 | 2, 81}, {160, 2, 0x80 | 5, 70}, {100, 5, 0x80 | 7, 140},
                 {100, 3, 0x80 | 6, 140}};
    RunOptions ro;
    ro.png_device_path = "\\rocnrope.png";
    RunResult r = run_rocnrope(s, SHOWN, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/rocnrope_golden.png"), "");
}

TEST(RocnropeFamily, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    for (const char* game : {"rocnrope", "rocnropk"}) {
        RunResult r = run_rocnrope(blank(), 2, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    RunOptions ro;
    // Leaving a file out must not stop the game: run_rocnrope still expects result 0, and the
    // missing file only has to be reported.
    ro.omit_files = {"rnr_h11.vid"};
    RunResult missing = run_rocnrope(blank(), 2, ro, "rocnropk");
    EXPECT_EQ(undumped_file_problem(missing, "rnr_h11.vid"), "");
}

}  // namespace
