// The Double Dragon boards end to end on synthetic programs: the control
// register (scroll high bits, the sub CPU's start, the ROM bank and the
// banks past the region), the sub CPU's idle report, the background
// quarters and scrolls, sprites of every size and both formats, the text
// layer, the ADPCM ranges and Double Dragon II's OKIM6295, inputs and the
// ROM lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardvideo/ddragon.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/ddragon.h"
#include "soundchips/adpcm.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/ddragon_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/generic.h"

namespace {

using namespace vt::ddragon;
using vt::step_copy;
using vt::step_write;

constexpr uint16_t RED = 0xF00, GREEN = 0x0F0, BLUE = 0x00F, WHITE = 0xFFF;

vt::RunResult run(const Scene& s, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    vt::RunResult r = vt::run_game(s.game, regions(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// While the sub CPU is busy (0x10, as every start leaves it) a write with
// bit 4 clear starts nothing; after a write with bit 4 set one does, and the
// sub CPU's write at shared offset 0 shows as 0x3802 bit 4 again.
TEST(Ddragon, SubCpuHandshake) {
    for (const char* game : {"ddragonb", "ddragon", "ddragon2"}) {
        Scene idle;
        idle.game = game;
        idle.steps = {step_write(0x3808, 0x00), step_write(0x3808, 0x00)};
        vt::RunResult r = run(idle, 2);
        EXPECT_EQ(sub_interrupts(r, game), 0) << game;

        Scene s;
        s.game = game;
        s.steps = {step_write(0x3808, 0x10), step_copy(0x3802, 0x0020), step_write(0x3808, 0x00)};
        s.nmi_steps = {step_copy(0x3802, 0x0021)};
        vt::RunResult started = run(s, 3);
        EXPECT_EQ(sub_interrupts(started, game), 1) << game;
        EXPECT_EQ(started.mem(0x0020) & 0x10, 0) << game << ": busy cleared by bit 4";
        EXPECT_EQ(started.mem(0x0021) & 0x10, 0x10) << game << ": the sub CPU reported idle";
    }
}

// Bank (data >> 5) AND 7 at 0x10000 + n x 0x4000; banks 6 and 7 lie past the
// 0x28000 region and read 0xFF with a log line.
TEST(Ddragon, BanksAndTheBanksPastTheRegion) {
    Scene s;
    s.steps = {step_write(0x3808, 0x10 | 3 << 5), step_copy(0x4000, 0x0020), step_write(0x3808, 0x10 | 7 << 5),
               step_copy(0x4000, 0x0021), step_copy(0x7FFF, 0x0022), step_write(0x4000, 0x12),
               step_copy(0x4000, 0x0023)};
    errorlog_capture(true);
    errorlog_clear_captured();
    vt::RunResult r = run(s, 2);
    errorlog_capture(false);
    EXPECT_EQ(r.mem(0x0020), 0x43);
    EXPECT_EQ(r.mem(0x0021), 0xFF);
    EXPECT_EQ(r.mem(0x0022), 0xFF);
    EXPECT_EQ(r.mem(0x0023), 0xFF) << "writes dropped";
    int told = 0;
    for (const std::string& line : errorlog_captured()) told += line.find("past the ROM region") != std::string::npos;
    EXPECT_EQ(told, 1);
}

// Background cell j: attribute then code; x (j AND 15) x 16 + 256 with bit
// 8, y ((j >> 4) AND 15) x 16 + 256 with bit 9. Control bits 0-1 add 256 to
// the scrolls; the map wraps at 512.
TEST(Ddragon, BackgroundQuartersScrollsAndText) {
    Scene s;
    s.colours = {{256 + 16 * 2 + 1, RED}, {256 + 16 * 1 + 1, GREEN}, {16 * 1 + 1, WHITE}};
    const auto cell = [&](int j, uint8_t attr, uint8_t code) {
        s.writes.push_back({uint16_t(0x3000 + 2 * j), attr});
        s.writes.push_back({uint16_t(0x3001 + 2 * j), code});
    };
    cell(2 * 16 + 3, 0x10, 1);          // (48, 32) colour 2
    cell(0x100 + 2 * 16 + 3, 0x08, 1);  // (304, 32) colour 1
    cell(0x200 + 3 * 16 + 1, 0x08, 1);  // (16, 304) colour 1
    // Text: cell (5, 6) code 3 in colour 1; cell (6, 6) code 0 (skipped).
    s.writes.push_back({0x1800 + 2 * (6 * 32 + 5), 0x20});
    s.writes.push_back({0x1801 + 2 * (6 * 32 + 5), 3});
    s.writes.push_back({0x1800 + 2 * (6 * 32 + 6), 0x20});
    vt::RunResult r = run(s, 2);
    EXPECT_EQ(r.rgb(48, 32), rgb_of(RED));
    EXPECT_EQ(r.rgb(63, 47), rgb_of(RED));
    EXPECT_EQ(r.rgb(40, 48), rgb_of(WHITE));
    EXPECT_EQ(r.rgb(44, 48), r.rgb(100, 100)) << "text pen 0 is clear";
    EXPECT_EQ(r.rgb(48, 48), r.rgb(100, 100)) << "a code-0 cell is skipped";

    Scene scrolled = s;
    scrolled.steps = {step_write(0x3809, 0x20), step_write(0x380A, 0x10), step_write(0x3808, 0x10 | 0x01)};
    vt::RunResult moved = run(scrolled, 2);
    // x 0x20 + 256: map x 304 at screen 16; the map wraps, so map x 48 is at 48 + 512 - 288.
    EXPECT_EQ(moved.rgb(16, 16), rgb_of(GREEN));
    EXPECT_EQ(moved.rgb(31, 31), rgb_of(GREEN));
    EXPECT_EQ(moved.rgb(15, 16), r.rgb(100, 100));

    scrolled.steps = {step_write(0x3809, 0x00), step_write(0x380A, 0x10), step_write(0x3808, 0x10 | 0x02)};
    vt::RunResult down = run(scrolled, 2);
    // y 0x10 + 256: map y 304 at screen 32.
    EXPECT_EQ(down.rgb(16, 32), rgb_of(GREEN));
}

// An unchanged byte leaves its cell clean; a changed one marks it.
TEST(Ddragon, UnchangedBackgroundByteMarksNothing) {
    std::vector<int> marks;
    vt::RunOptions ro;
    int frame = 0;
    ro.on_frame = [&] {
        if (++frame != 2 || !video_dirty_cells || !ddragon_bgvideoram) return;
        video_dirty_cells[5] = 0;
        ddragon_bgvideoram_w(10, ddragon_bgvideoram[10]);
        marks.push_back(video_dirty_cells[5]);
        ddragon_bgvideoram_w(11, ddragon_bgvideoram[11] ^ 1);
        marks.push_back(video_dirty_cells[5]);
    };
    run(Scene{}, 3, ro);
    EXPECT_EQ(marks, (std::vector<int>{0, 1}));
}

// Sprites: sx = 240 - x, sy = 240 - y; size 3 draws code, +1 below, +2 to the
// right, +3 below that, from (sx - 16, sy - 16); format 0 takes the colour
// from byte 2 bits 4-6, format 1 (ddragon2) bits 5-7 with five code bits.
TEST(Ddragon, SpriteSizesAndFormats) {
    Scene s;
    s.colours = {{128 + 16 * 1 + 1, RED}, {128 + 16 * 1 + 2, GREEN}, {128 + 16 * 1 + 3, BLUE}, {128 + 16 + 0, 0}};
    // Size 3 at sx 100, sy 100: codes 1 (pen 1), 2 (pen 2), 3, 4 (pen 3).
    s.sprites = {{140, 0xB0, 0x10, 1, 140},
                 // Size 3 at sx 0: its left column at -16, clipped.
                 {200, 0xB0, 0x10, 1, 240},
                 // Attribute bit 7 clear: not drawn.
                 {60, 0x00, 0x10, 2, 60}};
    vt::RunResult r = run(s, 2);
    EXPECT_EQ(r.rgb(84, 84), rgb_of(RED));     // code 1 at (84, 84)
    EXPECT_EQ(r.rgb(84, 100), rgb_of(GREEN));  // code 2 below
    EXPECT_EQ(r.rgb(100, 100), rgb_of(BLUE));  // code 4 at (100, 100)
    EXPECT_EQ(r.rgb(8, 40), rgb_of(BLUE)) << "the right column of the sprite at sx 0";
    EXPECT_EQ(r.rgb(180, 180), 0u);

    Scene dd2 = s;
    dd2.game = "ddragon2";
    dd2.colours = {{128 + 16 * 2 + 1, RED}};
    // Format 1: byte 2 0x41 is colour 2, code 0x100 + 1 (blank); 0x40 is code 1.
    dd2.sprites = {{140, 0x80, 0x40, 1, 140}, {140, 0x80, 0x41, 1, 100}};
    vt::RunResult two = run(dd2, 2);
    EXPECT_EQ(two.rgb(100, 100), rgb_of(RED));
    EXPECT_NE(two.rgb(140, 100), rgb_of(RED));
}

// Register 0 plays the channel's range from channel x 0x10000 + start x 512;
// a status bit reads clear while its voice plays.
TEST(Ddragon, AdpcmRanges) {
    std::vector<uint32_t> status;
    vt::RunOptions ro;
    int frame = 0;
    ro.on_frame = [&] {
        ++frame;
        if (frame == 2) {
            ddragon_adpcm_w(4 | 1, 3);  // channel 1 start 3
            ddragon_adpcm_w(2 | 1, 5);  // end 5
            ddragon_adpcm_w(0 | 1, 0);
            status.push_back(ddragon_adpcm_status_r(0));
            ddragon_adpcm_w(4, 9), ddragon_adpcm_w(2, 8), ddragon_adpcm_w(0, 0);  // end below start
            status.push_back(ddragon_adpcm_status_r(0));
        }
    };
    Scene s;
    vt::RegionImages images = regions(s);
    // Quiet codes (0 then 8) everywhere but channel 1's blocks 3 and 4 (4 then
    // 12: a full swing).
    std::vector<uint8_t>& samples = images[MEMREGION_SOUND1];
    std::fill(samples.begin(), samples.end(), 0x08);
    for (size_t i = 0; i < 1024; i++) samples[0x10000 + 3 * 512 + i] = 0x4C;
    ro.frames = 4;
    vt::RunResult r = vt::run_game("ddragonb", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0], 1u) << "voice 1 busy, voice 0 idle";
    EXPECT_EQ(ddragon_adpcm_start[0], 9);
    EXPECT_EQ(ddragon_adpcm_end[1], 5);
    const double loud = vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));

    // The same range on channel 0 reads its own (quiet) 64 KB.
    frame = 0;
    status.clear();
    ro.on_frame = [&] {
        if (++frame == 2) ddragon_adpcm_w(4, 3), ddragon_adpcm_w(2, 5), ddragon_adpcm_w(0, 0);
    };
    vt::RunResult quiet = vt::run_game("ddragonb", images, ro);
    EXPECT_GT(loud, 200.0);
    EXPECT_GT(loud, 10 * vt::rms(vt::ac_part(quiet.pcm, quiet.pcm.size() / 4)));
}

// The sound CPU's view of its two voices (0x1800 bit n set: voice n idle):
// both idle before anything plays, a voice busy once its play register is
// written, and idle again after a write to its stop register (0x3806 +
// voice), while the other voice plays on.
TEST(Ddragon, AdpcmVoicesReadIdleBusyAndStopped) {
    for (const char* game : {"ddragonb", "ddragon"}) {
        SCOPED_TRACE(game);
        Scene s;
        s.game = game;
        s.sound_steps = {step_copy(0x1800, 0x0100),
                         step_write(0x3804, 2), step_write(0x3802, 8), step_write(0x3800, 0),   // voice 0
                         step_copy(0x1800, 0x0101),
                         step_write(0x3805, 3), step_write(0x3803, 9), step_write(0x3801, 0),   // voice 1
                         step_copy(0x1800, 0x0102),
                         step_write(0x3806, 0), step_copy(0x1800, 0x0103),   // stop voice 0
                         step_write(0x3807, 0), step_copy(0x1800, 0x0104)};  // stop voice 1
        vt::RunResult r = run(s, 2);
        EXPECT_EQ(r.cpu_mem(2, 0x0100) & 3, 3) << "both idle before any play";
        EXPECT_EQ(r.cpu_mem(2, 0x0101) & 3, 2) << "voice 0 busy";
        EXPECT_EQ(r.cpu_mem(2, 0x0102) & 3, 0) << "both busy";
        EXPECT_EQ(r.cpu_mem(2, 0x0103) & 3, 1) << "voice 0 stopped, voice 1 busy";
        EXPECT_EQ(r.cpu_mem(2, 0x0104) & 3, 3) << "both stopped";
    }
}

TEST(Ddragon, Ddragon2OkiVoiceReachesThePcm) {
    Scene s;
    s.game = "ddragon2";
    s.sound_pokes = {{0x9800, 0x81}, {0x9800, 0x10}};
    vt::RegionImages images = regions(s);
    std::vector<uint8_t>& rom = images[MEMREGION_SOUND1];
    // Sample 1: 0x400 to 0x3FFF.
    rom[8] = 0x00, rom[9] = 0x04, rom[10] = 0x00, rom[11] = 0x00, rom[12] = 0x3F, rom[13] = 0xFF;
    for (size_t i = 0x400; i < 0x4000; i++) rom[i] = 0x4C;
    vt::RunOptions ro;
    ro.frames = 4;
    vt::RunResult r = vt::run_game("ddragon2", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4)), 200.0);
}

TEST(Ddragon, GoldenPicture) {
    Scene s;
    for (int c = 0; c < 384; c++) s.colours.push_back({c, uint16_t((c * 0x2B5) & 0xFFF)});
    for (int j = 0; j < 1024; j += 3) {
        s.writes.push_back({uint16_t(0x3000 + 2 * j), uint8_t((j * 0x0B) & 0xF8)});
        s.writes.push_back({uint16_t(0x3001 + 2 * j), uint8_t(1 + j % 4)});
    }
    for (int i = 0; i < 1024; i += 13) {
        s.writes.push_back({uint16_t(0x1800 + 2 * i), uint8_t(i & 0xE0)});
        s.writes.push_back({uint16_t(0x1801 + 2 * i), uint8_t(1 + i % 3)});
    }
    for (uint8_t n = 0; n < 12; n++)
        s.sprites.push_back({uint8_t(40 + 15 * n), uint8_t(0x80 | (n & 3) << 4 | (n & 4) << 1), uint8_t((n & 7) << 4),
                             uint8_t(1 + n % 4), uint8_t(30 + 17 * n)});
    s.steps = {step_write(0x3809, 0x28), step_write(0x380A, 0x18), step_write(0x3808, 0x10)};
    vt::RunOptions ro;
    ro.png_device_path = "\\ddragon.png";
    vt::RunResult r = run(s, 2, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ddragon_golden.png"), "");
}

TEST(Ddragon, InputsReachRamAndTheListsHold) {
    Scene s;
    s.nmi_steps = {step_copy(0x3800, 0x0020), step_copy(0x3801, 0x0021)};
    vt::RunOptions ro;
    ro.keys = {{1, vt::VK_LEFT, true}};
    vt::RunResult r = run(s, 3, ro);
    EXPECT_EQ(r.mem(0x0020), 0xFD);
    EXPECT_EQ(r.mem(0x0021), 0xFF);
    EXPECT_EQ(vt::input_list_problem(input_ports_ddragon), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_ddragon2), "");
}

TEST(Ddragon, RomLists) {
    Scene dd;
    dd.game = "ddragon";
    vt::RunResult r = run(dd, 1);
    EXPECT_NE(r.output.find("63701.bin    NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("a_m2_d02.bin WRONG CRC (expected: 668dfa19"), std::string::npos) << r.output;
    Scene two;
    two.game = "ddragon2";
    EXPECT_EQ(vt::missing_file_problem("ddragon2", regions(two), "26j7-0.bin"), "");
    vt::RunOptions ro;
    ro.frames = 1;
    EXPECT_EQ(vt::undumped_file_problem("ddragonb", regions(Scene{}), "ddragonb.92.1", ro), "");
}

}  // namespace
