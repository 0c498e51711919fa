// The 68000 MCR games end to end on synthetic 68000 programs: sprite
// placement, clip and priority, the overlay pass, the per-game control words
// to the sound boards, the input windows and handlers, the timer's byte lane,
// the stubbed third CPU of Spy Hunter 2, the Williams board's reset line, the
// sets and the input lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boardlogic/6821pia.h"
#include "boardlogic/mcr.h"
#include "boardsound/mcr.h"
#include "boardvideo/mcr.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "drivers/mcr68.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/mcr68_scenes.h"
#include "support/mcr_scenes.h"
#include "support/z80_board_scene.h"
#include "video/generic.h"

namespace {

using namespace vt;

using Scene = Mcr68Scene;
RegionImages images(const char* game, const Scene& s) { return mcr68_images(game, s); }
uint32_t colour(int n) { return mcr68_colour(n); }
std::vector<uint16_t> sprite(int xbyte, int ybyte, bool high = false) { return mcr68_sprite(xbyte, ybyte, high); }

class Mcr68Games : public ::testing::Test {
protected:
    void SetUp() override {
        mcr68_reset_file_state();
        mcr_sound_reset_file_state();
    }
    RunResult run(const char* game, const Scene& s, int frames = 4, RunOptions o = {}) {
        o.frames = frames;
        RunResult r = run_game(game, images(game, s), o);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        return r;
    }
};

constexpr const char* GAMES[] = {"xenophob", "spyhunt2", "blasted", "archrivl", "archriv2", "trisport", "pigskin"};

// Every set starts with the standard picture; the lists pass the checker
// (blasted and trisport give start and a button one bit on purpose); a
// missing file is named and the start goes on.
TEST_F(Mcr68Games, EverySetStartsAndItsListPasses) {
    for (const char* game : GAMES) {
        RunResult r = run(game, Scene{}, 3);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
        EXPECT_EQ(r.rgb(40, 40), colour(mcr_standard_tile(2 * 32 + 2))) << game;
    }
    auto list = [](const char* g) { return game_list[find_game(g)]->input_ports; };
    for (const char* game : {"xenophob", "spyhunt2", "archrivl", "pigskin"})
        EXPECT_EQ(input_list_problem(list(game)), "") << game;
    EXPECT_EQ(input_list_problem(list("blasted"), {{0, 0x100}, {0, 0x200}}), "");
    EXPECT_EQ(input_list_problem(list("trisport"), {{0, 0x1000}}), "");
    RunOptions o;
    o.omit_files = {"xeno_fg.9j"};
    RunResult missing = run("xenophob", Scene{}, 2, o);
    EXPECT_EQ(undumped_file_problem(missing, "xeno_fg.9j"), "");
}

// X byte 250 is x 500 - 512 = -12; Arch Rivals clips 16 pixels in from each
// side; Spy Hunter 2 moves sprites 6 pixels left.
TEST_F(Mcr68Games, SpritePlacementAndClip) {
    Scene s;
    s.cells.assign(2048, 0x30);  // tile 0x30: pen 0 everywhere
    for (auto& w : s.cells) w = 0x30;
    for (size_t c = 0; c < 1024; c++) s.cells[2 * c] = 0;
    s.sprites = sprite(250, 200);
    const int y = 2 * (241 - 200) + 4;
    const uint32_t sprite_rgb = colour(5), back = colour(0);
    RunResult x = run("xenophob", s);
    EXPECT_EQ(x.rgb(0, y), sprite_rgb);
    EXPECT_EQ(x.rgb(19, y), sprite_rgb);
    EXPECT_EQ(x.rgb(20, y), back);

    s.sprites = sprite(0, 200);
    auto more = sprite(246, 150);
    s.sprites.insert(s.sprites.end(), more.begin(), more.end());
    const int y2 = 2 * (241 - 150) + 4;
    RunResult a = run("archrivl", s);
    EXPECT_EQ(a.rgb(15, y), back);
    EXPECT_EQ(a.rgb(16, y), sprite_rgb);
    EXPECT_EQ(a.rgb(495, y2), sprite_rgb);
    EXPECT_EQ(a.rgb(496, y2), back);
    RunResult xs = run("xenophob", s);
    EXPECT_EQ(xs.rgb(0, y), sprite_rgb);
    EXPECT_EQ(xs.rgb(500, y2), sprite_rgb);
    RunResult sh = run("spyhunt2", s);
    EXPECT_EQ(sh.rgb(25, y), sprite_rgb);  // x -6 .. 25
    EXPECT_EQ(sh.rgb(26, y), back);
}

// A cell whose flags have bit 7 is drawn again over low-priority sprites
// with a 2,047 mask; with 4,095 that bit is a code bit and the overlay pass
// draws nothing. High-priority sprites lie over both. Cells under a
// low-priority sprite stay dirty after the frame (drawn again next frame).
TEST_F(Mcr68Games, OverlayPassAndPriority) {
    Scene s;
    s.cells.assign(2048, 0);
    for (size_t c = 0; c < 1024; c++) s.cells[2 * c] = 1, s.cells[2 * c + 1] = 0x30 | 0x80;
    s.sprites = sprite(100, 200);
    auto high = sprite(100, 120, true);
    s.sprites.insert(s.sprites.end(), high.begin(), high.end());
    const int x = 210, low_y = 2 * (241 - 200) + 10, high_y = 2 * (241 - 120) + 10;
    std::vector<uint8_t> dirty;
    RunOptions o;
    o.on_frame = [&dirty] {
        if (video_dirty_cells) dirty.assign(video_dirty_cells, video_dirty_cells + videoram_size);
    };
    RunResult xeno = run("xenophob", s, 4, o);
    EXPECT_EQ(xeno.rgb(x, low_y), colour(1));  // the tile over the low sprite
    EXPECT_EQ(xeno.rgb(x, high_y), colour(5));
    ASSERT_EQ(dirty.size(), 0x1000u);
    auto cell_dirty = [&dirty](int px, int py) { return dirty[size_t(4 * ((py / 16) * 32 + px / 16))]; };
    EXPECT_EQ(cell_dirty(x, low_y), 0);  // the overlay pass drew it
    EXPECT_EQ(cell_dirty(x, high_y), 0);

    RunResult arch = run("archrivl", s, 4, o);
    EXPECT_EQ(arch.rgb(x, low_y), colour(5));
    EXPECT_EQ(arch.rgb(x, high_y), colour(5));
    EXPECT_EQ(cell_dirty(x, low_y), 1);  // kept for the next frame
    EXPECT_EQ(cell_dirty(x, high_y), 0);
    EXPECT_EQ(cell_dirty(400, 400), 0);
}

// The control words reach the sound boards: xenophob gives board B
// ((w AND 15) << 1) OR bit 4, blasted (w >> 8) AND 0x1F (board B's port B
// takes bits 1-4, its CA1 the inverse of bit 0).
TEST_F(Mcr68Games, ControlWordsReachBoardB) {
    struct Case {
        const char* game;
        uint16_t word;
        uint8_t command;
    };
    for (const Case& c : {Case{"xenophob", 0x01, 0x02}, Case{"xenophob", 0x10, 0x01}, Case{"blasted", 0x1F00, 0x1F}}) {
        Scene s;
        s.steps = {m68k_write_w(0x0C0000, c.word)};
        RunOptions o;
        int command = -1;
        o.on_frame = [&command] {
            if (const Pia6821State* p = PIA6821_state(1)) command = (p->in_b << 1) | (p->in_ca1 ? 0 : 1);
        };
        run(c.game, s, 3, o);
        EXPECT_EQ(command, c.command) << c.game << " " << c.word;
    }
}

// Spy Hunter 2: the third CPU runs a stub and the first control word stops
// it for good; bits
// 3-4 of the control word pick ports 3-6 for port 0's upper byte (pedals
// 0x30, wheels 0x80).
TEST_F(Mcr68Games, SpyHunter2ControlWord) {
    Scene s;
    s.late_steps = {m68k_write_w(0x0C0000, 0x0010)};
    s.reads = {0x0D0000};
    std::vector<int> suspended;
    RunOptions o;
    o.on_frame = [&suspended] { suspended.push_back(timer_cpu_is_suspended(2, SUSPEND_DISABLED) ? 1 : 0); };
    o.capture_ranges = {{0, 0x060000, 0x0603FF}};
    RunResult r = run("spyhunt2", s, 8, o);
    ASSERT_GE(suspended.size(), 6u);
    EXPECT_EQ(suspended.front(), 0);
    EXPECT_EQ(suspended.back(), 1);
    EXPECT_EQ(r.word(0, 0x060010) >> 8, 0x80);
    EXPECT_EQ(mcr68_control_word(), 0x0010);
    // Board B's stub, in host-order words: the reset PC 0x100, a branch to itself there.
    auto word = [&r](uint32_t at) { return r.cpu_mem(2, at) | r.cpu_mem(2, at + 1) << 8; };
    EXPECT_EQ(word(4), 0x0000);
    EXPECT_EQ(word(6), 0x0100);
    EXPECT_EQ(word(0xFE), 0x0100);
    EXPECT_EQ(word(0x100), 0x60FE);

    // Ports 3 and 4 are the pedals, 5 and 6 the wheels.
    std::vector<int> highs;
    for (const uint16_t word : {uint16_t(0x0000), uint16_t(0x0008), uint16_t(0x0010), uint16_t(0x0018)}) {
        Scene p;
        p.steps = {m68k_write_w(0x0C0000, word)};
        p.reads = {0x0D0000};
        RunOptions po;
        po.capture_ranges = {{0, 0x060000, 0x0603FF}};
        highs.push_back(run("spyhunt2", p, 3, po).word(0, 0x060010) >> 8);
    }
    EXPECT_EQ(highs[0], highs[1]);
    EXPECT_NE(highs[0], 0x80);
    EXPECT_EQ(highs[2], 0x80);
    EXPECT_EQ(highs[3], 0x80);
}

// Blasted's timer is on the lower byte lane: a word write of 0x0002 at
// 0x0A0002 sets counter 1's control to 2; on the upper lane it sets 0.
TEST_F(Mcr68Games, BlastedTimerOnTheLowerLane) {
    Scene s;
    s.steps = {m68k_write_w(0x0A0002, 0x0002)};
    run("blasted", s, 2);
    EXPECT_EQ(mcr_ptm.counter[1].control, 0x02);
    run("xenophob", s, 2);
    EXPECT_EQ(mcr_ptm.counter[1].control, 0x00);
}

// Bit 10 of the control word at 0 holds the Williams board in reset: its
// loop count stops from the write on; with bit 10 set it goes on.
TEST_F(Mcr68Games, WilliamsBoardHeldInResetByBit10) {
    for (const uint16_t word : {uint16_t(0x0400), uint16_t(0x0000)}) {
        Scene s;
        s.steps = {m68k_write_w(0x0C0000, word)};
        std::vector<int> counts;
        RunOptions o;
        o.on_frame = [&counts] {
            if (const uint8_t* ram = memory_region_base(MEMREGION_CPU2)) counts.push_back(ram[0x100] << 8 | ram[0x101]);
        };
        run("archrivl", s, 5, o);
        ASSERT_GE(counts.size(), 4u);
        const size_t n = counts.size();
        if (word)
            EXPECT_GT(counts[n - 1], counts[n - 2]);
        else
            EXPECT_EQ(counts[n - 1], counts[n - 3]);
    }
}

// The joystick and trackball translations.
TEST_F(Mcr68Games, InputTranslations) {
    input_port_set_value(3, 0x05);  // P1 up and left
    EXPECT_EQ(archrivl_port1_r(0), 0x44u);
    input_port_set_value(3, 0x0A);  // down and right
    EXPECT_EQ(archrivl_port1_r(0), 0x99u);
    input_port_set_value(3, 0x50);  // P2 up and left
    EXPECT_EQ(archrivl_port1_r(0), 0x4400u);

    input_port_set_value(1, 0x00);
    input_port_set_value(3, 0x3C);
    input_port_set_value(4, 0x00);
    EXPECT_EQ(trisport_port1_r(0), 0x0F00u);
    input_port_set_value(3, 0x04);
    input_port_set_value(4, 0x3C);
    EXPECT_EQ(trisport_port1_r(0), 0xF100u);

    input_port_set_value(1, 0x0F);
    input_port_set_value(2, 0x01);
    input_port_set_value(3, 0x96);  // P1 bits 1-2 (down, left), P2 bits 4 and 7 (up, right)
    EXPECT_EQ(pigskin_port1_r(0), 0x0F | 0x9000u | 0x0400u);
    EXPECT_EQ(pigskin_port2_r(0), 0x01 | 0x4000u | 0x0900u);
}

TEST_F(Mcr68Games, GoldenPicture) {
    Scene s;
    s.sprites = sprite(60, 200);
    for (uint16_t w : {uint16_t(120), uint16_t(0x15), uint16_t(3), uint16_t(150), uint16_t(60), uint16_t(0x07),
                       uint16_t(2), uint16_t(200)})
        s.sprites.push_back(w);
    RunOptions o;
    o.png_device_path = "\\xenophob.png";
    RunResult r = run("xenophob", s, 3, o);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/xenophob_golden.png"), "");
}

}  // namespace
