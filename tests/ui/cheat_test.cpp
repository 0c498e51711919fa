// The cheat engine without its screens: the database read and appended to
// through the device's file system, the per-frame pass, switching cheats on
// and off, the memory operations and the watch row, on a test machine with a
// Z80 (16 address bits) and a 68000 (24), whose maps hold RAM, ROM, two
// banks and a handler row.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ceshell/fileio.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "device/device_fs.h"
#include "support/cheat_machine.h"
#include "ui/cheat.h"
#include "ui_canvas.h"

namespace {

using namespace cheatmachine;

// Gives each test a fresh machine, an empty device folder in a temporary directory and a restarted
// cheat engine. The lists, counts and watches the tests read are globals of the engine, so SetUp
// and TearDown both reset them to keep one test's cheats out of the next.
class CheatEngine : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_ = std::make_unique<uitest::Canvas>(256, 224, 0);
        ASSERT_TRUE(build(drv_, game_));

        // mkdtemp writes the unique suffix into this array, so it has to be a modifiable copy and
        // not a pointer to a literal.
        char dir[] = "/tmp/vorn-cheat-XXXXXX";
        ASSERT_TRUE(mkdtemp(dir));
        root_ = dir;
        ASSERT_TRUE(device_fs_set_root(root_));
        // The engine's bare file names, such as CHEAT.DAT, resolve to this folder, which lets the
        // tests prepare and inspect the same files with ordinary streams.
        folder_ = root_ + "/Program Files/VornCE3";
        std::filesystem::create_directories(folder_);
        // Messages and failed saves are counted by some tests, so whatever earlier tests left
        // behind is cleared before the engine starts.
        errorlog_capture(true);
        errorlog_clear_captured();
        file_save_failures_clear();
        cheat_engine_reset();
        cheat_startup();
    }
    // Runs even when an ASSERT in SetUp or in the test stopped it early, so each step has to cope
    // with a half-built fixture.
    void TearDown() override {
        cheat_shutdown();
        cheat_engine_reset();
        // A test that stops while its write fault is set would otherwise make the saves of later
        // tests fail.
        file_write_fault_set(0, 0);
        errorlog_capture(false);
        memory_system_free();
        memory_region_free_all();
        std::error_code ec;
        // The error_code form is used so that a folder that cannot be removed does not throw out
        // of TearDown.
        std::filesystem::remove_all(root_, ec);
        canvas_.reset();
        // game_ dies with the fixture, so the global Machine must not go on pointing at it.
        Machine->gamedrv = nullptr;
    }

    void write_file(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the engine opens the file. Binary mode keeps "\r\n" and gzip bytes as given.
        std::ofstream(folder_ + "/" + name, std::ios::binary) << text;
    }
    // Returns the raw bytes, still compressed for a gzip file; a missing file reads as an empty
    // string.
    std::string read_file(const std::string& name) {
        std::ifstream in(folder_ + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The text of a plain or gzip file, through zlib.
    std::string read_text(const std::string& name) {
        // zlib passes plain files through unchanged and reads gzip members placed one after
        // another as one text, so appended members show up here as further lines.
        gzFile f = gzopen((folder_ + "/" + name).c_str(), "r");
        std::string out;
        char buffer[256];
        int n;
        while (f && (n = gzread(f, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
        if (f) gzclose(f);
        return out;
    }
    // Goes straight to the first CPU's region, past the memory map, so a test can play the game's
    // own write or look at a ROM byte. The cheats call this CPU 0.
    uint8_t& ram(uint32_t address) { return memory_region_base(MEMREGION_CPU1)[address]; }
    void frames(int n) {
        for (int i = 0; i < n; i++) cheat_frame_update();
    }
    // Puts a cheat into the list and switches it on.
    void enable(int32_t cpu, uint32_t address, int32_t value, int32_t type) {
        CheatEntry& e = cheat_list[cheat_list_count];
        // Copying from a null source fills in a blank cheat, named "---- New Cheat ----" in the
        // saved lines below; the fields are then set over it.
        cheat_entry_copy(&e, nullptr);
        e.cpu = cpu;
        e.address = address;
        e.value = value;
        e.type = type;
        cheat_list_count++;
        // The entry is counted before it is toggled, so it is the last in the list. It stays
        // listed even when the engine refuses to switch it on, as the test of the active limit
        // shows.
        cheat_toggle(cheat_list_count - 1);
    }

    std::unique_ptr<uitest::Canvas> canvas_;
    MachineDescription drv_{};
    GameEntry game_{};
    std::string root_, folder_;
};

TEST_F(CheatEngine, DatabaseLinesOfTheRunningGameOnly) {
    const std::string long_name(60, 'n');
    write_file("CHEAT.DAT",
               "cmt:0:8014:03:000:Infinite Lives\n"
               "cmtx:0:8014:03:000:Other game\n"
               "cm:0:8014:03:000:Prefix only\n"
               ";cmt:0:8014:03:000:Commented out\n"
               "cmt:0:8020:63:061:Select Level:Pick the level\r\n"
               "cmt:1:10FF00:07:999:A comment\n"
               "cmt:0:8030:01:000:Crlf name\r\n"
               "cmt:5:8040:01:000:No such CPU\n"
               "cmt:0:4E1Z:01:000:Bad address\n"
               "cmt:0:8050:1x:000:Bad value\n"
               "cmt:1:FFFFFFFF:1FF:002:Masked\n"
               "cmt:0:8060::01:::000:Runs of colons\n"
               "cmt:0:8070:01:000:" + long_name + "\n"
               "cmt:0:8080:01\n");
    cheat_database_load(0);
    // Seven of the fourteen lines make cheats. Dropped are the other game's line, the shorter
    // prefix, the commented line, the unknown CPU, the two bad numbers and the line that ends
    // before its type.
    ASSERT_EQ(cheat_list_count, 7);
    const CheatEntry& lives = cheat_list[0];
    EXPECT_EQ(lives.cpu, 0);
    EXPECT_EQ(lives.address, 0x8014u);
    EXPECT_EQ(lives.value, 3);
    EXPECT_EQ(lives.type, 0);
    EXPECT_EQ(lives.maximum, 255);
    EXPECT_STREQ(lives.name, "Infinite Lives");
    EXPECT_STREQ(lives.more, "");
    const CheatEntry& level = cheat_list[1];
    // For type 61 the file's value field holds the maximum: 63 goes to `maximum`, and the value
    // itself starts at 0.
    EXPECT_EQ(level.value, 0);
    EXPECT_EQ(level.minimum, 0);
    EXPECT_EQ(level.maximum, 0x63);
    EXPECT_STREQ(level.more, "Pick the level");  // no CR
    EXPECT_EQ(cheat_list[2].cpu, 1);
    // A type 999 line is a comment, so the address 10FF00 and the value 07 written in it are not
    // kept.
    EXPECT_EQ(cheat_list[2].address, 0u);
    EXPECT_EQ(cheat_list[2].value, 0);
    EXPECT_STREQ(cheat_list[3].name, "Crlf name");
    EXPECT_EQ(cheat_list[4].address, 0xFFFFFFu);  // masked to the 68000's 24 bits
    // The value is masked to a byte as well: 1FF becomes FF.
    EXPECT_EQ(cheat_list[4].value, 0xFF);
    EXPECT_STREQ(cheat_list[5].name, "Runs of colons");
    EXPECT_EQ(cheat_list[5].address, 0x8060u);
    // Names are cut to 39 characters; this one had 60.
    EXPECT_EQ(std::strlen(cheat_list[6].name), 39u);
    // The dropped lines that are not listed here, such as the other game's and the one cut short,
    // leave no message.
    EXPECT_EQ(errorlog_captured().size(), 3u);  // CPU 5, 4E1Z, 1x
    EXPECT_STREQ(cheat_current_file, "CHEAT.DAT");
}

TEST_F(CheatEngine, SologameSkipsOtherPlayersAndALongLineIsOneLine) {
    // The tails of the long lines would make cheats of their own if they were
    // taken as lines: one at 89 characters, one past the longest line kept
    // (255 characters).
    write_file("CHEAT.DAT",
               "cmt:0:8000:03:000:Infinite Lives PL1\n"
               "cmt:0:8001:03:000:Infinite Lives PL2\n"
               "cmt:0:8002:03:000:Lives:for the 2up side\n"
               "cmt:0:8003:03:000:" + std::string(71, 'x') + "cmt:0:8004:03:000:Tail\n"
               "cmt:9:8003:03:000:" + std::string(237, 'x') + "cmt:0:8004:03:000:Tail\n"
               "cmt:0:8005:03:000:Next\n");
    // With this set, lines for a second player are skipped, whether the mark is in the name
    // ("PL2") or in the extra text ("2up").
    cheat_sologame = 1;
    cheat_database_load(0);
    // The prefix is 18 characters, so the x's end at 89 and at 255. The 255 line names CPU 9,
    // which does not exist, so it adds nothing itself; a tail taken as a line from either would
    // raise the count above three.
    ASSERT_EQ(cheat_list_count, 3);
    EXPECT_STREQ(cheat_list[0].name, "Infinite Lives PL1");
    EXPECT_EQ(cheat_list[1].address, 0x8003u);
    EXPECT_EQ(std::strlen(cheat_list[1].name), 39u);
    EXPECT_STREQ(cheat_list[2].name, "Next");
}

// The longest line a save writes (full name and extra text, a six-digit
// address) reads back whole.
TEST_F(CheatEngine, TheLongestSavedLineReadsBackWhole) {
    write_file("CHEAT.DAT", "");
    // Loading the empty file also makes CHEAT.DAT the current file, which is where the save below
    // goes.
    cheat_database_load(0);
    CheatEntry& wide = cheat_list[cheat_list_count++];
    cheat_entry_copy(&wide, nullptr);
    wide.cpu = 1;
    wide.address = 0xFFFFFE;
    // The extra text ends in a different letter, so a line cut by even one character no longer
    // matches.
    const std::string name(39, 'n'), more = std::string(38, 'm') + "E";
    std::snprintf(wide.name, sizeof wide.name, "%s", name.c_str());
    std::snprintf(wide.more, sizeof wide.more, "%s", more.c_str());
    ASSERT_EQ(cheat_file_save(0), 1);
    // The line is 20 characters of prefix, 39 of name, a colon and 39 of extra text: 99, and 100
    // with its newline.
    EXPECT_GT(read_file("CHEAT.DAT").size(), 89u);
    cheat_database_load(0);
    ASSERT_EQ(cheat_list_count, 1);
    EXPECT_EQ(cheat_list[0].address, 0xFFFFFEu);
    EXPECT_EQ(cheat_list[0].name, name);
    EXPECT_EQ(cheat_list[0].more, more);
}

TEST_F(CheatEngine, SavedLinesReadBackPlainStaysPlainAndGzipStaysGzip) {
    write_file("CHEAT.DAT", "cmt:0:8000:01:000:First\n");
    cheat_database_load(0);
    CheatEntry& level = cheat_list[cheat_list_count++];
    cheat_entry_copy(&level, nullptr);
    level.address = 0x8020;
    level.type = 61;
    // Type 61 is saved with its maximum in the value field, so the line reads 63 although the
    // value is 0.
    level.maximum = 0x63;
    std::snprintf(level.more, sizeof level.more, "Pick");
    CheatEntry& wide = cheat_list[cheat_list_count++];
    cheat_entry_copy(&wide, nullptr);
    wide.cpu = 1;
    wide.address = 0x10FF00;
    wide.value = 7;
    // An index appends that one cheat; the return value is the number of cheats written.
    EXPECT_EQ(cheat_file_save(1), 1);
    EXPECT_EQ(cheat_file_save(2), 1);
    EXPECT_EQ(read_file("CHEAT.DAT"),
              "cmt:0:8000:01:000:First\n"
              "cmt:0:8020:63:061:---- New Cheat ----:Pick\n"
              "cmt:1:10FF00:07:000:---- New Cheat ----\n");

    // A compressed file gets a compressed member, which reads back whole.
    gzFile gz = gzopen((folder_ + "/PACKED.DAT").c_str(), "w");
    gzputs(gz, "cmt:0:8000:01:000:Packed\n");
    gzclose(gz);
    // Saves go to the file named in cheat_current_file, so changing the name redirects the next
    // one.
    std::snprintf(cheat_current_file, sizeof cheat_current_file, "PACKED.DAT");
    // -1 saves the whole list, here three cheats, the one read from CHEAT.DAT included.
    EXPECT_EQ(cheat_file_save(-1), 3);
    const std::string packed = read_file("PACKED.DAT");
    ASSERT_GE(packed.size(), 2u);
    // 0x1F is the first byte of a gzip file: the save did not turn it into plain text.
    EXPECT_EQ(static_cast<uint8_t>(packed[0]), 0x1F);
    cheat_file_load(0, "PACKED.DAT");
    // The load replaces the list: one cheat that was in the file and three appended. The type 61
    // cheat was second in the old list and is now at index 2.
    EXPECT_EQ(cheat_list_count, 4);
    EXPECT_EQ(cheat_list[2].maximum, 0x63);
    EXPECT_STREQ(cheat_list[2].more, "Pick");
}

// A plain file whose last line has no newline gets one before the saved
// lines, so no cheat is joined to another.
TEST_F(CheatEngine, SavingToAPlainFileEndsItsLastLineFirst) {
    write_file("CHEAT.DAT", "cmt:0:8000:01:000:First");
    cheat_database_load(0);
    ASSERT_EQ(cheat_list_count, 1);
    CheatEntry& added = cheat_list[cheat_list_count++];
    cheat_entry_copy(&added, nullptr);
    added.address = 0x8001;
    // Index 1 is the added cheat alone, so "First" is not written a second time.
    EXPECT_EQ(cheat_file_save(1), 1);
    EXPECT_EQ(read_file("CHEAT.DAT"), "cmt:0:8000:01:000:First\ncmt:0:8001:00:000:---- New Cheat ----\n");
    cheat_database_load(0);
    ASSERT_EQ(cheat_list_count, 2);
    EXPECT_STREQ(cheat_list[0].name, "First");
    EXPECT_EQ(cheat_list[1].address, 0x8001u);
}

// A compressed file that does not decode to its last byte (bytes after its
// member, a member cut short) would hide a member appended to it: the save
// is refused with a message and the file left alone. Two whole members take
// a third.
TEST_F(CheatEngine, SavingToACompressedFileNeedsItWholeToItsEnd) {
    // Builds one complete gzip member and returns its bytes. The file must be closed before it is
    // read back, since gzclose writes the end of the member.
    const auto member = [&](const char* text) {
        gzFile gz = gzopen((folder_ + "/ONE.DAT").c_str(), "w");
        gzputs(gz, text);
        gzclose(gz);
        return read_file("ONE.DAT");
    };
    const std::string first = member("cmt:0:8000:01:000:Packed\n");
    const std::string second = member("cmt:0:8001:02:000:Second\n");
    // `saved` is the count the save should return, and it also decides which checks follow.
    // Cutting three bytes damages the member's closing checksum and length while its text may
    // still decode; twelve bytes of the second member hold little more than its header.
    const struct {
        const char* what;
        std::string bytes;
        int32_t saved;
    } cases[] = {
        {"bytes after the member", first + "junk", 0},
        {"a zero byte after the member", first + std::string(1, '\0'), 0},
        {"a cut member", first.substr(0, first.size() - 3), 0},
        {"a cut second member", first + second.substr(0, 12), 0},
        {"two whole members", first + second, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_file("PACKED.DAT", c.bytes);
        std::snprintf(cheat_current_file, sizeof cheat_current_file, "PACKED.DAT");
        // The list is cut to one new cheat, so -1 saves exactly one line and the return value is 0
        // or 1.
        cheat_list_count = 0;
        CheatEntry& e = cheat_list[cheat_list_count++];
        cheat_entry_copy(&e, nullptr);
        e.address = 0x8002;
        // The refusal is printed on stderr, so the capture is kept to the save alone.
        testing::internal::CaptureStderr();
        EXPECT_EQ(cheat_file_save(-1), c.saved);
        const std::string err = testing::internal::GetCapturedStderr();
        const bool told = err.find("PACKED.DAT: the compressed file does not read to its end; not saved, the file is "
                                   "left as it is") != std::string::npos;
        // Holds in both directions: a refused save must give the message and a successful one must
        // not.
        EXPECT_EQ(told, c.saved == 0) << err;
        if (c.saved == 0) {
            EXPECT_EQ(read_file("PACKED.DAT"), c.bytes);
        } else {
            // Reading all three lines in one pass shows that the new member can be reached behind
            // the two old ones.
            EXPECT_EQ(read_text("PACKED.DAT"),
                      "cmt:0:8000:01:000:Packed\ncmt:0:8001:02:000:Second\ncmt:0:8002:00:000:---- New Cheat ----\n");
        }
    }
}

TEST_F(CheatEngine, AFailedSaveKeepsTheOldFileAndIsListed) {
    write_file("CHEAT.DAT", "cmt:0:8000:01:000:First\n");
    cheat_database_load(0);
    // The simulated write error must leave the old contents in place, not a truncated or
    // half-written file.
    file_write_fault_set(EROFS, -1);
    EXPECT_EQ(cheat_file_save(-1), 0);
    EXPECT_EQ(read_file("CHEAT.DAT"), "cmt:0:8000:01:000:First\n");
    ASSERT_EQ(file_save_failures().size(), 1u);
    // A path the file system refuses is a file that cannot be opened.
    file_write_fault_set(0, 0);
    std::snprintf(cheat_current_file, sizeof cheat_current_file, "\\..\\outside.dat");
    EXPECT_EQ(cheat_file_save(-1), 0);
    cheat_file_load(0, "\\..\\outside.dat");
    // The cheat loaded at the start is gone: a load that fails leaves an empty list, not the
    // previous one.
    EXPECT_EQ(cheat_list_count, 0);
}

TEST_F(CheatEngine, TypesActOnMemoryFrameByFrame) {
    // One stage of a case: the game's write, then some frames, then the byte that must be in
    // memory.
    struct Step {
        int frames;     // frames run before the check
        int poke;       // the game's write before those frames (-1 none)
        int expected;   // the byte after them
    };
    // `start` is the byte in memory before the cheat goes on, and `active_after` is 1 for a type
    // that stays on and 0 for one that removes itself when done.
    struct Case {
        int32_t type, value, start;
        std::vector<Step> steps;
        int active_after;
    };
    // Types 20, 40 and 41 change bits: 0x10 with 0x81 set is 0x91, 0x0F with 0x01 cleared is 0x0E,
    // and 0x0F with 0x02 cleared is 0x0D. In the type 2 row, the 0 written by the game survives 60
    // frames and is overwritten on the 61st.
    const Case cases[] = {
        {0, 3, 0, {{1, -1, 3}, {1, 1, 3}}, 1},
        {1, 3, 0, {{1, -1, 3}, {1, 1, 1}}, 0},                       // writes once, gone the same frame
        {2, 3, 0, {{1, -1, 3}, {60, 0, 0}, {1, -1, 3}}, 1},           // then every 61 frames
        {5, 3, 3, {{1, 2, 2}, {60, -1, 2}, {1, -1, 3}}, 1},           // restored 61 frames after the change
        {8, 5, 5, {{1, 4, 4}, {2, 3, 3}}, 1},                          // the game lowered it by one: kept
        {8, 5, 5, {{1, 4, 4}, {2, -1, 5}}, 1},                         // still 4: put back
        {20, 0x81, 0x10, {{1, -1, 0x91}}, 1},
        {40, 0x01, 0x0F, {{1, -1, 0x0E}}, 1},
        {41, 0x02, 0x0F, {{1, -1, 0x0D}}, 0},
        {60, 9, 4, {{1, -1, 4}, {1, 7, 7}, {1, -1, 9}}, 0},           // written once the game changes it
        {70, 9, 4, {{1, -1, 9}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Both lists are emptied so that a cheat left on by the previous case does not write to
        // the same address.
        cheat_list_count = 0;
        cheat_active_count = 0;
        ram(0x8000) = static_cast<uint8_t>(c.start);
        // Types 60-75 ask for their value on the way in; it is put in directly.
        if (c.type >= 60) {
            CheatEntry& e = cheat_active[cheat_active_count++];
            e = CheatEntry{};
            e.address = 0x8000;
            e.value = c.value;
            e.type = c.type;
            // This path does not go through cheat_toggle, so the switch for all cheats is set by
            // hand.
            cheats_on = 1;
        } else {
            enable(0, 0x8000, c.value, c.type);
        }
        for (const Step& s : c.steps) {
            // The write comes before the frames, as a game's would between two passes. -1 means no
            // write, since 0 is a byte a step may need.
            if (s.poke >= 0) ram(0x8000) = static_cast<uint8_t>(s.poke);
            frames(s.frames);
            EXPECT_EQ(ram(0x8000), s.expected);
        }
        EXPECT_EQ(cheat_active_count, c.active_after);
    }
}

TEST_F(CheatEngine, SwitchingOffMatchesCpuAddressAndTheTypeSwitchedOn) {
    ram(0x8000) = 1;
    ram(0x8001) = 1;
    enable(0, 0x8000, 3, 5);
    enable(0, 0x8001, 3, 5);
    frames(1);  // both wait now, as type 1005
    ASSERT_EQ(cheat_active_count, 2);
    EXPECT_EQ(cheat_active[0].type, 1005);
    // The list still says type 5 while the active copy says 1005, so the match has to see through
    // the waiting state. The second cheat differs by its address alone and must stay on, moving up
    // to slot 0.
    cheat_toggle(0);
    ASSERT_EQ(cheat_active_count, 1);
    EXPECT_EQ(cheat_active[0].address, 0x8001u);

    cheat_active_count = 0;
    cheat_list_count = 0;
    enable(0, 0x100, 1, 0);
    enable(1, 0x100, 1, 0);  // another CPU: switched on beside it
    EXPECT_EQ(cheat_active_count, 2);
    enable(0, 0x200, 0x10, 20);
    enable(0, 0x200, 0x20, 20);  // OR with another value: on as well
    EXPECT_EQ(cheat_active_count, 4);
    // List entry 2 is the OR with 0x10. The one with 0x20 has the same CPU, address and type, so
    // the value has to be compared too or the wrong one could go.
    cheat_toggle(2);
    ASSERT_EQ(cheat_active_count, 3);
    EXPECT_EQ(cheat_active[2].value, 0x20);
}

TEST_F(CheatEngine, ChainedLinesFollowAndTheActiveListStopsAtFifteen) {
    enable(0, 0x8000, 1, 0);
    CheatEntry& chained = cheat_list[cheat_list_count++];
    chained = cheat_list[0];
    chained.address = 0x8001;
    // Type 500 marks a line that belongs to the one before it. It is added after its leader was
    // switched on, so the leader is switched off and on again to bring it in.
    chained.type = 500;
    cheat_toggle(0);  // off
    EXPECT_EQ(cheat_active_count, 0);
    cheat_toggle(0);  // on, with its chained line
    EXPECT_EQ(cheat_active_count, 2);
    // Switching the leader off takes the chained line with it.
    cheat_toggle(0);
    EXPECT_EQ(cheat_active_count, 0);

    // The active list is empty here, so the first fifteen go on and the sixteenth is refused with
    // the message.
    for (int i = 0; i < 16; i++) enable(0, 0x8100 + i, 1, 0);
    EXPECT_EQ(cheat_active_count, 15);
    EXPECT_STREQ(ui_message_text(), "(Limit Of Active Cheats)");
}

TEST_F(CheatEngine, WritesEndHighScoresForTheRunAndReachEveryKindOfMemory) {
    EXPECT_EQ(hiscore_saving_allowed(), 1);
    // The addresses fall in different rows of the test map: 0xA010 is offset 0x10 of the first
    // bank, 0xB020 offset 0x20 of the second, 0xC003 offset 3 of the handler row, and 0x100010
    // belongs to the 68000.
    enable(0, 0xA010, 0x11, 0);
    enable(0, 0xB020, 0x22, 0);
    enable(0, 0xC003, 0x33, 0);
    enable(1, 0x100010, 0x44, 0);
    enable(0, 0x0010, 0x55, 0);  // ROM: the write is dropped
    frames(1);
    // One frame in which cheats write is enough to stop high scores from being saved.
    EXPECT_EQ(hiscore_saving_allowed(), 0);
    EXPECT_EQ(bank1[0x10], 0x11);
    EXPECT_EQ(bank2[0x20], 0x22);
    // The handler gets the offset within its row, not the CPU address, and is called once in the
    // frame.
    EXPECT_EQ(handler_writes, (std::vector<std::pair<uint32_t, uint32_t>>{{3, 0x33}}));
    EXPECT_EQ(cheat_memory_read(1, 0x100010), 0x44);
    EXPECT_EQ(cheat_memory_read(0, 0xC005), 0x45);
    EXPECT_EQ(ram(0x0010), 0);
    // A CPU the machine lacks reads as 0, and a write to it has no effect.
    EXPECT_EQ(cheat_memory_read(5, 0x10), 0);
    cheat_memory_write(5, 0x10, 1);  // nothing to write to
    // Starting the engine again allows high scores once more.
    cheat_startup();
    EXPECT_EQ(hiscore_saving_allowed(), 1);
}

TEST_F(CheatEngine, WatchesShowTheirBytesInOneRow) {
    // Address FFFF marks a free watch. The result counts from one, so 1 means cheat_watches[0].
    EXPECT_EQ(cheat_watch_find_free(), 1);
    EXPECT_EQ(cheat_watches[0].address, 0xFFFFu);
    ram(0x8003) = 0xAB;
    ram(0x8007) = 0x05;
    // Watches are numbered from one here, while the array and the drawing count from zero: watch 7
    // is index 6 below.
    cheat_watch_set(3, 0, 0x8003);
    cheat_watch_set(7, 0, 0x8007);
    EXPECT_EQ(cheat_watch_find_free(), 1);
    std::string row;
    // CHEAT_WATCH_COUNT is past the last index, so no watch is marked as selected.
    cheat_watches_draw(0, &row, CHEAT_WATCH_COUNT, 0, 0);
    EXPECT_EQ(row, "AB 05");
    EXPECT_EQ(canvas_->view().text_at(0, 0, 2), "AB");
    EXPECT_EQ(canvas_->view().text_at(15, 0, 2), "05");  // half a cell between
    // Index 6 is the watch at 0x8007. The signs around it appear in the returned row, while the
    // byte on screen keeps its place at 15.
    cheat_watches_draw(1, &row, 6, 0, 0);
    EXPECT_EQ(row, "AB +05-");
    EXPECT_EQ(canvas_->view().text_at(15, 0, 2, 1), "05");

    // A row that would pass the right edge moves left until it fits.
    cheat_watch_x = cheat_metrics.uw - 10;
    cheat_watches_draw(0, &row, CHEAT_WATCH_COUNT, 0, 0);
    // The second byte starts at 15, two and a half cells of 6 pixels, and is 12 wide, so the row
    // takes 27 pixels. Drawing moves the stored position itself from 10 to 28 pixels before the
    // edge.
    EXPECT_EQ(cheat_watch_x, cheat_metrics.uw - 28);

    char text[32];
    cheat_watches[0] = {1, 0x10FF00};
    cheat_watch_text(0, text, sizeof text);
    // The address has as many digits as its CPU needs, six for 24 bits, with the CPU number in
    // brackets.
    EXPECT_STREQ(text, "10FF00  (1)");
    cheat_watches[1] = {0, 0xFFFF};  // typed FFFF: free again
    EXPECT_TRUE(cheat_watch_is_free(1));
}

TEST_F(CheatEngine, HelpFilePiecesKeepTheirCharacters) {
    write_file("CHEAT.HLP", ";not shown\nShort line\r\n" + std::string(31, 'a') + std::string(9, 'b') + "\n\n");
    CheatHelpLines lines;
    // Four pieces: the line starting with ";" is skipped, the CR is dropped, the 40-character line
    // is split into 31 and 9, and the empty line is kept.
    EXPECT_EQ(cheat_help_file_load("CHEAT.HLP", lines), 4);
    EXPECT_EQ(lines, (CheatHelpLines{"Short line", std::string(31, 'a'), std::string(9, 'b'), ""}));
    std::string many;
    for (int i = 0; i < 1200; i++) many += "line\n";
    write_file("CHEAT.HLP", many);
    // A longer file is cut at 999 pieces without failing.
    EXPECT_EQ(cheat_help_file_load("CHEAT.HLP", lines), 999);
    EXPECT_EQ(cheat_help_file_load("MISSING.HLP", lines), 0);
}

TEST(CheatHelpers, TypeSteppingBcdAndKeyCharacters) {
    // Stepping right skips the gaps between groups of types, 11 to 20 and 75 to 500, and wraps
    // from 575 to 0. A number in a gap, such as 12, goes to the next type; one outside the range
    // goes to 0.
    const std::pair<int32_t, int32_t> right[] = {{11, 20}, {75, 500}, {575, 0}, {12, 20}, {999, 0}, {-5, 0}};
    for (auto [from, to] : right) EXPECT_EQ(cheat_type_step(from, 1), to) << from;
    // Stepping left mirrors this: 0 wraps to 575, 12 drops to 11, and anything above the range
    // comes back to 575.
    const std::pair<int32_t, int32_t> left[] = {{500, 75}, {0, 575}, {12, 11}, {999, 575}, {580, 575}};
    for (auto [from, to] : left) EXPECT_EQ(cheat_type_step(from, -1), to) << from;

    EXPECT_TRUE(bcd_byte_is_valid(0x99));
    // Each half of the byte must be a decimal digit, so A in the low half is refused.
    EXPECT_FALSE(bcd_byte_is_valid(0x9A));
    EXPECT_FALSE(bcd_byte_is_valid(0x1A));

    // The second argument is shift, the third the kind of field: 0 takes text, 1 hex digits, 2
    // names. 0 is returned for a key the field does not take.
    EXPECT_EQ(cheat_key_char(KEYCODE_A, 0, 0), 'a');
    EXPECT_EQ(cheat_key_char(KEYCODE_A, 1, 0), 'A');
    EXPECT_EQ(cheat_key_char(KEYCODE_2, 1, 0), '@');
    EXPECT_EQ(cheat_key_char(KEYCODE_COLON, 1, 0), ':');
    EXPECT_EQ(cheat_key_char(KEYCODE_COLON, 1, 2), 0);  // the name editors take no ":"
    EXPECT_EQ(cheat_key_char(KEYCODE_G, 0, 1), 0);
    // Hex fields give capitals even without shift.
    EXPECT_EQ(cheat_key_char(KEYCODE_F, 0, 1), 'F');
    EXPECT_EQ(cheat_key_char(KEYCODE_9, 0, 1), '9');
    EXPECT_EQ(cheat_key_char(112, 0, 0), 0);
    EXPECT_EQ(cheat_key_char(0x8000, 0, 0), 0);
}

TEST(CheatHelpers, PagedListMoves) {
    // `start` is the index of the first entry on the page and `line` the place within it, so the
    // selected entry is start + line.
    struct Case {
        InputCode key;
        int32_t count, page, start, line, new_start, new_line;
    };
    const Case cases[] = {
        {KEYCODE_DOWN, 10, 4, 0, 3, 4, 0},  {KEYCODE_DOWN, 10, 4, 8, 1, 0, 0},  {KEYCODE_DOWN, 3, 4, 0, 2, 0, 0},
        {KEYCODE_UP, 10, 4, 0, 0, 8, 1},    {KEYCODE_UP, 10, 4, 4, 0, 0, 3},    {KEYCODE_END, 10, 4, 0, 0, 8, 1},
        {KEYCODE_PGDN, 10, 4, 0, 2, 4, 2},  {KEYCODE_PGDN, 10, 4, 4, 3, 8, 1},  {KEYCODE_PGUP, 10, 4, 4, 1, 0, 1},
        {KEYCODE_PGUP, 10, 4, 8, 1, 4, 1},  {KEYCODE_HOME, 10, 4, 8, 1, 0, 0},  {KEYCODE_DOWN, 1, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t start = c.start, line = c.line;
        // The key counts as handled even when nothing can move, as in the list of one entry.
        EXPECT_TRUE(cheat_paged_key(c.key, c.count, c.page, &start, &line));
        EXPECT_EQ(start, c.new_start) << c.key << " " << c.start << "+" << c.line;
        EXPECT_EQ(line, c.new_line) << c.key << " " << c.start << "+" << c.line;
    }
}

}  // namespace
