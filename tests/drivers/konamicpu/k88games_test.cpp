// The '88 Games board end to end: set-lines copying ROM banks and moving the
// palette between 0x1000 and its parking place, the 0x5F84 notice, the
// non-volatile RAM file, the speech numbers that block starts, the cheat
// input's button pattern, and the golden picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "boardvideo/k051316.h"
#include "core/romload.h"
#include "drivers/k88games.h"
#include "konamicpu_test_util.h"
#include "soundchips/upd7759.h"
#include "support/golden.h"
#include "support/temp_root.h"
#include "ui/ui.h"

namespace k88games_test {

namespace {

using namespace vt;
using namespace konamicpu_test;

constexpr uint16_t R = K88GAMES_RAM;

// The driver's latches and the K051316 keep their state between runs and are not covered by
// reset_chips, so both are reset here. Some tests run the game several times and rely on each run
// starting afresh.
RunResult run_88games(const KonamiCpuScene& s, int frames = 3, RunOptions ro = {}) {
    k88games_reset_for_tests();
    reset_chips();
    K051316_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game("88games", k88games_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The low three bits of the lines pick the bank and bit 3 says whether the palette shows at
// 0x1000. 0x1A is bank 2 with the palette shown, 0x13 is bank 3 with it parked, and 0x18 shows it
// again. The palette is copied only when bit 3 changes.
TEST(K88Games, SetLinesCopyTheBankAndMoveThePaletteOnlyWhenItsPlaceChanges) {
    KonamiCpuScene s;
    s.steps = {konami_write(0x1000, 0x12),                                   // the palette shows at 0x1000
               konami_setlines(0x1A), konami_copy(0x1000, R + 0x20),         // bit 3 again: no copy
               konami_copy(0x0000, R + 0x21),                                // bank 2's first half
               konami_setlines(0x13), konami_copy(0x1000, R + 0x22),         // parked: bank 3's second half
               konami_copy(0x0000, R + 0x23),
               konami_write(0x1002, 0x34),                                   // to the parked palette only
               konami_copy(0x1002, R + 0x24),
               konami_setlines(0x18), konami_copy(0x1000, R + 0x25), konami_copy(0x1002, R + 0x26)};
    RunResult r = run_88games(s, 2);
    EXPECT_EQ(r.cpu_mem(0, R + 0x20), 0x12);
    EXPECT_EQ(r.cpu_mem(0, R + 0x21), 0xB2);
    EXPECT_EQ(r.cpu_mem(0, R + 0x22), 0xC3);
    EXPECT_EQ(r.cpu_mem(0, R + 0x23), 0xB3);
    // While parked, 0x1002 reads the ROM copy, so the 0x34 just written does not show here. It
    // turns up in the last reading, after the palette has moved back.
    EXPECT_EQ(r.cpu_mem(0, R + 0x24), 0x00);
    EXPECT_EQ(r.cpu_mem(0, R + 0x25), 0x12);
    EXPECT_EQ(r.cpu_mem(0, R + 0x26), 0x34);
    EXPECT_EQ(r.cpu_mem(0, 0x20000), 0x12);  // the parking place kept the copy
}

TEST(K88Games, Latch5F84ShowsItsValueOnlyWithHighBits) {
    // 0x08 is shown and 0x04 is not, which puts the limit between bits 2 and 3.
    for (const uint8_t value : {0x08, 0x04}) {
        KonamiCpuScene s;
        s.steps = {konami_write(0x5F84, value)};
        std::string message;
        RunOptions ro;
        // Keeps the first message seen during the run. The text pointer can be null, so it is
        // tested before the string is built from it.
        ro.on_frame = [&] {
            if (message.empty() && ui_message_text()) message = ui_message_text();
        };
        run_88games(s, 2, ro);
        EXPECT_EQ(message, value == 0x08 ? "5f84 = 08" : "") << int(value);
    }
}

// The RAM at 0x3000-0x37FF is saved as 0x800 bytes, so 0x3005 is file byte 5 and 0x37FF the last
// one. The program copies both cells out before it writes them, so the copies show what the start
// put there.
TEST(K88Games, NonVolatileRamComesBackAtTheNextStartAndAShortFileIsIgnored) {
    const vt::TempRoot root;
    KonamiCpuScene s;
    s.steps = {konami_copy(0x3005, R + 0x20), konami_copy(0x37FF, R + 0x21), konami_write(0x3005, 0xA5),
               konami_write(0x37FF, 0x5A)};
    RunOptions ro;
    ro.root = root.string();
    ro.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\88games.nv";
    const RunResult first = run_88games(s, 2, ro);
    EXPECT_EQ(first.cpu_mem(0, R + 0x20), 0x00);
    EXPECT_EQ(first.cpu_mem(0, R + 0x21), 0x00);
    ASSERT_EQ(first.fetched.size(), 0x800u);
    EXPECT_EQ(first.fetched[5], 0xA5);
    EXPECT_EQ(first.fetched[0x7FF], 0x5A);
    ro.settings_saved = true;
    const RunResult second = run_88games(s, 2, ro);
    EXPECT_EQ(second.cpu_mem(0, R + 0x20), 0xA5);
    EXPECT_EQ(second.cpu_mem(0, R + 0x21), 0x5A);
    // One byte short is enough to have the whole file ignored: 0x3005 lies well inside the part
    // that is left, yet reads 0x00 instead of 0xA5.
    std::filesystem::resize_file(root.nvram_file("88games"), 0x7FF);
    const RunResult third = run_88games(s, 2, ro);
    EXPECT_EQ(third.cpu_mem(0, R + 0x20), 0x00);
    EXPECT_EQ(third.cpu_mem(0, R + 0x21), 0x00);
}

TEST(K88Games, SpeechNumberPastAChipsListBlocksStartsUntilAnotherNumber) {
    struct Case {
        std::vector<std::pair<uint16_t, uint8_t>> writes;
        int chip;
        bool plays;
    };
    // Bit 2 of the control byte picks the chip, and a start is bit 0 going from 0 to 1 with bit 1
    // set. Number 0x39 blocks chip 0 and 0x15 blocks chip 1; a 0x00 latched afterwards lifts the
    // block.
    const Case cases[] = {
        {{{0xE000, 0x02}, {0x9000, 0x39}, {0xE000, 0x03}}, 0, false},
        {{{0xE000, 0x02}, {0x9000, 0x39}, {0x9000, 0x00}, {0xE000, 0x03}}, 0, true},
        {{{0xE000, 0x06}, {0x9000, 0x15}, {0xE000, 0x07}}, 1, false},
        {{{0xE000, 0x06}, {0x9000, 0x15}, {0x9000, 0x00}, {0xE000, 0x07}}, 1, true},
    };
    for (const Case& c : cases) {
        KonamiCpuScene s;
        s.sound_writes = c.writes;
        bool played = false;
        RunOptions ro;
        // A busy line of 0 means that the chip is playing. The result is held once seen, because
        // the sample may be over before the last frame.
        ro.on_frame = [&] { played = played || upd7759_busy_line_r(c.chip) == 0; };
        run_88games(s, 2, ro);
        EXPECT_EQ(played, c.plays) << c.chip << " " << c.writes.size();
    }
}

TEST(K88Games, CheatInputForcesButtonsInTurn) {
    KonamiCpuScene s;
    // Five reads of a four-step pattern, so that the last one shows it starting again.
    for (int i = 0; i < 5; i++) s.steps.push_back(konami_copy(0x5F95, static_cast<uint16_t>(R + 0x20 + i)));
    RunOptions ro;
    ro.dips = {{0, 0x08, 0x00}, {1, 0x88, 0x00}};  // the cheat key held; both start buttons down
    RunResult r = run_88games(s, 2, ro);
    // The pattern is ANDed with the port, where the two held buttons already give 0xFF & ~0x88 =
    // 0x77. The first read is 0x77 & 0xEE = 0x66, and so is the fifth.
    for (int i = 0; i < 5; i++) EXPECT_EQ(r.cpu_mem(0, R + 0x20 + i), (0x77 & "\xEE\xFF\xBB\xAA"[i % 4]) & 0xFF) << i;
    // The same buttons without the cheat key must come through unchanged.
    KonamiCpuScene t;
    t.steps = {konami_copy(0x5F95, R + 0x20)};
    RunOptions plain;
    plain.dips = {{1, 0x88, 0x00}};
    EXPECT_EQ(run_88games(t, 2, plain).cpu_mem(0, R + 0x20), 0x77);
}

TEST(K88Games, GoldenPicture) {
    KonamiCpuScene s;
    const uint16_t B = 0x4000;
    // The colour bits sit at bit 4 here: row 2, column 13 gives (15 % 4) << 4 = 0x30, on layer 15
    // % 3 = 0 with code 28.
    for (int row = 2; row < 30; row += 3)
        for (int col = 13; col < 51; col += 4)
            add(s.steps, k052109_cell(B, (row + col) % 3, col, row, static_cast<uint8_t>(1 + (row * 7 + col) % 40),
                                      static_cast<uint8_t>(((row + col) % 4) << 4)));
    // Entry 3 has code 23, colour 0x39 & 0x2F = 0x29, y byte 147 and x 176.
    for (int e = 0; e < 8; e++)
        add(s.steps, k051960_entry(B, e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                          static_cast<uint8_t>(20 + e), static_cast<uint8_t>((e * 0x13) & 0x2F),
                                          0x00, static_cast<uint8_t>(120 + 9 * e), 0x00,
                                          static_cast<uint8_t>(140 + 12 * e)}));
    RunOptions ro;
    ro.png_device_path = "\\88games.png";
    RunResult r = run_88games(s, 4, ro);
    // Without a picture there is nothing to compare, so the test stops here and prints the run's
    // output.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/88games_golden.png"), "");
}

}  // namespace

}  // namespace k88games_test
