// The Major Havoc board runs whole on the headless device: the handshake
// between the alpha and gamma processors, the gamma reset, the gamma's
// 1.6 ms interrupt, the paged RAM and ROM, the vector ROM pages, the
// non-volatile RAM file, the recorded point list and a golden picture, the
// input lists and every entry's start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/driver.h"
#include "drivers/mhavoc.h"
#include "support/atari_vector_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "vector_fixture.h"

namespace mhavoc_test {

namespace {

using vt::RunOptions;
using vt::RunResult;

// Resets the board before each test, because the state read back through mhavoc_link() and
// vector_current_list() lives outside the fixture. A test builds a scene for each processor, runs
// both with vt::run_game(), then checks the bytes the scenes stored in RAM and what the driver
// still holds once the run is over.
class MhavocBoard : public ::testing::Test {
protected:
    void SetUp() override { vec::reset_board_state(); }
};

// Captures one result window per processor: 0x0800-0x083F of CPU 0 (alpha) and 0x0200-0x023F of
// CPU 1 (gamma). The r.ram() checks below stay inside these windows, so a new step has to store
// its result there or the ranges have to grow.
RunOptions memory_of(int frames) {
    RunOptions o;
    o.frames = frames;
    o.capture_ranges = {{0, 0x0800, 0x083F}, {1, 0x0200, 0x023F}};
    return o;
}

// Follows one command and one reply through the link. The alpha lets the gamma run with 0x08 at
// 0x1600 and sends 0x5A; the gamma's NMI stores it at 0x0208, and the late steps after that one
// NMI answer 0xA5.
TEST_F(MhavocBoard, CommandAndReplyWithTheirHandshakeBits) {
    vt::M6502BoardScene alpha = vt::mhavoc_alpha_scene(), gamma = vt::mhavoc_gamma_scene();
    alpha.steps = {vt::step_write(0x1600, 0x08), vt::step_write(0x17C0, 0x5A)};
    // After every IRQ: the first port, then the reply (which clears bit 2).
    alpha.loop_steps.push_back(vt::step_copy(0x1000, 0x0821));
    gamma.late_nmi = 1;
    gamma.late_steps = {vt::step_write(0x5000, 0xA5)};
    gamma.loop_on_irq = true;
    gamma.loop_steps = {vt::step_copy(0x2800, 0x0220)};
    const RunResult r = vt::run_game("mhavoc", vt::mhavoc_images("mhavoc", alpha, gamma), memory_of(3));
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x0208), 0x5A) << "the gamma's NMI read the command";
    EXPECT_EQ(r.ram(0, 0x0821), 0xA5) << "the alpha read the reply";
    // The loop overwrites this byte on later IRQs, so the check sees the settled state: of bits 2
    // and 3 only bit 3 is left, 0x08.
    EXPECT_EQ(r.ram(0, 0x0820) & 0x0C, 0x08) << "gamma has read; its data taken";
    EXPECT_EQ(r.ram(1, 0x0220) & 0x03, 0x02) << "alpha has read; its data taken";
    const MhavocLink l = mhavoc_link();
    EXPECT_EQ(l.alpha_data + l.gamma_data, 0);
    // Two flags added together: the sum is 2 when both read flags are 1, as the sum of 0 above
    // needs both data flags clear.
    EXPECT_EQ(l.gamma_read + l.alpha_read, 2);
}

// The gamma is released, takes 0x33 and answers 0x77 before the alpha's IRQ loop writes 0 to
// 0x1600. The reset drops the four handshake flags, while the command and reply latches keep their
// last bytes.
TEST_F(MhavocBoard, GammaResetClearsTheFlagsAndKeepsBothBytes) {
    vt::M6502BoardScene alpha = vt::mhavoc_alpha_scene(), gamma = vt::mhavoc_gamma_scene();
    alpha.steps = {vt::step_write(0x1600, 0x08), vt::step_write(0x17C0, 0x33)};
    // Every IRQ resets the gamma; it answered the one command before.
    alpha.loop_steps.push_back(vt::step_write(0x1600, 0x00));
    gamma.late_nmi = 1;
    gamma.late_steps = {vt::step_write(0x5000, 0x77)};
    const RunResult r = vt::run_game("mhavoc", vt::mhavoc_images("mhavoc", alpha, gamma), memory_of(3));
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x0208), 0x33);
    const MhavocLink l = mhavoc_link();
    EXPECT_EQ(l.command, 0x33);
    EXPECT_EQ(l.reply, 0x77);
    EXPECT_EQ(l.alpha_data + l.gamma_read + l.gamma_data + l.alpha_read, 0);
}

TEST_F(MhavocBoard, GammaIrqEvery1point6MsAndTheAcknowledgeRestartsIt) {
    // Acknowledged at once: 625 a second, 12.5 a frame. A second game start
    // keeps one timer, not two.
    for (int run = 0; run < 2; run++) {
        SCOPED_TRACE(run);
        const RunResult r = vt::run_game("mhavoc", vt::mhavoc_default_images("mhavoc"), memory_of(4));
        ASSERT_EQ(r.result, 0) << r.output;
        // The gamma scene counts its IRQs in 16 bits, low byte first. With frames_run at 4 the
        // expected count is 12.5 * 5 = 62.5, so 60 to 65 pass; a second timer left from the first
        // run would roughly double it.
        const int irqs = r.ram(1, 0x0201) | r.ram(1, 0x0202) << 8;
        EXPECT_NEAR(irqs, 12.5 * (r.frames_run + 1), 3);  // with the frame the run stops in
    }
    // Acknowledged 0.4 ms late, each restart pushes the next IRQ 1.6 ms past
    // the acknowledgement: one every 2 ms or so.
    vt::M6502BoardScene gamma = vt::mhavoc_gamma_scene();
    // The default steps have to go, as they acknowledge at once. The 40 copies of address 0 onto
    // itself only spend time before the write to 0x4000.
    gamma.irq_steps.clear();
    for (int i = 0; i < 40; i++) gamma.irq_steps.push_back(vt::step_copy(0x0000, 0x0000));  // about 0.4 ms
    gamma.irq_steps.push_back(vt::step_write(0x4000, 0));
    const RunResult r =
        vt::run_game("mhavoc", vt::mhavoc_images("mhavoc", vt::mhavoc_alpha_scene(), gamma), memory_of(4));
    ASSERT_EQ(r.result, 0) << r.output;
    const int irqs = r.ram(1, 0x0201) | r.ram(1, 0x0202) << 8;
    const int frames = r.frames_run + 1;  // with the frame the run stops in
    // A frame is 20 ms, so one IRQ every 2 ms gives about 10 a frame. The upper bound of 11 lies
    // below the 12.5 of a timer that ignores the late acknowledgement.
    EXPECT_LT(irqs, 11.0 * frames) << irqs << " in " << frames;
    EXPECT_GT(irqs, 8.0 * frames);
}

TEST_F(MhavocBoard, PagedRomAndRamSwitchedByProgram) {
    vt::M6502BoardScene alpha = vt::mhavoc_alpha_scene();
    // 0x05 & 3 selects page 1, and 0x02 selects page 2. The RAM part writes the same address
    // 0x0200 under both RAM pages, then reads it back with page 0 still selected.
    alpha.steps = {vt::step_write(0x1740, 0x05),  // page 1: only bits 0-1 count
                   vt::step_copy(0x2000, 0x0828), vt::step_write(0x1740, 0x02), vt::step_copy(0x2001, 0x0829),
                   vt::step_write(0x1780, 0x01), vt::step_write(0x0200, 0xAB), vt::step_write(0x1780, 0x00),
                   vt::step_write(0x0200, 0xCD), vt::step_copy(0x0200, 0x082A)};
    vt::RegionImages images = vt::mhavoc_images("mhavoc", alpha, vt::mhavoc_gamma_scene());
    // The ROM pages lie 0x2000 apart from 0x10000. The high digit gives the offset and the low
    // digit the page: 0x2001 read under page 2 comes from 0x14001 and gives 0x22.
    for (int page = 0; page < 4; page++) {
        images[0x81][0x10000 + page * 0x2000] = uint8_t(0x10 + page);
        images[0x81][0x10001 + page * 0x2000] = uint8_t(0x20 + page);
    }
    RunOptions o = memory_of(2);
    const RunResult r = vt::run_game("mhavoc", images, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, 0x0828), 0x11);
    EXPECT_EQ(r.ram(0, 0x0829), 0x22);
    EXPECT_EQ(r.ram(0, 0x082A), 0xCD);
    // The two RAM pages are kept apart in CPU memory, page 0's byte at 0x20200 and page 1's at
    // 0x20800, so 0xAB survives the later write of 0xCD.
    EXPECT_EQ(r.cpu_mem(0, 0x20800), 0xAB);
    EXPECT_EQ(r.cpu_mem(0, 0x20200), 0xCD);
}

TEST_F(MhavocBoard, ListStartingWithAfe2IsNotDrawn) {
    vt::M6502BoardScene alpha = vt::mhavoc_alpha_scene();
    // Words are stored low byte first, so E2 then AF puts 0xAFE2 at the start of the list.
    alpha.blocks[0].bytes[0] = 0xE2;
    alpha.blocks[0].bytes[1] = 0xAF;
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    // Starts at -1 so that the expected 0 can only come from the frame hook.
    int points = -1;
    o.on_frame = [&] { vector_current_list(&points); };
    const RunResult r = vt::run_game("mhavoc", vt::mhavoc_images("mhavoc", alpha, vt::mhavoc_gamma_scene()), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(points, 0);
}

TEST_F(MhavocBoard, NonVolatileRamIsFfWithoutAFileAndRoundTrips) {
    const std::string device = "\\Program Files\\VornCE3\\nvram\\mhavoc.nv";
    struct Case {
        int file_length;  // -1: no file
        uint8_t want_first;
    };
    // Only a file of the full 512 bytes is taken; one byte short counts as no file, and the RAM
    // then reads 0xFF.
    for (const Case c : {Case{-1, 0xFF}, Case{512, 0x42}, Case{511, 0xFF}}) {
        SCOPED_TRACE(c.file_length);
        // A new root for each case keeps the file saved by one run from being loaded by the next.
        const vt::TempRoot root;
        if (c.file_length >= 0) {
            const auto host = root.nvram_folder();
            std::filesystem::create_directories(host);
            std::ofstream(host / "mhavoc.nv", std::ios::binary) << std::string(size_t(c.file_length), '\x42');
        }
        vt::M6502BoardScene gamma = vt::mhavoc_gamma_scene();
        // Samples the first and last byte, then changes one between them, so the write cannot
        // disturb the samples.
        gamma.steps = {vt::step_copy(0x6000, 0x0230), vt::step_copy(0x61FF, 0x0231), vt::step_write(0x6100, 0x99)};
        RunOptions o = memory_of(2);
        o.root = root.string();
        o.fetch_device_path = device;
        const RunResult r = vt::run_game("mhavoc", vt::mhavoc_images("mhavoc", vt::mhavoc_alpha_scene(), gamma), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.ram(1, 0x0230), c.want_first);
        EXPECT_EQ(r.ram(1, 0x0231), c.want_first);
        // The saved file has the full 512 bytes even when the one loaded was short or absent, with
        // the written byte at offset 0x100 and the untouched ones as they were read.
        ASSERT_EQ(r.fetched.size(), 512u);
        EXPECT_EQ(r.fetched[0x100], 0x99);
        EXPECT_EQ(r.fetched[0x1FF], c.want_first);
    }
}

TEST_F(MhavocBoard, PointListFromVectorRomPageOneIsGolden) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    std::string text;
    // Each frame replaces the text, so the list of the last frame is compared.
    o.on_frame = [&] { text = vec::point_list_text(); };
    const RunResult r = vt::run_game("mhavoc", vt::mhavoc_default_images("mhavoc"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Checked apart from the golden file, so a newly recorded one that lacks colour 4 still fails.
    EXPECT_NE(text.find(" 4 "), std::string::npos) << "the red vector of page 1";
    EXPECT_EQ(vec::compare_text_with_golden(text, std::string(VORN_FIXTURE_DIR) + "/mhavoc_points.txt"), "");
}

TEST_F(MhavocBoard, GoldenPicture) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\mhavoc_golden.png";
    const RunResult r = vt::run_game("mhavoc", vt::mhavoc_default_images("mhavoc"), o);
    // Stops here when no picture came back, and prints the run's output, as there would be nothing
    // to compare.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/mhavoc_golden.png"), "");
}

TEST_F(MhavocBoard, InputListsAndEveryEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_mhavoc), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_mhavocp), "");
    for (const char* name : {"mhavoc", "mhavoc2", "mhavocrv", "mhavocp"}) {
        SCOPED_TRACE(name);
        // SetUp() runs once per test, so the loop resets the board itself before each entry.
        vec::reset_board_state();
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, vt::mhavoc_default_images(name), o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
}

}  // namespace

}  // namespace mhavoc_test
