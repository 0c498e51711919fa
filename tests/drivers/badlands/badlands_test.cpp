// Bad Lands on its synthetic scene: the entry and its input list, the
// missing-file message, the interrupts and the sound link, the 6502's timed
// IRQ, the pedals, the tile bank, object placement and priority, the 6502
// status byte and sound banks, the YM2151 reaching the PCM, the EEPROM file.
// One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/badlands.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/badlands.h"
#include "support/badlands_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"

namespace {

using namespace vt::badlands;

// Nothing is drawn or run from this scene. It carries the RAM base alone, so that the helpers for
// the 68000's exception and interrupt counters can work out where the program keeps them.
vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

// The frame count and the capture range are set here and replace whatever the caller put in `ro`;
// its other fields, such as the root, callbacks and dips, pass through. `ro` is a copy, so a test
// can reuse its own options for the next run. Words read back with `word()` have to lie in the
// first 1 KB of RAM.
vt::RunResult run(const Scene& scene, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game("badlands", regions(scene), ro);
}

// Packs a palette word's decoded colour as 0xRRGGBB, the form that `RunResult::rgb` is compared
// in.
uint32_t rgb(uint16_t word) {
    uint8_t r, g, b;
    atari_rgb666_decode(word, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

TEST(BadlandsBoard, EntryStartsAndTheInputListIsSound) {
    EXPECT_EQ(vt::input_list_problem(badlands_input_list, {{0, 0x0010}, {0, 0x0020}}), "")
        << "each start shares its bit with button 2";
    const vt::RunResult r = run({}, 2);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 2);
    EXPECT_EQ(vt::undumped_file_problem("badlands", regions(), "badlands.8a.1"), "");
}

// The 6502's IRQ is raised at 0, 64, 128 and 192 while the vblank input
// reads 0 and released between: three or four a frame, as line 0 falls in
// vblank or not.
TEST(BadlandsBoard, InterruptsTheLinkAndTheSoundIrq) {
    std::vector<int> irqs, pedals;
    // Runs inside a frame, while the board's memory is mapped. A missing pointer is recorded as -1
    // rather than read.
    auto sample = [&] {
        const uint8_t* p = cpu_address_host_pointer(1, IRQ_COUNT);
        irqs.push_back(p ? *p : -1);
        pedals.push_back(int(badlands_pedal_0_r(0)));
    };
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, sample}, {5, sample}});
    const vt::RunResult r = run({}, 6, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = layout();
    // No stray exception, level 1 once a frame, and level 2 once in the whole run, for the single
    // answer from the sound CPU. That answer fills the high byte of its word; the low byte reads
    // as 0xFF.
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 1)), r.frames_run, 1);
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 2)), 1);
    EXPECT_EQ(r.word(0, ANSWER), (SOUND_COMMAND << 8) | 0xFF);
    ASSERT_EQ(irqs.size(), 2u);
    // The samples lie three frames apart. The division drops the remainder, so 10 or 11 IRQs still
    // count as 3 a frame and 12 to 14 as 4.
    const int per_frame = (irqs[1] - irqs[0]) / 3;
    EXPECT_GE(per_frame, 3);
    EXPECT_LE(per_frame, 4);
    EXPECT_EQ(pedals[0] - pedals[1], 3) << "a released pedal counts down once a frame";
}

// Bit 0 of port 4 holds the first pedal's byte and bit 1 the second's; a clear bit takes one off,
// and 0x00 wraps to 0xFF. With port 4 at 1, {0x00, 0x10} becomes {0x00, 0x0F}: the first is held,
// the second steps down.
TEST(BadlandsBoard, PedalSteps) {
    struct Case {
        uint8_t before[2];
        uint32_t port4;
        uint8_t after[2];
    };
    const Case cases[] = {{{0x80, 0x80}, 0, {0x7F, 0x7F}},
                          {{0x00, 0x10}, 0, {0xFF, 0x0F}},
                          {{0x00, 0x10}, 1, {0x00, 0x0F}},
                          {{0x40, 0x00}, 3, {0x40, 0x00}}};
    for (const Case& c : cases) {
        uint8_t v[2] = {c.before[0], c.before[1]};
        badlands_pedal_step(v, c.port4);
        EXPECT_EQ(v[0], c.after[0]) << c.port4;
        EXPECT_EQ(v[1], c.after[1]) << c.port4;
    }
}

TEST(BadlandsBoard, StatusByteAndSoundBanks) {
    // Reads the status byte and tries the bank switch in the same frame. The bank is checked
    // through the sound CPU's region at 0x3000, where the chosen bank's marker must appear.
    auto status = [](bool service) {
        uint32_t got = 0;
        uint8_t window = 0;
        vt::RunOptions ro;
        if (service) ro.dips = {{0, 0x0080, 0x0000}};
        ro.on_frame = vt::at_frames({{2, [&] {
            got = badlands_audio_io_r(0x004);
            badlands_audio_io_w(0x204, 0x80);  // bank 2
            const uint8_t* sound = memory_region_base(MEMREGION_CPU2);
            window = sound ? sound[0x3000] : 0;
            // Back to bank 0 before the frame callback returns, so the 6502 does not go on running
            // with the test's bank in its window.
            badlands_audio_io_w(0x204, 0x00);
        }}});
        const vt::RunResult r = run({}, 3, ro);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(window, bank_marker(2));
        return got;
    };
    const uint32_t normal = status(false), service = status(true);
    EXPECT_EQ(normal & 0x10, 0x10u) << "port 3 bit 4 reads 0, always inverted";
    // The service switch flips bits 7 and 4 together. Bit 4 is set in the normal byte, so it must
    // be clear in the other.
    EXPECT_EQ(normal ^ service, 0x90u);
}

// The palette reads back through the main CPU's map what was written to it.
TEST(BadlandsVideo, ThePaletteReadsBackWhatWasWritten) {
    std::vector<int> got;
    vt::RunOptions ro;
    ro.on_frame = vt::poke_and_peek_at(2, 0, 0xFFC010, {0x12, 0x34}, 2, got);
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(got, (std::vector<int>{0x12, 0x34}));
}

TEST(BadlandsVideo, TileBankRecordsOnlyChanges) {
    std::vector<int> counts;
    vt::RunOptions ro;
    // Only bit 0 of the data picks the bank: 0xFFFE is bank 0 once more and adds no entry, while 1
    // adds exactly one and becomes the current `param0`. Counts are compared with the first one,
    // since the list may already hold entries in this frame.
    ro.on_frame = vt::at_frames({{2, [&] {
        counts.push_back(atari_pf_entry_count(0));
        badlands_tile_bank_w(0, 0xFFFE);  // bank 0 again
        counts.push_back(atari_pf_entry_count(0));
        badlands_tile_bank_w(0, 1);
        counts.push_back(atari_pf_entry_count(0));
        counts.push_back(badlands_pf_state().param0);
        badlands_tile_bank_w(0, 0);
    }}});
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // Stops here if the callback did not run, before the elements are indexed.
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts[1], counts[0]);
    EXPECT_EQ(counts[2], counts[0] + 1);
    EXPECT_EQ(counts[3], 1);
    Scene banked;
    banked.bank1 = true;
    const vt::RunResult b = run(banked, 3);
    ASSERT_EQ(b.result, 0) << b.output;
    EXPECT_EQ(b.rgb(BANK_X, 8), rgb(BANK1));
    EXPECT_EQ(b.rgb(BANK_X + 7, 239), rgb(BANK1));
}

TEST(BadlandsVideo, ObjectPlacement) {
    struct Case {
        uint16_t word3;
        int32_t x;
    };
    // The x position is the 9 bits from bit 7 up. Values to 335 stand as they are; from 336 on,
    // 512 is taken off, so an object can hang over the left edge: 336 gives -176 and 511 gives -1.
    // Word 1 is the same in each case, so y stays 80.
    const Case cases[] = {{uint16_t(335 << 7), 335}, {uint16_t(336 << 7), -176}, {uint16_t(497 << 7), -15},
                          {uint16_t(496 << 7), -16}, {uint16_t(511 << 7), -1}};
    for (const Case& c : cases) {
        const uint16_t words[4] = {0, uint16_t(416 << 7 | 1), 0, c.word3};
        int32_t x = 0, y = 0;
        badlands_mo_position(words, &x, &y);
        EXPECT_EQ(x, c.x) << c.word3;
        EXPECT_EQ(y, 80);
    }
}

// Priority 0: the high-pen tile (pen 10) shows over the object, the
// low-pen one (pen 2) under it. Priority 1: the object is on top.
TEST(BadlandsVideo, PriorityAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\badlands.png";
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // The object's left edge is hidden by the high-pen tile but shows again 4 pixels in, and it
    // covers the low-pen tile. The bank column has its bank 0 colour, with black just to its left.
    vt::expect_probes(r,
                      {
                          {HIGH_X, FIELD_Y, rgb(FIELD_HIGH)},
                          {OBJECT_X, OBJECT_Y, rgb(FIELD_HIGH)},
                          {OBJECT_X + 4, OBJECT_Y, rgb(OBJECT)},
                          {OBJECT_X + 15, OBJECT_Y + 15, rgb(OBJECT)},
                          {LOW_X + 7, FIELD_Y + 15, rgb(OBJECT)},
                          {BANK_X, 100, rgb(FIELD_LOW)},
                          {BANK_X - 1, 100, 0},
                      },
                      "badlands");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/badlands_golden.png"), "");
    Scene top;
    top.priority = 1;
    const vt::RunResult t = run(top, 3);
    ASSERT_EQ(t.result, 0) << t.output;
    EXPECT_EQ(t.rgb(OBJECT_X, OBJECT_Y), rgb(OBJECT));
    // This pixel lies outside the object, so the tile still shows there even with the object on
    // top.
    EXPECT_EQ(t.rgb(HIGH_X, OBJECT_Y), rgb(FIELD_HIGH));
}

TEST(BadlandsBoard, Ym2151ReachesThePcm) {
    // The two runs differ only in the `ym2151` flag. The near-silent one shows that nothing else
    // in the scene, the sound command included, accounts for the level in the other.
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

// All three runs share one root. The program reads the EEPROM before storing its value: the first
// run sees 0xFFFF, the second sees the stored byte under a high byte of 0xFF.
TEST(BadlandsBoard, EepromSurvivesARunAndAWrongSizedFileIsIgnored) {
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
    // Cut short only after the second run has proved the file good, so the return to 0xFFFF comes
    // from its length alone.
    std::filesystem::resize_file(root.nvram_file("badlands"), 100);
    const vt::RunResult third = run({}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFFFF);
}

}  // namespace
