// The mcr3 board and its sound-board variants end to end: the frame
// interrupt, the sprites' pen-8 priority with and without the flip, the
// palette, the per-game ports and handlers, the non-volatile RAM window, the
// ROM sets, the input lists and golden pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "boardlogic/mcr.h"
#include "boardsound/mcr.h"
#include "boardvideo/mcr.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/mcr.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mcr_scenes.h"
#include "support/temp_root.h"

namespace mcr3_test {

namespace {

using namespace vt;

RunResult run(const char* game, const McrScene& s, int frames = 8, RunOptions o = {}) {
    o.frames = frames;
    RunResult r = run_game(game, mcr_images(game, s), o);
    EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    return r;
}

constexpr const char* MCR3_GAMES[] = {"tapper", "tappera", "sutapper", "rbtapper", "timber", "destderb",
                                      "destderm", "sarge", "rampage", "rampage2", "powerdrv", "maxrpm"};

// The colour of a background pen: the mono boards draw their background in
// colour code 3.
uint32_t tile_colour(const char* game, int pen) {
    const McrBoard b = mcr_layout(game).board;
    return mcr_colour(b, mcr_standard_palette(b), (b == McrBoard::mono ? 48 : 0) + pen);
}
uint32_t colour(const char* game, int n) {
    const McrBoard b = mcr_layout(game).board;
    return mcr_colour(b, mcr_standard_palette(b), n);
}

// Every set starts, warning that no good dump is known; the interrupt count
// equals the frames; a missing file is reported and the start goes on.
TEST(Mcr3, EverySetStarts) {
    for (const char* game : MCR3_GAMES) {
        RunResult r = run(game, McrScene{}, 6);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
        EXPECT_EQ(mcr_count(r, mcr_layout(game)), r.frames_run) << game;
        EXPECT_EQ(r.rgb(20, 20), tile_colour(game, mcr_standard_tile(33))) << game;
        EXPECT_EQ(input_list_problem(game_list[find_game(game)]->input_ports), "") << game;
    }
    RunOptions o;
    o.omit_files = {"pro.1"};
    RunResult missing = run("maxrpm", McrScene{}, 3, o);
    EXPECT_EQ(vt::undumped_file_problem(missing, "pro.1"), "");
}

// "pro.1" is one file: 0x6000 bytes at 0x8000, the rest at 0x10000.
TEST(Mcr3, MaxRpmSecondProgramFileIsSplit) {
    RegionImages images = mcr_images("maxrpm", McrScene{});
    images[MEMREGION_CPU1][0xDFFF] = 0x11;
    images[MEMREGION_CPU1][0x10000] = 0x22;
    images[MEMREGION_CPU1][0x11FFF] = 0x33;
    RunOptions o;
    o.frames = 2;
    RunResult r = run_game("maxrpm", images, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.mem(0xDFFF), 0x11);
    EXPECT_EQ(r.mem(0x10000), 0x22);
    EXPECT_EQ(r.mem(0x11FFF), 0x33);
}

// A sprite's pen 8 shows the background tile under it, also with the screen
// flipped (the sprite then at (480 - X, 452 - Y), mirrored both ways).
TEST(Mcr3, Pen8ShowsTheBackgroundFlippedToo) {
    for (bool flip : {false, true}) {
        McrScene s;
        s.sprites = {120, 0x02, 3, 100};  // sprite 3 in colour 1
        if (flip) s.port_writes = {{0x00, 0x40}};
        RunResult r = run("tapper", s, 6);
        int x = 2 * 100 - 6, y = 2 * (241 - 120);
        int qx = x + 4, qy = y + 4, ox = x + 24, oy = y + 24;  // inside the pen-8 quarter, and outside it
        if (flip) {
            x = 480 - x, y = 452 - y;
            qx = x + 27, qy = y + 27, ox = x + 4, oy = y + 4;
        }
        const int cell = (qy / 16) * 32 + qx / 16;
        // The flipped screen shows cell (31 - column, 29 - row) there.
        const int shown = flip ? (29 - qy / 16) * 32 + (31 - qx / 16) : cell;
        EXPECT_EQ(r.rgb(qx, qy), tile_colour("tapper", mcr_standard_tile(shown))) << flip;
        EXPECT_EQ(r.rgb(ox, oy), colour("tapper", 16 + 5)) << flip;
    }
}

// Offsets 0x80-0xFF set colours 0-63 again.
TEST(Mcr3, PaletteOffset0x80SetsColourZero) {
    McrScene s;
    s.video.assign(0x800, 0);
    s.pokes = {{0xF880, 0xC0}};
    RunResult r = run("tapper", s, 4);
    EXPECT_EQ(r.rgb(10, 10), 0x6D0000u);  // red 3 of 7
}

// Demolition Derby keeps its window and sends sound commands on port 4; the
// mono set (its first background byte 0xFF) keeps none and uses port 6.
TEST(Mcr3, DemolitionDerbySetsChooseWindowAndSoundPort) {
    run("destderb", McrScene{}, 2);
    EXPECT_EQ(mcr_config.nvram_size, 2048);
    EXPECT_EQ(mcr_config.output_handlers[0], mcr_dac6809_command_w);
    run("destderm", McrScene{}, 2);
    EXPECT_EQ(mcr_config.nvram_size, 0);
    EXPECT_EQ(mcr_config.output_handlers[0], mcr_output_none_w);
    EXPECT_EQ(mcr_config.output_handlers[2], mcr_dac6809_command_w);
}

// The gear moves once per press of a shift button, not once per read; start
// puts it back to neutral.
TEST(Mcr3, MaxRpmGearRisesOncePerPress) {
    mcr3_reset_file_state();
    input_port_set_value(0, 0xFF);
    auto read_gears = [](uint8_t buttons, int reads) {
        input_port_set_value(10, buttons);
        uint32_t v = 0;
        for (int i = 0; i < reads; i++) v = maxrpm_shifter_r(0);
        return v;
    };
    read_gears(0xFF, 1);
    EXPECT_EQ(read_gears(0xFA, 5), static_cast<uint32_t>(~(0x05 * 16 + 0x05) & 0xFF));  // both up once
    read_gears(0xFF, 1);
    EXPECT_EQ(read_gears(0xFE, 3), static_cast<uint32_t>(~(0x06 * 16 + 0x05) & 0xFF));
    for (int i = 0; i < 4; i++) read_gears(0xFF, 1), read_gears(0xFE, 1);
    EXPECT_EQ(maxrpm_gear[0], 4);  // at most 4
    read_gears(0xFF, 1);
    read_gears(0xF7, 1);  // P2 down
    EXPECT_EQ(maxrpm_gear[1], 0);
    input_port_set_value(0, 0xF7);  // start 1
    read_gears(0xFF, 1);
    EXPECT_EQ(maxrpm_gear[0], 0);
}

// Sarge: the cheat port reads 0 while cheats are off, so each stick port
// reads its own switches; a cheat direction takes away its pair of bits.
TEST(Mcr3, SargeCheatDirectionsBecomeStickPairs) {
    input_port_set_value(1, 0xFF);
    input_port_set_value(2, 0xFF);
    input_port_set_value(6, 0x00);
    EXPECT_EQ(sarge_stick1_r(0), 0xFFu);
    EXPECT_EQ(sarge_stick2_r(0), 0xFFu);
    input_port_set_value(6, 0x01 | 0x80);  // P1 up, P2 right
    EXPECT_EQ(sarge_stick1_r(0), 0xFFu & ~5u);
    EXPECT_EQ(sarge_stick2_r(0), 0xFFu & ~9u);
}

// Power Drive: every port 7 write flips bit 7 of port 2, and its frame
// generator pulses CTC trigger 2 twice a frame (Tapper never does).
TEST(Mcr3, PowerDriveToggleAndSecondTrigger) {
    mcr3_reset_file_state();
    McrScene s;
    s.port_reads = {0x02};
    s.frame_writes = {{3, true, 0x07, 0x00}};
    RunResult once = run("powerdrv", s, 6);
    const McrLayout l = mcr_layout("powerdrv");
    EXPECT_EQ(once.mem(mcr_copy(l, 0)) & 0x80, 0x80);
    s.frame_writes.push_back({4, true, 0x07, 0x00});
    mcr3_reset_file_state();
    EXPECT_EQ(run("powerdrv", s, 6).mem(mcr_copy(l, 0)) & 0x80, 0x00);

    McrScene second;
    second.ctc_channel = 2;
    RunResult pd = run("powerdrv", second, 8);
    EXPECT_NEAR(mcr_count(pd, l), 2 * pd.frames_run, 2);
    EXPECT_EQ(mcr_count(run("tapper", second, 8), mcr_layout("tapper")), 0);
}

// Timber's sound CPU has RAM at 0x3000 over its ROM.
TEST(Mcr3, TimberSoundCpuKeepsAByteAt0x3000) {
    EXPECT_EQ(run("timber", McrScene{}, 4).cpu_mem(1, MCR_SOUND_READBACK), 0x5A);
    EXPECT_EQ(run("tapper", McrScene{}, 4).cpu_mem(1, MCR_SOUND_READBACK), 0x00);
}

// Tapper's window 0xE000-0xE7FF is kept in "nvram\tapper.nv" and back at the
// next start; a file of 2,047 bytes is ignored with a log line.
TEST(Mcr3, TapperWindowIsKeptInItsNvramFile) {
    const vt::TempRoot root;
    RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\tapper.nv";
    McrScene writer;
    writer.pokes = {{0xE100, 0x5A}, {0xE7FF, 0xA5}};
    RunResult first = run("tapper", writer, 4, o);
    ASSERT_EQ(first.fetched.size(), 2048u);
    EXPECT_EQ(first.fetched[0x100], 0x5A);
    EXPECT_EQ(first.fetched[0x7FF], 0xA5);

    o.settings_saved = true;
    McrScene reader;
    reader.reads = {0xE100, 0xE7FF};
    const McrLayout l = mcr_layout("tapper");
    RunResult second = run("tapper", reader, 4, o);
    EXPECT_EQ(second.mem(mcr_copy(l, 0)), 0x5A);
    EXPECT_EQ(second.mem(mcr_copy(l, 1)), 0xA5);

    const std::filesystem::path file = root.nvram_file("tapper");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 2047);
    errorlog_capture(true);
    errorlog_clear_captured();
    RunResult third = run("tapper", reader, 4, o);
    errorlog_capture(false);
    EXPECT_EQ(third.mem(mcr_copy(l, 0)), 0x00);
    EXPECT_EQ(third.mem(mcr_copy(l, 1)), 0x00);
    bool told = false;
    for (const std::string& line : errorlog_captured()) told = told || line.find("nvram: file ignored") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST(Mcr3, GoldenPictures) {
    for (const char* game : {"tapper", "sarge"}) {
        McrScene s;
        s.sprites = {200, 0x02, 2, 60, 120, 0x1D, 3, 150, 60, 0x23, 1, 200};
        RunOptions o;
        o.png_device_path = std::string("\\") + game + ".png";
        RunResult r = run(game, s, 6, o);
        ASSERT_FALSE(r.png.empty()) << game;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + game + "_golden.png"), "") << game;
    }
}

}  // namespace

}  // namespace mcr3_test
