// Klax on its synthetic scene: the entries and their input list, the
// missing-file message, the interrupts (the vblank input gating the
// scanline ones, one acknowledge for both), the playfield's dirty marks,
// colour-15 tiles over objects, object placement, the OKIM6295 port, the
// EEPROM file. One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/klax.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "drivers/klax.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/klax_scenes.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"

namespace {

using namespace vt::klax;

// This scene is never run. It only tells the address helpers where the counters lie, so its RAM
// base has to match the one used by the programs that regions() builds.
vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

// The capture list is assigned, not extended, so ranges set by a caller are lost. The result code
// is not checked here; each caller has to do it.
vt::RunResult run(const Scene& scene, int frames, vt::RunOptions ro = {}, const char* name = "klax") {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(name, regions(name, scene), ro);
}

// Expected colours go through the board's own decoder, so the picture probes check which palette
// word is shown and where, not the decoding itself.
uint32_t rgb(uint16_t word) {
    uint8_t r, g, b;
    atari_rgb666_decode(word, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

TEST(KlaxBoard, EntriesStartAndTheInputListIsSound) {
    EXPECT_EQ(vt::input_list_problem(klax_input_list), "");
    for (const char* name : {"klax", "klax2", "klax3", "klaxj"}) {
        const vt::RunResult r = run({}, 2, {}, name);
        ASSERT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 2) << name;
    }
    EXPECT_EQ(vt::undumped_file_problem("klax", regions(), "klax.89.3"), "");
}

// The vblank input reads 0 outside vblank: the scanline interrupt comes at
// lines 0, 64, 128 and 192 besides vblank's. With the input's sense turned
// over (it reads 1 outside vblank) those lines raise nothing.
TEST(KlaxBoard, ScanlineInterruptsFollowTheVblankInput) {
    const vt::M68kBoardScene s = layout();
    // Gives interrupts per frame as the growth of the level-4 counter between frames 2 and 5,
    // divided by 3. Leaving out the first frames keeps the start-up out of the rate.
    auto per_frame = [&](vt::RunOptions ro) {
        std::vector<int> counts;
        auto count = [&] {
            uint16_t v = 0;
            // The counter is read from the running machine's memory, since the captured RAM only
            // gives its state once. If the address has no host pointer, the count stays 0.
            if (const uint8_t* p = cpu_address_host_pointer(0, vt::m68k_level_count(s, 4))) std::memcpy(&v, p, 2);
            counts.push_back(v);
        };
        ro.on_frame = vt::at_frames({{2, count}, {5, count}});
        const vt::RunResult r = run({}, 6, ro);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
        EXPECT_EQ(counts.size(), 2u);
        // An ASSERT cannot be used in a lambda that returns a value, so the size is tested again
        // before indexing; a failed run gives a rate of 0.
        return counts.size() == 2 ? (counts[1] - counts[0]) / 3.0 : 0.0;
    };
    // Four scanline interrupts and one for vblank make 5 a frame.
    EXPECT_EQ(per_frame({}), 5.0);
    vt::RunOptions held;
    // Bit 11 of port 0 is the vblank input. Only bounds are checked for this run: at least the
    // vblank interrupt remains, and some of the scanline ones must be gone.
    held.dips = {{0, 0x0800, 0x0800}};
    const double held_rate = per_frame(held);
    EXPECT_GE(held_rate, 1.0);
    EXPECT_LT(held_rate, 5.0);
    // Called at each line with the input as it reads now: raised only while 0.
    std::vector<int> raised;
    // The value -1 marks that the callback has not run, which the ASSERT_NE below turns into a
    // failure.
    int input_bit = -1;
    held.on_frame = vt::at_frames({{2, [&] {
        input_bit = (read_input_port(0) >> 11) & 1;
        for (int line : {0, 64, 128, 192, 8}) {
            atari_scanline_int_state = 0;
            klax_scanline_tick(line);
            raised.push_back(atari_scanline_int_state);
        }
        // Takes back the request that the direct calls may have left, before the game's program
        // continues.
        atari_scanline_int_ack_w(0, 0);
    }}});
    const vt::RunResult r = run({}, 3, held);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_NE(input_bit, -1);
    // The expectation follows the bit as it was read at that moment: 0 gives 1, 1, 1, 1, 0 and 1
    // gives five zeros.
    const int expect = input_bit ? 0 : 1;
    EXPECT_EQ(raised, (std::vector<int>{expect, expect, expect, expect, 0})) << "input bit " << input_bit;
}

TEST(KlaxBoard, InputsReachRam) {
    const vt::RunResult r = run({}, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    // The mask keeps bits 0 and 1 for the coins, bit 11 for vblank, and bits 8 and 12 to 15 for
    // the button and stick. The last group reads 1 at rest, which leaves 0xF100.
    EXPECT_EQ(r.word(0, INPUTS) & 0xF903, 0xF100) << "coins read 0 at rest, button and stick 1, vblank input 0";
}

TEST(KlaxBoard, OneWriteAcknowledgesBothInterrupts) {
    std::vector<int> levels;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        // Both sources are raised at once, yet a single acknowledge must bring the level from 4 to
        // 0 and clear both states.
        atari_video_int_state = atari_scanline_int_state = 1;
        atari_update_interrupts(0);
        levels.push_back(klax_irq_level());
        klax_interrupt_ack_w(0, 0);
        levels.push_back(klax_irq_level());
        levels.push_back(atari_video_int_state + atari_scanline_int_state);
        // The scanline source alone gives level 4 as well, so the level does not tell the two
        // sources apart.
        atari_scanline_int_state = 1;
        atari_update_interrupts(0);
        levels.push_back(klax_irq_level());
        klax_interrupt_ack_w(0, 0);
    }}});
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(levels, (std::vector<int>{4, 0, 0, 4}));
}

TEST(KlaxVideo, OnlyAChangedPlayfieldWordMarksItsTile) {
    std::vector<bool> marks;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        // Offsets are in bytes, two to a word: tile 330 has its code at 660 and its colour word
        // 0x1000 further on. With column and row both 10, the index is the same whichever of them
        // is multiplied by 32.
        const uint32_t offset = 2 * (10 * 32 + 10);  // code word of column 10, row 10 (value 2)
        const int32_t tile = 10 * 32 + 10;
        marks.push_back(klax_tile_dirty(tile));
        klax_pf_ram_w(offset, 0x0002);
        marks.push_back(klax_tile_dirty(tile));
        klax_pf_ram_w(offset + 0x1000, 0x00FF0000u | 0x00);  // colour word, low byte kept: same value
        marks.push_back(klax_tile_dirty(tile));
        klax_pf_ram_w(offset + 0x1000, 0x0100);  // its colour word: the tile shares the mark
        marks.push_back(klax_tile_dirty(tile));
        // Puts the colour word back, so the scene ends as it began.
        klax_pf_ram_w(offset + 0x1000, 0x0000);
    }}});
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(marks, (std::vector<bool>{false, false, false, true}));
}

TEST(KlaxVideo, ObjectPlacement) {
    struct Case {
        uint16_t word2, word3;
        int32_t x, y;
    };
    // The fields sit above bit 7, and the low three bits of word 3 are the height less one in
    // 8-pixel tiles. So y = 512 - height - field: 512 - 16 - 408 = 88. An x above 335 or a y above
    // 239 wraps by 512: field 264 gives 240, hence -272, while 265 still gives 239.
    const Case cases[] = {
        {uint16_t(96 << 7), uint16_t(408 << 7 | 1), 96, 88},
        {uint16_t(335 << 7), uint16_t(504 << 7), 335, 0},
        {uint16_t(336 << 7), uint16_t(505 << 7), -176, -1},  // x field 336 lands at -176
        {uint16_t(511 << 7), uint16_t(0 << 7 | 7), -1, -64},
        {0, uint16_t(265 << 7), 0, 239},
        {0, uint16_t(264 << 7), 0, -272},
    };
    for (const Case& c : cases) {
        const uint16_t words[4] = {0, 0, c.word2, c.word3};
        int32_t x = 0, y = 0;
        klax_mo_position(words, &x, &y);
        EXPECT_EQ(x, c.x) << c.word2;
        EXPECT_EQ(y, c.y) << c.word3;
    }
}

// The colour-15 tile (all pen 0) covers the object's lower right quarter.
TEST(KlaxVideo, SceneCoverTileAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\klax.png";
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // The last three cover probes fix its edges: the object shows again one row above it, the
    // field one row below, so tile and object end on the same line. The final probe, left of the
    // block, must be black.
    vt::expect_probes(r,
                      {
                          {BLOCK_X, BLOCK_Y, rgb(FIELD)},
                          {BLOCK_X + 31, BLOCK_Y + 31, rgb(FIELD)},
                          {OBJECT_X, OBJECT_Y, rgb(OBJECT)},
                          {OBJECT_X + 7, OBJECT_Y + 15, rgb(OBJECT)},
                          {COVER_X, COVER_Y, rgb(COVER)},
                          {COVER_X + 7, COVER_Y + 7, rgb(COVER)},
                          {COVER_X, COVER_Y - 1, rgb(OBJECT)},
                          {COVER_X, COVER_Y + 8, rgb(FIELD)},
                          {BLOCK_X - 1, BLOCK_Y, 0},
                      },
                      "klax");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/klax_golden.png"), "");
}

// The run without writes sets the level of silence. The high-byte run has to be just as quiet,
// which shows that the port ignores that half of the bus.
TEST(KlaxBoard, OkiSamplesReachThePcmOnlyFromLowByteWrites) {
    auto loudness = [](Oki oki) {
        Scene scene;
        scene.oki = oki;
        const vt::RunResult r = run(scene, 8);
        EXPECT_EQ(r.result, 0) << r.output;
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    EXPECT_LT(loudness(Oki::none), 1.0);
    EXPECT_GT(loudness(Oki::word), 50.0);
    EXPECT_LT(loudness(Oki::high_byte), 1.0);
}

TEST(KlaxBoard, EepromSurvivesARunAndAWrongSizedFileIsIgnored) {
    // All three runs share this directory, and their order matters: the first creates the file,
    // the second reads it back, and the third finds it cut short.
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run({}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    // The first run sees 0xFFFF although it leaves EEPROM_VALUE behind for the second, so the
    // program takes its reading before it stores the value.
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    ro.settings_saved = true;
    const vt::RunResult second = run({}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
    // Cut to 100 bytes, the file must be dropped as a whole, and the reading goes back to the
    // blank 0xFFFF of the first run.
    std::filesystem::resize_file(root.nvram_file("klax"), 100);
    const vt::RunResult third = run({}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFFFF);
}

}  // namespace
