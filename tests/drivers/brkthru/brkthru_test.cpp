// The Break Thru / Darwin 4078 board end to end on synthetic 6809 programs:
// the 9-bit background scroll, background redraws on a colour change only,
// sprites (the right-edge wrap, double height, flip), characters, the two
// interrupts of each frame, the sound command NMI and the YM3526 IRQ, the
// inputs, both YM chips in the PCM, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "boardvideo/brkthru.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/brkthru.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/brkthru_scenes.h"
#include "support/m6809_board_scene.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt::brkthru;
using vt::step_write;

const GameEntry* entry(const char* name) { return game_list[vt::find_game(name)]; }

class Brkthru : public ::testing::Test {
protected:
    void SetUp() override { brkthru_reset_state(); }
    vt::RunResult run(const Scene& s, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        vt::RunResult r = vt::run_game(s.map.game, regions(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    static vt::RunOptions quiet() {
        vt::RunOptions ro;
        ro.sound = false;
        return ro;
    }
};

// Tile 1 sits at x 320 of the 512-pixel background: scroll 0x130 puts it
// at x 16, which only bit 8 of the scroll (bit 7 of the second byte) reaches.
TEST_F(Brkthru, BackgroundScrollsByNineBits) {
    for (const Map& m : {BRKTHRU, DARWIN}) {
        for (uint16_t scroll : {0x130, 0x030}) {
            brkthru_reset_state();
            Scene s;
            s.map = m;
            s.scroll = scroll;
            s.colour = 2;
            vt::RunResult r = run(s, 3, quiet());
            const bool on = scroll == 0x130;
            EXPECT_EQ(r.rgb(18, 84), on ? bg_rgb(4, 1) : bg_rgb(4, 0)) << m.game << " " << scroll;
            EXPECT_EQ(r.rgb(26, 84), on ? bg_rgb(4, 2) : bg_rgb(4, 0)) << m.game << " " << scroll;
            EXPECT_EQ(r.rgb(26, 100), on ? bg_rgb(5, 2) : bg_rgb(4, 0)) << "attribute bit 2";
        }
    }
}

// A late write of the second control byte: a new colour base redraws all
// 512 background cells and shows the new colours; a new bank alone draws
// nothing again.
TEST_F(Brkthru, OnlyAColourOrFlipChangeRedrawsTheBackground) {
    for (int change : {0, 1}) {
        brkthru_reset_state();
        Scene s;
        s.colour = 1;
        Scene later = s;
        if (change) later.colour = 6;
        s.late = {step_write(0x1801, ctrl_byte(later, 5))};
        vt::RunOptions ro = quiet();
        ro.keys = {{2, vt::VK_COIN1, true}};
        brkthru_take_redraw_count();
        vt::RunResult r = run(s, 12, ro);
        EXPECT_EQ(r.cpu_mem(0, 0x1100 + 8 + 3), 0xB5) << "the bank moved";
        EXPECT_EQ(brkthru_take_redraw_count(), change ? 1024 : 512);
        EXPECT_EQ(r.rgb(18, 84), bg_rgb(change ? 12 : 2, 1));
    }
}

TEST_F(Brkthru, SpritesWrapDoubleAndFlip) {
    Scene s;
    s.scroll = 0x030;  // the tile off screen
    s.sprites = {
        {0x01 | 0x20, 1, 100, 100},  // colour 1 at (140, 140)
        {0x01 | 0x40, 1, 200, 250},  // x byte 250: at 246, the right edge
        {0x01 | 0x10, 3, 100, 200},  // double height: element 2 above element 3
        {0x00, 2, 60, 60},           // disabled
    };
    vt::RunResult r = run(s, 3, quiet());
    EXPECT_EQ(r.rgb(142, 144), sprite_rgb(1, 1));
    EXPECT_EQ(r.rgb(150, 144), sprite_rgb(1, 2));
    EXPECT_EQ(r.rgb(246, 44), sprite_rgb(2, 1));
    EXPECT_EQ(r.rgb(247, 44), sprite_rgb(2, 1));
    EXPECT_EQ(r.rgb(44, 130), sprite_rgb(0, 3));
    EXPECT_EQ(r.rgb(44, 150), sprite_rgb(0, 4));
    EXPECT_EQ(r.rgb(184, 184), bg_rgb(0, 0)) << "disabled sprite";
    EXPECT_EQ(r.rgb(34, 26), colour_of(5)) << "character";

    // Flipped: the sprite at (100, 100) mirrored, the double-height halves
    // swapped, the character at the mirrored cell.
    brkthru_reset_state();
    s.flip = true;
    vt::RunResult f = run(s, 3, quiet());
    EXPECT_EQ(f.rgb(102, 104), sprite_rgb(1, 2));
    EXPECT_EQ(f.rgb(110, 104), sprite_rgb(1, 1));
    EXPECT_EQ(f.rgb(204, 110), sprite_rgb(0, 4));
    EXPECT_EQ(f.rgb(204, 126), sprite_rgb(0, 3));
    EXPECT_EQ(f.rgb(8 * 27 + 2, 8 * 28 + 2), colour_of(5));
}

// The first interrupt of a frame is an IRQ only while a coin is held; the
// second an NMI only once enabled: brkthru by writing 0, darwin by any
// non-zero value. The sound command takes the audio CPU's NMI.
TEST_F(Brkthru, InterruptsInputsAndSoundCommand) {
    struct Case {
        Map map;
        int nmi_write;
        bool nmis;
    };
    const Case cases[] = {{BRKTHRU, 0, true}, {BRKTHRU, 1, false}, {DARWIN, 0, false}, {DARWIN, 5, true}};
    for (const Case& c : cases) {
        brkthru_reset_state();
        Scene s;
        s.map = c.map;
        s.nmi_write = c.nmi_write;
        vt::RunOptions ro;  // sound on: the audio CPU runs
        s.late = {step_write(uint16_t(c.map.ctrl + 2), 0x42)};  // a sound command
        ro.keys = {{5, vt::VK_COIN1, true}, {5, vt::VK_LEFT, true}, {15, vt::VK_COIN1, false}};
        vt::RunResult r = run(s, 24, ro);
        const uint16_t ram = c.map.ram;
        const int irqs = r.cpu_mem(0, ram) << 8 | r.cpu_mem(0, ram + 1);
        const int nmis = r.cpu_mem(0, ram + 4) << 8 | r.cpu_mem(0, ram + 5);
        EXPECT_NEAR(irqs, 10, 1) << c.map.game;
        if (c.nmis)
            EXPECT_NEAR(nmis, r.frames_run, 1) << c.map.game << " " << c.nmi_write;
        else
            EXPECT_EQ(nmis, 0) << c.map.game << " " << c.nmi_write;
        // Port 0 with P1 left, port 3 (dips) and port 2 with coin 1.
        EXPECT_EQ(r.cpu_mem(0, ram + 8), 0xEF) << c.map.game;
        EXPECT_EQ(r.cpu_mem(0, ram + 9), c.map.ram == BRKTHRU.ram ? 0xBF : 0xDF) << c.map.game;
        EXPECT_EQ(r.cpu_mem(0, ram + 10), c.map.ram == BRKTHRU.ram ? 0xDF : 0xDF) << c.map.game;
        EXPECT_EQ(r.cpu_mem(1, 0x0005), 1) << "one sound NMI";
        EXPECT_EQ(r.cpu_mem(1, 0x0008), 0) << "no sound IRQ without the YM3526 timer";
    }
}

// Each chip alone: the SSG tone at its period, the YM3526 note, and the
// YM3526 timer raising the audio CPU's IRQ.
TEST_F(Brkthru, BothYmChipsSoundAndTheYm3526Interrupts) {
    for (int sound : {0, 1, 2}) {
        brkthru_reset_state();
        Scene s;
        s.sound = sound;
        vt::RunResult r = run(s, 20);
        const int irqs = r.cpu_mem(1, 0) << 8 | r.cpu_mem(1, 1);
        if (sound == 0) {
            const double want = r.pcm_rate * 16.0 * 100 / 750000.0;
            EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, want * 0.02);
        } else if (sound == 1) {
            int peak = 0;
            for (size_t i = r.pcm.size() / 2 + 1; i < r.pcm.size(); i++)
                peak = std::max(peak, std::abs(int(r.pcm[i]) - int(r.pcm[i - 1])));
            EXPECT_GT(peak, 200);
        }
        if (sound == 2) {
            EXPECT_GE(irqs, 1);
        } else {
            EXPECT_EQ(irqs, 0) << sound;
        }
    }
}

TEST_F(Brkthru, GoldenPicture) {
    Scene s;
    s.colour = 3;
    s.sprites = {{0x01 | 0x20, 1, 100, 100}, {0x01 | 0x40, 1, 200, 250}, {0x01 | 0x10 | 0x80, 3, 100, 200}};
    vt::RunOptions ro = quiet();
    ro.png_device_path = "\\brkthru.png";
    vt::RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/brkthru_golden.png"), "");
}

TEST(BrkthruEntries, SetsStartInputListsAreSoundAndFilesAreChecked) {
    for (const char* name : {"brkthru", "brkthruj", "darwin"}) {
        brkthru_reset_state();
        Scene s;
        vt::RunOptions ro;
        ro.sound = false;
        ro.frames = 2;
        const GameEntry* g = entry(name);
        ASSERT_NE(g, nullptr) << name;
        vt::RegionImages r = regions(s);
        vt::RunResult run = vt::run_game(name, r, ro);
        EXPECT_EQ(run.result, 0) << name << run.output;
        EXPECT_NE(run.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        ro.omit_files = {std::string(name) + ".8a.2"};
        vt::RunResult missing = vt::run_game(name, r, ro);
        EXPECT_NE(missing.output.find("NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos) << missing.output;
    }
    EXPECT_EQ(entry("darwin")->flags & GAME_ORIENTATION_MASK, 6u);
    for (const InputPortTemplate* l : {input_ports_brkthru, input_ports_darwin}) {
        EXPECT_EQ(vt::input_list_problem(l, 1), "");
        EXPECT_EQ(vt::input_list_ports(l), 4);
    }
}

}  // namespace
