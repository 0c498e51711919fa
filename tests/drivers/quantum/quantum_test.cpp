// The Quantum board on its synthetic scene: the entries, the input list and
// the missing-file message, three level-1 interrupts a frame, the computed
// idle bit, the trackball, the two POKEYs' window (pots carrying the option
// switches, a tone on the second chip), the 4-bit NVRAM kept between runs,
// and the recorded point list as a golden list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "boardlogic/nibble_nvram.h"
#include "boardvideo/avgdvg.h"
#include "core/errorlog.h"
#include "drivers/quantum.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/quantum_scenes.h"
#include "support/temp_root.h"
#include "video/vector.h"

namespace {

using namespace vt::quantum;

class QuantumBoard : public ::testing::Test {
protected:
    void SetUp() override {
        avgdvg_reset_for_tests();
        nibble_nvram_reset_for_tests();
    }
};

vt::RunResult run(const vt::M68kBoardScene& s, int frames, vt::RunOptions o = {}) {
    o.frames = frames;
    o.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game("quantum", regions("quantum", s), o);
}

TEST_F(QuantumBoard, EntriesStartAndAMissingFileIsReported) {
    EXPECT_EQ(vt::input_list_problem(quantum_input_list), "");
    for (const char* game : {"quantum", "quantum1", "quantump"}) {
        SCOPED_TRACE(game);
        avgdvg_reset_for_tests();
        vt::RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const vt::RunResult r = vt::run_game(game, default_regions(game), o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
    EXPECT_EQ(vt::undumped_file_problem("quantum", default_regions("quantum"), "quantum.81.1"), "");
}

// Every interrupt reads the port before its go (the generator idle again:
// bit 0 set) and once more right after it (busy: bit 0 clear).
TEST_F(QuantumBoard, InterruptsIdleBitAndTrackball) {
    vt::M68kBoardScene s = scene();
    s.level_steps[1].push_back(vt::m68k_copy_w(IN0, RAM + 0x100));
    vt::RunOptions o;
    o.dips = {{3, 0x0F, 0x09}, {4, 0x0F, 0x05}, {0, 0x24, 0x00}};
    const vt::RunResult r = run(s, 4, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 1)), 3 * r.frames_run, 3);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)) & 0xFF, 0xC1) << "service off, bit 6 high, idle";
    EXPECT_EQ(r.word(0, RAM + 0x100) & 0xFF, 0xC0) << "busy right after go";
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)) & 0xFF, 0x59) << "port 4 x 16 + port 3";
}

// Pot n of the first chip reads bit n of the coin switches in bit 7, the
// second chip's the third port; offsets 0x20-0x3F reach the second chip.
TEST_F(QuantumBoard, PotsOfBothChipsCarryTheSwitches) {
    vt::M68kBoardScene s = scene();
    s.steps.push_back(vt::m68k_write_w(POKEY + 0x16, 0));  // pot scans
    s.steps.push_back(vt::m68k_write_w(POKEY + 0x36, 0));
    s.reads = {POKEY + 0x00, POKEY + 0x02, POKEY + 0x20, POKEY + 0x2A};
    vt::RunOptions o;
    o.dips = {{1, 0xFF, 0x05}, {2, 0xFF, 0xA0}};
    const vt::RunResult r = run(s, 3, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)) & 0xFF, 0x80) << "chip 0 pot 0: port 1 bit 0";
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)) & 0xFF, 0x00) << "chip 0 pot 1: port 1 bit 1";
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)) & 0xFF, 0x00) << "chip 1 pot 0: port 2 bit 0";
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 3)) & 0xFF, 0x80) << "chip 1 pot 5: port 2 bit 5";
}

TEST_F(QuantumBoard, SecondPokeyToneAtItsPeriod) {
    vt::M68kBoardScene s = scene();
    s.steps.push_back(vt::m68k_write_w(POKEY + 0x20, 0x10));  // chip 1 AUDF1
    s.steps.push_back(vt::m68k_write_w(POKEY + 0x22, 0xAF));  // AUDC1: pure tone, full volume
    vt::RunOptions o;
    o.capture_memory = false;
    const vt::RunResult r = run(s, 30, o);
    ASSERT_EQ(r.result, 0) << r.output;
    const size_t skip = size_t(r.pcm_rate) / 10;
    ASSERT_GT(r.pcm.size(), skip * 3);
    // A pure tone flips every (AUDF + 1) x 28 clocks of 600 kHz.
    const double hz = 600000.0 / (2 * 17 * 28);
    const double period = vt::mean_period(vt::ac_part(r.pcm, skip), 0, r.pcm.size() - skip);
    EXPECT_NEAR(r.pcm_rate / period, hz, hz * 0.01);
}

// Cells written by one run are back in the next (file byte k XOR 3 holds the
// words at 4k and 4k + 2); a file one byte short is ignored.
TEST_F(QuantumBoard, NvramKeptBetweenRunsAndAShortFileIgnored) {
    const vt::TempRoot root;
    vt::RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\quantum.nv";
    vt::M68kBoardScene writer = scene();
    writer.steps.push_back(vt::m68k_write_w(NVRAM + 0, 0x0005));
    writer.steps.push_back(vt::m68k_write_w(NVRAM + 2, 0xFF0A));  // only the low nibble is kept
    writer.steps.push_back(vt::m68k_write_w(NVRAM + 16, 0x0003));
    writer.reads = {NVRAM + 0, NVRAM + 4};
    const vt::RunResult first = run(writer, 2, o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(0, vt::m68k_copy(writer, 0)), 0x0005);
    EXPECT_EQ(first.word(0, vt::m68k_copy(writer, 1)), 0x000F) << "a fresh cell";
    ASSERT_EQ(first.fetched.size(), 128u);
    EXPECT_EQ(first.fetched[3], 0xA5);
    EXPECT_EQ(first.fetched[7], 0xF3);
    EXPECT_EQ(first.fetched[0], 0xFF);

    nibble_nvram_reset_for_tests();
    o.settings_saved = true;
    vt::M68kBoardScene reader = scene();
    reader.reads = {NVRAM + 0, NVRAM + 2, NVRAM + 16};
    const vt::RunResult second = run(reader, 2, o);
    EXPECT_EQ(second.word(0, vt::m68k_copy(reader, 0)), 5);
    EXPECT_EQ(second.word(0, vt::m68k_copy(reader, 1)), 10);
    EXPECT_EQ(second.word(0, vt::m68k_copy(reader, 2)), 3);

    const std::filesystem::path file = root.nvram_file("quantum");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 127);
    errorlog_capture(true);
    errorlog_clear_captured();
    const vt::RunResult third = run(reader, 2, o);
    errorlog_capture(false);
    EXPECT_EQ(third.word(0, vt::m68k_copy(reader, 0)), 0xF);
    EXPECT_EQ(third.word(0, vt::m68k_copy(reader, 2)), 0xF);
    bool told = false;
    for (const std::string& line : errorlog_captured()) told = told || line.find("nvram: file ignored") != std::string::npos;
    EXPECT_TRUE(told);
}

std::string point_list_text() {
    int n = 0;
    const VectorPoint* l = vector_current_list(&n);
    std::ostringstream out;
    for (int i = 0; l && i < n; i++)
        out << l[i].x << ' ' << l[i].y << ' ' << l[i].col << ' ' << l[i].intensity << ' '
            << (l[i].status == VECTOR_CLIP ? "clip" : "point") << '\n';
    return out.str();
}

TEST_F(QuantumBoard, PointListIsGolden) {
    vt::RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    std::string text;
    o.on_frame = [&] { text = point_list_text(); };
    const vt::RunResult r = vt::run_game("quantum", default_regions("quantum"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_FALSE(text.empty());
    const std::string path = std::string(VORN_FIXTURE_DIR) + "/quantum_points.txt";
    std::ifstream in(path);
    if (!in) {
        std::ofstream(path) << text;
        FAIL() << "golden file " << path << " was missing and has been written";
    }
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), text);
}

}  // namespace
