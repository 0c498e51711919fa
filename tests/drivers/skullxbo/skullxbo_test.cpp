// Skull & Crossbones on its synthetic scene: the entries and their input
// list, the missing-file message, the interrupts (the alpha-margin
// interrupt command) and the JSA link, the object bank, the colour latch,
// vertical scrolls written past line 240, the cover masks against
// high-pen tiles, the OKIM6295 reaching the PCM, the EEPROM file. One golden
// picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/skullxbo.h"
#include "core/memory.h"
#include "drivers/skullxbo.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/skullxbo_scenes.h"
#include "support/temp_root.h"

namespace {

using namespace vt::skullxbo;

// Only the RAM base is set and the other fields keep their defaults. The counter addresses that
// the tests look up through this layout are worked out from it, so it has to agree with the RAM
// that run() captures.
vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

vt::RunResult run(const Scene& scene, int frames, vt::RunOptions ro = {}, const char* name = "skullxbo") {
    // The frame count and capture range replace whatever the caller put in ro; its other options
    // pass through. The range ends on an inclusive address, so it holds the first 0x400 bytes of
    // RAM, and words read from the result must lie there.
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(name, regions(name, scene), ro);
}

// Packs a palette word's decoded channels as 0xRRGGBB, the form in which the picture probes return
// a pixel.
uint32_t rgb(uint16_t word) {
    uint8_t r, g, b;
    atari_rgb666_decode(word, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

// Reads an interrupt level's counter from live memory, so it is meant for frame callbacks while
// the board is running. An address with no host pointer gives 0, which looks the same as a counter
// that never moved.
uint16_t count_of(int level) {
    uint16_t v = 0;
    if (const uint8_t* p = cpu_address_host_pointer(0, vt::m68k_level_count(layout(), level))) std::memcpy(&v, p, 2);
    return v;
}

TEST(SkullxboBoard, EntriesStartAndTheInputListIsSound) {
    EXPECT_EQ(vt::input_list_problem(skullxbo_input_list), "");
    for (const char* name : {"skullxbo", "skullxb2"}) {
        const vt::RunResult r = run({}, 2, {}, name);
        ASSERT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 2) << name;
    }
    EXPECT_EQ(vt::undumped_file_problem("skullxbo", regions(), "skullxbo.8a.3"), "");
}

// Alpha row 12's command raises the scanline interrupt once a frame, not at
// the band's start but 6.9 lines later.
TEST(SkullxboBoard, InterruptsAndTheLink) {
    std::vector<int> counts;
    int at_once = -1;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
                                     // Pushes alternate level 1 and level 2, so entries 0 and 2
                                     // are the scanline counts at frames 2 and 5, and entries 1
                                     // and 3 the vblank counts.
                                     counts.push_back(count_of(1));
                                     counts.push_back(count_of(2));
                                     atari_scanline_int_state = 0;
                                     skullxbo_scanline_tick(96);
                                     at_once = atari_scanline_int_state;
                                 }},
                                 {5, [&] {
                                     counts.push_back(count_of(1));
                                     counts.push_back(count_of(2));
                                 }}});
    const vt::RunResult r = run({}, 6, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(layout())), 0);
    // Stops here if a callback did not run, since the next lines index all four entries.
    ASSERT_EQ(counts.size(), 4u);
    // Three frames separate the samples. The scanline count may be one off, while the vblank count
    // must match exactly.
    EXPECT_NEAR(counts[2] - counts[0], 3, 1) << "one scanline interrupt a frame";
    EXPECT_EQ(counts[3] - counts[1], 3) << "one vblank a frame";
    EXPECT_EQ(at_once, 0);
    EXPECT_EQ(r.word(0, ANSWER), 0xFF00 | SOUND_COMMAND);
}

TEST(SkullxboBoard, BankLatchAndScrollRegisters) {
    std::vector<int32_t> got;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        // The offset picks the bank and the data is ignored: 0 written at 0x400 or 0x7FE gives
        // 0x800, while 0xFFFF written at 0 gives 0.
        skullxbo_mo_bank_w(0x400, 0);
        got.push_back(skullxbo_mo_bank_offset());
        skullxbo_mo_bank_w(0x000, 0xFFFF);
        got.push_back(skullxbo_mo_bank_offset());
        skullxbo_mo_bank_w(0x7FE, 0);
        got.push_back(skullxbo_mo_bank_offset());
        skullxbo_mo_bank_w(0, 0);
        // A code word takes the latch's low byte as its colour; a colour word
        // leaves the code alone.
        auto word = [](uint32_t offset) {
            uint16_t v = 0;
            std::memcpy(&v, skullxbo_pf_ram + offset, 2);
            return int32_t(v);
        };
        skullxbo_pf_latch_w(0, 0x1207);
        // Offsets are in bytes: word 100 holds the code and the word 0x2000 further on its colour.
        // Latch 0x1207 therefore leaves 0x0007 there, which the direct write then changes to
        // 0x0009.
        skullxbo_pf_ram_w(2 * 100, 0x0123);
        got.push_back(word(2 * 100));
        got.push_back(word(0x2000 + 2 * 100));
        skullxbo_pf_ram_w(0x2000 + 2 * 100, 0x0009);
        got.push_back(word(2 * 100));
        got.push_back(word(0x2000 + 2 * 100));
        // The code is cleared before the colour because a code write copies the latch into the
        // colour word again; in the other order a 7 would remain.
        skullxbo_pf_ram_w(2 * 100, 0);
        skullxbo_pf_ram_w(0x2000 + 2 * 100, 0);
        skullxbo_yscroll_at(uint32_t(50 << 7), 250);
        got.push_back(skullxbo_last_yscroll_line());
        got.push_back(skullxbo_pf_state().vscroll);
        skullxbo_yscroll_at(0, 0);
    }}});
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(got, (std::vector<int32_t>{0x800, 0, 0x800, 0x0123, 0x0007, 0x0123, 0x0009, 10, 40}));
}

// Priority 0: colour 12 covers where its tile uses pens 8-15, not where it
// uses pen 2; colour 4 does not. Priority 3: only colour 4 covers.
TEST(SkullxboVideo, CoverMasksAndGoldenPicture) {
    struct Case {
        int priority;
        uint32_t high12, low12, high4;
    };
    // Priority 1 expects the same three colours as priority 0.
    const Case cases[] = {{0, rgb(PF_HIGH12), rgb(OBJECT), rgb(OBJECT)},
                          {3, rgb(OBJECT), rgb(OBJECT), rgb(PF_HIGH4)},
                          {1, rgb(PF_HIGH12), rgb(OBJECT), rgb(OBJECT)}};
    for (const Case& c : cases) {
        Scene scene;
        scene.priority = c.priority;
        vt::RunOptions ro;
        if (c.priority == 0) ro.png_device_path = "\\skullxbo.png";
        const vt::RunResult r = run(scene, 3, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(HIGH12_X + 3, OBJECT_Y + 3), c.high12) << c.priority;
        EXPECT_EQ(r.rgb(LOW12_X + 3, OBJECT_Y + 12), c.low12) << c.priority;
        EXPECT_EQ(r.rgb(HIGH4_X + 15, OBJECT_Y + 15), c.high4) << c.priority;
        // Sixteen lines below the object's top the picture is black again, so neither the object
        // nor the covering tile reaches that far.
        EXPECT_EQ(r.rgb(HIGH12_X, OBJECT_Y + 16), 0u);
        if (c.priority == 0) {
            EXPECT_EQ(r.rgb(80, 8), rgb(ALPHA));
            ASSERT_FALSE(r.png.empty());
            EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/skullxbo_golden.png"), "");
        }
    }
}

TEST(SkullxboBoard, OkiReachesThePcm) {
    auto loudness = [](bool oki) {
        Scene scene;
        scene.oki = oki;
        const vt::RunResult r = run(scene, 8);
        // A lambda that returns a value cannot use ASSERT, which returns without one.
        EXPECT_EQ(r.result, 0) << r.output;
        // Only the varying part of the signal is measured, so a constant offset does not count as
        // sound.
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    EXPECT_LT(loudness(false), 1.0);
    EXPECT_GT(loudness(true), 50.0);
}

TEST(SkullxboBoard, EepromSurvivesARunAndAWrongSizedFileIsIgnored) {
    // All three runs share this root, so the file left by one is there for the next.
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run({}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    // With no file yet the program reads all ones. The value found by the second run was stored
    // during this one.
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    ro.settings_saved = true;
    const vt::RunResult second = run({}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
    // Cut to 100 bytes, the file must count as absent, so the third run sees all ones like the
    // first.
    std::filesystem::resize_file(root.nvram_file("skullxbo"), 100);
    const vt::RunResult third = run({}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFFFF);
}

}  // namespace
