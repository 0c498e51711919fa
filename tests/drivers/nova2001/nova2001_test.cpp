// The Nova 2001 board end to end on a synthetic program: the shared palette,
// the flip register, the scrolled background under sprites and the
// foreground in both flips, the AY ports (scroll out, dip switches in), the
// tone, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "boardvideo/nova2001.h"
#include "core/driver.h"
#include "drivers/nova2001.h"
#include "drivers/pkunwar.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/nova2001_scenes.h"
#include "support/probes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// Each gun is a 4-bit level: the PROM byte's low two bits serve as the low bits of all three guns,
// and two bits of its own sit above them. With a step of 17, 0x03 gives 3 * 17 = 51 on every gun,
// and 0x0C gives red alone 12 * 17 = 204.
TEST(Nova2001Palette, GunsShareTheLowBitsAndPenOneTakesTheCode) {
    std::array<uint8_t, 32> prom{};
    prom[0] = 0x03, prom[1] = 0xFF, prom[2] = 0x0C, prom[3] = 0x30;
    std::array<uint8_t, 96> palette{};
    std::array<uint16_t, 512> table{};
    nova2001_palette_init(palette.data(), table.data(), prom.data());
    const uint8_t want[4][3] = {{51, 51, 51}, {255, 255, 255}, {204, 0, 0}, {0, 204, 0}};
    for (int i = 0; i < 4; i++)
        for (int g = 0; g < 3; g++) EXPECT_EQ(palette[size_t(3 * i + g)], want[i][g]) << i << " gun " << g;
    // Entries run 16 to a colour code, with the second layer's half starting at 256 and using pens
    // 16 higher. Pen 1 is replaced by the code, so 16 * 5 + 1 gives 5 and 256 + 16 * 5 + 1 gives
    // 21; pen 2 of the same code stays 2 or 18.
    for (auto [entry, pen] : {std::pair<int, int>{16 * 5 + 1, 5}, {256 + 16 * 5 + 1, 21}, {16 * 5 + 2, 2},
                              {256 + 16 * 5 + 2, 18}, {256 + 16 * 15 + 15, 31}, {0, 0}})
        EXPECT_EQ(table[size_t(entry)], pen) << entry;
}

TEST(Nova2001Flip, ACleanBitFlipsAndOnlyAChangeRedraws) {
    nova2001_reset_state();
    std::array<uint8_t, 8> dirty{};
    uint8_t* const saved_cells = video_dirty_cells;
    const int32_t saved_size = videoram_size;
    // The write handler marks cells through these globals, so they point at a local array for the
    // test and must be put back before it goes out of scope. The checks in between are non-fatal,
    // so the restore is reached even when one fails.
    video_dirty_cells = dirty.data(), videoram_size = int32_t(dirty.size());
    struct Step {
        uint8_t data;
        int flip;
        bool redraw;
    };
    // Only bit 0 counts, and the steps depend on their order: 0xFE after 0 keeps the picture
    // flipped, and 3 after 1 keeps it upright, so neither may dirty the cells.
    for (const Step& s : {Step{1, 0, false}, Step{0, 1, true}, Step{0xFE, 1, false}, Step{1, 0, true}, Step{3, 0, false}}) {
        // Cleared before each write, so that marks left by an earlier step cannot pass for a
        // redraw.
        dirty.fill(0);
        nova2001_flipscreen_w(0, s.data);
        EXPECT_EQ(nova2001_flip, s.flip) << int(s.data);
        EXPECT_EQ(dirty[0] == 1 && dirty[7] == 1, s.redraw) << int(s.data);
    }
    video_dirty_cells = saved_cells, videoram_size = saved_size;
    nova2001_reset_state();
}

// Background marker (element 1, colour 3) at column 2, row 8; foreground
// element 2 in colour 5 at column 10, row 10; sprite 0 the set-2 marker in
// colour 4 at (120, 100), sprite 1 set-3 element 3 in colour 6 at (160, 140),
// sprite 2 not enabled at (40, 160); scroll 8, 16 through AY chip 0's ports,
// tone A of chip 0 at period 100, chip 1's register `dip_register` latched.
Z80BoardScene nova_scene(int flip_write, int dip_register = 14) {
    Z80BoardScene s;
    s.ram = 0xE000;
    std::vector<uint8_t> fg(0x400, 0), fgc(0x400, 0), bg(0x400, 0), bgc(0x400, 0), sprites(0x800, 0);
    bg[8 * 32 + 2] = 1, bgc[8 * 32 + 2] = 3;
    fg[10 * 32 + 10] = 2, fgc[10 * 32 + 10] = 5;
    // Sprite records are 32 bytes apart and only the first four bytes are filled: set and element,
    // x, y, colour.
    const uint8_t spr[3][4] = {{0x41, 120, 100, 4}, {0xC3, 160, 140, 6}, {0x03, 40, 160, 7}};
    for (int i = 0; i < 3; i++)
        for (int b = 0; b < 4; b++) sprites[size_t(32 * i + b)] = spr[i][b];
    s.blocks = {{0xA000, fg}, {0xA400, fgc}, {0xA800, bg}, {0xAC00, bgc}, {0xB000, sprites}};
    if (flip_write >= 0) s.pokes.push_back({0xBFFF, uint8_t(flip_write)});
    // Register 7 goes first: 0xFE sets bits 6 and 7, which turn the AY's two ports into outputs
    // for the scroll values in 14 and 15, and clears only bit 0, which lets tone A through.
    // Registers 0 and 1 form the period, 8 the volume.
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{7, 0xFE}, {14, 8}, {15, 16}, {0, 100}, {1, 0}, {8, 15}})
        s.pokes.push_back({0xC002, reg}), s.pokes.push_back({0xC000, value});
    // Only the register number is written, leaving it selected for the program's read of 0xC001.
    // The order of the reads below fixes the indexes 0 to 3 given to board_scene_copy.
    s.pokes.push_back({0xC003, uint8_t(dip_register)});
    s.reads = {0xC006, 0xC007, 0xC00E, 0xC001};
    return s;
}

// The board's state outlives a run, so it is reset on both sides of each test.
class Nova2001 : public ::testing::Test {
protected:
    void SetUp() override { nova2001_reset_state(); }
    void TearDown() override { nova2001_reset_state(); }
    RunResult run(const char* game, const Z80BoardScene& s, int frames, RunOptions ro = {}) {
        // The frames argument replaces whatever the caller's options hold. A failed result is
        // recorded without ending the test, so callers still get the run to examine.
        ro.frames = frames;
        RunResult r = run_game(game, nova2001_images(game_list[find_game(game)], s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// Expected colour of a pen, worked out from the synthetic PROM; background pens are written as pen
// + 16.
uint32_t prom(int i) { return upl_rgb(upl_prom_byte(i)); }

TEST_F(Nova2001, LayersScrollAndTurnWithTheFlip) {
    struct Case {
        const char* what;
        int write;
        bool unflip_later;
        bool flipped;
    };
    for (const Case& c : {Case{"upright", 1, false, false}, Case{"flipped", 0, false, true},
                          Case{"flipped then unflipped", 0, true, false}}) {
        // SetUp runs once for the whole test, so each case needs its own reset to start unflipped.
        nova2001_reset_state();
        Z80BoardScene s = nova_scene(c.write);
        // The flip is undone at frame 2 of 4, and the upright probes must then hold again, which
        // needs the cells drawn flipped to be redrawn.
        if (c.unflip_later) s.late_pokes = {{0xBFFF, 1}}, s.late_frame = 2;
        RunOptions ro;
        ro.sound = false;
        RunResult r = run("nova2001", s, 4, ro);
        // When flipped, a 16-pixel sprite moves to 240 minus its position: (120, 100) becomes
        // (120, 140), and its two marker colours swap sides. The foreground cell goes from (80,
        // 80) to (168, 168), with no scroll added.
        if (!c.flipped) {
            // The background cell at (16, 64) moved left 8 and up 16.
            expect_probes(r,
                          {{9, 50, prom(3 + 16)}, {14, 50, prom(2 + 16)}, {7, 50, prom(16)},  // background marker
                           {83, 83, prom(2)},                                                  // foreground
                           {122, 108, prom(4)}, {133, 108, prom(2)},                           // set-2 marker
                           {165, 145, prom(11)},                                               // set 3
                           {45, 165, prom(16)}},                                               // disabled sprite
                          c.what);
        } else {
            // Column 29, row 23 at (232, 184), moved right 8 and down 16.
            expect_probes(r,
                          {{241, 202, prom(2 + 16)}, {246, 202, prom(3 + 16)}, {238, 202, prom(16)},
                           {171, 171, prom(2)},
                           {122, 148, prom(2)}, {133, 148, prom(4)},
                           {85, 105, prom(11)},
                           {205, 85, prom(16)}},
                          c.what);
        }
    }
}

TEST_F(Nova2001, InputsDipSwitchesThroughChipOneAndTheTone) {
    struct Case {
        int reg;
        uint8_t dips;
    };
    for (const Case& c : {Case{14, 0xFE}, Case{15, 0xF8}}) {
        const Z80BoardScene s = nova_scene(1, c.reg);
        RunOptions ro;
        // Inputs are active low: up clears bit 0 of the first player's byte, giving 0xFE, and the
        // coin does the same in the third byte read.
        ro.keys = {{2, VK_UP, true}, {2, VK_COIN1, true}};
        RunResult r = run("nova2001", s, 20, ro);
        EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(s)), r.frames_run, 1);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 0)), 0xFE);                 // P1 up
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 1)), 0xFF);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 2)) & 0x7F, 0x7E);         // coin 1 (vblank aside)
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 3)), c.dips) << "register " << c.reg;
        // An AY tone lasts 16 * period clocks, here 1600 at 2 MHz, or 1250 Hz; at 44100 samples a
        // second that is 35.28 samples. Only the second half of the sound is measured, well after
        // the registers are written.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 2000000.0, 0.3);
    }
}

TEST_F(Nova2001, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\nova2001.png";
    RunResult r = run("nova2001", nova_scene(1), 3, ro);
    // Stops here when no picture was saved, since there would be nothing to compare.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/nova2001_golden.png"), "");
}

TEST_F(Nova2001, EntriesStartAndAMissingCloneFileIsReported) {
    for (const char* game : {"nova2001", "nov2001u"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(game, nova_scene(1), 2, ro);
        EXPECT_GT(r.frames_run, 0) << game;
    }
    RunOptions ro;
    ro.sound = false;
    // The clone must still run without this file: run() expects a zero result, and frames must be
    // counted besides the report.
    ro.omit_files = {"nov2001u.91.0"};
    RunResult m = run("nov2001u", nova_scene(1), 2, ro);
    EXPECT_EQ(undumped_file_problem(m, "nov2001u.91.0"), "");
    EXPECT_GT(m.frames_run, 0);
}

TEST(UplInputs, EveryTemplateIsSound) {
    EXPECT_EQ(input_list_problem(input_ports_nova2001, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_nova2001), 5);
    EXPECT_EQ(input_list_problem(input_ports_pkunwar, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_pkunwar), 4);
}

}  // namespace
