// The Naughty Boy and Pop Flamer boards end to end: borders, scroll, the
// video register's banks and its repaint rule, the coin NMI, the vertical
// blank polling loop, inputs, sound, ROM lists and the clones.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/pleiads.h"
#include "boardvideo/naughtyb.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/naughtyb.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/naughtyb_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

// The frames argument overwrites whatever ro.frames held, so set the length here and not in the
// options. The check on the result doesn't stop the test; the caller still gets r after a failed
// run. A run that is meant to fail has to call run_game itself.
RunResult run_nb(const NaughtybScene& s, int frames = 10, RunOptions ro = {}, const char* game = "naughtyb") {
    ro.frames = frames;
    RunResult r = run_game(game, naughtyb_images(game_list[find_game(game)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The expected colours are worked out from the scene and the banks the caller passes, not from the
// driver's own bank variables, so a wrongly decoded bank shows up as differing pixels.
int count_wrong(const RunResult& r, const NaughtybScene& s, int palette_bank, int char_bank) {
    const auto want = [&](int x, int y) { return naughtyb_expected_rgb(s, palette_bank, char_bank, x, y); };
    return picture_differences(r, {0, 288, 3, 0, 224, 3}, want, "picture");
}

// 0 and 255 are the ends of the 8-bit scroll value. The two corner colours below don't depend on
// scroll, which pins the borders in place while the playfield moves.
TEST(NaughtybScreen, BordersFromTheStripAndTheScrollingPlayfield) {
    for (int scroll : {0, 37, 255}) {
        NaughtybScene s;
        s.scroll = static_cast<uint8_t>(scroll);
        RunResult r = run_nb(s);
        EXPECT_EQ(count_wrong(r, s, 0, 0), 0) << "scroll " << scroll;
        // The borders hold the strip's columns 66-67 and 64-65.
        EXPECT_EQ(r.rgb(0, 0), naughtyb_cell_rgb(0, 0, 0x42, (0x42 + 0) & 3));
        // Column 0x41 is 65, the last of the strip; its low two bits give 1, where the left edge's
        // 0x42 gives 2.
        EXPECT_EQ(r.rgb(287, 0), naughtyb_cell_rgb(0, 0, 0x41, 0x41 & 3));
    }
}

TEST(NaughtybScreen, CharacterBankIsBit2OnNaughtyBoyAndBit3OnPopFlamer) {
    struct Case {
        const char* game;
        uint8_t reg;
        int palette_bank, char_bank;
    };
    // The palette bank is bits 1-2 on both games: 0x04 gives 2, 0x0E gives 3, and 0x08 gives 0. On
    // naughtyb bit 2 therefore moves both banks at once, while popflame can change the character
    // bank alone.
    const Case cases[] = {{"naughtyb", 0x04, 2, 1}, {"naughtyb", 0x02, 1, 0}, {"popflame", 0x04, 2, 0},
                          {"popflame", 0x08, 0, 1}, {"popflame", 0x0E, 3, 1}};
    for (const Case& c : cases) {
        NaughtybScene s;
        s.videoreg = c.reg;
        RunResult r = run_nb(s, 10, {}, c.game);
        EXPECT_EQ(naughtyb_palette_bank, c.palette_bank) << c.game << " " << int(c.reg);
        EXPECT_EQ(naughtyb_char_bank, c.char_bank) << c.game << " " << int(c.reg);
        EXPECT_EQ(count_wrong(r, s, c.palette_bank, c.char_bank), 0) << c.game << " " << int(c.reg);
    }
}

TEST(NaughtybScreen, OnlyAChangeOfTheLowFourBitsRepaints) {
    NaughtybScene s;
    s.videoreg = 0x02;
    // Indexed by frame number, with slot 0 unused; -1 marks a frame that was never seen, so it
    // can't pass for a frame with no repaints.
    std::vector<int> repainted(21, -1);
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f < 1 || f > 20) return;
        // The count is taken before this frame's write, so a write at frame 10 is judged at index
        // 11 and one at frame 12 at index 13.
        repainted[static_cast<size_t>(f)] = naughtyb_cells_repainted;
        if (f == 10) naughtyb_videoreg_w(0, 0x32);  // bits 4-7 only
        if (f == 12) naughtyb_videoreg_w(0, 0x33);  // bit 0 changes
    };
    run_nb(s, 16, ro);
    EXPECT_EQ(repainted[11], 0);
    // The sound side keeps the whole byte, including the upper bits that the repaint rule ignores.
    EXPECT_EQ(pleiads_sound_state().latch_c, 0x33);
    EXPECT_EQ(repainted[13], 0x800) << "every cell of both layers";
    EXPECT_EQ(repainted[14], 0);
}

TEST(NaughtybScreen, GoldenPictures) {
    for (const char* game : {"naughtyb", "popflame"}) {
        NaughtybScene s;
        s.scroll = 77;
        // 0x06 selects palette bank 3 on both games, but character bank 1 on naughtyb and 0 on
        // popflame, so each needs its own golden picture.
        s.videoreg = 0x06;
        s.fg = naughtyb_standard_ram(true);
        s.bg = naughtyb_standard_ram(false);
        for (int i = 0; i < 0x800; i += 11) s.fg[static_cast<size_t>(i)] = 0x10;
        // The cast keeps the low byte: i = 91 gives 273, stored as 0x11.
        for (int i = 0; i < 0x800; i += 7) s.bg[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 3);
        RunOptions ro;
        ro.png_device_path = "\\naughtyb.png";
        RunResult r = run_nb(s, 10, ro, game);
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + game + "_golden.png"), "");
    }
}

TEST(NaughtybBoard, OneNmiPerCoinImpulseAndVblankPollsCountFrames) {
    NaughtybScene s;
    std::vector<int> counts(31, -1);  // by emulated frame
    RunOptions quiet_options;
    quiet_options.on_frame = [&] {
        const int f = current_frame_number();
        const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
        if (f >= 1 && f <= 30 && ram) counts[static_cast<size_t>(f)] = ram[NAUGHTYB_COUNT] | ram[NAUGHTYB_COUNT + 1] << 8;
    };
    // The run without keys must see no NMI, and its final count is the baseline for the run with
    // coins.
    RunResult quiet = run_nb(s, 30, quiet_options);
    EXPECT_EQ(quiet.mem(NAUGHTYB_NMIS) | quiet.mem(NAUGHTYB_NMIS + 1) << 8, 0);
    // Once the program has copied its RAMs, one count per frame.
    for (size_t f = 6; f < 30; f++) EXPECT_EQ(counts[f] - counts[f - 1], 1) << "frame " << f;
    const int counted = quiet.mem(NAUGHTYB_COUNT) | quiet.mem(NAUGHTYB_COUNT + 1) << 8;

    RunOptions ro;
    // Two coins, each held for several frames; a start and a direction.
    ro.keys = {{5, VK_COIN1, true},  {12, VK_COIN1, false}, {15, VK_COIN1, true},
               {17, VK_COIN1, false}, {8, VK_START1, true}, {10, VK_START1, false},
               {9, VK_UP, true},      {11, VK_UP, false}};
    RunResult r = run_nb(s, 30, ro);
    // The coin is down for frames 5-12 and 15-17, yet each press counts once however long it is
    // held.
    EXPECT_EQ(r.mem(NAUGHTYB_NMIS) | r.mem(NAUGHTYB_NMIS + 1) << 8, 2);
    // Both keys were released by frame 11, so this value keeps presses seen earlier in the run.
    EXPECT_EQ(r.mem(NAUGHTYB_PRESSED), 0x11);  // start 1 and up, active low
    EXPECT_EQ(r.mem(NAUGHTYB_PORT0), 0xFF);
    const int polled = r.mem(NAUGHTYB_COUNT) | r.mem(NAUGHTYB_COUNT + 1) << 8;
    EXPECT_EQ(polled, counted) << "the NMIs cost no vertical blank";
}

TEST(NaughtybBoard, SoundVariantsPlay) {
    for (const char* game : {"naughtyb", "popflame"}) {
        NaughtybScene s;
        s.sound_a = 0x24;
        s.sound_b = 0x35;
        s.videoreg = 0x20;
        RunResult r = run_nb(s, 20, {}, game);
        EXPECT_EQ(pleiads_sound_state().latch_b, 0x35) << game;
        // Counts neighbouring samples that differ, so silence or a constant level scores 0.
        int changes = 0;
        for (size_t i = 1; i < r.pcm.size(); i++) changes += r.pcm[i] != r.pcm[i - 1];
        EXPECT_GT(changes, 200) << game;
    }
}

TEST(NaughtybFamily, RomListsEntriesAndInputs) {
    NaughtybScene s;
    RunOptions ro;
    ro.frames = 3;
    ro.omit_files = {"ic3.pop"};
    // Called directly because this run must fail, which run_nb would report as an error.
    RunResult m = run_game("popflame", naughtyb_images(game_list[find_game("popflame")], s), ro);
    EXPECT_NE(m.result, 0);
    // The file name is padded to 12 characters before the message, so the spaces are part of the
    // match.
    EXPECT_NE(m.output.find("ic3.pop      NOT FOUND"), std::string::npos) << m.output;
    EXPECT_NE(m.output.find("WRONG CRC (expected: 5e32bbdf found: "), std::string::npos) << m.output;

    for (const char* name : {"naughtya", "naughtyc", "popflama", "popflamb"})
        EXPECT_EQ(refusal_problem(name), "") << name;
    EXPECT_EQ(input_list_problem(input_ports_naughtyb), "");
}

}  // namespace
