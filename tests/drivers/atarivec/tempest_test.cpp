// The Tempest board runs whole on the headless device: the spinner and
// buttons read as pot values, the computed bits of the first port, the
// colour RAM, the coin register, random colours that repeat run to run, the
// recorded point list and a golden picture, the input list and every
// entry's start.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/tempest.h"
#include "support/atari_vector_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "vector_fixture.h"

namespace tempest_test {

namespace {

using vt::RunOptions;
using vt::RunResult;

// Resets the board before each test. The scenes are 6502 programs that leave results in RAM, while
// colours, coin counts and point lists are read from the driver in the on_frame hook, where the
// last frame's values win.
class TempestBoard : public ::testing::Test {
protected:
    void SetUp() override { vec::reset_board_state(); }
};

// One window of CPU 0 holds the scene's counters, the first port at 0x0220 and the 16 pot copies
// at 0x0228-0x0237.
RunOptions memory_of(int frames) {
    RunOptions o;
    o.frames = frames;
    o.capture_ranges = {{0, 0x0200, 0x023F}};
    return o;
}

// Each input bit is wired to one pot: a set bit reads 0 and a clear one runs to the full count of
// 228.
TEST_F(TempestBoard, PotsReadZeroForASetBitAndFullCountForAClearOne) {
    vt::M6502BoardScene s = vt::atari_vector_scene("tempest");
    // Start both POKEYs' pot scans once; every frame copies the 16 pots.
    s.steps = {vt::step_write(0x60CF, 0x03), vt::step_write(0x60DF, 0x03), vt::step_write(0x60CB, 0),
               vt::step_write(0x60DB, 0)};
    for (uint16_t i = 0; i < 8; i++) {
        // A pot scan takes time to finish, so the copies are repeated and the last ones, taken
        // after the scan, are checked.
        s.loop_steps.push_back(vt::step_copy(uint16_t(0x60C0 + i), uint16_t(0x0228 + i)));
        s.loop_steps.push_back(vt::step_copy(uint16_t(0x60D0 + i), uint16_t(0x0230 + i)));
    }
    RunOptions o = memory_of(4);
    // Spinner 0101 with the cocktail bit; buttons: difficulty 2, rating 0,
    // button 1 held (low), the rest up.
    o.dips = {{1, 0x1F, 0x15}, {2, 0xFF, 0x02 | 0x08 | 0x20 | 0x40 | 0x80}};
    const RunResult r =
        vt::run_game("tempest", vt::atari_vector_images("tempest", s, vt::atari_vector_rom("tempest")), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // 0x15 | 0xE0 is 0xF5, the upper three bits reading as set, so pots 1 and 3 of POKEY 0 read
    // 228. 0xEA is the sum of the button bits given above; its clear bits 0, 2 and 4 make those
    // pots of POKEY 1 read 228.
    const uint8_t port1 = 0x15 | 0xE0, port2 = 0xEA;
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(r.ram(0, 0x0228 + i), (port1 >> i) & 1 ? 0 : 228) << "POKEY 0 pot " << i;
        EXPECT_EQ(r.ram(0, 0x0230 + i), (port2 >> i) & 1 ? 0 : 228) << "POKEY 1 pot " << i;
    }
    // Four IRQs a frame, counted low byte first. At 4 frames that is 16, with 12 to 20 accepted
    // for the start and the frame the run stops in.
    const int irqs = r.ram(0, 0x0201) | r.ram(0, 0x0202) << 8;
    EXPECT_NEAR(irqs, 4 * r.frames_run, 4);
    EXPECT_EQ(r.ram(0, 0x0220) & 0x7F, 0x3F) << "coins up, service off, bit 6 clear while the generator is busy";
}

TEST_F(TempestBoard, ColourRamTakesFourAddressAndFourDataBits) {
    vt::M6502BoardScene s = vt::atari_vector_scene("tempest");
    // Entry 3 gets 0xF5, of which only the 5 counts, and entry 15 gets 0x1E, of which only the 14
    // counts.
    s.steps = {vt::step_write(0x0803, 0xF5), vt::step_write(0x080F, 0x1E), vt::step_write(0x0800, 0x00)};
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    int seen[3] = {-1, -1, -1};
    o.on_frame = [&] { seen[0] = avgdvg_colorram(3), seen[1] = avgdvg_colorram(15), seen[2] = avgdvg_colorram(0); };
    const RunResult r =
        vt::run_game("tempest", vt::atari_vector_images("tempest", s, vt::atari_vector_rom("tempest")), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Data 5 -> 6 (red, green), 14 -> 0 (black), 0 -> 7 (white).
    EXPECT_EQ(seen[0], 6);
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(seen[2], 7);
}

TEST_F(TempestBoard, RepeatedCoinValueCountsNothing) {
    // The counters are globals shared with other tests, so they are cleared before counting.
    coin_counters_reset();
    vt::M6502BoardScene s = vt::atari_vector_scene("tempest");
    // A counter steps when its bit goes from 0 to 1. Writing 1, 1, 0, 5 raises bit 0 at the first
    // and fourth writes, giving 2; bit 2 rises once with the 5, and bit 1 never does.
    s.steps = {vt::step_write(0x4000, 0x01), vt::step_write(0x4000, 0x01), vt::step_write(0x4000, 0x00),
               vt::step_write(0x4000, 0x05)};
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    uint32_t counted[3] = {};
    o.on_frame = [&] { counted[0] = coin_count[0], counted[1] = coin_count[1], counted[2] = coin_count[2]; };
    const RunResult r =
        vt::run_game("tempest", vt::atari_vector_images("tempest", s, vt::atari_vector_rom("tempest")), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(counted[0], 2u);
    EXPECT_EQ(counted[1], 0u);
    EXPECT_EQ(counted[2], 1u);
}

TEST_F(TempestBoard, RandomColoursRepeatRunToRun) {
    std::string lists[2];
    for (std::string& text : lists) {
        // Both runs have to begin from the same state, or their random colours could differ.
        vec::reset_board_state();
        RunOptions o;
        o.frames = 3;
        o.capture_memory = false;
        o.on_frame = [&] { text = vec::point_list_text(); };
        const RunResult r = vt::run_game("tempest", vt::atari_vector_default_images("tempest"), o);
        ASSERT_EQ(r.result, 0) << r.output;
    }
    EXPECT_EQ(lists[0], lists[1]);
    // The scene's status word leaves bit 11 clear: its vectors take random colours.
    std::set<std::string> colours;
    // A line is x, y, colour and the rest. Only lines with "point" in the rest are counted, and
    // more than one colour among them shows that the equal lists are not just one constant colour.
    std::istringstream in(lists[0]);
    std::string x, y, col, rest;
    while (in >> x >> y >> col && std::getline(in, rest))
        if (rest.find("point") != std::string::npos) colours.insert(col);
    EXPECT_GT(colours.size(), 1u);
}

TEST_F(TempestBoard, PointListIsGolden) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    std::string text;
    o.on_frame = [&] { text = vec::point_list_text(); };
    const RunResult r = vt::run_game("tempest", vt::atari_vector_default_images("tempest"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Reports an empty list on its own, apart from a mismatch with the golden file.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(vec::compare_text_with_golden(text, std::string(VORN_FIXTURE_DIR) + "/tempest_points.txt"), "");
}

TEST_F(TempestBoard, GoldenPicture) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    // Names where the device saves the picture; the run hands it back in r.png for the compare.
    o.png_device_path = "\\tempest_golden.png";
    const RunResult r = vt::run_game("tempest", vt::atari_vector_default_images("tempest"), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/tempest_golden.png"), "");
}

TEST_F(TempestBoard, InputListAndEveryEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_tempest), "");
    for (const char* name : {"tempest", "tempest1", "tempest2", "temptube"}) {
        SCOPED_TRACE(name);
        // Each entry starts from a reset board, so a failure belongs to the name shown by the
        // trace.
        vec::reset_board_state();
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, vt::atari_vector_default_images(name), o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
}

}  // namespace

}  // namespace tempest_test
