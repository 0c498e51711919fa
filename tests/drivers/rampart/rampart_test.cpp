// Rampart on its synthetic scene: the entries and their input lists, the
// missing-file message, the scanline interrupt, the bitmap's colour counts
// and row flags, colours marked only while visible, the flipped object, the
// program-ROM window, the volume latch with both chips reaching the PCM, the
// YM2413's pitch, Arcade Classics' patches, the EEPROM file. One golden
// picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/rampart.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/rampart.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/rampart_scenes.h"
#include "support/temp_root.h"
#include "video/palette.h"

namespace {

using namespace vt::rampart;

vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

vt::RunResult run(const Scene& scene, int frames, vt::RunOptions ro = {}, const char* game = "rampart") {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(game, regions(scene, game), ro);
}

uint32_t rgb(uint16_t word) {
    uint8_t r, g, b;
    atari_rgb666_decode(word, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

TEST(RampartBoard, EntriesStartAndTheInputListsAreSound) {
    EXPECT_EQ(vt::input_list_problem(rampart_trackball_input_list), "");
    EXPECT_EQ(vt::input_list_problem(rampart_joystick_input_list), "");
    for (const char* game : {"rampart", "ramprt2p", "rampartj", "arcadecr"}) {
        const vt::RunResult r = run({}, 2, {}, game);
        ASSERT_EQ(r.result, 0) << game << r.output;
        EXPECT_GE(r.frames_run, 2) << game;
    }
    EXPECT_EQ(vt::undumped_file_problem("rampart", regions(), "rampart.92.0"), "");
}

TEST(RampartBoard, ScanlineInterruptFourTimesAFrameAndTheWindow) {
    const vt::RunResult r = run({}, 5);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = layout();
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 4)), 4 * r.frames_run, 4);
    EXPECT_EQ(r.word(0, WINDOW_SEEN), WINDOW_MARK);
}

TEST(RampartVideo, BitmapCountsAndRowFlags) {
    struct Seen {
        int32_t c0, c1, c2, c3;
        uint8_t flag;
    };
    std::vector<Seen> seen;
    auto note = [&](int row) {
        seen.push_back({rampart_color_count(0), rampart_color_count(1), rampart_color_count(2), rampart_color_count(3),
                        atari_pf_dirty[row]});
    };
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        const int32_t block = BLOCK_W * BLOCK_H;
        EXPECT_EQ(rampart_color_count(1), block);
        EXPECT_EQ(rampart_color_count(0), 344 * 240 - block);
        const uint32_t in_block = uint32_t(512 * BLOCK_Y + BLOCK_X);
        rampart_bitmap_w(in_block, 0x0101);  // unchanged
        note(BLOCK_Y);
        rampart_bitmap_w(in_block, 0x0203);  // two pixels change colour
        note(BLOCK_Y);
        rampart_bitmap_w(uint32_t(512 * 5 + 344), 0x0303);  // past the visible width
        note(5);
        rampart_bitmap_w(uint32_t(512 * 250), 0x0303);  // below the visible rows
        note(250);
        rampart_bitmap_w(in_block, 0xFF000000u | 0x0402);  // low byte only: 0x0202
        note(BLOCK_Y);
    }}});
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const int32_t block = BLOCK_W * BLOCK_H, rest = 344 * 240 - block;
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].c1, block);
    EXPECT_EQ(seen[0].flag, 0);
    EXPECT_EQ(seen[1].c1, block - 2);
    EXPECT_EQ(seen[1].c2, 1);
    EXPECT_EQ(seen[1].c3, 1);
    EXPECT_EQ(seen[1].flag, 1);
    EXPECT_EQ(seen[2].c3, 1);
    EXPECT_EQ(seen[2].c0, rest);
    EXPECT_EQ(seen[2].flag, 1);
    EXPECT_EQ(seen[3].c3, 1);
    EXPECT_EQ(seen[3].flag, 1);
    EXPECT_EQ(seen[4].c2, 2);
    EXPECT_EQ(seen[4].c3, 0);
}

TEST(RampartVideo, AColourIsMarkedOnlyWhileAPixelShowsIt) {
    std::vector<uint8_t> marks;
    const uint32_t at = uint32_t(512 * 200 + 100);
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({
        {2, [&] { rampart_bitmap_w(at, 0x0500); }},
        {3, [&] {
            marks.push_back(colors_in_use[5]);
            rampart_bitmap_w(at, 0x0000);
        }},
        {4, [&] { marks.push_back(colors_in_use[5]); }},
    });
    const vt::RunResult r = run({}, 5, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NE(marks[0], 0);
    EXPECT_EQ(marks[1], 0);
}

TEST(RampartVideo, SceneFlippedObjectAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\rampart.png";
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {BLOCK_X, BLOCK_Y, rgb(BLOCK_RGB)},
                          {BLOCK_X + BLOCK_W - 1, BLOCK_Y + BLOCK_H - 1, rgb(BLOCK_RGB)},
                          {BLOCK_X + BLOCK_W, BLOCK_Y, 0},
                          {OBJECT_X, OBJECT_Y, rgb(PEN5_RGB)},
                          {OBJECT_X + 8, OBJECT_Y + 7, rgb(PEN6_RGB)},
                          {OBJECT_X + 16, OBJECT_Y, rgb(PEN7_RGB)},
                          {OBJECT_X + 24, OBJECT_Y, 0},
                      },
                      "rampart");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/rampart_golden.png"), "");

    // Flipped, three wide at x 100: the first tile at 116, the last at 100.
    Scene flipped;
    flipped.flip = true;
    const vt::RunResult f = run(flipped, 3);
    ASSERT_EQ(f.result, 0) << f.output;
    vt::expect_probes(f,
                      {
                          {OBJECT_X + 16, OBJECT_Y, rgb(PEN5_RGB)},
                          {OBJECT_X + 8, OBJECT_Y, rgb(PEN6_RGB)},
                          {OBJECT_X, OBJECT_Y, rgb(PEN7_RGB)},
                      },
                      "flipped");
}

TEST(RampartBoard, TheLatchSetsTheVolumesAndBothChipsReachThePcm) {
    auto loudness = [](const Scene& scene) {
        const vt::RunResult r = run(scene, 8);
        EXPECT_EQ(r.result, 0) << r.output;
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    Scene ym, ym_off, ym_upper, oki, oki_off;
    ym.ym2413 = ym_off.ym2413 = ym_upper.ym2413 = true;
    ym.latch = 0x000E;     // FM 100 %, samples 0
    ym_off.latch = 0x0000;
    ym_upper.latch_upper = 0x00;  // the upper byte alone: no volume change
    oki.oki = oki_off.oki = true;
    oki.latch = 0x0020;
    oki_off.latch = 0x000E;
    EXPECT_LT(loudness({}), 1.0);
    EXPECT_GT(loudness(ym), 50.0);
    EXPECT_LT(loudness(ym_off), 1.0);
    EXPECT_GT(loudness(ym_upper), 50.0);
    EXPECT_GT(loudness(oki), 50.0);
    EXPECT_LT(loudness(oki_off), 1.0);
}

// The board's YM2413 runs at 3,579,545 Hz and plays at the chip's pitch,
// F x (clock / 72) x 2^(block - 19): the scene's F-number 428 at block 4 is
// 649.36 Hz, an octave above the 324.68 Hz that the OPL's own formula gives
// for the same registers. Instrument 7 (both operators at MUL 1) keeps the
// fundamental the strongest component, so rising zero crossings count it.
TEST(RampartBoard, TheYm2413PlaysAtTheChipsPitch) {
    Scene s;
    s.ym2413 = true;
    s.ym2413_instrument = 7;
    s.latch = 0x000E;  // FM 100 %
    const vt::RunResult r = run(s, 30);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GT(r.pcm_rate, 0);
    const double period = vt::mean_period(r.pcm, r.pcm.size() / 3, r.pcm.size());
    ASSERT_GT(period, 0.0);
    const double want = 428 * (3579545.0 / 72.0) / 32768.0;
    EXPECT_NEAR(1200.0 * std::log2(r.pcm_rate / period / want), 0.0, 5.0) << r.pcm_rate / period << " Hz";
}

TEST(RampartBoard, ArcadeClassicsPatchesTheFirstMatchAtEachWord) {
    std::vector<uint16_t> words(0x148000 / 2, 0);
    auto put = [&](size_t at, std::vector<uint16_t> seq) {
        for (size_t i = 0; i < seq.size(); i++) words[at + i] = seq[i];
    };
    put(0x100, {0x33C0, 0x0064, 0x7000});
    put(0x200, {0x33FC, 0x0000, 0x0064, 0x6000});
    put(0x300, {0x0839, 0x0006, 0x0064, 0x0011});
    put(0x7FFFB, {0x2D7C, 0x0064, 0x2000});        // the last word searched (0xFFFF6)
    put(0x80000, {0x2D7C, 0x0064, 0x2000});        // past the search
    auto* bytes = reinterpret_cast<uint8_t*>(words.data());
    EXPECT_EQ(arcadecr_patch_program(bytes, int32_t(words.size() * 2)), 4);
    EXPECT_EQ(words[0x101], 0x0072);
    EXPECT_EQ(words[0x102], 0x0000);
    EXPECT_EQ(words[0x202], 0x007E);
    EXPECT_EQ(words[0x203], 0x0000);
    EXPECT_EQ(words[0x301], 0x0000);
    EXPECT_EQ(words[0x303], 0x0003);
    EXPECT_EQ(words[0x7FFFC], 0x0046);
    EXPECT_EQ(words[0x80001], 0x0064);
    // A program too short for the search is patched only where it fits.
    std::vector<uint16_t> small = {0x33C0, 0x0064};
    EXPECT_EQ(arcadecr_patch_program(reinterpret_cast<uint8_t*>(small.data()), 4), 0);
    EXPECT_EQ(arcadecr_patch_program(nullptr, 0), 0);
}

TEST(RampartBoard, EepromDefaultsSurviveARunAndAWrongSizedFileIsIgnored) {
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run({}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFF50);  // cell 31 of the factory image: 0x5050
    ro.settings_saved = true;
    const vt::RunResult second = run({}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
    std::filesystem::resize_file(root.nvram_file("rampart"), 100);
    const vt::RunResult third = run({}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFF50);
}

}  // namespace
