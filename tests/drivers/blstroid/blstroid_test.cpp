// Blasteroids on its synthetic scene: the entries and their input list, the
// missing-file message, the interrupt levels and the one-line scanline
// interrupts asked for by playfield column 40, the priority masks, object
// placement at the edges, vertical flip, the YM2151 reaching the PCM, the
// EEPROM file. One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/blstroid.h"
#include "core/memory.h"
#include "drivers/blstroid.h"
#include "support/blstroid_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"

namespace {

using namespace vt::blstroid;

constexpr uint32_t FIELD_RGB = 0x00FF00, COVER_RGB = 0x0000FF, OBJECT_RGB = 0xFF00FF, OBJECT2_RGB = 0xFFFF00;

// Carries nothing but the RAM base. That is all the interrupt test needs to ask
// vt::m68k_level_count and vt::m68k_exception_count where the counters lie.
vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

// Takes the options by value and overwrites frames and capture_ranges, so whatever a caller sets
// in those two is lost. r.word() reads from the 0x400 bytes captured at RAM on CPU 0.
vt::RunResult run(const Scene& scene, int frames, vt::RunOptions ro = {}, const char* name = "blstroid") {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(name, regions(name, scene), ro);
}

TEST(BlstroidBoard, EntriesStartAndTheInputListIsSound) {
    EXPECT_EQ(vt::input_list_problem(blstroid_input_list), "");
    for (const char* name : {"blstroid", "blstroi2"}) {
        const vt::RunResult r = run({}, 2, {}, name);
        ASSERT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 2) << name;
    }
    EXPECT_EQ(vt::undumped_file_problem("blstroid", regions(), "blstroid.8a.7"), "");
}

// Rows 3 and 10 ask for a scanline interrupt (lines 24 and 80), once a frame
// each; vblank comes once a frame; the JSA's answer arrives at level 4.
TEST(BlstroidBoard, InterruptsAndTheLink) {
    const vt::M68kBoardScene s = layout();
    std::vector<int> level1, level2;
    // Samples both counters while the game runs. memcpy takes each word in host order without
    // needing alignment, and a null host pointer leaves the count at 0.
    auto count = [&] {
        uint16_t a = 0, b = 0;
        if (const uint8_t* p = cpu_address_host_pointer(0, vt::m68k_level_count(s, 1))) std::memcpy(&a, p, 2);
        if (const uint8_t* p = cpu_address_host_pointer(0, vt::m68k_level_count(s, 2))) std::memcpy(&b, p, 2);
        level1.push_back(a);
        level2.push_back(b);
    };
    std::vector<int> raised;
    vt::RunOptions ro;
    // The samples are three frames apart, so two interrupts a frame give 6 and one gives 3,
    // whatever was counted during start-up. The second sample is taken before the direct ticks
    // below, which therefore cannot add to it.
    ro.on_frame = vt::at_frames({{2, count}, {5, [&] {
                                     count();
                                     for (int line : {16, 24, 32, 80, 88, 232}) {
                                         atari_scanline_int_state = 0;
                                         blstroid_scanline_tick(line);
                                         raised.push_back(atari_scanline_int_state);
                                     }
                                     atari_scanline_int_ack_w(0, 0);
                                 }}});
    const vt::RunResult r = run({}, 6, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    ASSERT_EQ(level1.size(), 2u);
    EXPECT_EQ(level1[1] - level1[0], 6) << "two a frame";
    EXPECT_EQ(level2[1] - level2[0], 3) << "one a frame";
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 4)), 1);
    EXPECT_EQ(r.word(0, ANSWER), 0xFF00 | SOUND_COMMAND);
    // The mask 0xCF leaves bits 4 and 5 out of the comparison; the other six bits of the low byte
    // must read 1.
    EXPECT_EQ(r.word(0, STATUS) & 0xCF, 0xCF) << "buttons up, service off";
}

TEST(BlstroidBoard, InterruptLevels) {
    struct Case {
        int sound, video, scanline, level;
    };
    // The highest pending source decides the level and the levels do not add up: with all three
    // set the answer is 4, and with video and scanline it is 2.
    const Case cases[] = {{1, 1, 1, 4}, {0, 1, 1, 2}, {0, 0, 1, 1}, {0, 0, 0, 0}, {1, 0, 0, 4}};
    std::vector<int> levels;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        for (const Case& c : cases) {
            atari_sound_int_state = c.sound;
            atari_video_int_state = c.video;
            atari_scanline_int_state = c.scanline;
            atari_update_interrupts(0);
            levels.push_back(blstroid_irq_level());
        }
        // Drops the states set by hand and recomputes the interrupts, so the rest of the run does
        // not go on with a request the board never made.
        atari_sound_int_state = atari_video_int_state = atari_scanline_int_state = 0;
        atari_update_interrupts(0);
    }}});
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(levels.size(), std::size(cases));
    for (size_t i = 0; i < levels.size(); i++) EXPECT_EQ(levels[i], cases[i].level) << i;
}

TEST(BlstroidVideo, PriorityWritesSetOneBitOfOneMask) {
    struct Case {
        uint32_t offset;
        int mask, bit;
    };
    // Offset bits 5 to 7 choose the mask, bits 1 to 4 the bit, and bit 8 adds 16 to it. For 0x0E2
    // that is mask 7, bit 1; for 0x1FE it is mask 7, bit 15 + 16 = 31.
    const Case cases[] = {{0x000, 0, 0}, {0x01E, 0, 15}, {0x020, 1, 0}, {0x0E2, 7, 1}, {0x100, 0, 16}, {0x1FE, 7, 31}};
    for (const Case& c : cases) {
        std::memset(blstroid_priority_masks, 0, sizeof blstroid_priority_masks);
        blstroid_priority_w(c.offset, 0xFFFF0001u);  // the keep-mask plays no part
        for (int m = 0; m < 8; m++)
            EXPECT_EQ(blstroid_priority_masks[m], m == c.mask ? 1u << c.bit : 0u) << c.offset << " mask " << m;
        // Data bit 0 alone decides: 0xFFFE has the other fifteen bits set and still clears the
        // mask bit.
        blstroid_priority_w(c.offset, 0xFFFE);
        EXPECT_EQ(blstroid_priority_masks[c.mask], 0u) << c.offset;
    }
    std::memset(blstroid_priority_masks, 0, sizeof blstroid_priority_masks);
}

TEST(BlstroidVideo, ObjectPlacement) {
    struct Case {
        uint16_t word0, word3;
        int32_t x, y;
    };
    // x is twice the top nine bits of word 3, less 1024 from 640 on: 0xFA00 gives 500, so 1000 -
    // 1024 = -24. y is 512 less the top nine bits of word 0 less the height, where low bits of 2
    // mean three 8-line tiles: 512 - 400 - 24 = 88. A result of 504 wraps to -8.
    const Case cases[] = {
        {uint16_t(400 << 7 | 2), uint16_t(48 << 7), 96, 88},
        {uint16_t(504 << 7), uint16_t(319 << 7), 638, 0},
        {0, 0x9F80, 638, 504 - 512},
        {0, 0xA000, 640 - 1024, -8},
        {0, 0xFA00, -24, -8},
    };
    for (const Case& c : cases) {
        const uint16_t words[4] = {c.word0, 0, 0, c.word3};
        int32_t x = 0, y = 0;
        blstroid_mo_position(words, &x, &y);
        EXPECT_EQ(x, c.x) << c.word3;
        EXPECT_EQ(y, c.y) << c.word0;
    }
}

// Colour 0 (mask bit set) lies under the object, colour 1 (mask empty) over it.
TEST(BlstroidVideo, ScenePriorityAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\blstroid.png";
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // The last probe, one pixel left of the block, must be black, which pins the block's left edge
    // to BLOCK_X.
    vt::expect_probes(r,
                      {
                          {BLOCK_X, BLOCK_Y, FIELD_RGB},
                          {BLOCK_X, BLOCK_Y + 31, FIELD_RGB},
                          {BLOCK_X + 15, BLOCK_Y + 31, FIELD_RGB},
                          {96, COVER_Y, COVER_RGB},
                          {111, COVER_Y + 7, COVER_RGB},
                          {96, 96, OBJECT2_RGB},
                          {111, 111, OBJECT2_RGB},
                          {BLOCK_X, COVER_Y, COVER_RGB},
                          {BLOCK_X - 1, BLOCK_Y, 0},
                      },
                      "blstroid");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/blstroid_golden.png"), "");
}

TEST(BlstroidVideo, FlipAndEdges) {
    Scene flipped;
    // The object covers three tiles from y 88. Flipping swaps the outer two, so the first code
    // moves from 88 to 104 while the middle one stays at 96.
    flipped.vflip = true;
    const vt::RunResult f = run(flipped, 3);
    ASSERT_EQ(f.result, 0) << f.output;
    EXPECT_EQ(f.rgb(96, 104), OBJECT_RGB) << "the first code at the bottom";
    EXPECT_EQ(f.rgb(96, 96), OBJECT2_RGB);
    Scene right;
    // The last even position on the 640-pixel line: only columns 638 and 639 of the object remain
    // visible, and both must be drawn.
    right.object_x = 638;
    const vt::RunResult rr = run(right, 3);
    ASSERT_EQ(rr.result, 0) << rr.output;
    EXPECT_EQ(rr.rgb(638, 96), OBJECT2_RGB);
    EXPECT_EQ(rr.rgb(639, 104), OBJECT2_RGB);
    Scene left;
    left.object_x = -24;
    const vt::RunResult l = run(left, 3);
    ASSERT_EQ(l.result, 0) << l.output;
    for (int y = 88; y < 112; y += 4) EXPECT_EQ(l.rgb(0, y), 0u) << y;
}

TEST(BlstroidBoard, Ym2151ReachesThePcm) {
    // The two runs differ only in the ym2151 flag, so sound from another source would break the
    // quiet limit. The result check is an EXPECT because a gtest ASSERT cannot be used in a lambda
    // that returns a value.
    auto loudness = [](bool ym) {
        Scene scene;
        scene.ym2151 = ym;
        const vt::RunResult r = run(scene, 8);
        EXPECT_EQ(r.result, 0) << r.output;
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    EXPECT_LT(loudness(false), 1.0);
    EXPECT_GT(loudness(true), 50.0);
}

// All three runs share one root, so each finds the EEPROM file the one before left. The first has
// none and reads 0xFFFF; the second reads the stored byte under a high byte of 0xFF.
TEST(BlstroidBoard, EepromSurvivesARunAndAWrongSizedFileIsIgnored) {
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run({}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    ro.settings_saved = true;
    const vt::RunResult second = run({}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
    // Cutting the file to 100 bytes makes the third run read 0xFFFF, as if there were no file.
    // resize_file throws when the file is absent, so this step also shows that one was written.
    std::filesystem::resize_file(root.nvram_file("blstroid"), 100);
    const vt::RunResult third = run({}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFFFF);
}

}  // namespace
