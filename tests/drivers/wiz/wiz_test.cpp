// The Wiz and Stinger boards end to end: the PROM palette, the scrolled
// background under the flips and banks, the column attribute writes, the
// foreground layer, both sprite lists with their sets and the sprite bank,
// the sound latch's refused value, the sound CPU's NMIs and AY tone, the
// inputs, the input lists, the golden picture and every entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardvideo/wiz.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/wiz.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/wiz_scenes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// The scene becomes ROM images for the named board, and the tests run that board through here. The
// reset comes first so that state poked by one run does not carry into the next, since several
// tests run more than one scene in a loop.
RunResult run(const WizScene& sc, int frames = 4, RunOptions ro = {}, const char* name = "wiz") {
    wiz_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, wiz_images(game_list[find_game(name)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// A blank background (code 0, colour 0, no scroll).
WizScene blank() {
    // The 64 attribute bytes are 32 columns of two: the scroll byte, then the colour byte.
    WizScene sc;
    sc.background.assign(0x400, 0);
    sc.bg_attributes.assign(64, 0);
    return sc;
}

// Works back from a screen pixel to the background cell that should cover it. Flip x mirrors the
// column, and the scroll is then looked up for that mirrored column. Flip y subtracts the scroll
// and mirrors the row. With scroll 20 at y = 240, the unflipped line is 260 & 255 = 4, row 0;
// flipped it is 220, row 31 - 27 = 4. The mask wraps both overflow and negative values around the
// 256-line map.
uint32_t background(int x, int y, bool fx, bool fy, int set, int palette_bank = 0) {
    const int col = fx ? 31 - x / 8 : x / 8;
    const int s = wiz_bg_scroll(col);
    const int ty = fy ? (y - s) & 255 : (y + s) & 255;
    const int row = fy ? 31 - ty / 8 : ty / 8;
    const int code = palette_bank * 8 + wiz_bg_colour(col);
    // The pen is always looked up at pixel (0, 0) of the character, so the prediction holds only
    // where the background characters are one pen throughout. Palette bank 1 with column colour 2
    // gives code 10, whose pens start at 80.
    return wiz_rgb(8 * code + wiz_char_pen(set, wiz_bg_code(row * 32 + col), 0, 0));
}

TEST(WizScreen, BackgroundScrollsPerColumnUnderFlipsAndBanks) {
    struct Case {
        uint8_t flip_x, flip_y, char_bank0, char_bank1, palette_bank0;
    } cases[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 0}};
    for (const Case& c : cases) {
        WizScene sc;
        sc.pokes = {{0xF006, c.flip_x}, {0xF007, c.flip_y}, {0xF004, c.char_bank0}, {0xF005, c.char_bank1},
                    {0xF002, c.palette_bank0}};
        RunResult r = run(sc);
        // The two bank bits weigh differently: 0xF005 alone selects set 3, 0xF004 alone set 4.
        const int set = 2 + c.char_bank1 + 2 * c.char_bank0;
        const auto want = [&](int x, int y) { return background(x, y, c.flip_x, c.flip_y, set, c.palette_bank0); };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, "set " + std::to_string(set)), 0);
    }
    // Stinger: the background set is 2 + character bank bit 0.
    WizScene sc;
    sc.pokes = {{0xF004, 1}};
    RunResult r = run(sc, 4, {}, "stinger");
    const auto want = [](int x, int y) { return background(x, y, false, false, 3); };
    EXPECT_EQ(picture_differences(r, {0, 256, 5, 16, 240, 5}, want, "stinger"), 0);
}

// The dirty flags are counted inside one frame callback, after earlier frames have been drawn, so
// the count starts at 0 and each write's effect shows by itself.
TEST(WizBoard, AColumnColourRedrawsItsColumnAndAScrollRedrawsNothing) {
    std::vector<int> seen;
    RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() != 2) return;
        auto dirty = [] { return int(std::count(video_dirty_cells, video_dirty_cells + videoram_size, 1)); };
        seen.push_back(dirty());
        wiz_attributes_w(2 * 5, 77);  // a scroll byte
        seen.push_back(dirty());
        wiz_attributes_w(2 * 5 + 1, wiz_bg_colour(5));  // the colour it holds
        seen.push_back(dirty());
        // Flipping bit 0 guarantees a colour other than the one held. The total and the count
        // within column 5 must both be 32, which shows that no cell of another column was marked.
        wiz_attributes_w(2 * 5 + 1, wiz_bg_colour(5) ^ 1);
        seen.push_back(dirty());
        int in_column = 0;
        for (int i = 5; i < videoram_size; i += 32) in_column += video_dirty_cells[i];
        seen.push_back(in_column);
    };
    // The default scene is needed rather than blank(), because the write above counts as unchanged
    // only if column 5 really holds wiz_bg_colour(5).
    run(WizScene{}, 4, ro);
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 32, 32}));
}

TEST(WizScreen, ForegroundColoursComeFromColourRamOnWizAndTheColumnOnStinger) {
    for (const char* game : {"wiz", "stinger"}) {
        WizScene sc = blank();
        sc.foreground.assign(0x400, 0), sc.fg_colours.assign(0x400, 0), sc.fg_attributes.assign(64, 0);
        sc.foreground[12 * 32 + 6] = 8, sc.fg_colours[12 * 32 + 6] = 2;
        sc.fg_attributes[2 * 6] = 16, sc.fg_attributes[2 * 6 + 1] = 5;  // column 6: up 16, colour 5
        sc.pokes = {{0xF005, 1}};                                         // the foreground from set 1
        RunResult r = run(sc, 4, {}, game);
        // Colour RAM says 2 and the column attribute says 5, so the corner pen tells the sources
        // apart: 8 * 2 + 3 = 19 on wiz, 8 * 5 + 3 = 43 on stinger.
        const int colour = std::string(game) == "wiz" ? 2 : 5;
        // Set 1's marker: corner pen 3 at (48, 96 - 16).
        expect_probes(r, {{48, 80, wiz_rgb(8 * colour + 3)}, {53, 80, wiz_rgb(8 * colour + 1)},
                          {48, 85, wiz_rgb(8 * colour + 2)}, {52, 84, wiz_rgb(wiz_char_pen(2, 0, 0, 0))}},
                      game);
    }
}

// List 2's marker is expected unchanged in every case, while list 1's sprite changes pen with the
// bank or with the list's first entry.
TEST(WizScreen, SpritesTheirSetsTheBankAndTheHiddenOnes) {
    struct Case {
        uint8_t bank;
        bool first_marks_set8;
        uint32_t pen;  // what sprite 129 of list 1 shows; 0: nothing
    } cases[] = {{0, false, 5}, {1, false, 7}, {0, true, 7}, {2, false, 0}};
    for (const Case& c : cases) {
        errorlog_capture(true);
        errorlog_clear_captured();
        WizScene sc = blank();
        // A sprite's top line is 240 minus its first byte, so 100 puts the marker at (60, 140).
        sc.sprites2 = {{100, 128, 3, 60}, {0, 129, 3, 80}, {100, 129, 3, 0}};  // marker; y = 0 and x = 0 hidden
        // Only the first entry's y differs between the cases: at 40 instead of 0, sprite 129 shows
        // pen 7 even in bank 0. That sprite lands at (120, 240 - 150 = 90), just up and left of
        // the probe at (125, 95).
        sc.sprites1 = {{c.first_marks_set8 ? uint8_t(40) : uint8_t(0), 0x10, 0, 30}, {150, 129, 6, 120}};
        sc.pokes = {{0xF000, c.bank}};
        RunResult r = run(sc);
        errorlog_capture(false);
        const uint32_t back = wiz_rgb(0);
        const std::string what = "bank " + std::to_string(c.bank) + (c.first_marks_set8 ? " set 8" : "");
        expect_probes(r, {{60, 140, wiz_rgb(24 + 3)}, {65, 140, wiz_rgb(24 + 1)}, {60, 145, wiz_rgb(24 + 2)},
                          {85, 235, back}, {5, 145, back}, {20, 145, back},
                          {125, 95, c.pen ? wiz_rgb(48 + static_cast<int>(c.pen)) : back}},
                      what);
        const auto& lines = errorlog_captured();
        // Bank 2 draws nothing from list 1 and is logged once for the whole run, not once a frame.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("sprite bank 2") != std::string::npos; }),
                  c.bank == 2 ? 1 : 0)
            << what;
    }
}

TEST(WizSound, NinetyLeavesTheLatchTheToneFollowsAndThreeNmisAFrame) {
    WizScene sc = blank();
    sc.pokes = {{0xF800, 0x90}};
    RunResult r = run(sc, 30);
    EXPECT_EQ(r.cpu_mem(1, WIZ_SOUND_RAM + 4), 0x40);
    // The NMI count is a 16-bit word, low byte first; the tolerance of 3 is one frame's worth.
    const int nmis = r.cpu_mem(1, WIZ_SOUND_RAM) | r.cpu_mem(1, WIZ_SOUND_RAM + 1) << 8;
    EXPECT_NEAR(nmis, 3 * r.frames_run, 3);
    // An AY tone lasts 16 x period clocks, so period 0x40 gives 1789750 / 1024, about 1748 Hz. The
    // first third of the recording is skipped to leave out the start-up.
    const double want = r.pcm_rate * 16.0 * 0x40 / 1789750.0;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
}

TEST(WizBoard, ScriptedInputsReachRamAndTheListsAreWhole) {
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}, {3, VK_UP, true}};
    WizScene sc = blank();
    RunResult r = run(sc, 10, ro);
    // Rebuilt from the same scene only to find the RAM addresses where the program stores its
    // input reads.
    const Z80BoardScene s = wiz_main_scene(sc);
    EXPECT_EQ(r.mem(board_scene_copy(s, 0)), 0x01);
    EXPECT_EQ(r.mem(board_scene_copy(s, 1)), 0x04);
    EXPECT_EQ(r.mem(board_scene_copy(s, 3)), 0x10);  // Lives "3"
    for (const InputPortTemplate* list : {input_ports_stinger, input_ports_scion, input_ports_wiz})
        EXPECT_EQ(input_list_problem(list), "");
}

TEST(WizScreen, GoldenPicture) {
    WizScene sc;
    sc.foreground.assign(0x400, 0), sc.fg_colours.assign(0x400, 0), sc.fg_attributes.assign(64, 0);
    // A step of 37 moves one row down and five columns across, spreading the markers over
    // differently scrolled columns.
    for (int i = 0; i < 0x400; i += 37) sc.foreground[i] = 8, sc.fg_colours[i] = static_cast<uint8_t>(i % 8);
    for (int c = 0; c < 32; c++) sc.fg_attributes[2 * c] = static_cast<uint8_t>(3 * c);
    sc.sprites2 = {{100, 128, 3, 60}, {150, 129, 5, 160}};
    // The empty first entry keeps the slot that can switch the list's sprite set from doing so.
    sc.sprites1 = {{0, 0, 0, 0}, {60, 129, 6, 120}};
    sc.pokes = {{0xF003, 1}};
    RunOptions ro;
    ro.png_device_path = "\\wiz.png";
    RunResult r = run(sc, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/wiz_golden.png"), "");
}

TEST(WizFamily, EveryEntryStartsAndTheUnknownSetsReportNoGoodDump) {
    for (const char* game : {"stinger", "scion", "scionc", "wiz", "wizt"}) {
        RunResult r = run(blank(), 2, {}, game);
        // Only wiz must stay free of the message, so a report printed for every entry would fail
        // too.
        const bool known = std::string(game) == "wiz";
        EXPECT_EQ(r.output.find("NO GOOD DUMP KNOWN") != std::string::npos, !known) << game << ": " << r.output;
    }
}

}  // namespace
