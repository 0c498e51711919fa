// High-score saving at unit level: two stub CPUs whose memory routines read
// and write test arrays, the description given as text, and the real file
// layer rooted in a temporary folder for the .hi files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ceshell/fileio.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/hiscore.h"
#include "core/machine.h"
#include "device/device_fs.h"

namespace {

uint8_t ram[2][0x10000];
template <int N>
uint32_t stub_read(uint32_t a) { return ram[N][a & 0xFFFF]; }
template <int N>
void stub_write(uint32_t a, uint32_t d) { ram[N][a & 0xFFFF] = static_cast<uint8_t>(d); }

CpuCoreOps stub_ops[2];

const char description[] =
    "; scores of the test games\n"
    "pacman:\n"
    "mspacman:\n"
    "0:4e88:4:11:22\n"
    "1:8000:2:33:44\n"
    "; the block ends here\n"
    "0:1000:1:00:00\n"
    "short:\n"
    "0:5000:3\n"
    "nocpu:\n"
    "0:4000:2:00:00\n"
    "2:4000:2:00:00\n"
    "outside:\n"
    "0:fff0:20:00:00\n"
    "zerolength:\n"
    "0:4000:0:00:00\n"
    "badvalue:\n"
    "0:4000:2:1ff:00\n"
    "toolong:\n"
    "0:123456789:2:00:00\n";

class HighScores : public ::testing::Test {
protected:
    MachineDescription drv{};
    GameEntry game{};
    std::filesystem::path root;

    void SetUp() override {
        for (int n = 0; n < 2; ++n) {
            stub_ops[n] = dummy_core_ops;
            stub_ops[n].memory_read = n == 0 ? stub_read<0> : stub_read<1>;
            stub_ops[n].memory_write = n == 0 ? stub_write<0> : stub_write<1>;
            cpu_run_state[n].ops = &stub_ops[n];
            drv.cpu[n].cpu_type = CPU_Z80;
            std::fill(std::begin(ram[n]), std::end(ram[n]), 0);
        }
        cpu_count = 2;
        game.name = "pacman";
        game.drv = &drv;
        Machine->drv = &drv;
        Machine->gamedrv = &game;

        char dir[] = "/tmp/vorn-hiscore-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        root = dir;
        ASSERT_TRUE(device_fs_set_root(root.string()));
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override {
        hs_finish();
        cpu_count = 0;
        Machine->drv = nullptr;
        Machine->gamedrv = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::string hi_path() { return device_fs_host_path(file_highscore_folder() + "\\pacman.hi"); }
    std::string read_hi() {
        std::ifstream in(hi_path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write_hi(const std::string& bytes) {
        device_fs_make_folder(file_highscore_folder());
        std::ofstream(hi_path(), std::ios::binary) << bytes;
    }
    // What a machine reset does.
    void reset(const char* name = "pacman") {
        hs_read_description(name, description, sizeof description - 1);
        hs_mark_memory();
    }
    // The game sets up its own score table: the expected first and last
    // bytes with the given score bytes between.
    void game_writes_table(uint8_t score) {
        ram[0][0x4e88] = 0x11;
        ram[0][0x4e89] = score;
        ram[0][0x4e8a] = score;
        ram[0][0x4e8b] = 0x22;
        ram[1][0x8000] = 0x33;
        ram[1][0x8001] = 0x44;
    }
    int count_log(const char* line) {
        const auto& v = errorlog_captured();
        return static_cast<int>(std::count(v.begin(), v.end(), std::string(line)));
    }
};

TEST_F(HighScores, DescriptionBlocksAndTheirChecks) {
    struct Case {
        const char* game;
        std::vector<HighScoreRange> ranges;
    };
    const std::vector<HighScoreRange> pac = {{0, 0x4e88, 4, 0x11, 0x22}, {1, 0x8000, 2, 0x33, 0x44}};
    const Case cases[] = {
        {"pacman", pac},
        {"mspacman", pac},                  // two game lines share a block
        {"short", {{0, 0x5000, 3, 0, 0}}},  // missing numbers read as 0
        {"nocpu", {}},                      // CPU 2 on a two-CPU machine
        {"outside", {}},                    // beyond the 16-bit address space
        {"zerolength", {}},
        {"badvalue", {}},
        {"toolong", {}},
        {"absent", {}},
        {"pac", {}},                        // a prefix of a listed name
    };
    for (const Case& c : cases) {
        hs_read_description(c.game, description, sizeof description - 1);
        ASSERT_EQ(hs_range_count(), static_cast<int32_t>(c.ranges.size())) << c.game;
        for (size_t i = 0; i < c.ranges.size(); ++i) {
            const HighScoreRange* r = hs_range(static_cast<int32_t>(i));
            const HighScoreRange& e = c.ranges[i];
            EXPECT_EQ(r->cpu, e.cpu) << c.game;
            EXPECT_EQ(r->address, e.address) << c.game;
            EXPECT_EQ(r->length, e.length) << c.game;
            EXPECT_EQ(r->first_value, e.first_value) << c.game;
            EXPECT_EQ(r->last_value, e.last_value) << c.game;
        }
    }
}

TEST_F(HighScores, SavedOnFirstRunAndRestoredOnTheNext) {
    reset();
    // Armed: the complements of the expected bytes.
    EXPECT_EQ(ram[0][0x4e88], 0xEE);
    EXPECT_EQ(ram[0][0x4e8b], 0xDD);
    EXPECT_EQ(ram[1][0x8000], 0xCC);
    EXPECT_EQ(ram[1][0x8001], 0xBB);
    hs_check_frame();
    EXPECT_EQ(count_log("hs_load\n"), 0);

    game_writes_table(0x00);
    hs_check_frame();  // ready: no file yet, the game's own table stays
    EXPECT_EQ(count_log("hs_load\n"), 1);
    ram[0][0x4e89] = 0x99;  // a new high score
    hs_finish();
    EXPECT_EQ(read_hi(), std::string("\x11\x99\x00\x22\x33\x44", 6));

    // Next run: the game's start-up table is replaced once it is set up.
    for (auto& r : ram) std::fill(std::begin(r), std::end(r), 0);
    reset();
    game_writes_table(0x00);
    hs_check_frame();
    EXPECT_EQ(ram[0][0x4e89], 0x99);
    EXPECT_EQ(ram[1][0x8001], 0x44);
    // No later frame loads again.
    ram[0][0x4e89] = 0x55;
    hs_check_frame();
    EXPECT_EQ(ram[0][0x4e89], 0x55);
    EXPECT_EQ(count_log("hs_load\n"), 2);
}

TEST_F(HighScores, NeverReadyMeansNeverSaved) {
    write_hi("\x11\x77\x77\x22\x33\x44");
    reset();
    for (int f = 0; f < 10; ++f) hs_check_frame();
    hs_finish();
    EXPECT_EQ(read_hi(), "\x11\x77\x77\x22\x33\x44");
    EXPECT_EQ(count_log("hs_save\n"), 0);
}

TEST_F(HighScores, ResetAndQuitInOneFrameSaveOnce) {
    reset();
    game_writes_table(0x01);
    hs_check_frame();
    hs_finish();  // the reset
    hs_finish();  // the quit
    EXPECT_EQ(count_log("hs_save\n"), 1);
    EXPECT_EQ(read_hi().size(), 6u);
}

// A file of any length but the ranges' is not loaded: the game keeps its own
// table, which the end of the run saves, and the user's file is kept aside
// whole (a longer one loaded in part would lose its tail at that save).
TEST_F(HighScores, ScoreFileOfAnotherLengthLeavesTheGamesTableAndIsKept) {
    const std::string stored[] = {std::string("\x11\x66"), std::string("\x11\x66\x66\x22\x33\x44\x55", 7),
                                  std::string(100, '\x66')};
    for (const std::string& bytes : stored) {
        std::filesystem::remove(hi_path() + ".bad");
        write_hi(bytes);
        reset();
        game_writes_table(0x01);
        hs_check_frame();
        EXPECT_EQ(ram[0][0x4e89], 0x01) << bytes.size();
        EXPECT_EQ(ram[1][0x8001], 0x44) << bytes.size();
        hs_finish();
        EXPECT_EQ(read_hi(), std::string("\x11\x01\x01\x22\x33\x44", 6)) << bytes.size();
        std::ifstream in(hi_path() + ".bad", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    }
}

TEST_F(HighScores, NoRangesNeverTouchesTheFile) {
    write_hi("keep");
    reset("absent");
    hs_check_frame();
    hs_load();  // even when asked directly, nothing reaches memory
    hs_finish();
    EXPECT_EQ(read_hi(), "keep");
}

}  // namespace
