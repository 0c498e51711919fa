// Baraduke and Metro-Cross on synthetic programs: the vblank interrupts,
// inputs read by the MCU through the shared multiplexer reaching the main
// CPU, the MCU's counter, the dip chain's order, the video by pixel probes
// and a golden picture, Metro-Cross's tile init, the ROM checks and the
// refused entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/baraduke.h"
#include "boardlogic/skykid.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/baraduke.h"
#include "support/baraduke_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;
using namespace vt::baraduke;

// Metro-Cross runs under a test-only entry: one file per region, the tile
// region without its third ROM as on the board.
const RomModule rom_t_metrocrs[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("cpu1", 0x0000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("mcu", 0x0000, 0x10000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("gfx1", 0x0000, 0x2000, 0),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("gfx2", 0x0000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("gfx3", 0x0000, 0x8000, 0),
    ROM_REGION(0x1000, MEMREGION_PROMS),
    ROM_LOAD("proms", 0x0000, 0x1000, 0),
    ROM_LIST_END(),
};
const GameEntry t_metrocrs = {"baraduke", &driver_root, "t_metrocrs", "t_metrocrs", "2026", "test",
                              &machine_metrocrs, input_ports_metrocrs, metrocrs_init, rom_t_metrocrs,
                              GAME_NO_COCKTAIL_FLIP};

// The program's list with the test entry added, for the whole test program.
const GameEntry* const* test_list() {
    static const std::vector<const GameEntry*> list = program_list_with({&t_metrocrs});
    return list.data();
}

RunResult run(const char* name, const Scene& sc, int frames, RunOptions ro = {}) {
    game_list = test_list();
    ro.frames = frames;
    RunResult r = run_game(name, board_images(game_list[find_game(name)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

int irqs(const RunResult& r) { return r.cpu_mem(0, 0x0100) << 8 | r.cpu_mem(0, 0x0101); }
int mcu_irqs(const RunResult& r) { return r.cpu_mem(0, 0x4160); }

// ---------------------------------------------------------------------------
// Board logic

TEST(BaradukeBoard, InterruptsInputsAndCounterOnBothGames) {
    for (const char* name : {"baraduke", "t_metrocrs"}) {
        baraduke_reset_for_tests();
        Scene sc;
        RunOptions ro;
        ro.keys = {{10, VK_COIN1, true}, {10, VK_LEFT, true}};
        RunResult r = run(name, sc, 30, ro);
        EXPECT_NEAR(irqs(r), 30, 1) << name;
        EXPECT_NEAR(mcu_irqs(r), 30, 1) << name;
        EXPECT_EQ(r.cpu_mem(0, 0x0114) & 0x02, 0) << name;  // select 4: NOT port 3, coin 1
        EXPECT_EQ(r.cpu_mem(0, 0x0116), 0xFE) << name;      // select 6: NOT port 4, left
        EXPECT_EQ(r.cpu_mem(0, 0x0115), 0xFF) << name;
        for (uint32_t s : {0u, 1u, 2u, 3u, 7u}) EXPECT_EQ(r.cpu_mem(0, 0x0110 + s), 0xFF) << name << " " << s;
        // Reads 16 and 17 of 0x1105: the value steps once per 16 reads.
        EXPECT_EQ(r.cpu_mem(0, 0x0118), 0) << name;
        EXPECT_EQ(r.cpu_mem(0, 0x0119), 1) << name;
    }
}

// The counter runs on from one game to the next until the test hook.
TEST(BaradukeBoard, McuCounterSurvivesGames) {
    baraduke_reset_for_tests();
    Scene sc;
    sc.counter_reads = 24;  // values 0 x 16, then 1 x 8
    run("baraduke", sc, 2);
    RunResult r = run("baraduke", sc, 2);  // reads 25-48: last two 2, 2
    EXPECT_EQ(r.cpu_mem(0, 0x0118), 2);
    EXPECT_EQ(r.cpu_mem(0, 0x0119), 2);
    baraduke_reset_for_tests();
    r = run("baraduke", sc, 2);
    EXPECT_EQ(r.cpu_mem(0, 0x0119), 1);
    for (int i = 0; i < 16; i++) baraduke_mcu_counter_r(0);
    EXPECT_EQ(baraduke_mcu_counter_r(0), 2u);
}

// The MCU's wavetable voice 0 at frequency register 0x2AAA (250 Hz) on a
// square wave in its own wave RAM rows.
TEST(BaradukeBoard, McuWavetableVoiceHasItsRegisterPitch) {
    Scene sc;
    namco_mcu::add_square_voice(sc.mcu_pokes);
    EXPECT_NEAR(namco_mcu::voice_pitch(run("baraduke", sc, 30)), 250.0, 5.0);
}

// The chain: dip A bits 0-7, dip B bits 0-7, port 2 bits 0-3, five bits a
// select, the first in bit 4, inverted.
TEST(BaradukeInputs, DipChainStartsWithSwitchA) {
    struct Case {
        uint16_t a, b, p2;
        int select;
        uint32_t want;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0xFF},    {0x01, 0, 0, 0, 0xEF}, {0x10, 0, 0, 0, 0xFE}, {0x20, 0, 0, 1, 0xEF},
        {0, 0x01, 0, 1, 0xFD}, {0, 0x04, 0, 2, 0xEF}, {0, 0x80, 0, 3, 0xEF}, {0, 0, 0x01, 3, 0xF7},
        {0, 0, 0x08, 3, 0xFE}, {0xFF, 0xFF, 0x0F, 2, 0xE0},
    };
    for (int port = 3; port < 6; port++) input_port_set_value(port, 0);
    for (const Case& c : cases) {
        input_port_set_value(0, c.a);
        input_port_set_value(1, c.b);
        input_port_set_value(2, c.p2);
        namco_mcu_input_select_w(0, static_cast<uint32_t>(0x60 + c.select));
        EXPECT_EQ(baraduke_input_r(0), c.want) << "select " << c.select << " a " << c.a << " b " << c.b;
    }
    namco_mcu_input_select_w(0, 0x22);
    EXPECT_EQ(namco_mcu_input_selected(), 2);
}

// ---------------------------------------------------------------------------
// Video

// Layer L filled with one code and attribute.
Fill layer(int l, uint8_t code, uint8_t attr) {
    return {static_cast<uint16_t>(0x2000 + l * 0x1000), 0x1000, code, attr};
}

// A sprite record: byte 4, cell (code = cell x 4), colour, x, byte 8, y.
std::vector<Poke> sprite(int n, uint8_t b4, uint8_t cell, uint8_t colour, uint8_t x, uint8_t b8, uint8_t y) {
    const uint16_t at = static_cast<uint16_t>(0x1800 + 16 * n);
    return {{static_cast<uint16_t>(at + 4), b4}, {static_cast<uint16_t>(at + 5), cell},
            {static_cast<uint16_t>(at + 6), static_cast<uint8_t>(colour << 1)}, {static_cast<uint16_t>(at + 7), x},
            {static_cast<uint16_t>(at + 8), b8}, {static_cast<uint16_t>(at + 9), y}};
}

std::vector<Poke> text(int r, int c, uint8_t code, uint8_t colour) {
    const uint16_t i = static_cast<uint16_t>(r * 32 + c);
    return {{static_cast<uint16_t>(0x4800 + i), code}, {static_cast<uint16_t>(0x4C00 + i), colour}};
}

struct VideoCase {
    const char* name;
    const char* game;
    std::vector<Fill> fills;
    std::vector<Poke> pokes;
    std::vector<Probe> probes;
};

// A narrow short sprite of cell 1 (code 4, pen 1) at x byte 171, y byte 125
// covers (100-115, 100-115).
std::vector<VideoCase> video_cases() {
    std::vector<VideoCase> v;
    const std::vector<Fill> back_only = {layer(0, 7, 0), layer(1, 1, 0x18)};
    v.push_back({"BaradukeLayer1AtTheBack", "baraduke", {layer(0, 2, 0x10), layer(1, 1, 0x18)}, {},
                 {{144, 112, tile_rgb(0x10, 2)}}});
    v.push_back({"BaradukeLayer1ShowsThroughLayer0", "baraduke", back_only, {}, {{144, 112, tile_rgb(0x18, 1)}}});
    // On Metro-Cross layer 1 is in front; the missing third tile ROM reads
    // as ones, so tile 1 (pen 1) draws pen 5 and tile 2 pen 6.
    v.push_back({"MetrocrsLayer0AtTheBack", "t_metrocrs", {layer(0, 1, 0x10), layer(1, 2, 0x18)}, {},
                 {{144, 112, tile_rgb(0x18, 6)}}});
    // Byte 4 bit 0: priority 1 above layer 0, priority 0 under it (but over
    // layer 1).
    v.push_back({"SpritePriorityAgainstLayer0", "baraduke", {layer(0, 2, 0x10), layer(1, 1, 0x18)},
                 sprite(0, 0x01, 1, 5, 171, 0, 125) + sprite(1, 0x00, 1, 6, 221, 0, 125),
                 {{104, 104, sprite_rgb(5, 1)}, {154, 104, tile_rgb(0x10, 2)}}});
    v.push_back({"Priority0SpriteOverTheBackLayer", "baraduke", back_only, sprite(1, 0x00, 1, 6, 221, 0, 125),
                 {{154, 104, sprite_rgb(6, 1)}, {154, 125, tile_rgb(0x18, 1)}}});
    // Pen 15 of a sprite is transparent.
    v.push_back({"SpritePen15Transparent", "baraduke", back_only, sprite(0, 0x01, 2, 5, 171, 0, 125),
                 {{104, 104, tile_rgb(0x18, 1)}}});
    // Text pen 3 is transparent, pens 0-2 are drawn; colour code (c x 4).
    v.push_back({"TextPen3Transparent", "baraduke", back_only,
                 text(5, 10, 3, 2) + text(5, 11, 2, 2) + text(5, 12, 0, 9),
                 {{98, 26, tile_rgb(0x18, 1)}, {106, 26, text_rgb(2, 2)}, {114, 26, text_rgb(9, 0)}}});
    // Attribute bit 1 picks the layer's second tile set (tile 1: pen 2);
    // bit 0 is code bit 8 (tile 0x101, blank: pen 0).
    v.push_back({"TileSetAndCodeBit8", "baraduke", {layer(0, 1, 0x12), layer(1, 7, 0)},
                 {{0x2000 + 128 * 10 + 2 * 20 + 1, 0x11}}, {{144, 112, tile_rgb(0x12, 2)}, {164, 84, tile_rgb(0x11, 0)}}});
    // Scroll: x = 26 + 0x10, y = 5 + 25; the marker at map cell (20, 10)
    // lands at (118, 50).
    v.push_back({"Layer0Scroll", "baraduke", {layer(0, 1, 0x10), layer(1, 7, 0)},
                 {{0x2000 + 128 * 10 + 2 * 20, 2}, {0xB000, 0}, {0xB001, 0x10}, {0xB002, 5}},
                 {{120, 52, tile_rgb(0x10, 2)}, {116, 52, tile_rgb(0x10, 1)}, {127, 52, tile_rgb(0x10, 1)},
                  {120, 59, tile_rgb(0x10, 1)}}});
    // A wide and tall sprite: codes 4, 5 over 6, 7, reversed along x when
    // flipped; control bytes 0x1FF5 (+x) and 0x1FF7 (-y) move it.
    const std::vector<Probe> quad = {{104, 104, sprite_rgb(5, 1)}, {120, 104, sprite_rgb(5, 2)},
                                     {104, 120, sprite_rgb(5, 3)}, {120, 120, sprite_rgb(5, 4)}};
    v.push_back({"WideTallSprite", "baraduke", back_only, sprite(0, 0x81, 1, 5, 171, 0x04, 109), quad});
    v.push_back({"WideTallSpriteFlipX", "baraduke", back_only, sprite(0, 0xA1, 1, 5, 171, 0x04, 109),
                 {{104, 104, sprite_rgb(5, 2)}, {120, 104, sprite_rgb(5, 1)}, {104, 120, sprite_rgb(5, 4)}}});
    v.push_back({"SpriteControlBytes", "baraduke", back_only,
                 std::vector<Poke>{{0x1FF5, 20}, {0x1FF7, 20}} + sprite(0, 0x01, 1, 5, 171, 0, 125),
                 {{124, 84, sprite_rgb(5, 1)}, {104, 104, tile_rgb(0x18, 1)}}});
    return v;
}

class BaradukeVideo : public ::testing::TestWithParam<VideoCase> {};

TEST_P(BaradukeVideo, Probes) {
    const VideoCase& c = GetParam();
    Scene sc;
    sc.fills = c.fills;
    sc.pokes = c.pokes;
    RunResult r = run(c.game, sc, 8);
    expect_probes(r, c.probes, c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, BaradukeVideo, ::testing::ValuesIn(video_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BaradukeScreen, GoldenPicture) {
    Scene sc;
    sc.fills = {layer(1, 1, 0x14), layer(0, 7, 0), {0x2000 + 128 * 8, 128 * 6, 2, 0x0A}};
    sc.pokes = std::vector<Poke>{{0xB001, 0x0C}, {0xB002, 0x03}, {0xB005, 0x21}, {0x2000 + 128 * 20 + 2 * 30, 3}} +
               text(2, 2, 1, 5) + text(3, 3, 2, 6) + text(29, 31, 0, 7) + text(4, 4, 3, 7) +
               sprite(0, 0x81, 1, 5, 171, 0x04, 109) + sprite(1, 0x20, 1, 9, 60, 0, 40) +
               sprite(2, 0x00, 1, 12, 230, 0x04, 170) + sprite(3, 0x11, 1, 3, 120, 0x10, 200);
    RunOptions ro;
    ro.png_device_path = "\\baraduke.png";
    RunResult r = run("baraduke", sc, 8, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/baraduke_golden.png"), "");
}

// ---------------------------------------------------------------------------
// ROM checks, the entries and their input lists

TEST(BaradukeRoms, WrongCrcAndMissingFile) {
    Scene sc;
    RunResult bad = run("baraduke", sc, 2);
    EXPECT_NE(bad.output.find(std::string("prg1.9c") + std::string(5, ' ') + " WRONG CRC (expected: ea2ea790 found: "),
              std::string::npos)
        << bad.output;
    EXPECT_EQ(missing_file_problem("baraduke", board_images(game_list[find_game("baraduke")], sc), "ch4.4m"), "");
}

TEST(BaradukeEntries, MetroCrossIsListedAndRefused) { EXPECT_EQ(refusal_problem("metrocrs"), ""); }

TEST(BaradukeEntries, InputListsAreConsistent) {
    for (const InputPortTemplate* list : {input_ports_baraduke, input_ports_metrocrs})
        EXPECT_EQ(input_list_problem(list), "");
}

}  // namespace
