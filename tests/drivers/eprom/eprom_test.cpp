// Escape on its synthetic scene: the entries and their input list, the
// missing-file message, the interrupts and the JSA link, the second 68000
// (running from reset, held and restarted, sharing RAM), the converter's
// delayed channel select, the synchronisation word, object priority against
// playfield colours 13-15, reversed object order, the YM2151 and the
// TMS5220 reaching the PCM, the EEPROM file. One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/eprom.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/eprom.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/eprom_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"

namespace {

using namespace vt::eprom;

// Only the RAM address is set, so the counter addresses worked out from this layout match the
// scene's program only while that program keeps its counters at the same RAM.
vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

// The frames argument replaces any count already in ro. The one captured range is 0x400 bytes from
// RAM on CPU 0, and r.word(0, ...) reads from it after the run, so an address a test wants to
// check has to lie inside it.
vt::RunResult run(const Scene& scene, int frames, vt::RunOptions ro = {}, const char* name = "eprom") {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(name, regions(name, scene), ro);
}

// Shared RAM (bank 1 of both 68000s), host-order words.
uint8_t* shared_word(uint32_t address) {
    // The offset is the address less 0x160000, so 0x160010 gives byte 0x10 of the bank. The result
    // is null while the bank has no base, and both users test for that before they copy.
    uint8_t* base = memory_bank_base[1];
    return base ? base + (address - 0x160000) : nullptr;
}

// Returns 0 when the bank has no base, which a caller can't tell from a stored 0.
uint16_t shared_read(uint32_t address) {
    uint16_t v = 0;
    if (const uint8_t* p = shared_word(address)) std::memcpy(&v, p, 2);
    return v;
}

TEST(EpromBoard, EntriesStartAndTheInputListIsSound) {
    EXPECT_EQ(vt::input_list_problem(eprom_input_list, {{0, 0x0100}, {1, 0x0100}}), "") << "start shares its bit with button 2";
    for (const char* name : {"eprom", "eprom2"}) {
        const vt::RunResult r = run({}, 2, {}, name);
        ASSERT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 2) << name;
    }
    EXPECT_EQ(vt::undumped_file_problem("eprom", regions(), "eprom.89.5"), "");
}

TEST(EpromBoard, InterruptsTheLinkAndSharedRam) {
    std::vector<int> levels;
    uint16_t copied_rom = 0;
    vt::RunOptions ro;
    // The two flags are set by hand and the level is read after each update, so the list follows
    // from the flags alone: both set gives 6, sound alone still gives 6, and neither gives 0.
    // Level 6 therefore wins over the video interrupt's level 4, which the scene's own counter
    // checks below.
    ro.on_frame = vt::at_frames({{2, [&] {
        atari_video_int_state = atari_sound_int_state = 1;
        atari_update_interrupts(0);
        levels.push_back(eprom_irq_level());
        atari_video_int_state = 0;
        atari_update_interrupts(0);
        levels.push_back(eprom_irq_level());
        atari_sound_int_state = 0;
        atari_update_interrupts(0);
        levels.push_back(eprom_irq_level());
        const uint8_t* main_rom = memory_region_base(0x81);
        const uint8_t* extra_rom = memory_region_base(0x82);
        // memcmp returns 0 for equal bytes, so equality is turned into 1 here. If either region is
        // absent the value stays 0 and the check at the end fails as well.
        if (main_rom && extra_rom) copied_rom = std::memcmp(main_rom + 0x60000, extra_rom + 0x60000, 0x20000) ? 0 : 1;
    }}});
    const vt::RunResult r = run({}, 5, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = layout();
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    // One level 4 interrupt is expected per frame; the margin of one allows for a frame cut short
    // at either end of the run.
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 4)), r.frames_run, 1);
    EXPECT_GE(r.word(0, vt::m68k_level_count(s, 6)), 1);
    // The answer sits in the low byte and is the command itself sent back; the high byte of the
    // word reads as ones.
    EXPECT_EQ(r.word(0, ANSWER), 0xFF00 | SOUND_COMMAND);
    EXPECT_EQ(levels, (std::vector<int>{6, 6, 0}));
    EXPECT_EQ(r.word(0, MARK_SEEN), 0xC1C1) << "the second 68000 runs from reset; the first reads its word";
    EXPECT_EQ(copied_rom, 1);
}

// Held in reset by bit 0 = 0 (a high-byte write is ignored), the second
// 68000 starts again from its vector on bit 0 = 1: its start-up copy then
// sees the word the test put in shared RAM meanwhile.
TEST(EpromBoard, SecondCpuHeldAndRestarted) {
    std::vector<uint16_t> seen;
    vt::RunOptions ro;
    auto put = [](uint16_t v) {
        if (uint8_t* p = shared_word(EXTRA_FROM)) std::memcpy(p, &v, 2);
    };
    ro.on_frame = vt::at_frames({{2, [&] {
                                     // The upper 16 bits of the value mark the data bits that a
                                     // write leaves alone. 0x00FF there protects the low byte, so
                                     // bit 0 isn't written and the second CPU keeps running.
                                     eprom_cpu1_reset_w(0, 0x00FF0000u);  // high byte: ignored
                                     put(0x1111);
                                 }},
                                 {3, [&] {
                                     // The start-up copy was made before the test stored 0x1111,
                                     // so EXTRA_TO is still 0. A restart caused by the ignored
                                     // write would have brought 0x1111 here.
                                     seen.push_back(shared_read(EXTRA_TO));
                                     eprom_cpu1_reset_w(0, 0);
                                     // Stored while the CPU is held, and different from 0x1111, so
                                     // finding 0x2222 in EXTRA_TO proves a copy made after the
                                     // release.
                                     put(0x2222);
                                 }},
                                 {4, [&] {
                                     seen.push_back(shared_read(EXTRA_TO));
                                     eprom_cpu1_reset_w(0, 1);
                                 }},
                                 {6, [&] { seen.push_back(shared_read(EXTRA_TO)); }}});
    // Frame 6 has to be reached for the third reading. The release comes in frame 4, which leaves
    // the second CPU two frames for its start-up copy.
    const vt::RunResult r = run({}, 7, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(seen, (std::vector<uint16_t>{0, 0, 0x2222}));
}

TEST(EpromBoard, ConverterAndSyncWord) {
    std::vector<uint32_t> reads;
    int holds = -1;
    vt::RunOptions ro;
    // Ports 4 and 5 get values that differ from each other and from the 0x80 of channel 0, so each
    // reading shows which channel it came from.
    ro.dips = {{4, 0x00FF, 0x0040}, {5, 0x00FF, 0x00C0}};
    ro.on_frame = vt::at_frames({{2, [&] {
        // The selected channel outlives a read, so without this reset the first reading would
        // depend on what ran before.
        eprom_reset_adc_for_tests();
        // A read returns the channel chosen by the read before it and then selects offset / 2 for
        // the next. Offsets 4, 0 and 6 select channels 2, 0 and 3, which is why the readings come
        // from channels 0, 2, 0 and 3. Changing the order of these lines changes the expected
        // list.
        reads.push_back(eprom_adc_r(4) & 0xFF);  // channel 0 (selected before)
        reads.push_back(eprom_adc_r(0) & 0xFF);  // channel 2: port 4
        reads.push_back(eprom_adc_r(6) & 0xFF);  // channel 0
        reads.push_back(eprom_adc_r(2) & 0xFF);  // channel 3: port 5
        // Taking the difference leaves out holds counted before these two writes.
        const int before = eprom_sync_holds();
        eprom_sync_w(0, 0x00FF0000u | 0x1200);  // upper byte changes
        eprom_sync_w(0, 0xFF000000u | 0x0034);  // lower byte alone
        holds = eprom_sync_holds() - before;
    }}});
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(reads, (std::vector<uint32_t>{0x80, 0x40, 0x80, 0xC0}));
    EXPECT_EQ(holds, 1);
}

// Priority 0 lies under fields 13-15, 1 under 14-15, 2 under 15, 3 under
// none; the second object lies under the first.
TEST(EpromVideo, PriorityOrderAndGoldenPicture) {
    struct Case {
        int priority;
        uint32_t at13, at14, at15;
    };
    const Case cases[] = {{0, F13, F14, F15}, {1, OBJECT, F14, F15}, {2, OBJECT, OBJECT, F15},
                          {3, OBJECT, OBJECT, OBJECT}};
    for (const Case& c : cases) {
        Scene scene;
        scene.priority = c.priority;
        vt::RunOptions ro;
        if (c.priority == 1) ro.png_device_path = "\\eprom.png";
        const vt::RunResult r = run(scene, 3, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        // The probes move 8 pixels right each time, from FIELD_X + 2 to + 26, and so pass over
        // field colours 13, 14, 15 and 0 under the same object.
        EXPECT_EQ(r.rgb(FIELD_X + 2, OBJECT_Y + 2), c.at13) << c.priority;
        EXPECT_EQ(r.rgb(FIELD_X + 10, OBJECT_Y + 10), c.at14) << c.priority;
        EXPECT_EQ(r.rgb(FIELD_X + 18, OBJECT_Y + 2), c.at15) << c.priority;
        EXPECT_EQ(r.rgb(FIELD_X + 26, OBJECT_Y + 2), OBJECT) << c.priority;  // field 0 covers nothing
        EXPECT_EQ(r.rgb(SECOND_X, SECOND_Y), SECOND) << c.priority;
        EXPECT_EQ(r.rgb(FIELD_X + 2, FIELD_Y + 20), 0u);
        if (c.priority == 1) {
            EXPECT_EQ(r.rgb(80, 8), 0xFFFFFFu);  // alpha
            ASSERT_FALSE(r.png.empty());
            EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/eprom_golden.png"), "");
        }
    }
    Scene top;
    const vt::RunResult r = run(top, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(OBJECT_X + 1, OBJECT_Y + 1), OBJECT) << "the earlier object lies over the later";
}

TEST(EpromBoard, Ym2151AndSpeechReachThePcm) {
    // Reading from a quarter of the way in, without the constant part, keeps the start-up and a
    // steady offset out of the loudness. EXPECT is used because ASSERT can't stand in a lambda
    // that returns a value.
    auto loudness = [](const Scene& scene) {
        const vt::RunResult r = run(scene, 8);
        EXPECT_EQ(r.result, 0) << r.output;
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    Scene ym, speech;
    ym.ym2151 = true;
    speech.speech = true;
    // The scene with neither chip playing sets the floor, so the louder results below come from
    // the chip that was switched on.
    EXPECT_LT(loudness({}), 1.0);
    EXPECT_GT(loudness(ym), 50.0);
    EXPECT_GT(loudness(speech), 5.0);
}

TEST(EpromBoard, EepromSurvivesARunAndAWrongSizedFileIsIgnored) {
    // All three runs share this directory, so the file one run leaves is the one the next run
    // finds.
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run({}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    ro.settings_saved = true;
    const vt::RunResult second = run({}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    // The program reads the cell before it stores its value: the first run sees all ones, and this
    // run sees the byte the first one left. The high byte stays 0xFF.
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
    // At 100 bytes the file no longer has the expected size, and the third run has to read all
    // ones as the first did, not a partly loaded memory.
    std::filesystem::resize_file(root.nvram_file("eprom"), 100);
    const vt::RunResult third = run({}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFFFF);
}

}  // namespace
