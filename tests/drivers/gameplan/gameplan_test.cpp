// The GamePlan board end to end on synthetic programs for both 6502s: the
// video VIA's counter, plotting (Kaos's colour in the plot data), MegaTack's
// fixed clear colour, the input VIA's port selection and its log, the sound
// command under the CB2 state, the audio CPU's AY, the golden picture and
// the ROM sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardvideo/gameplan.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/gameplan.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6502_board_scene.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

// Screen colours as the probes read them, 0xRRGGBB. In the cases below colour 2 shows magenta,
// colour 4 yellow and colour 5 green.
constexpr uint32_t MAGENTA = 0xFF20FF, YELLOW = 0xFFFF20, GREEN = 0x20FF20;

// Audio CPU: tone A of the AY at period 100; every IRQ copies the command.
M6502BoardScene audio_scene() {
    M6502BoardScene s;
    s.ram = 0x0010;
    // Each pair writes a register number to 0xA000 and then its value to 0xA002. Registers 0 and 1
    // hold the low and high part of the period. The mixer bits in register 7 are active low, so
    // 0x3E lets tone A through and mutes the other tones and the noise; 15 in register 8 is
    // channel A's full volume.
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}})
        s.steps.push_back(step_write(0xA000, reg)), s.steps.push_back(step_write(0xA002, value));
    // The copy lands at 0x0020 of the audio CPU, where the sound command test looks for it.
    s.irq_steps = {step_copy(0x0800, 0x0020)};
    return s;
}

RegionImages images(const char* game, const M6502BoardScene& main) {
    RegionImages im = blank_regions(game_list[find_game(game)]);
    M6502BoardScene m = main;
    // The scene is copied first, so the caller's own scene keeps its origin. The origin must equal
    // the offset the built bytes are copied to, or the program's absolute addresses would not
    // match where it runs; the same holds for the audio program at 0xF800.
    m.origin = 0xD000;  // inside every set's files (Kaos leaves 0xC000-0xCFFF out)
    const std::vector<uint8_t> p0 = build_m6502_scene(m);
    std::copy(p0.begin(), p0.end(), im[MEMREGION_CPU1].begin() + 0xD000);
    M6502BoardScene a = audio_scene();
    a.origin = 0xF800;
    const std::vector<uint8_t> p1 = build_m6502_scene(a);
    std::copy(p1.begin(), p1.end(), im[MEMREGION_CPU2].begin() + 0xF800);
    return im;
}

// Video VIA steps: command `cmd` on port B, then `data` on port A.
void video(M6502BoardScene& s, uint8_t cmd, uint8_t data) {
    // The command has to come first, since it decides what the byte on port A means: x under
    // command 1, y under command 2, a plot under command 0.
    s.steps.push_back(step_write(0x2000, cmd));
    s.steps.push_back(step_write(0x2001, data));
}

class Gameplan : public ::testing::Test {
protected:
    // The board's state is global and outlives a run, so it is reset on both sides of each test.
    // Tests that run several games in a loop reset it again for each case.
    void SetUp() override { gameplan_reset_state(); }
    void TearDown() override {
        gameplan_reset_state();
        errorlog_capture(false);
    }
    // The frames argument overrides whatever the options carry. The result is checked with EXPECT
    // because the fatal ASSERT form cannot be used in a function that returns a value.
    RunResult run(const char* game, const M6502BoardScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(game, images(game, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// Colour 5 through register 3, x 100, y 50, then plot data 0x35: both step
// by +1; Kaos takes (NOT 0x35) AND 7 = 2 instead.
M6502BoardScene plot_scene() {
    M6502BoardScene s;
    video(s, 1, 100);
    video(s, 2, 50);
    s.steps.push_back(step_write(0x2000, 0));
    s.steps.push_back(step_write(0x2003, 5));
    s.steps.push_back(step_write(0x2001, 0x35));
    // Two reads of port B back to back let the test compare the counter's successive values.
    s.irq_steps = {step_copy(0x2000, m6502_copy(s, 0)), step_copy(0x2000, m6502_copy(s, 1))};
    return s;
}

// NOT 0x35 is 0xCA, whose low three bits are 2, so Kaos plots magenta, while Killer Comet keeps
// the 5 from register 3 and plots green. The position steps before the pixel is drawn, so the
// colour shows at 101, 51 and not at 100, 50.
TEST_F(Gameplan, PlotStepsAndColoursAndTheCounterMoves) {
    for (auto [game, want] : {std::pair<const char*, uint32_t>{"kaos", MAGENTA}, {"killcom", GREEN}}) {
        gameplan_reset_state();
        RunOptions ro;
        ro.sound = false;
        const M6502BoardScene s = plot_scene();
        RunResult r = run(game, s, 3, ro);
        EXPECT_EQ(r.rgb(101, 51), want) << game;
        EXPECT_NE(r.rgb(100, 50), want) << game;
        // The cast to eight bits keeps the difference at 1 even when the counter wraps from 0xFF
        // to 0 between the two reads.
        EXPECT_EQ(uint8_t(r.cpu_mem(0, m6502_copy(s, 1)) - r.cpu_mem(0, m6502_copy(s, 0))), 1) << game;
    }
}

TEST_F(Gameplan, MegatackFixedColourOutlivesClearRequests) {
    for (auto [game, want] : {std::pair<const char*, uint32_t>{"megatack", YELLOW}, {"killcom", MAGENTA}}) {
        gameplan_reset_state();
        M6502BoardScene s;
        // Under command 1 register 3 gives MegaTack its fixed colour, and under command 0 it sets
        // the plotting colour. MegaTack therefore clears to 4, while Killer Comet clears to the
        // later 2.
        s.steps = {step_write(0x2000, 1), step_write(0x2003, 0xF8 + 4),  // fixed colour 4
                   step_write(0x2000, 0), step_write(0x2003, 2),         // colour 2
                   step_write(0x2002, 7)};                               // clear colour request
        video(s, 3, 0);                                                  // clear
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(game, s, 3, ro);
        EXPECT_EQ(r.rgb(10, 10), want) << game;
        EXPECT_EQ(r.rgb(200, 240), want) << game;
        EXPECT_EQ(gameplan_fixed_colour, -1) << game << ": the clear forgets it";
    }
}

TEST_F(Gameplan, InputViaSelectsThePortAndLogsAnUnusualControlValue) {
    struct Case {
        uint8_t select;
        uint8_t mask, want;
    };
    // Just the masked bits are compared, and all of them are expected to read 1.
    for (const Case& c : {Case{0x80, 0xCB, 0xCB}, Case{0x40, 0xC0, 0xC0}, Case{0x01, 0x1F, 0x1F}}) {
        gameplan_reset_state();
        errorlog_capture(true);
        // Lines captured in an earlier case would otherwise be counted again below.
        errorlog_clear_captured();
        M6502BoardScene s;
        s.steps = {step_write(0x2800, c.select), step_write(0x280C, 0x00), step_write(0x280C, 0xEC)};
        s.irq_steps = {step_copy(0x2801, m6502_copy(s, 0))};
        RunOptions ro;
        ro.sound = false;
        RunResult r = run("killcom", s, 3, ro);
        EXPECT_EQ(r.cpu_mem(0, m6502_copy(s, 0)) & c.mask, c.want) << int(c.select);
        const auto& lines = errorlog_captured();
        const long unusual = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("  VIA 2: unusual Peripheral Control Register value 0x00 for VIA 2") != std::string::npos;
        });
        EXPECT_EQ(unusual, 1);
        errorlog_capture(false);
    }
}

TEST_F(Gameplan, SoundCommandOnlyWithCb2AndTheAudioTone) {
    struct Case {
        uint8_t pcr;
        int cb2;
        bool taken;
    };
    // The top three bits of the control register set CB2: 111 drives it high, 110 low, and 100 is
    // a handshake mode that leaves the state at -1. A low CB2 alone blocks the command.
    for (const Case& c : {Case{0xE0, 1, true}, Case{0xC0, 0, false}, Case{0x80, -1, true}}) {
        gameplan_reset_state();
        M6502BoardScene s;
        s.steps = {step_write(0x300C, c.pcr), step_write(0x3001, 0x42)};
        RunResult r = run("killcom", s, 12);
        EXPECT_EQ(gameplan_cb2, c.cb2) << int(c.pcr);
        EXPECT_EQ(r.cpu_mem(1, 0x0020), c.taken ? 0x42 : 0x00) << int(c.pcr);
        // The AY divides its clock by 16 times the period: 1500000 / 1600 is 937.5 Hz, and the
        // expected value is that cycle's length in samples. The tone is checked in the blocked
        // case too, as it does not depend on the command.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3);
    }
}

TEST_F(Gameplan, GoldenPicture) {
    M6502BoardScene s;
    s.steps = {step_write(0x2000, 0), step_write(0x2003, 7), step_write(0x2002, 7)};  // clear to black
    video(s, 3, 0);
    video(s, 1, 20);
    video(s, 2, 20);
    s.steps.push_back(step_write(0x2000, 0));
    // Command 0 stays selected, so each round needs just a colour and a plot, and the position
    // carries on from the previous point. i / 6 runs from 0 to 6, which leaves out 7, the colour
    // the screen was cleared to. Halfway the plot data changes from 0x30 to 0x10 to cover a second
    // step pattern.
    for (int i = 0; i < 40; i++) {
        s.steps.push_back(step_write(0x2003, uint8_t(i / 6)));
        s.steps.push_back(step_write(0x2001, i < 20 ? 0x30 : 0x10));
    }
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\killcom.png";
    RunResult r = run("killcom", s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/killcom_golden.png"), "");
}

TEST_F(Gameplan, EntriesStartAMissingFileIsReportedAndTheInputListsAreSound) {
    RunOptions ro;
    ro.sound = false;
    EXPECT_GT(run("challeng", M6502BoardScene{}, 2, ro).frames_run, 0);
    // A missing file is reported, yet the game still starts: run() expects result 0 here as well.
    ro.omit_files = {"megatack.81.3"};
    RunResult m = run("megatack", M6502BoardScene{}, 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "megatack.81.3"), "");
    EXPECT_GT(m.frames_run, 0);
    for (const InputPortTemplate* list : {input_ports_kaos, input_ports_killcom, input_ports_megatack, input_ports_challeng}) {
        EXPECT_EQ(input_list_problem(list, 2), "");
        EXPECT_EQ(input_list_ports(list), 6);
    }
}

}  // namespace
