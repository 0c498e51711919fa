// The Mega Zone board end to end: the panel without dirty flags, the
// scrolling layer's placement, sprite coordinates, the RAM the two CPUs
// share, both IRQ gates, inputs through the Z80, the I8039's gated interrupt
// and DAC, the AY's filter bits, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/megazone.h"
#include "core/driver.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "drivers/megazone.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/i8039_dac_program.h"
#include "support/input_lists.h"
#include "support/megazone_scenes.h"
#include "support/pooyan_scenes.h"
#include "support/rc_filter_checks.h"

namespace {

using namespace vt;

RunResult run_megazone(const MegazoneScene& s, int frames = 5, RunOptions ro = {}, const char* name = "megazone",
                       const std::vector<uint8_t>& i8039 = {}) {
    megazone_sound_reset_state();
    stream_rc_filters_reset();
    ro.frames = frames;
    RunResult r = run_game(name, megazone_images(game_list[find_game(name)], s, i8039), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

const uint32_t BLANK = pooyan_char_rgb(0, 0);

TEST(MegazoneScreen, APanelCellShowsTheNextFrameWithoutADirtyFlag) {
    MegazoneScene s;
    s.late_irq = 6;
    add(s.late_steps, megazone_cell(true, 2, 10, 1, 5));
    add(s.late_steps, megazone_cell(true, 2, 10, 1, 5));  // the same again: nothing to mark
    for (int frames : {5, 8}) {
        RunResult r = run_megazone(s, frames);
        EXPECT_EQ(r.rgb(19, 83), frames == 8 ? pooyan_char_rgb(5, 1) : BLANK) << frames;
    }
}

TEST(MegazoneScreen, ScrollPlacesTheLayerAndThePanelCoversItsLeft48Pixels) {
    struct Case {
        uint8_t sx, sy;
    };
    for (const Case& c : {Case{32, 0}, Case{40, 0}, Case{32, 24}, Case{200, 250}}) {
        MegazoneScene s;
        s.scroll_x = c.sx, s.scroll_y = c.sy;
        add(s.steps, megazone_cell(false, 0, 8, 1, 3));   // column 0
        add(s.steps, megazone_cell(false, 10, 8, 2, 4));  // column 10
        add(s.steps, megazone_cell(true, 5, 20, 3, 6));   // a panel cell
        RunResult r = run_megazone(s);
        auto at = [&](int col, int row) {
            return std::pair<int, int>{(8 * col + 32 - c.sx) & 255, (8 * row - c.sy) & 255};
        };
        const auto [x10, y10] = at(10, 8);
        if (x10 >= 48 && y10 >= 16 && y10 < 232) {
            EXPECT_EQ(r.rgb(x10 + 3, y10 + 3), pooyan_char_rgb(4, 2)) << int(c.sx) << "," << int(c.sy);
        }
        const auto [x0, y0] = at(0, 8);
        if (y0 >= 16 && y0 < 232) {
            // Under the panel when it lands at x 0-47.
            EXPECT_EQ(r.rgb(x0 + 3, y0 + 3), x0 < 48 ? BLANK : pooyan_char_rgb(3, 1)) << int(c.sx) << "," << int(c.sy);
        }
        EXPECT_EQ(r.rgb(43, 163), pooyan_char_rgb(6, 3));
    }
}

TEST(MegazoneScreen, SpriteCoordinatesAndColour0IsSeeThrough) {
    MegazoneScene s;
    s.sprites = {{0x40 | 2, 0xDF, 2, 100},  // y byte 0xDF: top at 16; x at 132
                 {0x40 | 3, 0x00, 1, 60},   // y byte 0: top row at 239
                 {0x40 | 4, 0xEF, 2, 160},  // y byte 0xEF: at y 0, above the visible lines
                 {0x00 | 5, 0x80, 1, 20},   // flipped in x, x at 52, top at 111
                 {0x40 | 6, 0x80, 5, 120}};  // pen 7: see-through
    RunResult r = run_megazone(s);
    EXPECT_EQ(r.rgb(132, 16), pooyan_sprite_rgb(2, 2));
    EXPECT_EQ(r.rgb(147, 31), pooyan_sprite_rgb(2, 2));
    EXPECT_EQ(r.rgb(132, 32), BLANK);
    EXPECT_EQ(r.rgb(92, 239), pooyan_sprite_rgb(3, 3));
    EXPECT_EQ(r.rgb(93, 239), pooyan_sprite_rgb(3, 1));
    EXPECT_EQ(r.rgb(195, 16), BLANK);
    EXPECT_EQ(r.rgb(67, 111), pooyan_sprite_rgb(5, 3));  // the marker's corner mirrored
    EXPECT_EQ(r.rgb(152, 115), BLANK);
}

TEST(MegazoneBoard, SharedRamIrqsOfBothCpusAndInputs) {
    MegazoneScene s;
    s.z80_pokes = {{0xE123, 0x5C}};
    s.reads = {0x3923};
    s.late_irq = 10;
    s.late_steps = {step_write(0x0007, 0)};
    RunOptions ro;
    ro.keys = {{4, VK_COIN1, true}, {8, VK_COIN1, false}, {6, VK_RIGHT, true}, {9, VK_RIGHT, false}};
    RunResult r = run_megazone(s, 20, ro);
    const M6809BoardScene m = megazone_program(s);
    EXPECT_EQ(r.mem(m6809_copy(m, 0)), 0x5C);
    EXPECT_EQ(r.mem(m6809_irq_count(m)) << 8 | r.mem(m6809_irq_count(m) + 1), 10);
    const Z80Scene z = megazone_z80_program(s);
    const uint32_t zc = 0x3800 + (z.counter - 0xE000);
    EXPECT_GE(r.mem(zc) | r.mem(zc + 1) << 8, 19);
    auto z80_ram = [&](uint16_t a) { return r.mem(0x3800u + (a - 0xE000u)); };
    EXPECT_EQ(z80_ram(scene_sticky(z, 0)), 0xFF & ~0x01);
    EXPECT_EQ(z80_ram(scene_sticky(z, 1)), 0xFF & ~0x02);
    EXPECT_EQ(z80_ram(scene_copy(z, 3)), 0xFF);
    EXPECT_EQ(z80_ram(scene_copy(z, 4)), 0xDB);
    EXPECT_EQ(z80_ram(scene_copy(z, 5)), 0xFF);
    EXPECT_EQ(input_list_problem(input_ports_megazone), "");
}

// A command reaches the DAC through the I8039's interrupt, which port 2 bit 7
// gates: the interrupt routine writes the command to the DAC, whose output
// is value x 257 / 2, so the second command's level is three times the
// first's. With the gate shut nothing sounds.
TEST(MegazoneSound, ACommandReachesTheDacThroughTheI8039sGatedInterrupt) {
    for (bool enable : {false, true}) {
        RunOptions ro;
        ro.on_frame = at_frames({{3, [] { write_sound_latch1_w(0, 0x40), megazone_i8039_irq_w(0, 0); }},
                                 {8, [] { write_sound_latch1_w(0, 0xC0), megazone_i8039_irq_w(0, 0); }}});
        RunResult r = run_megazone(MegazoneScene{}, 14, ro, "megazone", i8039_command_to_dac_program(enable ? 0x80 : 0x00));
        expect_commands_on_dac(r.pcm, r.pcm_rate, enable);
    }
}

// The AY's port B switches capacitors onto its channels' RC filters
// (1 k || (2.2 k + 200)): per channel i, bit 2i 10 nF and bit 2i+1 220 nF. A
// 1.5 kHz tone keeps the filter's gain of its level.
TEST(MegazoneSound, EachFilterBitSwitchesItsCapacitorOntoItsChannel) {
    struct Case {
        int channel;
        uint8_t bits;
        double farads;
    };
    const Case cases[] = {{0, 0x00, 0}, {0, 0x01, 10e-9}, {0, 0x02, 220e-9}, {0, 0x03, 230e-9}, {0, 0xFC, 0},
                          {2, 0x00, 0}, {2, 0x10, 10e-9}, {2, 0x20, 220e-9}};
    const uint16_t period = 75;
    const double hz = 1789750.0 / (16 * period);
    FilterShares shares(hz, 1000, 2200, 200);
    for (const Case& c : cases) {
        MegazoneScene s;
        s.z80_ports = megazone_ay_writes(ay_filtered_tone_registers(c.channel, period, c.bits));
        RunResult r = run_megazone(s, 24);
        ASSERT_EQ(r.pcm_rate, 11025);
        EXPECT_TRUE(shares(r.pcm, r.pcm_rate, c.farads, c.bits == 0))
            << "channel " << c.channel << " bits " << std::hex << int(c.bits);
    }
}

TEST(MegazoneScreen, GoldenPicture) {
    MegazoneScene s;
    s.scroll_x = 44, s.scroll_y = 12;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 3)
            add(s.steps, megazone_cell(false, col, row, static_cast<uint8_t>(1 + (row + col) % 3),
                                       static_cast<uint8_t>((row * 7 + col) % 16 | (col % 6 == 0 ? 0x40 : 0))));
    for (int row = 2; row < 30; row++) add(s.steps, megazone_cell(true, row % 6, row, 4, static_cast<uint8_t>(row % 16)));
    s.sprites = {{0x40 | 1, 0x60, 1, 90}, {0x40 | 7, 0x58, 2, 100}, {0xC0 | 9, 0x30, 3, 180}, {0x40 | 2, 0x58, 5, 96}};
    RunOptions ro;
    ro.png_device_path = "\\megazone.png";
    RunResult r = run_megazone(s, 5, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/megazone_golden.png"), "");
}

TEST(MegazoneFamily, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    for (const char* game : {"megazone", "megaznik"}) {
        RunResult r = run_megazone(MegazoneScene{}, 2, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    RunOptions ro;
    ro.omit_files = {"319b15.e8"};
    RunResult missing = run_megazone(MegazoneScene{}, 2, ro);
    EXPECT_EQ(undumped_file_problem(missing, "319b15.e8"), "");
}

}  // namespace
