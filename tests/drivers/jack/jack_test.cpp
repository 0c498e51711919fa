// The Jack the Giantkiller board end to end: the turned character layer with
// its code bits from colour RAM under both flips, the flip set by a read and
// its single redraw, sprites, the inverted palette RAM, the sound CPU's
// command IRQ and AY tone, the cycle timer on AY port B, inputs, the input
// lists, the golden picture and every entry's ROM set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardvideo/jack.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/jack.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/jack_scenes.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"
#include "video/generic.h"

namespace {

using namespace vt;

// Every test goes through here. The state reset comes first so that nothing from an earlier run
// carries over. `frames` overwrites whatever `ro.frames` held, so a frame count belongs in the
// argument. A nonzero result is recorded as a failure, but the run's result is still returned.
RunResult run(const JackScene& sc, int frames = 4, RunOptions ro = {}, const char* name = "jack") {
    jack_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, jack_images(game_list[find_game(name)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Both vectors get their full 0x400 cells, because the tests write straight into them by index.
JackScene blank() {
    JackScene sc;
    sc.video.assign(0x400, 0);
    sc.colours.assign(0x400, 0);
    return sc;
}

TEST(JackScreen, TurnedCellsTakeCodeBitsFromColourRamUnderBothFlips) {
    for (bool flip : {false, true}) {
        JackScene sc;
        sc.read_flip = flip;
        RunResult r = run(sc);
        // Works back from a screen pixel to its cell. The flip is undone first, then the index
        // runs down by columns, with row 0 at the end of each group of 32. Pixel (24, 32) is
        // column 3, row 4, cell 3 * 32 + 27 = 123; flipped it is column 28, row 27, cell 900. Of
        // the colour byte, bits 0-2 choose four palette entries and bits 3-4 go to the code.
        const auto want = [&](int x, int y) {
            int col = x / 8, row = y / 8;
            if (flip) col = 31 - col, row = 31 - row;
            const int i = col * 32 + 31 - row;
            return jack_colour(4 * (jack_cell_colour(i) & 7) + jack_solid_pen(jack_cell_code(i), jack_cell_colour(i) >> 3 & 3));
        };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, "flip " + std::to_string(flip)), 0);
    }
}

TEST(JackScreen, MarkerCellTurnsWithTheFlip) {
    for (bool flip : {false, true}) {
        JackScene sc = blank();
        sc.read_flip = flip;
        sc.video[3 * 32 + 31 - 4] = 4, sc.colours[3 * 32 + 31 - 4] = 2;  // column 3, row 4
        RunResult r = run(sc);
        // The flip moves the cell's corner from (24, 32) to (255 - 24, 255 - 32) = (231, 223), and
        // `d` then steps inwards from it. Pens 1 and 2 lie along different axes, so a cell with
        // its axes swapped fails too.
        const int x = flip ? 8 * 28 + 7 : 24, y = flip ? 8 * 27 + 7 : 32, d = flip ? -1 : 1;
        expect_probes(r, {{x, y, jack_colour(8 + 3)}, {x + 5 * d, y, jack_colour(8 + 1)}, {x, y + 5 * d, jack_colour(8 + 2)},
                          {x + 4 * d, y + 4 * d, jack_colour(8)}},
                      "flip " + std::to_string(flip));
    }
}

TEST(JackBoard, ReadingB507FlipsAndRedrawsEveryCharacterOnce) {
    std::vector<int> seen;
    RunOptions ro;
    ro.on_frame = [&] {
        // Counts only flags equal to 1; with every cell marked it gives 1024.
        auto dirty = [] { return int(std::count(video_dirty_cells, video_dirty_cells + videoram_size, 1)); };
        if (current_frame_number() == 2) {
            seen.push_back(dirty());
            seen.push_back(int(jack_flipscreen_r(1)));
            seen.push_back(jack_flip);
            seen.push_back(dirty());
            jack_flipscreen_w(1, 0);  // the flag it holds: nothing more to draw
            seen.push_back(dirty());
        } else if (current_frame_number() == 3) {
            // The frame drawn in between has cleared the marks. Reading again while the flip is
            // already set must leave them clear.
            seen.push_back(dirty());
            jack_flipscreen_r(1);
            seen.push_back(dirty());
            jack_flipscreen_w(0, 0xFF);  // 0xB506 clears it, whatever the data
            seen.push_back(jack_flip);
        }
    };
    run(blank(), 5, ro);
    // The first five values come from frame 2, the last three from frame 3.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1024, 1024, 0, 0, 0}));
}

TEST(JackScreen, SpritesPlaceFlipAndExtendTheirCode) {
    for (bool flip : {false, true}) {
        JackScene sc = blank();
        sc.read_flip = flip;
        // Each sprite is y, x, code, attributes. The first is probed at (103, 63), inside the cell
        // at x 100, y 60.
        sc.sprites = {{60, 100, 1, 0x08 | 5},   // code 0x101: pen 2 of colour 5
                      {60, 120, 1, 6},          // code 0x001: pen 1 of colour 6
                      {100, 40, 4, 0x80 | 3},   // marker mirrored in x
                      {150, 160, 4, 0x40 | 4}};  // marker flipped in y
        RunResult r = run(sc);
        // Pen 0 of a sprite is transparent, so inside the marker the background shows, not entry
        // 12 of its own colour.
        const uint32_t back = jack_colour(0);
        if (!flip) {
            expect_probes(r, {{103, 63, jack_colour(20 + 2)}, {123, 63, jack_colour(24 + 1)}, {47, 100, jack_colour(12 + 3)},
                              {42, 100, jack_colour(12 + 1)}, {47, 105, jack_colour(12 + 2)}, {43, 104, back},
                              {160, 157, jack_colour(16 + 3)}, {165, 157, jack_colour(16 + 1)}, {160, 152, jack_colour(16 + 2)}},
                          "unflipped");
        } else {
            // At (248 - x, 248 - y), both flips inverted: the marker mirrored
            // in x is now flipped in y only.
            expect_probes(r, {{148, 188, jack_colour(20 + 2)}, {128, 188, jack_colour(24 + 1)}, {208, 155, jack_colour(12 + 3)},
                              {213, 155, jack_colour(12 + 1)}, {208, 150, jack_colour(12 + 2)}, {212, 151, back},
                              {95, 98, jack_colour(16 + 3)}, {90, 98, jack_colour(16 + 1)}, {95, 103, jack_colour(16 + 2)}},
                          "flipped");
        }
    }
}

TEST(JackPalette, PaletteRamStoresTheInverseSo0xFFIsBlack) {
    JackScene sc = blank();
    // Offset 10 in a column is row 31 - 10 = 21, hence the probes at y 8 * 21 + 3.
    for (int k = 0; k < 8; k++) sc.video[(4 + k) * 32 + 10] = 3, sc.colours[(4 + k) * 32 + 10] = static_cast<uint8_t>(k);
    RunResult r = run(sc);
    for (int k = 0; k < 8; k++) EXPECT_EQ(r.rgb(8 * (4 + k) + 3, 8 * 21 + 3), jack_colour(4 * k + 3)) << k;
    // The loop compares the screen only with the helper; these two checks tie both to a literal
    // black.
    EXPECT_EQ(jack_colour(31), 0u);
    EXPECT_EQ(r.rgb(8 * 11 + 3, 8 * 21 + 3), 0u);  // colour 7 pen 3: written 0xFF
}

TEST(JackSound, CommandIrqPlaysItsToneAndTheTimerCountsSoundCycles) {
    struct Case {
        const char* game;
        int ticks;  // timer steps in 1280 sound-CPU cycles
    } cases[] = {{"jack", 10}, {"zzyzzyxx", 80}, {"brix", 80}, {"treahunt", 10}};
    for (const Case& c : cases) {
        JackScene sc = blank();
        RunResult r = run(sc, c.game == std::string("jack") ? 40 : 3, {}, c.game);
        // The byte cast keeps the difference right if the count wraps: 0x04 after 0xFA is still 10
        // steps. Ten steps in 1280 cycles is one every 128, eighty is one every 16.
        EXPECT_EQ(uint8_t(r.cpu_mem(1, JACK_TIMER1) - r.cpu_mem(1, JACK_TIMER0)), c.ticks) << c.game;
        EXPECT_EQ(r.cpu_mem(1, JACK_SOUND_LATCH), 0x40) << c.game;
        EXPECT_EQ(cpu_word(r, 1, JACK_SOUND_RAM + 2), 1) << c.game;  // one IRQ per command
        if (c.game != std::string("jack")) continue;
        ASSERT_GT(r.pcm_rate, 0);
        // An AY tone lasts 16 * period clocks, here 1024 at 1.5 MHz. At 44100 samples a second
        // that would be about 30.1 samples. The first third of the sound is left out of the
        // measurement.
        const double want = r.pcm_rate * 16.0 * 0x40 / 1500000.0;
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
    }
}

TEST(JackBoard, ScriptedInputsReachRamAndTheListsAreWhole) {
    RunOptions ro;
    ro.keys = {{5, VK_COIN1, true}, {5, VK_UP, true}};
    RunResult r = run(blank(), 12, ro);
    // Built from the same blank scene as the run, to find where its program stores the input
    // copies.
    const Z80BoardScene s = jack_main_scene(blank());
    EXPECT_EQ(r.mem(board_scene_copy(s, 0)), 0x40);  // coin 1, active high
    EXPECT_EQ(r.mem(board_scene_copy(s, 1)), 0x01);  // player 1 up
    EXPECT_EQ(r.mem(board_scene_copy(s, 2)), 0x00);
    for (const InputPortTemplate* list : {input_ports_jack, input_ports_zzyzzyxx, input_ports_freeze})
        EXPECT_EQ(input_list_problem(list), "");
}

TEST(JackScreen, GoldenPicture) {
    JackScene g = blank();
    // `i >> 5` is the column, so columns 0, 3, 6 and so on stay blank. The marker below stands in
    // one of them, column 9, at row 31 - 20 = 11.
    for (int i = 0; i < 0x400; i++)
        if ((i >> 5) % 3) g.video[i] = jack_cell_code(i), g.colours[i] = jack_cell_colour(i);
    g.video[9 * 32 + 20] = 4, g.colours[9 * 32 + 20] = 1;
    g.sprites = {{80, 150, 4, 2}, {80, 120, 4, 0xC0 | 3}, {120, 60, 1, 0x08 | 5}, {160, 200, 2, 6}};
    RunOptions ro;
    ro.png_device_path = "\\jack.png";
    RunResult r = run(g, 4, ro);
    // Stops here when no picture was written, so the comparison gets real data; it returns an
    // empty string on a match.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/jack_golden.png"), "");
}

TEST(JackFamily, EveryEntryStartsAndTheUnknownSetsReportNoGoodDump) {
    for (const char* game : {"jack", "jack2", "jack3", "treahunt", "zzyzzyxx", "zzyzzyx2", "brix", "freeze",
                             "sucasino"}) {
        RunResult r = run(blank(), 2, {}, game);
        const bool known = std::string(game) == "jack";
        // Checks both ways: jack must not print the message, and every other entry must.
        EXPECT_EQ(r.output.find("NO GOOD DUMP KNOWN") != std::string::npos, !known) << game << ": " << r.output;
    }
}

}  // namespace
