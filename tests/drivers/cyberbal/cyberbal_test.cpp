// The Cyberball boards on their synthetic scene: the three entries and
// their input lists, the missing-file message, CPU 2's release and the
// shared RAM, the screen choice, the first band's vertical scroll, chained
// objects and their x wrap, the palette rule, each sound source reaching the
// PCM, the EEPROM defaults. One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardsound/cyberbal.h"
#include "boardvideo/cyberbal.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "drivers/cyberbal.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/cyberbal_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"
#include "video/palette.h"

namespace {

using namespace vt::cyberbal;

vt::M68kBoardScene layout(uint32_t ram) {
    vt::M68kBoardScene s;
    s.ram = ram;
    return s;
}

vt::RunResult run(const char* game, const Scene& scene, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    const bool two = std::string(game) != "cyberb2p";
    if (two)
        ro.capture_ranges = {{2, RAM0, RAM0 + 0x3FF}, {2, RAM2, RAM2 + 0x3FF}};  // the shared RAM is CPU 2's
    else
        ro.capture_ranges = {{0, RAM_B2P, RAM_B2P + 0x3FF}};
    return vt::run_game(game, regions(game, scene), ro);
}

uint32_t rgb(uint16_t word) {
    uint8_t r, g, b;
    cyberbal_decode_color(word, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

TEST(CyberbalBoard, EntriesStartAndTheInputListsAreSound) {
    EXPECT_EQ(vt::input_list_problem(cyberbal_input_list), "");
    EXPECT_EQ(vt::input_list_problem(cyberb2p_input_list), "");
    for (const char* game : {"cyberbal", "cyberbt", "cyberb2p"}) {
        const vt::RunResult r = run(game, {}, 2);
        ASSERT_EQ(r.result, 0) << game << r.output;
        EXPECT_GE(r.frames_run, 2) << game;
    }
    EXPECT_EQ(vt::undumped_file_problem("cyberbal", regions("cyberbal"), "cyberbal.89.2"), "");
}

TEST(CyberbalBoard, CpuTwoRunsOnlyAfterTheReleaseAndSharesTheUpperRam) {
    const vt::RunResult r = run("cyberbal", {}, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene cpu0 = layout(RAM0), cpu2 = layout(RAM2);
    EXPECT_EQ(r.word(2, vt::m68k_exception_count(cpu0)), 0);
    EXPECT_EQ(r.word(2, vt::m68k_level_count(cpu0, 1)), 1);  // the 6502's answer
    EXPECT_EQ(r.word(2, RAM0 + ANSWER) >> 8, 0x42);
    EXPECT_EQ(r.word(2, vt::m68k_exception_count(cpu2)), 0);
    EXPECT_NEAR(r.word(2, vt::m68k_level_count(cpu2, 1)), r.frames_run, 2);
    EXPECT_EQ(r.word(2, SHARED_SEEN), SHARED_VALUE);
    EXPECT_EQ(r.word(2, DROPPED_SEEN), 0) << "CPU 0's writes at FFA000 are dropped";

    Scene held;
    held.release = false;
    const vt::RunResult h = run("cyberbal", held, 4);
    ASSERT_EQ(h.result, 0) << h.output;
    EXPECT_EQ(h.word(2, vt::m68k_level_count(cpu2, 1)), 0);
    EXPECT_EQ(h.word(2, SHARED_SEEN), 0);
}

TEST(CyberbalVideo, TheScreenInputsPickTheScreenAtTheNextInterruptChange) {
    std::vector<int> screens;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        screens.push_back(cyberbal_screen());
        input_port_set_value(2, 0xFFFE);  // "Select Right Screen" held (active high)
        atari_update_interrupts(0);
        screens.push_back(cyberbal_screen());
        input_port_set_value(2, 0xFFFF);  // both held
        atari_update_interrupts(0);
        screens.push_back(cyberbal_screen());
        input_port_set_value(2, 0xFFFE);
        atari_update_interrupts(0);
    }}});
    const vt::RunResult r = run("cyberbal", {}, 5, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(screens, (std::vector<int>{0, 1, 0}));
    // The last frame shows screen 1: its own colour, no objects.
    EXPECT_EQ(r.rgb(BLOCK_X, BLOCK_Y), rgb(SCREEN1_RGB));
    EXPECT_EQ(r.rgb(OBJECT_X, OBJECT_Y), 0u);
}

// Every run loads the chosen screen's palette RAM at its start, also when
// the game before ended on the same screen: a colour the game has not
// written yet is its RAM's (black), not the palette's start-up pattern.
TEST(CyberbalVideo, EveryRunLoadsItsScreensPalette) {
    constexpr int ENTRY = 2;  // a colour the scene never writes (green in the start-up pattern)
    for (int run_number = 0; run_number < 2; run_number++) {
        uint8_t seen[3] = {1, 1, 1};
        vt::RunOptions ro;
        ro.on_frame = vt::at_frames({{2, [&] { std::memcpy(seen, palette_rgb + 3 * ENTRY, 3); }}});
        const vt::RunResult r = run("cyberbal", {}, 3, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(seen[0] | seen[1] | seen[2], 0) << "run " << run_number;
    }
}

TEST(CyberbalVideo, SceneChainedObjectAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\cyberbal.png";
    const vt::RunResult r = run("cyberbal", {}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // Rows 1-31 carry horizontal-scroll words with bit 0 set: row 0's value
    // (0) holds, so the block stands where it was written.
    vt::expect_probes(r,
                      {
                          {BLOCK_X, BLOCK_Y, rgb(SCREEN0_RGB)},
                          {BLOCK_X + BLOCK_W - 1, BLOCK_Y + BLOCK_H - 1, rgb(SCREEN0_RGB)},
                          {BLOCK_X + BLOCK_W, BLOCK_Y, 0},
                          {BLOCK_X, BLOCK_Y - 1, 0},
                          {OBJECT_X, OBJECT_Y, rgb(OBJECT_RGB)},
                          {CHAINED_X + 15, OBJECT_Y + 7, rgb(OBJECT_RGB)},  // the chained one, not at its own x
                          {CHAINED_X + 16, OBJECT_Y, 0},
                          {500, OBJECT_Y, 0},
                      },
                      "cyberbal");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cyberbal_golden.png"), "");
}

// Alphanumerics row 11's bank word acts from line 96: the block's tiles
// below are drawn again in bank 1's colour, those above keep bank 0's.
TEST(CyberbalVideo, ABankChangeRedrawsTheLowerBand) {
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        const uint16_t bank1 = 1 << 1;
        std::memcpy(cyberbal_screen0_pf + 0x2000 + 2 * (11 * 64 + 50), &bank1, 2);
        std::memcpy(cyberbal_screen0_pf + 0x2000 + 2 * (12 * 64 + 50), &bank1, 2);
    }}});
    const vt::RunResult r = run("cyberbal", {}, 4, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {BLOCK_X, 95, rgb(SCREEN0_RGB)},
                          {BLOCK_X, 96, rgb(BANK1_RGB)},
                          {BLOCK_X + BLOCK_W - 1, BLOCK_Y + BLOCK_H - 1, rgb(BANK1_RGB)},
                      },
                      "bank 1 from line 96");
}

// Row 31's vertical-scroll word acts from line 256 on, which is the next
// frame's first band: lines 0-7 show the map from the line the word names
// (76), so the block's top (map line 80) appears from line 4. Line 8 follows
// row 0's word again (map line 8, empty).
TEST(CyberbalVideo, RowThirtyOnesScrollWordPlacesTheNextFramesFirstBand) {
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{1, [&] {
        const uint16_t w52 = uint16_t(76 << 7);
        std::memcpy(cyberbal_screen0_pf + 0x2000 + 2 * (31 * 64 + 52), &w52, 2);
    }}});
    const vt::RunResult r = run("cyberbal", {}, 4, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {BLOCK_X, 0, 0},
                          {BLOCK_X, 3, 0},
                          {BLOCK_X, 4, rgb(SCREEN0_RGB)},
                          {BLOCK_X + BLOCK_W - 1, 7, rgb(SCREEN0_RGB)},
                          {BLOCK_X + BLOCK_W, 7, 0},
                          {BLOCK_X, 8, 0},
                          {BLOCK_X, BLOCK_Y, rgb(SCREEN0_RGB)},
                      },
                      "first band from map line 76");
}

// x 672-1023 wraps to -352..-1; the chained object follows from there.
TEST(CyberbalVideo, ObjectXWrapsBelowZero) {
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{1, [&] {
        const uint16_t w3 = uint16_t((1023 << 6) | 0x10);  // x 1019: -5
        std::memcpy(cyberbal_screen0_pf + 0x3000 + 6, &w3, 2);
    }}});
    const vt::RunResult r = run("cyberbal", {}, 4, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {0, OBJECT_Y, rgb(OBJECT_RGB)},
                          {10, OBJECT_Y, rgb(OBJECT_RGB)},   // the first object's last column
                          {26, OBJECT_Y, rgb(OBJECT_RGB)},   // the chained one at 11-26
                          {27, OBJECT_Y, 0},
                          {OBJECT_X, OBJECT_Y, 0},
                      },
                      "wrapped");
}

TEST(CyberbalVideo, PaletteRule) {
    struct Case {
        uint16_t word;
        uint32_t rgb;
    };
    const Case cases[] = {{0xFFFF, 0xFFFFFF}, {0x7FFF, 0xFBFBFB}, {0x8000, 0x040404}, {0x0000, 0}, {0x7C00, 0xFB0000}};
    for (const Case& c : cases) EXPECT_EQ(rgb(c.word), c.rgb) << std::hex << c.word;
}

TEST(CyberbalBoard, EachSoundSourceReachesThePcm) {
    auto loudness = [](const char* game, const Scene& scene) {
        const vt::RunResult r = run(game, scene, 8);
        EXPECT_EQ(r.result, 0) << r.output;
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    Scene ym, samples;
    ym.ym2151 = true;
    samples.samples = true;
    EXPECT_LT(loudness("cyberbal", {}), 1.0);
    EXPECT_GT(loudness("cyberbal", ym), 50.0);
    EXPECT_GT(loudness("cyberbal", samples), 50.0);  // the sample player, started by the 6502
    EXPECT_GT(loudness("cyberb2p", ym), 50.0);
    EXPECT_GT(loudness("cyberb2p", samples), 50.0);
}

TEST(CyberbalBoard, EepromDefaultsSurviveARun) {
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run("cyberbal", {}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(2, RAM0 + EEPROM_SEEN), 0xFF1A);  // cell 16 of the factory image: 0x1A1A
    ro.settings_saved = true;
    const vt::RunResult second = run("cyberbal", {}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(2, RAM0 + EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
}

}  // namespace
