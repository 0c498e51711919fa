// The Express Raider board end to end on synthetic programs: the inits'
// vector copy, status-read patch and tile ROM spread, four background pages
// with split scrolls, priority tiles over sprites, sprites and characters,
// the 0x2800/0x2801 reads, one NMI per coin, the sound command and YM2203
// tone, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/exprraid.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/exprraid.h"
#include "support/board_harness.h"
#include "support/exprraid_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt::exprraid;
using vt::step_copy;
using vt::step_write;

class Exprraid : public ::testing::Test {
protected:
    void SetUp() override { exprraid_reset_state(); }
    vt::RunResult run(const Scene& s, int frames, bool sound = false, std::vector<vt::KeyEvent> keys = {}) {
        vt::RunOptions ro;
        ro.frames = frames;
        ro.sound = sound;
        ro.keys = std::move(keys);
        vt::RunResult r = vt::run_game(s.game, regions(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST(ExprraidPatch, OnlyCompleteSequencesInsideTheRegion) {
    struct Case {
        std::vector<uint8_t> in, out;
    };
    const Case cases[] = {
        {{0x4B, 0x00, 0x29, 0x02}, {0xA5, 0xFF, 0x29, 0x02}},
        {{0xEA, 0x4B, 0x00, 0x29, 0x02, 0x4B, 0x00, 0x29, 0x02}, {0xEA, 0xA5, 0xFF, 0x29, 0x02, 0xA5, 0xFF, 0x29, 0x02}},
        {{0xEA, 0x4B, 0x00, 0x29}, {0xEA, 0x4B, 0x00, 0x29}},  // runs past the end
        {{0x4B, 0x00, 0x29, 0x03}, {0x4B, 0x00, 0x29, 0x03}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> rom = c.in;
        exprraid_patch_vblank_reads(rom.data(), uint32_t(rom.size()));
        EXPECT_EQ(rom, c.out);
    }
}

// Each set's init: exprraid's moved vectors start the program (its own
// vector bytes are cleared); the patch lands in exprraid and wexpress only;
// the spread tile ROM shows tile element 5 whole.
TEST_F(Exprraid, InitsAdaptTheRoms) {
    for (const char* game : {"exprraid", "wexpress", "wexpresb"}) {
        exprraid_reset_state();
        Scene s;
        s.game = game;
        s.regs[0] = 5;
        s.steps = {step_write(0x02A9, 0x5A), step_copy(0x2800, RAM + 0x20), step_copy(0x2801, RAM + 0x21)};
        vt::RegionImages images = regions(s);
        const uint8_t seq[] = {0x4B, 0x00, 0x29, 0x02};
        std::copy(std::begin(seq), std::end(seq), images[MEMREGION_CPU1].begin() + 0x7000);
        vt::RunOptions ro;
        ro.sound = false;
        ro.frames = 3;
        vt::RunResult r = vt::run_game(game, images, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.cpu_mem(0, RAM + 0x20), 0x5A) << game << ": 0x2800 reads RAM 0x02A9";
        EXPECT_EQ(r.cpu_mem(0, RAM + 0x21), 2) << game;
        const bool patched = std::string(game) != "wexpresb";
        EXPECT_EQ(r.cpu_mem(0, 0x7000), patched ? 0xA5 : 0x4B) << game;
        EXPECT_EQ(r.cpu_mem(0, 0x7001), patched ? 0xFF : 0x00) << game;
        EXPECT_EQ(r.rgb(100, 100), colour_of(1)) << game;
        EXPECT_EQ(r.rgb(108, 100), colour_of(2)) << game << ": right half from the spread block";
    }
}

// Page registers 1-4 name pages showing elements 1-4. Vertical scroll 64
// puts rows 0-3 in the lower part (pages of registers 2 and 3); the upper
// scroll 32 moves columns 0-1 to the right part (register 1), the lower
// scroll 16 column 0 (register 3).
TEST_F(Exprraid, FourPagesWithSplitScrolls) {
    for (bool scrolled : {false, true}) {
        Scene s;
        if (scrolled) s.regs[4] = 64, s.regs[5] = 32, s.regs[6] = 16;
        vt::RunResult r = run(s, 3);
        if (!scrolled) {
            for (auto [x, y] : {std::pair{20, 20}, {240, 20}, {20, 240}, {240, 240}})
                EXPECT_EQ(r.rgb(x, y), colour_of(1)) << x << "," << y;
            continue;
        }
        EXPECT_EQ(r.rgb(100, 50), colour_of(1));
        EXPECT_EQ(r.rgb(230, 50), colour_of(2));
        EXPECT_EQ(r.rgb(100, 210), colour_of(3));
        EXPECT_EQ(r.rgb(244, 210), colour_of(4));
    }
}

TEST_F(Exprraid, SpritesPriorityTilesAndCharacters) {
    Scene s;
    s.priority_tile = 16 * 6 + 6;  // at (96, 96)
    s.sprites = {
        {96, 0x00, 140, 1},   // (100, 96): partly under the priority tile (6, 6)
        {40, 0x10, 100, 1},   // (140, 40) double: element 2 below
    };
    vt::RunResult r = run(s, 3);
    EXPECT_EQ(r.rgb(101, 100), colour_of(1)) << "priority tile over the sprite";
    EXPECT_EQ(r.rgb(113, 100), colour_of(64 + 6)) << "sprite over a plain tile";
    EXPECT_EQ(r.rgb(144, 44), colour_of(64 + 6));
    EXPECT_EQ(r.rgb(144, 60), colour_of(64 + 5)) << "the lower half is code + 1";
    EXPECT_EQ(r.rgb(26, 26), colour_of(128 + 4 + 3)) << "character";
}

// Coin 1 held for ten frames: one NMI, which sends a sound command to the
// 6809 (its NMI); inputs; the YM2203 tone.
TEST_F(Exprraid, OneNmiPerCoinSoundCommandAndTone) {
    Scene s;
    s.reads = {0x1800, 0x1801, 0x1802, 0x1803};
    s.late = {step_write(0x2001, 0x42)};
    vt::RunResult r = run(s, 20, true, {{3, vt::VK_COIN1, true}, {3, vt::VK_RIGHT, true}, {13, vt::VK_COIN1, false}});
    EXPECT_EQ(r.cpu_mem(0, RAM), 1);
    const uint8_t want[4] = {0xBF, 0xFE, 0x80, 0xFF};
    for (int i = 0; i < 4; i++) EXPECT_EQ(r.cpu_mem(0, RAM + 8 + i), want[i]) << i;
    EXPECT_EQ(r.cpu_mem(1, 5), 1) << "one sound NMI";
    EXPECT_EQ(r.cpu_mem(1, 4 + 4), 0) << "no sound IRQ";
    const double period = r.pcm_rate * 16.0 * 100 / 750000.0;
    EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), period, period * 0.02);
}

TEST_F(Exprraid, GoldenPicture) {
    Scene s;
    s.regs[4] = 64, s.regs[5] = 32, s.regs[6] = 16;
    s.priority_tile = 16 * 6 + 6;
    s.sprites = {{96, 0x00, 140, 1}, {40, 0x1D, 100, 1}};
    vt::RunOptions ro;
    ro.sound = false;
    ro.frames = 3;
    ro.png_device_path = "\\exprraid.png";
    vt::RunResult r = vt::run_game("exprraid", regions(s), ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/exprraid_golden.png"), "");
}

TEST(ExprraidEntries, SetsStartAndFilesAreChecked) {
    for (const char* name : {"exprraid", "wexpress", "wexpresb"}) {
        Scene s;
        s.game = name;
        vt::RunOptions ro;
        ro.sound = false;
        ro.frames = 2;
        vt::RunResult r = vt::run_game(name, regions(s), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    EXPECT_EQ(vt::input_list_problem(input_ports_exprraid, 1), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_exprraid), 5);
}

}  // namespace
