// The Gottlieb boards' machines: one NMI a frame, the input defaults, the
// trackball latch, the Three Stooges stick select, the non-volatile RAM file,
// the laserdisc, and the ROM sets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boardlogic/gottlieb.h"
#include "boardsound/gottlieb.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/gottlieb_scenes.h"
#include "support/temp_root.h"

namespace {

using namespace vt;

RunResult run(const char* game, const GottliebScene& s, int frames = 6, RunOptions o = {}) {
    o.frames = frames;
    RunResult r = run_game(game, gottlieb_images(game, s), o);
    EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    return r;
}

uint8_t copy(const RunResult& r, size_t i) { return r.mem(gottlieb_copy(i)); }

// The NMI count read at the end of every frame rises by one a frame (the
// character-RAM boards' set-up copies run past the first frames).
TEST(GottliebMachine, TheFrameNmiComesOnceAFrame) {
    for (const char* game : {"qbert", "reactor", "qbertqub", "mach3", "3stooges"}) {
        std::vector<int> counts;
        RunOptions o;
        o.on_frame = [&counts] {
            const uint8_t* m = memory_region_base(MEMREGION_CPU1);
            counts.push_back(m[GOTTLIEB_COUNTER] | m[GOTTLIEB_COUNTER + 1] << 8);
        };
        RunResult r = run(game, GottliebScene{}, 12, o);
        ASSERT_GE(counts.size(), 12u) << game;
        for (size_t i = counts.size() - 8; i < counts.size(); i++) EXPECT_EQ(counts[i], counts[i - 1] + 1) << game;
    }
}

TEST(GottliebMachine, InputPortsStartAtTheirDefaults) {
    struct Case {
        const char* game;
        uint16_t base;
        uint8_t port0, port1;
    };
    const Case cases[] = {{"qbert", 0x5800, 0x02, 0x40}, {"mach3", 0x5800, 0xC8, 0x21},
                          {"reactor", 0x7000, 0xFF, 0x02}, {"3stooges", 0x5800, 0x00, 0x11}};
    for (const Case& c : cases) {
        GottliebScene s;
        s.reads = {c.base, static_cast<uint16_t>(c.base + 1)};
        RunResult r = run(c.game, s);
        EXPECT_EQ(copy(r, 0), c.port0) << c.game;
        EXPECT_EQ(copy(r, 1), c.port1) << c.game;
    }
}

// The trackball reads the port's movement since the last latch write.
TEST(GottliebMachine, TrackballReadsRelativeToTheLatchedPosition) {
    input_port_set_value(2, 0x10);
    input_port_set_value(3, 0x80);
    gottlieb_trackball_latch_w(0, 0);
    input_port_set_value(2, 0x0C);
    input_port_set_value(3, 0x85);
    EXPECT_EQ(gottlieb_trackball_x_r(0), 0xFCu);
    EXPECT_EQ(gottlieb_trackball_y_r(0), 0x05u);
    gottlieb_trackball_latch_w(0, 0);
    EXPECT_EQ(gottlieb_trackball_x_r(0), 0x00u);
}

TEST(GottliebMachine, StoogesStickSelectChoosesTheLowNibbleOfPort0x5804) {
    input_port_set_value(4, 0xA3);
    input_port_set_value(5, 0x6C);
    const uint32_t expected[4] = {0xA3, 0xAC, 0xA6, 0xA3};
    for (uint32_t select = 0; select < 4; select++) {
        stooges_stick_video_w(0, select << 5);
        EXPECT_EQ(gottlieb::stick_select, static_cast<int32_t>(select));
        EXPECT_EQ(stooges_stick_r(0), expected[select]) << select;
    }
}

// End to end: with P1 Up held (port 5 bit 4), select 2 shows it in bit 0.
TEST(GottliebMachine, StoogesReadsTheSelectedStick) {
    for (int control : {0x00, 0x40}) {
        GottliebScene s;
        s.control = control;
        s.reads = {0x5804};
        RunOptions o;
        o.keys = {{2, VK_UP, true}};
        RunResult r = run("3stooges", s, 8, o);
        EXPECT_EQ(copy(r, 0), control ? 0x01 : 0x00) << control;
    }
}

// The first 4 KB are kept in "nvram\<game>.nv": a second run finds what the
// first wrote; a file of another length is ignored with a log line and the
// RAM starts filled with 0xFF, and the save at the end keeps the user's file
// aside, as "qbert.nv.bad.1" when an older "qbert.nv.bad" is there (which
// stays), and says so.
TEST(GottliebMachine, NvramSurvivesASecondRunAndOnlyAWholeFileIsTakenBack) {
    const vt::TempRoot root;
    RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\qbert.nv";
    GottliebScene writer;
    writer.pokes = {{0x0100, 0x5A}, {0x0FFF, 0xA5}};
    RunResult first = run("qbert", writer, 4, o);
    ASSERT_EQ(first.fetched.size(), 4096u);
    EXPECT_EQ(first.fetched[0x100], 0x5A);
    EXPECT_EQ(first.fetched[0xFFF], 0xA5);
    EXPECT_EQ(first.fetched[0x200], 0xFF);  // the fill of a first start

    o.settings_saved = true;
    GottliebScene reader;
    reader.reads = {0x0100, 0x0FFF};
    RunResult second = run("qbert", reader, 4, o);
    EXPECT_EQ(copy(second, 0), 0x5A);
    EXPECT_EQ(copy(second, 1), 0xA5);

    const std::filesystem::path file = root.nvram_file("qbert");
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::filesystem::path bad = file.string() + ".bad";
    std::ofstream(bad) << "an older one";
    std::filesystem::resize_file(file, 5242880);
    errorlog_capture(true);
    errorlog_clear_captured();
    testing::internal::CaptureStderr();
    RunResult third = run("qbert", reader, 4, o);
    const std::string err = testing::internal::GetCapturedStderr();
    errorlog_capture(false);
    EXPECT_NE(err.find("qbert.nv: 5242880 bytes, 4096 expected; kept as qbert.nv.bad.1, defaults used"),
              std::string::npos)
        << err;
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".bad.1"), 5242880u);
    EXPECT_EQ(std::filesystem::file_size(bad), 12u);  // the older one
    EXPECT_EQ(std::filesystem::file_size(file), 4096u);
    EXPECT_EQ(copy(third, 0), 0xFF);
    EXPECT_EQ(copy(third, 1), 0xFF);
    bool told = false;
    for (const std::string& line : errorlog_captured()) told = told || line.find("nvram: file ignored") != std::string::npos;
    EXPECT_TRUE(told);

    // Reactor keeps nothing.
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\reactor.nv";
    RunResult reactor = run("reactor", writer, 3, o);
    EXPECT_TRUE(reactor.fetched.empty());
}

// The main CPU's command write reaches the sound board's CPUs: board 1 reads
// it inverted from I/O register 0, board 2's two CPUs from their latches.
TEST(GottliebMachine, SoundCommandsReachTheSoundBoards) {
    GottliebScene s;
    s.echo_commands = true;
    s.pokes = {{0x5802, 0x52}};
    gottlieb_sound_reset_state();
    run("qbert", s);
    EXPECT_EQ(gottlieb_sound_state().io_registers[GOTTLIEB_SOUND1_ECHO_REGISTER], 0xFF ^ 0x12);
    for (const char* game : {"mach3", "3stooges"}) {
        RunResult r = run(game, s);
        EXPECT_EQ(r.cpu_mem(1, GOTTLIEB_SOUND_ECHO), 0x12) << game;
        EXPECT_EQ(r.cpu_mem(2, GOTTLIEB_SOUND_ECHO), 0x12) << game;
    }
    s.pokes = {{0x7002, 0x52}};
    gottlieb_sound_reset_state();
    run("reactor", s);
    EXPECT_EQ(gottlieb_sound_state().io_registers[GOTTLIEB_SOUND1_ECHO_REGISTER], 0xFF ^ 0x12);
}

// ---------------------------------------------------------------------------
// Laserdisc

struct Laserdisc : ::testing::Test {
    void SetUp() override {
        gottlieb::disc_frame = 1;
        gottlieb::disc_playing = 0;
        gottlieb::disc_last_command = 0;
        gottlieb::disc_write_count = 0;
        gottlieb::disc_audio_track = 0;
    }
};

// Only the first of each pair of non-zero writes is taken: 0x24 steps one
// frame (code 4); 0x25 is code 0x14, which only becomes the last command.
TEST_F(Laserdisc, OnlyEveryOtherNonZeroWriteIsACommand) {
    for (uint32_t data : {0x24u, 0x00u, 0x24u, 0x25u, 0x00u, 0x25u}) gottlieb_disc_command_w(0, data);
    EXPECT_EQ(gottlieb::disc_write_count, 4);
    EXPECT_EQ(gottlieb::disc_frame, 2);
    EXPECT_EQ(gottlieb::disc_playing, 0);
    EXPECT_EQ(gottlieb::disc_last_command, 0x14);
}

TEST_F(Laserdisc, PlayStopAndFrameNumberEntry) {
    auto command = [](uint32_t data) {
        gottlieb_disc_command_w(0, data);
        gottlieb_disc_command_w(0, data);
    };
    command(0x34);  // code 5: play
    EXPECT_EQ(gottlieb::disc_playing, 1);
    command(0x3A);  // code 11: stop, then digits
    EXPECT_EQ(gottlieb::disc_playing, 0);
    EXPECT_EQ(gottlieb::disc_last_command, 11);
    command(0x39);  // digit 3
    command(0x27);  // digit 0xC (bits 1 and 2)
    EXPECT_EQ(gottlieb::disc_frame, 0x13C);
    command(0x3C);  // code 7 ends the entry
    EXPECT_EQ(gottlieb::disc_last_command, 7);
    EXPECT_EQ(gottlieb::disc_frame, 0x13C);
    command(0x3E);  // code 15: stop
    EXPECT_EQ(gottlieb::disc_last_command, 15);
    // Ten digits overflow the frame number: it wraps.
    command(0x3A);
    for (int i = 0; i < 10; i++) command(0x3F);
    EXPECT_EQ(static_cast<uint32_t>(gottlieb::disc_frame) & 0xFF, 0xFFu);
}

TEST_F(Laserdisc, ACommandWithBadHighBitsIsLoggedAndIgnored) {
    errorlog_capture(true);
    errorlog_clear_captured();
    gottlieb_disc_command_w(0, 0x44);
    errorlog_capture(false);
    EXPECT_EQ(gottlieb::disc_frame, 1);
    EXPECT_EQ(gottlieb::disc_last_command, 0);
    ASSERT_FALSE(errorlog_captured().empty());
    EXPECT_EQ(errorlog_captured().back(), "error: laserdisc command 44\n");
}

TEST_F(Laserdisc, StatusGivesTheFrameAndTheTrackBits) {
    gottlieb::disc_frame = 0x5ABCD;
    EXPECT_EQ(gottlieb_disc_status_r(0), 0xCDu);
    EXPECT_EQ(gottlieb_disc_status_r(1), 0xABu);
    gottlieb_disc_track_w(0, 3);
    EXPECT_EQ(gottlieb::disc_audio_track, 1);
    for (int i = 0; i < 16; i++) EXPECT_EQ(gottlieb_disc_status_r(2) & ~0x28u, 0x15u);
    gottlieb_disc_track_w(0, 0);
    for (int i = 0; i < 16; i++) EXPECT_LE(gottlieb_disc_status_r(2), 0xFFu);
}

// M.A.C.H. 3 starts the disc: the frame number it reads rises by one a frame.
TEST(GottliebMachine, APlayingDiscAdvancesOneFrameEachFrame) {
    GottliebScene s;
    s.pokes = {{0x5805, 0x34}, {0x5805, 0x34}};
    s.reads = {0x5805};
    std::vector<int> frames;
    RunOptions o;
    o.on_frame = [&frames] { frames.push_back(memory_region_base(MEMREGION_CPU1)[gottlieb_copy(0)]); };
    RunResult r = run("mach3", s, 10, o);
    ASSERT_GE(frames.size(), 10u);
    for (size_t i = frames.size() - 6; i < frames.size(); i++) EXPECT_EQ(frames[i], (frames[i - 1] + 1) & 0xFF);
    EXPECT_EQ(gottlieb::disc_playing, 1);
}

// ---------------------------------------------------------------------------
// ROM sets: files are found by name and length (no checksums are known).

TEST(GottliebFamily, EverySetLoadsAndAMissingFileIsNamed) {
    for (const char* game : {"reactor", "mplanets", "qbert", "qbertjp", "sqbert", "qbertqub", "krull", "mach3",
                             "usvsthem", "3stooges", "curvebal"}) {
        RunResult r = run(game, GottliebScene{}, 2);
        EXPECT_EQ(r.output.find("NOT FOUND"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
        EXPECT_GE(r.frames_run, 2) << game;
    }
    RunOptions o;
    o.omit_files = {"qb-fg2.bin"};
    o.frames = 2;
    RunResult missing = run_game("qbert", gottlieb_images("qbert", GottliebScene{}), o);
    EXPECT_NE(missing.output.find("qb-fg2.bin"), std::string::npos) << missing.output;
    EXPECT_NE(missing.output.find("NOT FOUND"), std::string::npos) << missing.output;
}

}  // namespace
