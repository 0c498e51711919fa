// The Orca Marine Boy board end to end: the two-PROM palette, the character
// layer with its block of scrolled columns under the flips, the palette
// banks' redraws, Springer's inverted flip registers, the inverted interrupt
// gate, every refresh's sprite placement, the interrupts and AY tones, the
// input lists, the golden picture and every entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardlogic/espial.h"
#include "boardvideo/marineb.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/marineb.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/marineb_scenes.h"
#include "support/probes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// Runs one scene on one set and hands back everything recorded. `frames` overrides whatever `ro`
// carries, and the result check is an EXPECT, so a failed run still returns and the caller's own
// checks go on to report too.
RunResult run(const MarinebScene& sc, const char* name = "marineb", int frames = 4, RunOptions ro = {}) {
    // The flips and palette bank are globals that outlive a run; without this reset a test would
    // start with the last one's values.
    marineb_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, marineb_images(game_list[find_game(name)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Code 0 in colour 0 in all 0x400 cells, so that sprite probes aren't confused by characters.
MarinebScene blank() {
    MarinebScene sc;
    sc.video.assign(0x400, 0);
    sc.colours.assign(0x400, 0);
    return sc;
}

// Each colour code owns four successive pens: code 3, pen 1 is entry 13.
uint32_t colour(int code, int pen) { return marineb_rgb(4 * code + pen); }

TEST(MarinebScreen, ScrolledColumnBlockUnderTheFlips) {
    std::vector<uint8_t> v, c;
    marineb_standard(v, c);
    for (int flips = 0; flips < 3; flips++) {
        const bool fx = flips == 1, fy = flips == 2;
        MarinebScene sc;
        // 0x9800 holds the scroll, 0xA002 the x flip and 0xA001 the y flip. The two flips are
        // tried one at a time, never together.
        sc.pokes = {{0x9800, 20}, {0xA002, fx}, {0xA001, fy}};
        RunResult r = run(sc);
        // Marine Boy scrolls 24 columns: 0-23 up, or flipped in y 8-31 down.
        const auto want = [&](int x, int y) {
            const int tc = x / 8;
            const int ty = fy ? (tc >= 8 ? y - 20 : y) & 255 : (tc < 24 ? y + 20 : y) & 255;
            const int col = fx ? 31 - tc : tc, row = fy ? 31 - ty / 8 : ty / 8;
            const int i = row * 32 + col;
            // The expected pen is the character code itself, so the check is about where cells
            // land and not about their shapes.
            return colour(c[i] & 15, v[i] ? v[i] : 0);
        };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, "flips " + std::to_string(flips)), 0);
    }
}

TEST(MarinebBoard, PaletteBanksRedrawOnlyOnAChangeAndSpringerFlipsAreActiveLow) {
    std::vector<int> seen;
    RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() != 2) return;
        // Counts the cells marked for redraw; a full redraw marks all 1,024.
        auto dirty = [] { return int(std::count(video_dirty_cells, video_dirty_cells + videoram_size, 1)); };
        seen.push_back(dirty());
        marineb_palette_bank_0_w(0, 0xFE);  // bit 0 clear: the bit it holds
        seen.push_back(dirty());
        // This register supplies bit 1 of the bank, so writing 1 makes the bank 2 and, being a
        // change, dirties the whole screen.
        marineb_palette_bank_1_w(0, 0x01);
        seen.push_back(dirty());
        seen.push_back(marineb_palette_bank);
    };
    run(MarinebScene{}, "marineb", 4, ro);
    // In order: nothing dirty before the writes, nothing after the unchanged bit, every cell after
    // the change, then the bank itself.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1024, 2}));
    // Springer: 1 written to both flip registers leaves the screen upright.
    MarinebScene sc;
    sc.pokes = {{0xA001, 1}, {0xA002, 1}};
    RunResult r = run(sc, "springer");
    EXPECT_EQ(marineb_flipscreen_x, 0);
    EXPECT_EQ(marineb_flipscreen_y, 0);
    std::vector<uint8_t> v, c;
    marineb_standard(v, c);
    // No scroll is written here, so screen cell and video RAM cell are the same.
    const auto want = [&](int x, int y) {
        const int i = (y / 8) * 32 + x / 8;
        return colour(c[i] & 15, v[i]);
    };
    EXPECT_EQ(picture_differences(r, {0, 256, 5, 16, 240, 5}, want, "springer"), 0);
}

TEST(MarinebBoard, InterruptGateWrittenInvertedStopsTheNmis) {
    std::vector<int> seen;
    RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() == 3) {
            // The gate stores the opposite of what is written: 1 closes it here at frame 3, and 0
            // opens it again at frame 8.
            espial_interrupt_enable_w(0, 1);
            seen.push_back(interrupt_enable[0]);
        } else if (current_frame_number() == 8) {
            espial_interrupt_enable_w(0, 0);
            seen.push_back(interrupt_enable[0]);
        }
    };
    MarinebScene sc = blank();
    RunResult gated = run(sc, "marineb", 12, ro);
    // The same scene without the hook gives the count to compare against.
    RunResult plain = run(sc, "marineb", 12);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    const Z80BoardScene s = marineb_main_scene(game_list[find_game("marineb")], sc);
    const int nmis_gated = gated.mem(scene_nmi_count(s)), nmis_plain = plain.mem(scene_nmi_count(s));
    // Closed from frame 3 to frame 8, the gate costs 8 - 3 = 5 NMIs. Comparing two runs cancels
    // out any frames lost at start-up.
    EXPECT_EQ(nmis_plain - nmis_gated, 5);
    EXPECT_EQ(plain.mem(scene_irq_count(s)), 0);
}

TEST(MarinebScreen, EveryRefreshPlacesItsSprites) {
    {
        MarinebScene sc = blank();
        // Small sprite 5 (cell 29) and big sprite 1 (cell 25).
        sc.video[29] = 13 << 2, sc.colours[61] = 3, sc.video[61] = 100, sc.colours[29] = 50;
        // 32 pixels wide from x 150, so column 181 is its last and 182 must show the background.
        sc.video[25] = 0x10, sc.colours[57] = 5, sc.video[57] = 150, sc.colours[25] = 60;
        RunResult r = run(sc);
        // A sprite's y byte counts up from the bottom: 50 puts the small one at 240 - 50 = 190.
        // Its three probes hit different pens, so a mirrored or upside-down sprite fails.
        expect_probes(r, {{100, 190, colour(3, 3)}, {105, 190, colour(3, 1)}, {100, 195, colour(3, 2)},
                          {160, 170, colour(5, 1)}, {181, 195, colour(5, 1)}, {182, 170, colour(0, 0)}},
                      "marineb");
    }
    {
        MarinebScene sc = blank();
        // The big sprite at x 240, and again at x -16.
        sc.video[0x3DF] = 0x10, sc.colours[0x3DF] = 100, sc.video[0x3FF] = 240, sc.colours[0x3FF] = 7;
        RunResult r = run(sc, "changes");
        // From x 240 the sprite runs off the right edge; the copy at -16 covers columns 0 to 15,
        // so 5 is inside it and 20 is outside. 230 lies left of the first copy.
        expect_probes(r, {{245, 130, colour(7, 1)}, {5, 130, colour(7, 1)}, {20, 130, colour(0, 0)},
                          {230, 130, colour(0, 0)}},
                      "changes");
    }
    {
        MarinebScene sc = blank();
        sc.sprite_ram.assign(64, 0);
        // Hoccer takes code and x from separate sprite RAM, but colour and y still come from the
        // colour cells with the same offsets, 58 and 26.
        sc.sprite_ram[26] = 13 << 2, sc.sprite_ram[58] = 80, sc.colours[58] = 3, sc.colours[26] = 70;
        RunResult r = run(sc, "hoccer");
        expect_probes(r, {{80, 170, colour(3, 3)}, {85, 170, colour(3, 1)}, {80, 175, colour(3, 2)}}, "hoccer");
    }
    for (const char* game : {"wanted", "springer"}) {
        MarinebScene sc = blank();
        // Sprite 5 (cell 21): x = 240 - 100 - 1, mirrored since code bit 1 is clear.
        sc.video[21] = 13 << 2, sc.video[53] = 100, sc.colours[53] = 2, sc.colours[21] = 50;
        RunResult r = run(sc, game);
        // The sprite covers x 139 to 154. Mirrored, its left-edge pen 3 appears at 154, and the
        // pen 1 from offset 5 at 149.
        expect_probes(r, {{154, 190, colour(2, 3)}, {149, 190, colour(2, 1)}, {154, 195, colour(2, 2)}}, game);
    }
    {
        MarinebScene sc = blank();
        // The same bytes as for Wanted and Springer, but here x is 100 - 1 = 99 and the picture
        // isn't mirrored.
        sc.video[21] = 13 << 2, sc.video[53] = 100, sc.colours[53] = 2, sc.colours[21] = 50;
        RunResult r = run(sc, "hopprobo");
        expect_probes(r, {{99, 190, colour(2, 3)}, {104, 190, colour(2, 1)}}, "hopprobo");
    }
}

TEST(MarinebSound, TonesOnEveryChipAndWantedTakesIrqs) {
    struct Case {
        const char* game;
        uint8_t tone0, tone1;
    } cases[] = {{"marineb", 0x40, 0}, {"wanted", 0x50, 0}, {"wanted", 0, 0x60}};
    for (const Case& c : cases) {
        MarinebScene sc = blank();
        // One tone at a time, so the period measured can only come from the chip under test.
        sc.tone0 = c.tone0, sc.tone1 = c.tone1;
        RunResult r = run(sc, c.game, 30);
        // An AY tone lasts 16 x period clocks, here at 1.5 MHz: period 0x40 is 1,024 clocks, about
        // 1,465 Hz. The rate turns that into samples.
        const double want = r.pcm_rate * 16.0 * (c.tone0 ? c.tone0 : c.tone1) / 1500000.0;
        // Skips the first third of the recording, which includes the program's start-up.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02) << c.game;
        const Z80BoardScene s = marineb_main_scene(game_list[find_game(c.game)], sc);
        const bool wanted = std::string(c.game) == "wanted";
        // 30 frames with a bound of 20 leaves room for start-up; the next check proves the other
        // interrupt line stays silent.
        EXPECT_GT(r.mem(wanted ? scene_irq_count(s) : scene_nmi_count(s)), 20) << c.game;
        EXPECT_EQ(r.mem(wanted ? scene_nmi_count(s) : scene_irq_count(s)), 0) << c.game;
    }
}

TEST(MarinebBoard, ScriptedInputsReachRamAndTheListsAreWhole) {
    RunOptions ro;
    // Both keys go down at frame 3 and stay down, so the copies in RAM still show them when the
    // run ends.
    ro.keys = {{3, VK_COIN1, true}, {3, VK_UP, true}};
    MarinebScene sc = blank();
    RunResult r = run(sc, "marineb", 10, ro);
    const Z80BoardScene s = marineb_main_scene(game_list[find_game("marineb")], sc);
    EXPECT_EQ(r.mem(board_scene_copy(s, 1)), 0x01);  // player 1 up
    EXPECT_EQ(r.mem(board_scene_copy(s, 3)), 0x01);  // coin 1
    EXPECT_EQ(r.mem(board_scene_copy(s, 2)), 0x40);  // upright
    for (const InputPortTemplate* list : {input_ports_marineb, input_ports_changes, input_ports_hoccer,
                                          input_ports_wanted})
        EXPECT_EQ(input_list_problem(list), "");
}

TEST(MarinebScreen, GoldenPicture) {
    MarinebScene sc;
    marineb_standard(sc.video, sc.colours);
    // Starting at cell 64 keeps the pattern off the low cells, which hold the sprites' bytes set
    // below.
    for (int i = 64; i < 0x3C0; i += 13) sc.video[i] = 4, sc.colours[i] = static_cast<uint8_t>(0x30 | (i & 15));
    sc.video[29] = 13 << 2, sc.colours[61] = 3, sc.video[61] = 100, sc.colours[29] = 50;
    sc.video[25] = 0x10, sc.colours[57] = 5, sc.video[57] = 150, sc.colours[25] = 60;
    sc.video[27] = 0x20, sc.colours[59] = 9, sc.video[59] = 30, sc.colours[27] = 120;
    sc.pokes = {{0x9800, 12}, {0x9A00, 1}};
    RunOptions ro;
    ro.png_device_path = "\\marineb.png";
    RunResult r = run(sc, "marineb", 4, ro);
    // Stops here if no picture was written, since there would be nothing to compare.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/marineb_golden.png"), "");
}

TEST(MarinebFamily, EveryEntryStartsAndTheUnknownSetsReportNoGoodDump) {
    for (const char* game : {"marineb", "changes", "looper", "springer", "hoccer", "hoccer2", "wanted", "hopprobo"}) {
        RunResult r = run(blank(), game, 2);
        const bool unknown = std::string(game) == "looper" || std::string(game) == "hoccer2";
        // Compares for equality, so it also fails when a set with known dumps prints the message.
        EXPECT_EQ(r.output.find("NO GOOD DUMP KNOWN") != std::string::npos, unknown) << game << ": " << r.output;
    }
}

}  // namespace
