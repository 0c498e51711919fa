// The Samurai Nihon-ichi board end to end: the NMI enable, the constant
// reads, the two sound CPUs' commands and DACs, the text layer's column
// colours (odd offsets repaint, even ones do not), the backdrop pen, layers
// and sprites flipped and not, inputs, the golden picture and four sets.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/tsamurai.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/tsamurai.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/tsamurai_scenes.h"
#include "video/generic.h"

namespace {

using namespace vt;

RunResult run_scene(const TsamuraiScene& s, int frames = 6, RunOptions ro = {}, const char* name = "tsamurai") {
    tsamurai_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, tsamurai_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

uint8_t copy_of(const RunResult& r, size_t i) { return r.mem(board_scene_copy(tsamurai_program({}), i)); }

// Background tile 1 in colour 4 on the top half, text character 1 down
// column 5 (colour 9), one text cell in the bank, a sprite, backdrop 0x37.
TsamuraiScene picture(uint8_t flip) {
    TsamuraiScene s;
    s.flip = flip;
    s.backdrop = 0x37;
    for (int n = 0; n < 16 * 32; n++) s.bg[static_cast<size_t>(2 * n)] = 1, s.bg[static_cast<size_t>(2 * n + 1)] = 4;
    for (int row = 10; row <= 20; row++) s.text[static_cast<size_t>(row * 32 + 5)] = 1;
    s.colour[11] = 9;
    s.colour[10] = 0x1F;  // even: never a colour
    const uint8_t spr[4] = {100, 5, 2, 150};
    std::copy(spr, spr + 4, s.sprites.begin());
    return s;
}

TEST(TsamuraiScreen, LayersSpritesBackdropFlippedAndNot) {
    for (uint8_t flip : {0, 1}) {
        RunResult r = run_scene(picture(flip));
        const auto at = [flip](int x, int y) { return flip ? Probe{255 - x, 255 - y, 0} : Probe{x, y, 0}; };
        std::vector<Probe> probes;
        const auto add = [&](int x, int y, uint32_t rgb) {
            Probe p = at(x, y);
            p.rgb = rgb;
            probes.push_back(p);
        };
        add(20, 20, tsamurai_colour(4 * 8 + 3));  // background
        add(20, 200, tsamurai_colour(0x37));      // backdrop: the pen of the index
        add(44, 100, tsamurai_colour(9 * 8 + 1));  // text, column 5's colour
        add(44, 150, tsamurai_colour(9 * 8 + 1));
        add(60, 100, tsamurai_colour(4 * 8 + 3));
        if (!flip) {
            add(134, 140, tsamurai_colour(2 * 8 + 7));
            add(150, 160, tsamurai_colour(2 * 8 + 5));
        } else {
            probes.push_back({90 + 31, 84 + 31, tsamurai_colour(2 * 8 + 7)});
            probes.push_back({100, 100, tsamurai_colour(2 * 8 + 5)});
        }
        expect_probes(r, probes, flip ? "flipped" : "plain");
    }
}

TEST(TsamuraiScreen, TextBankAndGoldenPicture) {
    TsamuraiScene s = picture(0);
    s.textbank = 1;
    RunOptions ro;
    ro.png_device_path = "\\tsamurai.png";
    RunResult r = run_scene(s, 6, ro);
    expect_probes(r, {{44, 100, tsamurai_colour(9 * 8 + 6)}}, "bank");
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/tsamurai_golden.png"), "");
}

// Column 5's colour byte is changed behind the handler's back; then an even
// offset is written (nothing repainted) or the odd one (the column
// repainted with the new colour).
TEST(TsamuraiScreen, OnlyAnOddColourOffsetRepaintsItsColumn) {
    for (uint32_t offset : {10u, 11u}) {
        int seen = 0;
        RunOptions ro;
        // Three frames after the program has set the column's colour.
        ro.on_frame = [&seen, offset] {
            if (!colorram || (seen == 0 && colorram[11] != 9) || ++seen != 3) return;
            colorram[11] = 12;
            tsamurai_fg_colorram_w(offset, offset == 11 ? 13 : 0x05);
        };
        RunResult r = run_scene(picture(0), 16, ro);
        EXPECT_GE(seen, 3);
        const int colour = offset == 11 ? 13 : 9;
        expect_probes(r, {{44, 100, tsamurai_colour(colour * 8 + 1)}}, "offset " + std::to_string(offset));
    }
}

TEST(TsamuraiBoard, NmiOnlyWhileEnabledConstantsAndInputs) {
    for (uint8_t enable : {0, 1}) {
        TsamuraiScene s;
        s.nmi_enable = enable;
        RunOptions ro;
        ro.keys = {{3, VK_LEFT, true}, {3, VK_COIN1, true}};
        RunResult r = run_scene(s, 20, ro);
        const int nmis = r.mem(0xC000) | r.mem(0xC001) << 8;
        if (enable) {
            EXPECT_GE(nmis, r.frames_run - 3);
            EXPECT_LE(nmis, r.frames_run);
            EXPECT_EQ(copy_of(r, TSAMURAI_COPY_CONSTANTS + 0), 0x6B);
            EXPECT_EQ(copy_of(r, TSAMURAI_COPY_CONSTANTS + 1), 0x40);
            EXPECT_EQ(copy_of(r, TSAMURAI_COPY_CONSTANTS + 2), 0x6A);
            EXPECT_EQ(copy_of(r, TSAMURAI_COPY_CONSTANTS + 3), 0xFB);
            EXPECT_EQ(copy_of(r, TSAMURAI_COPY_INPUTS + 0), 0x02);  // left, active high
            EXPECT_EQ(copy_of(r, TSAMURAI_COPY_INPUTS + 1), 0x00);
            EXPECT_EQ(copy_of(r, TSAMURAI_COPY_INPUTS + 2), 0x01);  // coin 1
        } else {
            EXPECT_EQ(nmis, 0);
        }
        EXPECT_EQ(r.mem(0xC002) | r.mem(0xC003) << 8, 0);  // never an IRQ
    }
}

TEST(TsamuraiSound, CommandsInterruptEachSoundCpuAndTheirDacsPlay) {
    for (int cpu : {1, 2}) {
        TsamuraiScene s;
        s.command1 = 0x21;
        s.command2 = 0x42;
        s.dac_delay[cpu - 1] = 100;
        RunResult r = run_scene(s, 30);
        for (int n : {1, 2}) {
            EXPECT_EQ(r.cpu_mem(static_cast<size_t>(n), TSAMURAI_SOUND_IRQS), 1) << n;
            EXPECT_EQ(r.cpu_mem(static_cast<size_t>(n), TSAMURAI_SOUND_LAST), n == 1 ? 0x21 : 0x42) << n;
        }
        const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 2, r.pcm.size());
        EXPECT_GT(rms(ac), 500.0) << "DAC " << cpu - 1;
        // About 2 x (100 x 13 + 60) cycles of a 2 MHz CPU a period.
        const double ms = 1000.0 * mean_period(ac, 0, ac.size()) / r.pcm_rate;
        EXPECT_NEAR(ms, 1.36, 0.25) << "DAC " << cpu - 1;
    }
}

TEST(TsamuraiFamily, FourSetsThreeInputLists) {
    const struct {
        const char* name;
        const char* parent;
        const InputPortTemplate* ports;
        uint32_t flags;
    } rows[] = {{"tsamurai", "", input_ports_tsamurai, 5},
                {"tsamura2", "tsamurai", input_ports_tsamurai, 5},
                {"nunchaku", "", input_ports_nunchaku, 5 | GAME_COLOURS_WRONG},
                {"yamagchi", "", input_ports_yamagchi, 5 | GAME_COLOURS_INEXACT}};
    for (const auto& row : rows) {
        const int i = find_game(row.name);
        ASSERT_GE(i, 0) << row.name;
        EXPECT_STREQ(game_list[i]->clone_of->name ? game_list[i]->clone_of->name : "", row.parent);
        EXPECT_EQ(game_list[i]->drv, &machine_tsamurai);
        EXPECT_EQ(game_list[i]->input_ports, row.ports);
        EXPECT_EQ(game_list[i]->flags, row.flags);
        EXPECT_EQ(input_list_problem(row.ports, 2), "") << row.name;
        EXPECT_EQ(input_list_ports(row.ports), 5) << row.name;
        RunResult r = run_scene(TsamuraiScene{}, 2, {}, row.name);
        EXPECT_GE(r.frames_run, 2) << row.name;
    }
}

}  // namespace
