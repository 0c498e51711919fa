// The Capcom Bowling board end to end: the per-row palette and 4-bit
// pixels written through the TMS34061, the pen counters, blanking, the
// TMS34061 interrupt as the main CPU's FIRQ, the service NMI, trackball
// deltas, the ROM bank with its 0xFF page, Bowl-O-Rama's graphics-ROM
// reader, the sound command, YM2203 FIRQ and tone, the DAC, the ticket
// dispenser on the YM2203's ports, the 2 KB file, and the four entries.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/capbowl.h"
#include "boardlogic/ticket.h"
#include "boardvideo/capbowl.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "support/board_harness.h"
#include "support/capbowl_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

class Capbowl : public ::testing::Test {
protected:
    void SetUp() override { capbowl_reset_state(); }
    RunResult run(const char* game, const CapbowlScene& s, int frames = 10, RunOptions ro = {}) {
        ro.frames = frames;
        capbowl_reset_state();
        RunResult r = run_game(game, capbowl_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        return r;
    }
};

TEST_F(Capbowl, RowPalettePixelsCountersAndBlanking) {
    for (bool unblank : {true, false}) {
        CapbowlScene s;
        s.unblank = unblank;
        // Row 5: colour 80 = (255, 0, 255), colour 81 = (170, 85, 255); pixel
        // byte 0x01 at column 40 (x 16 and 17). Row 6: 0x12 over 0x00.
        s.writes = {{5, 0, 0x0F}, {5, 1, 0x0F}, {5, 2, 0x0A}, {5, 3, 0x5F}, {5, 40, 0x01}, {6, 50, 0x12}};
        int usage[3] = {-1, -1, -1};
        RunOptions ro;
        ro.on_frame = [&] {
            for (int p = 0; p < 3; p++) usage[p] = capbowl_pen_usage(6, p);
        };
        RunResult r = run("capbowl", s, 8, ro);
        if (unblank) {
            EXPECT_EQ(r.rgb(16, 5), 0xFF00FFu);
            EXPECT_EQ(r.rgb(17, 5), 0xAA55FFu);
            EXPECT_EQ(r.rgb(15, 5), 0xFF00FFu);
        } else {
            EXPECT_EQ(r.rgb(16, 5), 0x000000u) << "blanked: the background pen";
            EXPECT_EQ(r.rgb(17, 5), 0x000000u);
        }
        EXPECT_EQ(usage[0], 360 - 2) << "pen 0 lost both nibbles";
        EXPECT_EQ(usage[1], 1);
        EXPECT_EQ(usage[2], 1);
    }
}

// The TMS34061's vertical interrupt is the main CPU's FIRQ, once a frame
// while enabled; the service switch gives an NMI every frame.
TEST_F(Capbowl, TmsFirqAndServiceNmi) {
    for (bool enabled : {true, false}) {
        CapbowlScene s;
        s.vertical_interrupt = enabled;
        RunOptions ro;
        ro.keys = {{3, 113, true}, {4, 113, false}};  // F2 toggles the service switch on
        RunResult r = run("capbowl", s, 30, ro);
        EXPECT_NEAR(r.cpu_mem(0, CAPBOWL_FIRQS), enabled ? r.frames_run : 0, 3) << enabled;
        EXPECT_NEAR(r.cpu_mem(0, CAPBOWL_NMIS), r.frames_run - 4, 3);
    }
}

TEST_F(Capbowl, TrackballDeltasFromTheLatch) {
    std::vector<std::pair<int, int>> seen;  // (track y low nibble, expected)
    RunOptions ro;
    ro.keys = {{3, VK_DOWN, true}, {9, VK_DOWN, false}, {3, VK_RIGHT, true}, {9, VK_RIGHT, false}};
    int last = -1;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == last || f < 2) return;
        last = f;
        if (f == 2) capbowl_track_reset_w(0, 0);
        const int y = static_cast<int>(capbowl_track_y_r(0)), x = static_cast<int>(capbowl_track_x_r(0));
        seen.push_back({y, x});
        if (f == 6) {
            EXPECT_NE(read_input_port(2) & 0x0F, 0u);
        }
    };
    ro.keys.push_back({3, VK_START1, true});
    CapbowlScene s;
    s.reads = {0x7800};
    RunResult r = run("capbowl", s, 12, ro);
    EXPECT_EQ(r.cpu_mem(0, CAPBOWL_COPIES) & 0xF0, 0xB0) << "start 1 held reaches the program";
    ASSERT_GT(seen.size(), 6u);
    EXPECT_EQ(seen[0].first & 0x0F, 0) << "no movement since the latch";
    EXPECT_EQ(seen[0].second & 0x0F, 0);
    EXPECT_EQ(seen[0].first & 0xF0, 0xF0) << "the buttons above the delta";
    bool moved_y = false, moved_x = false;
    for (auto [y, x] : seen) moved_y = moved_y || (y & 0x0F) != 0, moved_x = moved_x || (x & 0x0F) != 0;
    EXPECT_TRUE(moved_y);
    EXPECT_TRUE(moved_x);
}

TEST_F(Capbowl, RomBankAndItsFFPage) {
    struct Case {
        uint8_t bank, want;
    } cases[] = {{0x00, 0x60}, {0x01, 0x61}, {0x05, 0x63}, {0x08, 0x64}, {0x0C, 0xFF}, {0x0D, 0xFF}};
    for (const Case& c : cases) {
        CapbowlScene s;
        s.pokes = {{0x4800, c.bank}};
        s.reads = {0x0000};
        RunResult r = run("capbowl", s, 4);
        EXPECT_EQ(r.cpu_mem(0, CAPBOWL_COPIES), c.want) << int(c.bank);
    }
    CapbowlScene s;
    s.reads = {0x0000};
    EXPECT_EQ(run("capbowl", s, 4).cpu_mem(0, CAPBOWL_COPIES), 0x60) << "the machine init's bank";
}

// The reader: status 0x0F, 0xFF, 0x00 for 0x30, 0x00, 0x35; offset 4 steps
// the address and wraps at 0x3FFFF; byte writes past 18 bits are masked.
TEST_F(Capbowl, BowlramaGraphicsRomReader) {
    std::vector<uint32_t> got;
    bool done = false;
    RunOptions ro;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 2) return;
        done = true;
        bowlrama_blitter_w(0x08, 0);
        bowlrama_blitter_w(0x17, 0);
        bowlrama_blitter_w(0x18, 0x10);
        for (int i = 0; i < 3; i++) {
            got.push_back(bowlrama_blitter_r(0));
            got.push_back(bowlrama_blitter_r(4));
        }
        bowlrama_blitter_w(0x08, 0xFF);
        bowlrama_blitter_w(0x17, 0xFF);
        bowlrama_blitter_w(0x18, 0xFF);
        got.push_back(bowlrama_blitter_r(0));
        got.push_back(bowlrama_blitter_r(4));
        got.push_back(bowlrama_blitter_r(4));
    };
    run("bowlrama", CapbowlScene{}, 4, ro);
    const std::vector<uint32_t> want = {0x0F, 0x30, 0xFF, 0x00, 0x00, 0x35, 0x00, 0x77, 0x01};
    EXPECT_EQ(got, want);
}

// A command gives the sound CPU one IRQ and the latch; the YM2203's timer
// its FIRQs; the SSG tone follows the command; the DAC ramp is in the PCM.
TEST_F(Capbowl, SoundCommandYm2203AndDac) {
    CapbowlScene s;
    s.pokes = {{0x6000, 0x40}};
    RunResult r = run("capbowl", s, 57);
    EXPECT_EQ(r.cpu_mem(1, CAPBOWL_SOUND_IRQS), 1);
    EXPECT_EQ(r.cpu_mem(1, CAPBOWL_SOUND_COMMAND), 0x40);
    const double seconds = r.frames_run / 57.0;
    EXPECT_NEAR(r.cpu_mem(1, CAPBOWL_SOUND_FIRQS), seconds * 4000000.0 / (72 * 1024), 3);
    const double want = r.pcm_rate * 32.0 * 0x40 / 4000000;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
    s.dac = true;
    RunResult d = run("capbowl", s, 20);
    EXPECT_GT(rms(ac_part(d.pcm, d.pcm.size() / 2)), 500) << "the DAC ramp";
}

// Motor on (0x80): the status reads 0x80, 0x00 after 0.1 s (a ticket), 0x80
// after 0.2 s.
TEST_F(Capbowl, TicketDispenserOnTheYmPorts) {
    std::vector<uint32_t> status;
    int start = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f < 3 || static_cast<int>(status.size()) > f - start) return;
        if (start < 0) {
            start = f;
            ticket_motor_w(0, 0x80);
        }
        status.push_back(ticket_status_r(0));
    };
    run("capbowl", CapbowlScene{}, 20, ro);
    ASSERT_GT(status.size(), 14u);
    EXPECT_EQ(status[1], 0x80u);   // 1/57 s
    EXPECT_EQ(status[7], 0x00u);   // 0.12 s
    EXPECT_EQ(status[13], 0x80u);  // 0.23 s
}

// The 2 KB at 0x5000 written in one run are back in the next; a 2,047-byte
// file is ignored (the 0x01 fill).
TEST_F(Capbowl, NvramFile) {
    const vt::TempRoot root;
    RunOptions ro;
    ro.root = root.string();
    CapbowlScene writer;
    writer.pokes = {{0x5000, 0x5A}, {0x5600, 0xA5}};
    RunResult first = run("capbowl", writer, 4, ro);
    EXPECT_EQ(first.cpu_mem(0, 0x5001), 0x01) << "without a file the RAM is 0x01";
    ro.settings_saved = true;
    CapbowlScene reader;
    reader.reads = {0x5000, 0x5600};
    RunResult second = run("capbowl", reader, 4, ro);
    EXPECT_EQ(second.cpu_mem(0, CAPBOWL_COPIES), 0x5A);
    EXPECT_EQ(second.cpu_mem(0, CAPBOWL_COPIES + 1), 0xA5);
    const std::filesystem::path file = root.nvram_file("capbowl");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 2047);
    RunResult third = run("capbowl", reader, 4, ro);
    EXPECT_EQ(third.cpu_mem(0, CAPBOWL_COPIES), 0x01);
    EXPECT_EQ(third.cpu_mem(0, CAPBOWL_COPIES + 1), 0x01);
}

TEST_F(Capbowl, EntriesStartAndGoldenPictures) {
    for (const char* game : {"capbowl", "capbowl2", "clbowl", "bowlrama"}) {
        RunResult r = run(game, CapbowlScene{}, 4);
        EXPECT_GT(r.cpu_mem(0, CAPBOWL_FIRQS), 0) << game;
        EXPECT_EQ(input_list_problem(game_list[find_game(game)]->input_ports, 2), "") << game;
    }
    for (const char* game : {"capbowl", "bowlrama"}) {
        CapbowlScene s;
        s.fill = true;
        s.writes = {{100, 60, 0x00}, {101, 60, 0x00}, {102, 60, 0x00}};
        RunOptions ro;
        ro.png_device_path = std::string("\\") + game + ".png";
        RunResult r = run(game, s, 40, ro);
        EXPECT_EQ(r.rgb(50, 30), capbowl_fill_rgb(50)) << game;
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + game + "_golden.png"), "") << game;
    }
}

}  // namespace
