// The Blue Print board end to end: the switches handed over by the sound
// CPU, the coin counter, high-priority characters over sprites, the flipped
// screen, the bytes read around the scroll and sprite RAM, the AY tone, the
// golden picture and the three entries.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/blueprnt.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/blueprnt.h"
#include "support/board_harness.h"
#include "support/blueprnt_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;

constexpr uint32_t RED = 0xFF0000, BLUE = 0x0000FF, YELLOW = 0xFFFF00, BLACK = 0;

RunResult run_scene(const BlueprntScene& s, int frames = 3, RunOptions ro = {}, const char* name = "blueprnt") {
    blueprnt_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, blueprnt_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Cell i (column-major): x = 8 (31 - (i >> 5)), y = 8 (i AND 31).
constexpr int CELL = 32 * 20 + 10;  // at (88, 80)

TEST(BlueprntSwitches, TheLatchChangesOnlyWhenTheSoundCpuWritesAyZeroPortA) {
    for (bool copy : {false, true}) {
        BlueprntScene s;
        s.copy_dips = copy;
        s.ay0 = {{7, 0x40}};  // port A an output
        s.main.reads = {0xC003};
        RunOptions ro;
        ro.dips = {{2, 0xFF, 0x5A}};
        RunResult r = run_scene(s, 4, ro);
        EXPECT_EQ(r.mem(board_scene_copy(s.main, 0)), copy ? 0x5A : 0x00) << copy;
    }
}

TEST(BlueprntSwitches, ARepeatedCoinByteCountsNothing) {
    blueprnt_reset_for_test();
    coin_counters_reset();
    for (uint8_t v : {0x01, 0x01, 0x01, 0x03}) blueprnt_coin_w(0, v);
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
}

TEST(BlueprntScreen, HighPriorityCharactersLieOverTheSprites) {
    for (uint8_t colour : {uint8_t{0x09}, uint8_t{0x89}}) {
        BlueprntScene s;
        s.cell(CELL, 1, colour);
        s.sprite(0, 159, 1, 0, 86);  // 8 x 16 at (88, 80)
        RunResult r = run_scene(s);
        EXPECT_EQ(r.rgb(90, 84), colour & 0x80 ? RED : YELLOW) << int(colour);
        EXPECT_EQ(r.rgb(90, 92), YELLOW) << "below the cell";
    }
}

TEST(BlueprntScreen, TheScreenFlipsWhileBitOneOfTheFlipWriteIsClear) {
    for (uint8_t flip : {uint8_t{0x00}, uint8_t{0x02}}) {
        BlueprntScene s;
        s.cell(CELL, 2, 0x12);  // pen 3 on the left half: colour 2 (blue)
        s.poke(0xE000, flip);
        RunResult r = run_scene(s);
        if (flip == 0) {
            // Column 20, row 21, drawn mirrored: the lit half on the right.
            EXPECT_EQ(r.rgb(160 + 6, 169), BLUE);
            EXPECT_EQ(r.rgb(160 + 1, 169), BLACK);
        } else {
            EXPECT_EQ(r.rgb(88 + 1, 81), BLUE);
            EXPECT_EQ(r.rgb(88 + 6, 81), BLACK);
        }
    }
}

TEST(BlueprntScreen, EdgeScrollsAndTheFirstSpriteFlipComeFromOutsideTheirRam) {
    // Column 31 (video column 0) takes its scroll from 0x9FFF; the first
    // sprite its vertical flip from 0xAFFE.
    BlueprntScene s;
    s.cell(0, 1, 0x09);  // column 31, row 0: (248, 0)
    s.cell(5, 1, 0x09);  // column 31, row 5: (248, 40)
    s.sprite(0, 159, 2, 0, 100);  // sprite 2 (top half lit) at (102, 80)
    RunOptions ro;
    bool poked = false;
    ro.on_frame = [&poked] {
        if (poked) return;
        uint8_t* cpu = memory_region_base(MEMREGION_CPU1);
        cpu[0x9FFF] = 24;  // column 31 scrolled up by 24
        cpu[0xAFFE] = 0x80;
        poked = true;
    };
    RunResult r = run_scene(s, 3, ro);
    EXPECT_EQ(r.rgb(250, 17), RED) << "row 5 moved up to 16";
    EXPECT_EQ(r.rgb(250, 41), BLACK);
    EXPECT_EQ(r.rgb(250, 233), RED) << "row 0 wrapped to 232";
    EXPECT_EQ(r.rgb(104, 82), BLACK) << "the sprite flipped: its lit half at the bottom";
    EXPECT_EQ(r.rgb(104, 90), YELLOW);
}

TEST(BlueprntSound, SoundCommandsInterruptAndTheAyPlaysItsPeriod) {
    BlueprntScene s;
    s.poke(0xD000, 0x12);
    s.ay1 = {{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}};
    RunResult r = run_scene(s, 12);
    EXPECT_EQ(r.cpu_memory.at(1).at(BLUEPRNT_SOUND_NMIS), 1);
    EXPECT_GE(r.cpu_memory.at(1).at(BLUEPRNT_SOUND_IRQS), 40);
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 100 / 1250000.0, 0.3);
}

BlueprntScene picture() {
    BlueprntScene s;
    for (int i = 0; i < 1024; i += 3) s.cell(i, static_cast<uint8_t>(1 + (i & 1)), static_cast<uint8_t>(i & 0x7F));
    for (int k = 0; k < 32; k++) s.poke(static_cast<uint16_t>(0xA000 + k), static_cast<uint8_t>(3 * k));
    for (int n = 0; n < 8; n++) s.sprite(n, static_cast<uint8_t>(60 + 20 * n), 1, static_cast<uint8_t>(n << 6), static_cast<uint8_t>(30 * n));
    s.cell(32 * 16 + 16, 1, 0x80 | 0x24);
    return s;
}

TEST(BlueprntFamily, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\blueprnt.png";
    RunResult r = run_scene(picture(), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/blueprnt_golden.png"), "");
}

TEST(BlueprntFamily, ThreeEntriesStart) {
    for (const char* name : {"blueprnt", "blueprnj", "saturn"}) {
        const int i = find_game(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_blueprnt);
        EXPECT_EQ(game_list[i]->flags, 0x6u);
        BlueprntScene s;
        RunResult r = run_scene(s, 3, {}, name);
        EXPECT_GE(r.mem(scene_irq_count(s.main)), 2) << name;
    }
    EXPECT_EQ(game_list[find_game("saturn")]->input_ports, input_ports_saturn);
    EXPECT_EQ(input_list_problem(input_ports_blueprnt, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_saturn, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_blueprnt), 4);
}

}  // namespace
