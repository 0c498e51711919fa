// Sky Kid and Dragon Buster on synthetic programs: the gated vblank interrupt
// and the MCU's, inputs read by the MCU through its select latch reaching the
// main CPU, the ROM bank, the dip chain, the video by pixel probes and a
// golden picture, the ROM checks and the refused entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/skykid.h"
#include "boardvideo/skykid.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/skykid.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/skykid_scenes.h"

namespace {

using namespace vt;
using namespace vt::skykid;

// Dragon Buster runs under a test-only entry: one file per region.
const RomModule rom_t_drgnbstr[] = {
    ROM_REGION(0x14000, MEMREGION_CPU1),
    ROM_LOAD("cpu1", 0x0000, 0x14000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("mcu", 0x0000, 0x10000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("gfx1", 0x0000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("gfx2", 0x0000, 0x2000, 0),
    ROM_REGION(0xA000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("gfx3", 0x0000, 0xA000, 0),
    ROM_REGION(0x0700, MEMREGION_PROMS),
    ROM_LOAD("proms", 0x0000, 0x0700, 0),
    ROM_LIST_END(),
};
const GameEntry t_drgnbstr = {"skykid", &driver_root, "t_drgnbstr", "t_drgnbstr", "2026", "test",
                              &machine_drgnbstr, input_ports_drgnbstr, nullptr, rom_t_drgnbstr,
                              GAME_NO_COCKTAIL_FLIP};

// The program's list with the test entry added, for the whole test program.
const GameEntry* const* test_list() {
    static const std::vector<const GameEntry*> list = program_list_with({&t_drgnbstr});
    return list.data();
}

class SkykidTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_list = test_list();
        skykid_reset_for_tests();
    }
    void TearDown() override { game_list = program_game_list; }

    static RunResult run(const char* name, const Scene& sc, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, board_images(game_list[find_game(name)], sc), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

int irqs(const RunResult& r) { return r.cpu_mem(0, 0x5000) << 8 | r.cpu_mem(0, 0x5001); }
int mcu_irqs(const RunResult& r) { return r.cpu_mem(0, 0x6960); }

// ---------------------------------------------------------------------------
// Board logic

TEST_F(SkykidTest, InterruptsInputsAndBankOnBothGames) {
    for (const char* name : {"skykid", "t_drgnbstr"}) {
        skykid_reset_for_tests();
        Scene sc;
        sc.pokes = {{0x9000, 0}};
        RunOptions ro;
        ro.keys = {{10, VK_COIN1, true}, {10, VK_LEFT, true}};
        RunResult r = run(name, sc, 30, ro);
        EXPECT_NEAR(irqs(r), 30, 1) << name;
        EXPECT_NEAR(mcu_irqs(r), 30, 1) << name;
        // Select 4 is NOT port 3: coin 1 (bit 1) pressed reads 0; select 6
        // is NOT port 4: player 1 left (bit 0).
        EXPECT_EQ(r.cpu_mem(0, 0x5014) & 0xFE, 0xFC) << name;
        EXPECT_EQ(r.cpu_mem(0, 0x5016), 0xFE) << name;
        EXPECT_EQ(r.cpu_mem(0, 0x5015), 0xFF) << name;
        // All dips off: selects 0-3 read 0xFF, as does select 7.
        for (uint32_t s : {0u, 1u, 2u, 3u, 7u}) EXPECT_EQ(r.cpu_mem(0, 0x5010 + s), 0xFF) << name << " " << s;
        EXPECT_EQ(r.cpu_mem(0, 0x5020), 0xB2) << name;  // 0x9000: the second 8 KB
    }
}

// 0x7800 (written by the 5th IRQ) stops the vblank IRQ until the main loop
// writes 0x7000 at the MCU's 20th frame.
TEST_F(SkykidTest, DisableWriteStopsTheVblankIrqUntilEnabled) {
    Scene sc;
    sc.disable_at = 5;
    sc.enable_at = 20;
    RunResult r = run("skykid", sc, 30);
    EXPECT_NEAR(irqs(r), 5 + 10, 2);
    EXPECT_NEAR(mcu_irqs(r), 30, 1);
}

// The gate starts closed and keeps its state from one game to the next.
TEST_F(SkykidTest, IrqGateStartsClosedAndSurvivesGames) {
    Scene closed;
    closed.enable_irq = false;
    EXPECT_EQ(irqs(run("skykid", closed, 10)), 0);
    Scene open;
    run("skykid", open, 5);
    EXPECT_NEAR(irqs(run("skykid", closed, 10)), 10, 1);
    skykid_reset_for_tests();
    EXPECT_EQ(irqs(run("skykid", closed, 10)), 0);
}

// 0x8800 holds the MCU; 0x8000 (written by the 10th IRQ) restarts it from
// its reset vector. 0x9800 selects the first 8 KB bank.
TEST_F(SkykidTest, McuHaltRestartAndFirstBank) {
    Scene sc;
    sc.pokes = {{0x8800, 0}, {0x9800, 0}};
    RunResult halted = run("skykid", sc, 10);
    EXPECT_LE(mcu_irqs(halted), 1);
    EXPECT_EQ(halted.cpu_mem(0, 0x5020), 0xB1);
    sc.restart_at = 10;
    RunResult restarted = run("skykid", sc, 30);
    EXPECT_NEAR(mcu_irqs(restarted), 20, 2);
}

// The MCU's wavetable voice 0 at frequency register 0x2AAA (24,000 Hz
// samples, 2^20 a cycle: 250 Hz) on a square wave it writes into the wave
// RAM, which the main CPU's row hands to the sound.
TEST_F(SkykidTest, McuWavetableVoiceHasItsRegisterPitch) {
    Scene sc;
    namco_mcu::add_square_voice(sc.mcu_pokes);
    EXPECT_NEAR(namco_mcu::voice_pitch(run("skykid", sc, 30)), 250.0, 5.0);
}

// The chain: dip B bits 0-7, dip A bits 0-7, port 2 bits 0-3, five bits a
// select, the first in bit 4, inverted.
TEST(SkykidInputs, SelectChainAndLatch) {
    struct Case {
        uint16_t a, b, p2, p3, p4, p5;
        int select;
        uint32_t want;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0xFF},      {0, 0, 0, 0, 0, 0, 3, 0xFF},
        {0, 0x01, 0, 0, 0, 0, 0, 0xEF},   {0, 0x10, 0, 0, 0, 0, 0, 0xFE},
        {0, 0x20, 0, 0, 0, 0, 1, 0xEF},   {0x01, 0, 0, 0, 0, 0, 1, 0xFD},
        {0x04, 0, 0, 0, 0, 0, 2, 0xEF},   {0x80, 0, 0, 0, 0, 0, 3, 0xEF},
        {0, 0, 0x08, 0, 0, 0, 3, 0xFE},   {0, 0, 0, 0x02, 0, 0, 4, 0xFD},
        {0, 0, 0, 0, 0x01, 0x10, 5, 0xEF}, {0, 0, 0, 0, 0x01, 0x10, 6, 0xFE},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 7, 0xFF},
    };
    for (const Case& c : cases) {
        input_port_set_value(0, c.a);
        input_port_set_value(1, c.b);
        input_port_set_value(2, c.p2);
        input_port_set_value(3, c.p3);
        input_port_set_value(4, c.p4);
        input_port_set_value(5, c.p5);
        namco_mcu_input_select_w(0, static_cast<uint32_t>(0x60 + c.select));
        EXPECT_EQ(skykid_input_r(0), c.want) << "select " << c.select << " a " << c.a << " b " << c.b;
    }
    // Only 0x60-0x6F reach the latch: 0x23 leaves select 3 (0x63) in place.
    for (int port = 0; port < 6; port++) input_port_set_value(port, 0);
    input_port_set_value(0, 0x80);
    namco_mcu_input_select_w(0, 0x63);
    namco_mcu_input_select_w(0, 0x23);
    namco_mcu_input_select_w(0, 0xFF);
    EXPECT_EQ(namco_mcu_input_selected(), 3);
    EXPECT_EQ(skykid_input_r(0), 0xEFu);
    namco_mcu_input_select_w(0, 0x6E);
    EXPECT_EQ(namco_mcu_input_selected(), 6);
}

// ---------------------------------------------------------------------------
// Video

TEST(SkykidText, EntryZeroAndCornersAreNeverDrawn) {
    struct Case {
        int entry;
        bool drawn;
        int x, y;
    };
    const Case cases[] = {
        {0, false, 0, 0},       {1, false, 0, 0},       {2, true, 272, 0},     {29, true, 272, 216},
        {30, false, 0, 0},      {33, false, 0, 0},      {34, true, 280, 0},    {64, true, 16, 0},
        {29 * 32 + 31, true, 264, 216}, {30 * 32 + 1, false, 0, 0}, {30 * 32 + 2, true, 0, 0},
        {1023, false, 0, 0},    {31 * 32 + 29, true, 8, 216},
    };
    for (const Case& c : cases) {
        int x = -1, y = -1;
        EXPECT_EQ(skykid_text_position(c.entry, &x, &y), c.drawn) << c.entry;
        if (c.drawn) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.entry;
        }
    }
}

// Background: code 1 (pen 1) everywhere in colour code 0.
std::vector<Fill> plain_background() { return {{0x2000, 0x800, 1}, {0x2800, 0x800, 0}}; }

// Sprite s: table 1 (code, colour), table 2 (y, x), table 3 (attributes, x bit 8).
std::vector<Poke> sprite(int s, uint8_t code, uint8_t colour, uint8_t y, uint8_t x, uint8_t attr, uint8_t x8 = 0) {
    const uint16_t o = static_cast<uint16_t>(2 * s);
    return {{static_cast<uint16_t>(0x4F80 + o), code}, {static_cast<uint16_t>(0x4F81 + o), colour},
            {static_cast<uint16_t>(0x5780 + o), y},    {static_cast<uint16_t>(0x5781 + o), x},
            {static_cast<uint16_t>(0x5F80 + o), attr}, {static_cast<uint16_t>(0x5F81 + o), x8}};
}

// Text entry (RAM row r, column c): code and colour.
std::vector<Poke> text(int r, int c, uint8_t code, uint8_t colour) {
    const uint16_t i = static_cast<uint16_t>(r * 32 + c);
    return {{static_cast<uint16_t>(0x4000 + i), code}, {static_cast<uint16_t>(0x4400 + i), colour}};
}

struct VideoCase {
    const char* name;
    const char* game;
    std::vector<Poke> pokes;
    std::vector<Probe> probes;
};

std::vector<VideoCase> video_cases() {
    std::vector<VideoCase> v;
    const uint32_t bg = tile_rgb(0, 1);
    // Sky Kid: x = (189 - (0x21 ^ 1)) = 157, y = 5 - 5 = 0; the marker at
    // map cell (30, 3) lands at (83, 24).
    v.push_back({"SkykidScroll", "skykid", {{0x20DE, 2}, {0x6221, 0}, {0x6005, 0}},
                 {{85, 26, tile_rgb(0, 2)}, {79, 26, bg}, {92, 26, bg}, {85, 33, bg}}});
    // Dragon Buster: x = (0x21 ^ 1) + 36 = 68, y = 7 + 25 = 32; the marker at
    // map cell (30, 7) lands at (172, 24).
    v.push_back({"DrgnbstrScroll", "t_drgnbstr", {{0x21DE, 2}, {0x6221, 0}, {0x6007, 0}},
                 {{174, 26, tile_rgb(0, 2)}, {170, 26, bg}, {181, 26, bg}, {174, 22, bg}}});
    // Attribute bit 0 is code bit 8 (tile 0x101, blank) and colour bit 6;
    // bits 1-6 colour bits 0-5: 0x0B gives colour 69.
    v.push_back({"BackgroundAttribute", "skykid", {{0x2800 + 64 * 5 + 20, 0x0B}, {0x6221, 0}, {0x6005, 0}},
                 {{5, 42, tile_rgb(69, 0)}, {13, 42, bg}}});
    // Sky Kid draws the text over the sprites; Dragon Buster under them.
    v.push_back({"SkykidTextOverSprites", "skykid", text(5, 10, 1, 2) + sprite(0, 4, 3, 31, 248, 0),
                 {{98, 26, text_rgb(2, 1)}, {106, 34, sprite_rgb(3, 1)}, {120, 34, bg}}});
    v.push_back({"DrgnbstrSpritesOverText", "t_drgnbstr", text(5, 10, 1, 2) + sprite(0, 4, 3, 194, 170, 0),
                 {{98, 26, sprite_rgb(3, 1)}, {106, 34, sprite_rgb(3, 1)}, {120, 34, bg}}});
    // Sets by code: 0x104 set 4, 0x84 set 3; 0x184 and up are not drawn.
    // Sky Kid's ROM list leaves the sprite region's last 8 KB empty, so set
    // 4's high plane reads 0 (pen 6 shows as pen 2).
    v.push_back({"SpriteCodesAndSets", "skykid",
                 sprite(0, 0x04, 3, 107, 244, 0x80) + sprite(1, 0x84, 3, 107, 204, 0) +
                     sprite(2, 0x84, 3, 107, 164, 0x80),
                 {{104, 104, sprite_rgb(3, 2)}, {144, 104, sprite_rgb(3, 5)}, {184, 104, bg}}});
    // A wide and tall sprite of code 7: cells 4, 5 over 6, 7, in reverse
    // order along a flipped axis.
    const std::vector<Probe> cells = {{104, 104, 0}, {120, 104, 0}, {104, 120, 0}, {120, 120, 0}};
    auto quad = [&](int a, int b, int c, int d) {
        std::vector<Probe> p = cells;
        const int pens[4] = {a, b, c, d};
        for (int i = 0; i < 4; i++) p[static_cast<size_t>(i)].rgb = sprite_rgb(3, pens[i]);
        return p;
    };
    v.push_back({"WideTallSprite", "skykid", sprite(0, 7, 3, 107, 228, 0x0C), quad(1, 2, 3, 4)});
    v.push_back({"WideTallSpriteFlipX", "skykid", sprite(0, 7, 3, 107, 228, 0x0D), quad(2, 1, 4, 3)});
    v.push_back({"WideTallSpriteFlipY", "skykid", sprite(0, 7, 3, 107, 228, 0x0E), quad(3, 4, 1, 2)});
    // x bit 8 moves a Sky Kid sprite 256 left: 344 - 40 - 256 = 48.
    v.push_back({"SkykidXBit8", "skykid", sprite(0, 4, 3, 107, 40, 0, 1), {{52, 104, sprite_rgb(3, 1)}}});
    // Dragon Buster: a tall sprite, x bit 8 adds 256: 10 + 256 - 74 = 192.
    v.push_back({"DrgnbstrTallSprite", "t_drgnbstr", sprite(0, 4, 3, 102, 10, 0x08, 1),
                 {{196, 104, sprite_rgb(3, 1)}, {196, 120, sprite_rgb(3, 3)}, {196, 98, bg}}});
    // Text placement: RAM (0, 2) at the top right, (31, 29) at the bottom
    // left, (2, 0) at screen column 2; pen 0 is transparent.
    v.push_back({"TextCells", "skykid", text(0, 2, 1, 5) + text(31, 29, 1, 6) + text(2, 0, 1, 7) + text(10, 10, 0, 7),
                 {{274, 2, text_rgb(5, 1)}, {10, 218, text_rgb(6, 1)}, {18, 2, text_rgb(7, 1)}, {98, 66, bg}}});
    return v;
}

class SkykidVideoCases : public ::testing::TestWithParam<VideoCase> {};

TEST_P(SkykidVideoCases, Probes) {
    const VideoCase& c = GetParam();
    game_list = test_list();
    Scene sc;
    sc.fills = plain_background();
    sc.pokes = c.pokes;
    RunOptions ro;
    ro.frames = 6;
    RunResult r = run_game(c.game, board_images(game_list[find_game(c.game)], sc), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    expect_probes(r, c.probes, c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkykidVideoCases, ::testing::ValuesIn(video_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkykidTest, GoldenPicture) {
    Scene sc;
    sc.fills = {{0x2000, 0x800, 1}, {0x2800, 0x800, 0x04}, {0x2000 + 64 * 8, 64 * 4, 3}, {0x4000, 0x400, 0}};
    sc.pokes = std::vector<Poke>{{0x2000 + 64 * 14 + 30, 2}, {0x6231, 0}, {0x6003, 0}} +
               text(2, 2, 1, 5) + text(3, 3, 2, 6) + text(29, 31, 3, 7) + text(0, 2, 1, 9) +
               sprite(0, 7, 3, 107, 228, 0x0C) + sprite(1, 5, 9, 60, 180, 0x09) + sprite(2, 4, 12, 150, 120, 0x01) +
               sprite(3, 0x04, 6, 30, 40, 0x80, 1);
    RunOptions ro;
    ro.png_device_path = "\\skykid.png";
    RunResult r = run("skykid", sc, 6, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/skykid_golden.png"), "");
}

// ---------------------------------------------------------------------------
// ROM checks, the entries and their input lists

TEST_F(SkykidTest, WrongCrcAndMissingFile) {
    Scene sc;
    RunResult bad = run("skykid", sc, 2);
    EXPECT_NE(bad.output.find(std::string("sk2-6c.bin") + std::string(2, ' ') + " WRONG CRC (expected: ea8a5822 found: "),
              std::string::npos)
        << bad.output;
    EXPECT_EQ(missing_file_problem("skykid", board_images(game_list[find_game("skykid")], sc), "sk-6n.bin"), "");
}

TEST(SkykidEntries, DragonBusterIsListedAndRefused) { EXPECT_EQ(refusal_problem("drgnbstr"), ""); }

TEST(SkykidEntries, InputListsAreConsistent) {
    for (const InputPortTemplate* list : {input_ports_skykid, input_ports_drgnbstr})
        EXPECT_EQ(input_list_problem(list), "");
}

}  // namespace
