// The Formation Z board end to end: the 0x3004 read sequence and its log
// line, the player select, both CPUs' IRQs, the back layer's row scroll
// wrapping through its second copy, the AY-3-8910, the PROMs without a
// good dump, the input list and the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/aeroboto.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "drivers/aeroboto.h"
#include "support/aeroboto_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

class Aeroboto : public ::testing::Test {
protected:
    void SetUp() override { aeroboto_reset_state(); }
    RunResult run(const AeroboScene& s, int frames = 4, RunOptions ro = {}, const char* game = "formatz") {
        ro.frames = frames;
        aeroboto_reset_state();
        RunResult r = run_game(game, aeroboto_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

uint16_t word_be(const RunResult& r, size_t cpu, uint16_t a) {
    return static_cast<uint16_t>(r.cpu_mem(cpu, a) << 8 | r.cpu_mem(cpu, static_cast<uint16_t>(a + 1)));
}

// Five reads of 0x3004: the fifth starts the sequence again, each logged
// with the reader's PC. Player 2 selected: 0x3000 reads port 1, so P1's up
// does not show. Both CPUs take one IRQ a frame.
TEST_F(Aeroboto, ProtectionReadsPlayerSelectAndInterrupts) {
    struct Case {
        uint8_t select;
        uint8_t in0;
    } cases[] = {{0, 0xFE}, {1, 0xFF}};
    for (const Case& c : cases) {
        AeroboScene s;
        for (uint16_t i = 0; i < 5; i++) s.main.steps.push_back(step_copy(0x3004, static_cast<uint16_t>(0x600 + i)));
        s.main.steps.push_back(step_write(0x3000, c.select));
        s.main.reads = {0x3000};
        RunOptions ro;
        ro.keys = {{1, VK_UP, true}};
        errorlog_capture(true);
        errorlog_clear_captured();
        RunResult r = run(s, 6, ro);
        int logged = 0;
        for (const std::string& line : errorlog_captured())
            if (line.rfind("PC ", 0) == 0 && line.find(": read 3004") != std::string::npos) logged++;
        errorlog_capture(false);
        std::vector<int> got;
        for (uint16_t i = 0; i < 5; i++) got.push_back(r.cpu_mem(0, 0x600 + i));
        EXPECT_EQ(got, (std::vector<int>{0xFF, 0x9F, 0x1B, 0x03, 0xFF}));
        EXPECT_EQ(logged, 5);
        EXPECT_EQ(r.cpu_mem(0, m6809_copy(s.main, 0)), c.in0) << int(c.select);
        EXPECT_NEAR(word_be(r, 0, m6809_irq_count(s.main)), r.frames_run, 2);
        EXPECT_NEAR(word_be(r, 1, 0x0000), r.frames_run, 2);
    }
}

// Row 10 scrolled by 8: its first cell (tile 5, two halves) leaves on the
// left and comes back at x 248 through the +256 copy; its second cell
// (tile 2) moves to x 0. Row 12 shows the same cells unscrolled.
TEST_F(Aeroboto, RowScrollMovesARowOneCellLeftWrapping) {
    AeroboScene s;
    for (int row : {10, 12}) {
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x1400 + 32 * row), 5));
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x1400 + 32 * row + 1), 2));
    }
    s.main.steps.push_back(step_write(0x1820 + 10, 8));
    RunResult r = run(s);
    const uint32_t left = r.pen(1, 98), right = r.pen(5, 98), two = r.pen(9, 98);
    EXPECT_NE(left, right);
    EXPECT_NE(right, two);
    EXPECT_EQ(r.pen(249, 82), left);
    EXPECT_EQ(r.pen(253, 82), right);
    EXPECT_EQ(r.pen(1, 82), two);
    EXPECT_EQ(r.pen(9, 82), r.pen(100, 82)) << "the rest of the row is tile 0";
}

TEST_F(Aeroboto, AyToneOnTheSoundCpu) {
    AeroboScene s;
    const uint8_t regs[][2] = {{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& rv : regs) s.sound_steps.push_back(step_write(0x9000, rv[0])), s.sound_steps.push_back(step_write(0x9001, rv[1]));
    RunResult r = run(s, 20);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.5);
}

TEST_F(Aeroboto, InputListEntriesAndPromsWithoutADump) {
    EXPECT_EQ(input_list_problem(input_ports_formatz, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_formatz), 4);
    for (const char* name : {"formatz", "aeroboto"}) {
        RunResult r = run(AeroboScene{}, 2, {}, name);
        EXPECT_EQ(r.frames_run, 2) << name;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name << r.output;
    }
}

TEST_F(Aeroboto, GoldenPicture) {
    AeroboScene s;
    for (int c = 0; c < 32; c++) {
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x1400 + 32 * 6 + c), static_cast<uint8_t>(1 + c % 5)));
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x1000 + 32 * 8 + c), static_cast<uint8_t>(c % 2 ? 5 : 0)));
    }
    s.main.steps.push_back(step_write(0x1820 + 6, 12));
    s.main.steps.push_back(step_write(0x1800 + 8, 30));
    const uint8_t sprite[4] = {100, 3, 2, 60};
    for (int k = 0; k < 4; k++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x2800 + k), sprite[k]));
    RunOptions ro;
    ro.png_device_path = "\\formatz.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/formatz_golden.png"), "");
}

}  // namespace
