// The Orca Espial board end to end: the character layer with its attribute
// code bits and column scrolls, the attribute write's redraw, single and
// double-height sprites, the IRQ and NMI each frame, the sound CPU's tone,
// the inputs, the input list, the golden picture and both entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardvideo/espial.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/espial.h"
#include "support/board_harness.h"
#include "support/espial_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// A failed run is reported with EXPECT, so the caller still gets its result back and has to guard
// for itself where it needs a picture.
RunResult run(const EspialScene& sc, int frames = 4, RunOptions ro = {}, const char* name = "espial") {
    ro.frames = frames;
    RunResult r = run_game(name, espial_images(game_list[find_game(name)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Gives the full 1024 cells and 32 column scrolls as zeros, so that a test can index any cell
// directly and its probes see only what it adds.
EspialScene blank() {
    EspialScene sc;
    sc.video.assign(0x400, 0), sc.colours.assign(0x400, 0), sc.attributes.assign(0x400, 0), sc.scrolls.assign(32, 0);
    return sc;
}

// Each colour code owns four pens: code 9, pen 3 is entry 39.
uint32_t colour(int code, int pen) { return espial_rgb(4 * code + pen); }

TEST(EspialScreen, CellsTakeCodeBitsFromTheirAttributesAndScrollPerColumn) {
    RunResult r = run(EspialScene{});
    const auto want = [](int x, int y) {
        const int col = x / 8, row = ((y + espial_scroll(col)) & 255) / 8, i = row * 32 + col;
        return colour(espial_cell_colour(i), espial_char_pen(espial_cell_code(i) + 256 * espial_cell_attribute(i), 0, 0));
    };
    EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, "standard"), 0);
    // The attribute flips turn a marker cell.
    EspialScene sc = blank();
    // Row 5, column 3 covers x 24 to 31 and y 40 to 47. With both flips the probe at (31, 47)
    // shows the marker's own point (0, 0), pen 3, and (26, 47) shows (5, 0), pen 1.
    sc.video[5 * 32 + 3] = 4, sc.colours[5 * 32 + 3] = 9, sc.attributes[5 * 32 + 3] = 0x0C;
    RunResult m = run(sc);
    expect_probes(m, {{31, 47, colour(9, 3)}, {26, 47, colour(9, 1)}, {31, 42, colour(9, 2)}}, "flipped marker");
}

TEST(EspialBoard, AnAttributeWriteRedrawsEverythingOnlyWhenItChanges) {
    std::vector<int> seen;
    RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() != 2) return;
        auto dirty = [] { return int(std::count(video_dirty_cells, video_dirty_cells + videoram_size, 1)); };
        seen.push_back(dirty());
        espial_attributeram_w(40, espial_attributeram[40]);
        seen.push_back(dirty());
        // Flipping a bit gives a different value whatever the cell held. One changed attribute
        // then marks all 1024 cells, not just its own.
        espial_attributeram_w(40, espial_attributeram[40] ^ 4);
        seen.push_back(dirty());
    };
    run(EspialScene{}, 4, ro);
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1024}));
}

TEST(EspialScreen, SingleAndDoubleHeightSprites) {
    EspialScene sc = blank();
    // The low bit of the first byte asks for double height and the rest is the code. The y byte
    // counts from the bottom: 240 - 60 = 180 for the single sprite, while the tall one begins 16
    // lines higher, at 240 - 100 - 16 = 124, and ends before the background probe at 160.
    sc.sprites = {{2 << 1 | 1, 100, 100, 5, 0},  // code 2 at y 124, code 3 below at y 140
                  {1 << 1, 40, 60, 6, 0x04}};    // the marker mirrored at (40, 180)
    RunResult r = run(sc);
    expect_probes(r, {{105, 130, colour(5, 2)}, {105, 145, colour(5, 1)}, {105, 160, colour(0, 0)},
                      {55, 180, colour(6, 3)}, {50, 180, colour(6, 1)}, {55, 185, colour(6, 2)}},
                  "sprites");
}

TEST(EspialBoard, IrqAndNmiEachFrameAndTheSoundCommandPlaysItsTone) {
    EspialScene sc = blank();
    RunResult r = run(sc, 30);
    const Z80BoardScene s = espial_main_scene(sc);
    const int irqs = r.mem(scene_irq_count(s)), nmis = r.mem(scene_nmi_count(s));
    EXPECT_NEAR(irqs, r.frames_run, 2);
    EXPECT_NEAR(nmis, irqs, 1);
    EXPECT_EQ(r.cpu_mem(1, ESPIAL_SOUND_RAM + 4), 0x30);
    EXPECT_EQ(r.cpu_mem(1, ESPIAL_SOUND_RAM + 2), 1);  // one IRQ for the one command
    // A 16-bit counter, low byte first, that gains four per frame, so about 120 after 30 frames.
    EXPECT_NEAR(r.cpu_mem(1, ESPIAL_SOUND_RAM) | r.cpu_mem(1, ESPIAL_SOUND_RAM + 1) << 8, 4 * r.frames_run, 4);
    // A tone period is 16 clocks per unit: 0x30 is 48, so 768 clocks at 1.5 MHz, or 0.512 ms,
    // turned into samples by the output rate.
    const double want = r.pcm_rate * 16.0 * 0x30 / 1500000.0;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
}

TEST(EspialBoard, ScriptedInputsReachRamAndTheListIsWhole) {
    RunOptions ro;
    // Neither key is released, so both still show in the RAM copies when the run ends.
    ro.keys = {{3, VK_COIN1, true}, {3, VK_UP, true}};
    EspialScene sc = blank();
    RunResult r = run(sc, 10, ro);
    const Z80BoardScene s = espial_main_scene(sc);
    EXPECT_EQ(r.mem(board_scene_copy(s, 3)), 0x02 | 0x10);
    EXPECT_EQ(r.mem(board_scene_copy(s, 1)), 0x40);
    EXPECT_EQ(input_list_problem(input_ports_espial), "");
}

TEST(EspialScreen, GoldenPicture) {
    EspialScene sc;
    sc.sprites = {{2 << 1 | 1, 100, 100, 5, 0}, {1 << 1, 40, 60, 6, 0x04}, {1 << 1, 180, 150, 7, 0x08}};
    RunOptions ro;
    ro.png_device_path = "\\espial.png";
    RunResult r = run(sc, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/espial_golden.png"), "");
}

TEST(EspialFamily, BothEntriesStart) {
    for (const char* game : {"espial", "espiale"}) {
        RunResult r = run(blank(), 2, {}, game);
        // Comparing the two truth values checks both directions: espiale has to print the message
        // and espial must not.
        EXPECT_EQ(r.output.find("NO GOOD DUMP KNOWN") != std::string::npos, std::string(game) == "espiale")
            << game << ": " << r.output;
    }
}

}  // namespace
