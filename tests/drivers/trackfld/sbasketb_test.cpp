// The Super Basketball board end to end: the flip latch's redraws, the
// column scroll with its fixed columns, sprite halves, colour banks and the
// skipped record, interrupts, the golden picture and the ROM set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardsound/trackfld.h"
#include "boardvideo/sbasketb.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/sbasketb.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sbasketb_scenes.h"
#include "support/trackfld_scenes.h"
#include "video/generic.h"

namespace sbasketb_test {

namespace {

using namespace vt;
using namespace vt::sbasketb;

// Puts the sound and video state back before each machine, since both outlive a run, then plays
// the scene for the given frames; that argument replaces ro.frames. The sound CPU test does not
// come through here because it changes the ROM images first, so it repeats the two resets itself.
RunResult run(const Scene& s, int frames = 4, RunOptions ro = {}) {
    trackfld_sound_reset_state();
    sbasketb_video_reset_state();
    ro.frames = frames;
    RunResult r = run_game("sbasketb", regions(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

int irq_count(const RunResult& r) { return r.mem(RAM) << 8 | r.mem(RAM + 1); }

TEST(SbasketbScreen, AnyChangeOfTheFlipByteRedrawsEverything) {
    std::vector<int> dirty;
    RunOptions ro;
    ro.on_frame = [&dirty] {
        // Acting on one frame only keeps the list at exactly three counts. By frame 3 the scene
        // has been drawn and no cell is left dirty, hence the 0 expected first.
        if (current_frame_number() != 3) return;
        const auto count = [] { return static_cast<int>(std::count(video_dirty_cells, video_dirty_cells + videoram_size, 1)); };
        dirty.push_back(count());
        sbasketb_flipscreen_w(0, 2);  // flipped before, flipped after
        dirty.push_back(count());
        // Cleared by hand so that the next count shows the second write alone: the same value
        // again must mark nothing, while going from 1 to 2 marked all 32 * 32 = 1024 cells.
        std::fill(video_dirty_cells, video_dirty_cells + videoram_size, 0);
        sbasketb_flipscreen_w(0, 2);
        dirty.push_back(count());
    };
    Scene s;
    s.flip = 1;
    run(s, 5, ro);
    EXPECT_EQ(dirty, (std::vector<int>{0, 1024, 0}));
}

TEST(SbasketbScreen, ColumnsScrollOneLineBeyondTheByteExceptTheSixFixedOnes) {
    for (uint8_t scroll : {0, 8}) {
        Scene s;
        s.scroll = scroll;
        // Code 1 at row 6 of column 3 (fixed) and of column 10.
        s.cells = {{6 * 32 + 3, 1}, {6 * 32 + 10, 1}};
        RunResult r = run(s);
        const uint32_t on = char_rgb(0, char_pen(1)), off = char_rgb(0, 0);
        EXPECT_EQ(r.rgb(24, 48), on) << int(scroll);
        EXPECT_EQ(r.rgb(24, 55), on) << int(scroll);
        EXPECT_EQ(r.rgb(24, 47), off) << int(scroll);
        const int top = 48 - 1 - scroll;
        EXPECT_EQ(r.rgb(80, top), on) << int(scroll);
        EXPECT_EQ(r.rgb(80, top + 7), on) << int(scroll);
        EXPECT_EQ(r.rgb(80, top + 8), off) << int(scroll);
        EXPECT_EQ(r.rgb(80, top - 1), off) << int(scroll);
    }
}

TEST(SbasketbScreen, SpritesFromTheChosenHalfInTheChosenColourBank) {
    for (uint8_t bank : {0, 5, 15})
        for (uint8_t half : {0, 1}) {
            Scene s;
            s.bank = bank, s.half = half;
            // The records here run code, attribute, x, y, with x and y as plain screen positions.
            // The first sprite covers x 40-55 and y 60-75, so the check at (54, 70) reads its
            // column 14, and (40, 80) lies just below it.
            s.sprites = {{1, 3, 40, 60}, {2, 0x40 | 4, 100, 100}, {2, 7, 0, 0}};
            RunResult r = run(s);
            EXPECT_EQ(r.rgb(40, 60), sprite_rgb(bank, 3, 1)) << int(bank) << " " << int(half);
            EXPECT_EQ(r.rgb(54, 70), sprite_rgb(bank, 3, 15)) << int(bank);
            EXPECT_EQ(r.rgb(105, 105), sprite_rgb(bank, 4, 2)) << int(bank);
            EXPECT_EQ(r.rgb(40, 80), char_rgb(0, 0));
        }
    // The other half's records stay unseen.
    Scene s;
    s.half = 1;
    // The sprite is placed in half 1, then this write switches the display to half 0, so its place
    // must show the backdrop.
    s.steps = {step_write(0x3C85, 0)};
    s.sprites = {{2, 3, 40, 60}};
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(45, 65), char_rgb(0, 0));
}

TEST(SbasketbBoard, IrqsFollowTheEnableAndEveryTriggerWriteInterruptsTheSoundCpu) {
    Scene s;
    s.reads = {0x3E00, 0x3F00, 0x3C10};
    RunOptions ro;
    // The key goes down at frame 5 and is not released, so the program still sees it at the end.
    // Inputs are active low: the pressed coin clears bit 0, and 0xFF reads as 0xFE.
    ro.keys = {{5, VK_COIN1, true}};
    RunResult r = run(s, 12, ro);
    EXPECT_GE(irq_count(r), r.frames_run - 2);
    EXPECT_EQ(r.mem(m6809_copy(main_scene(s), 0)), 0xFF & ~0x01);
    EXPECT_EQ(r.mem(m6809_copy(main_scene(s), 1)), 0xFF);
    EXPECT_EQ(r.mem(m6809_copy(main_scene(s), 2)), 0x00);
    Scene off;
    // With the enable at 0 from the start, not a single interrupt may be counted.
    off.steps = {step_write(0x3C81, 0)};
    EXPECT_EQ(irq_count(run(off, 5)), 0);
    EXPECT_EQ(input_list_problem(input_ports_sbasketb), "");
}

TEST(SbasketbSound, EveryTriggerWriteInterruptsTheSoundCpu) {
    RegionImages images = regions(Scene{});
    const std::vector<uint8_t> sound = trackfld::sound_program();
    // The test's sound program replaces the start of the sound CPU's ROM, because it counts
    // interrupts and keeps a copy of the latch. The region must be at least as long as the
    // program.
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin());
    RunOptions ro;
    ro.frames = 7;
    ro.on_frame = [] {
        const int f = current_frame_number();
        // The latch is filled before the trigger, so the first interrupt already finds 0x3C there.
        if (f == 2) write_sound_latch1_w(0, 0x3C);
        // Three writes of the same value must give three interrupts. A trigger that reacts only to
        // a change from zero, as on the Track & Field board, would count one.
        if (f >= 2 && f <= 4) sbasketb_sound_irq_trigger_w(0, 5);  // the same value each time
    };
    trackfld_sound_reset_state();
    sbasketb_video_reset_state();
    RunResult r = run_game("sbasketb", images, ro);
    EXPECT_EQ(r.cpu_mem(1, trackfld::SOUND_IRQ_COUNT), 3);
    EXPECT_EQ(r.cpu_mem(1, trackfld::SOUND_LATCH_COPY), 0x3C);
}

TEST(SbasketbScreen, GoldenPicture) {
    Scene s;
    // Scroll 13 and bank 6 are both non-zero, so the picture also depends on the column scroll and
    // the sprite colour bank.
    s.scroll = 13, s.bank = 6;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col++) {
            // Codes 4 to 16 in a fixed pattern, with the rest of the cells left empty; code 16
            // takes colour 0 through k % 16. The stored picture has to be made again if any of
            // these numbers change.
            const int k = (row * 5 + col * 7) % 17;
            if (k < 4) continue;
            const uint16_t cell = static_cast<uint16_t>(row * 32 + col);
            s.cells.push_back({cell, static_cast<uint8_t>(k)});
            s.attrs.push_back({cell, static_cast<uint8_t>((k % 16) | (row == 7 ? 0x20 : 0))});
        }
    s.sprites = {{1, 3, 40, 60}, {1, 0x80 | 4, 120, 90}, {2, 9, 200, 150}, {1, 0x40 | 12, 160, 200}};
    RunOptions ro;
    ro.png_device_path = "\\sbasketb.png";
    RunResult r = run(s, 4, ro);
    // Stops here when no picture came back, so the run's output is shown rather than a failed
    // comparison.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/sbasketb_golden.png"), "");
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
}

}  // namespace

}  // namespace sbasketb_test
