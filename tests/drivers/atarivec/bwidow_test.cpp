// The Black Widow, Gravitar and Space Duel boards run whole on the headless
// device: the computed bits of the first port, the LED/coin register, Space
// Duel's panel multiplexer, the POKEY tones, the EAROM file (not kept by
// Black Widow), the recorded point lists and a golden picture, the input
// lists and every entry's start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/bwidow.h"
#include "support/atari_vector_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "vector_fixture.h"

namespace bwidow_test {

namespace {

using vt::RunOptions;
using vt::RunResult;

class BwidowBoard : public ::testing::Test {
protected:
    // SetUp runs once per test, so the tests that run several games or cases in a loop repeat this
    // reset on each pass; otherwise a later run would start from whatever the earlier one left
    // behind.
    void SetUp() override { vec::reset_board_state(); }
};

// The work RAM address comes from the board's own entry because it depends on the game. The window
// covers 64 bytes, so a scene step that is to be checked through r.ram() must store its result at
// an offset from 0 to 0x3F.
RunOptions memory_of(const char* game, int frames) {
    RunOptions o;
    o.frames = frames;
    const uint16_t ram = vt::atari_vector_board(game).ram;
    o.capture_ranges = {{0, ram, static_cast<uint32_t>(ram + 0x3F)}};
    return o;
}

TEST_F(BwidowBoard, FirstPortForcesTheClockAndGeneratorBits) {
    // The same results are expected with both port bits held at 0 and then at 1, which shows that
    // the board computes these bits and does not pass the port value through.
    for (uint16_t held : {uint16_t(0x00), uint16_t(0xC0)}) {
        SCOPED_TRACE(held);
        vec::reset_board_state();
        vt::M6502BoardScene s = vt::atari_vector_scene("bwidow");
        const uint16_t at_irq = static_cast<uint16_t>(s.ram + 0x21);
        // Before go the generator is idle; right after it (ram + 0x20) busy.
        s.loop_steps.insert(s.loop_steps.begin(), vt::step_copy(0x7800, at_irq));
        RunOptions o = memory_of("bwidow", 3);
        o.dips = {{0, 0xC0, held}};
        const RunResult r = vt::run_game("bwidow", vt::atari_vector_images("bwidow", s, vt::atari_vector_rom("bwidow")), o);
        ASSERT_EQ(r.result, 0) << r.output;
        // This read and the next differ in bit 6 alone: 0x73 less 0x40 is 0x33. Bit 7 is masked
        // off both times, so its level at the moment of the read does not matter.
        EXPECT_EQ(r.ram(0, at_irq) & 0x7F, 0x73) << "coins up, service off, bit 6 idle";
        EXPECT_EQ(r.ram(0, s.ram + 0x20) & 0x7F, 0x33) << "bit 6 clear while busy";
        // The scene counts interrupts in two bytes, low byte first. The shift binds tighter than
        // the OR, so only the second byte moves up.
        const int irqs = r.ram(0, vt::m6502_irq_count(s)) | r.ram(0, vt::m6502_irq_count(s) + 1) << 8;
        // Four interrupts a frame, give or take one frame's worth: a run of 3 frames may count 8
        // to 16.
        EXPECT_NEAR(irqs, 4 * r.frames_run, 4);
    }
}

TEST_F(BwidowBoard, RepeatedLedCoinValueCountsNoCoin) {
    // The counters are globals, so they are cleared first to make the totals below absolute.
    coin_counters_reset();
    vt::M6502BoardScene s = vt::atari_vector_scene("bwidow");
    // Only a bit going from 0 to 1 counts. The first 0x01 counts coin 0, the repeated one counts
    // nothing, 0x00 lets the bit fall, and 0x03 raises both bits, giving 2 and 1.
    s.steps = {vt::step_write(0x8800, 0x01), vt::step_write(0x8800, 0x01), vt::step_write(0x8800, 0x00),
               vt::step_write(0x8800, 0x03)};
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    uint32_t counted[2] = {};
    // The totals are copied out while the game runs, and the copy from the last frame is the one
    // compared.
    o.on_frame = [&] { counted[0] = coin_count[0], counted[1] = coin_count[1]; };
    const RunResult r = vt::run_game("bwidow", vt::atari_vector_images("bwidow", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(counted[0], 2u);
    EXPECT_EQ(counted[1], 1u);
}

TEST_F(BwidowBoard, SpaceDuelReadsItsPanelsABitPairAtATime) {
    vt::M6502BoardScene s = vt::atari_vector_scene("spacduel");
    // Each of the eight offsets is copied to its own byte from ram + 0x28, so one pass of the loop
    // samples the whole multiplexer.
    for (uint16_t i = 0; i < 8; i++)
        s.loop_steps.push_back(vt::step_copy(static_cast<uint16_t>(0x0900 + i), static_cast<uint16_t>(s.ram + 0x28 + i)));
    RunOptions o = memory_of("spacduel", 3);
    o.dips = {{3, 0x7F, 0x55}, {4, 0x7F, 0x2A}};  // P3 1010101, P4 0101010
    const RunResult r = vt::run_game("spacduel", vt::atari_vector_images("spacduel", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // (P bit to D7, P bit to D6) by offset.
    const uint8_t want[8] = {0x40, 0x80, 0x80, 0x40, 0x80, 0x00, 0x80, 0x00};
    // The whole byte is compared, so the low six bits must read 0 as well as the pair in D7 and D6
    // being right.
    for (int i = 0; i < 8; i++) EXPECT_EQ(r.ram(0, s.ram + 0x28 + i), want[i]) << "offset " << i;
}

TEST_F(BwidowBoard, PokeyTonesAtTheirPeriods) {
    struct Case {
        uint16_t base;
        uint8_t audf;
        // A full cycle takes two flips, hence the factor 2 in the expected pitch: 0x50 is 80, so
        // 1,500,000 / (2 x 81 x 28) is about 331 Hz, and 0x28 gives about 653 Hz.
        double hz;
    };
    // A pure tone flips every (AUDF + 1) x 28 clocks of 1.5 MHz.
    for (const Case c : {Case{0x6000, 0x50, 1500000.0 / (2 * 81 * 28)}, Case{0x6800, 0x28, 1500000.0 / (2 * 41 * 28)}}) {
        SCOPED_TRACE(c.base);
        vec::reset_board_state();
        vt::M6502BoardScene s = vt::atari_vector_scene("bwidow");
        // The write of 0x03 to offset 0x0F takes the POKEY out of its reset state, without which
        // the channel would not run. The frequency follows, then 0xAF for a pure tone at full
        // volume.
        s.steps = {vt::step_write(uint16_t(c.base + 0x0F), 0x03), vt::step_write(c.base, c.audf),
                   vt::step_write(uint16_t(c.base + 1), 0xAF)};
        RunOptions o;
        o.frames = 20;
        o.capture_memory = false;
        const RunResult r = vt::run_game("bwidow", vt::atari_vector_images("bwidow", s), o);
        ASSERT_EQ(r.result, 0) << r.output;
        const size_t skip = size_t(r.pcm_rate) / 10;
        ASSERT_GT(r.pcm.size(), skip * 3);
        // The first tenth of a second is left out so that start-up does not disturb the mean. The
        // period is in samples, so the sample rate divided by it gives hertz.
        const double period = vt::mean_period(vt::ac_part(r.pcm, skip), 0, r.pcm.size() - skip);
        EXPECT_NEAR(r.pcm_rate / period, c.hz, c.hz * 0.01);
    }
}

TEST_F(BwidowBoard, GravitarKeepsItsEaromAndBlackWidowNever) {
    for (const char* game : {"gravitar", "bwidow"}) {
        SCOPED_TRACE(game);
        vec::reset_board_state();
        // A fresh root for each game means that a file found afterwards can only come from this
        // run.
        const vt::TempRoot root;
        vt::M6502BoardScene s = vt::atari_vector_scene(game);
        // The data byte goes to cell 9 first and the control write follows, as the store acts on
        // data already latched. Both games get the same two writes, so the differing outcome comes
        // from the board.
        s.steps = {vt::step_write(0x8940 + 9, 0xC3), vt::step_write(0x8900, 0x0C)};
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        o.root = root.string();
        o.fetch_device_path = std::string("\\Program Files\\VornCE3\\nvram\\") + game + ".nv";
        const RunResult r = vt::run_game(game, vt::atari_vector_images(game, s), o);
        ASSERT_EQ(r.result, 0) << r.output;
        if (std::string(game) == "gravitar") {
            ASSERT_EQ(r.fetched.size(), 64u);
            EXPECT_EQ(r.fetched[9], 0xC3);
        } else {
            EXPECT_TRUE(r.fetched.empty());
        }
    }
}

TEST_F(BwidowBoard, PointListsAreGolden) {
    for (const char* game : {"bwidow", "gravitar", "spacduel"}) {
        SCOPED_TRACE(game);
        vec::reset_board_state();
        RunOptions o;
        o.frames = 3;
        o.capture_memory = false;
        std::string text;
        // The text is replaced on each frame, so the golden file holds the last frame's list and
        // depends on the frame count above.
        o.on_frame = [&] { text = vec::point_list_text(); };
        const RunResult r = vt::run_game(game, vt::atari_vector_default_images(game), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(vec::compare_text_with_golden(text, std::string(VORN_FIXTURE_DIR) + "/" + game + "_points.txt"), "");
    }
}

TEST_F(BwidowBoard, GoldenPicture) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\bwidow_golden.png";
    const RunResult r = vt::run_game("bwidow", vt::atari_vector_default_images("bwidow"), o);
    // A missing picture stops the test here with the run's output, before an empty image reaches
    // the comparison.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bwidow_golden.png"), "");
}

TEST_F(BwidowBoard, InputListsAndEveryEntryStarts) {
    // The checker returns a description of the first fault it meets, so an empty string means that
    // the list passed.
    for (const InputPortTemplate* list : {input_ports_bwidow, input_ports_gravitar, input_ports_spacduel})
        EXPECT_EQ(vt::input_list_problem(list), "");
    for (const char* name : {"bwidow", "gravitar", "gravitr2", "spacduel"}) {
        SCOPED_TRACE(name);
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

}  // namespace bwidow_test
