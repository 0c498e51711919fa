// Pac-Land on synthetic programs: the vblank interrupts, inputs read by the
// MCU reaching the main CPU, the bank latch's ROM and palette banks, the MCU
// held in reset and restarted, the dip-switch readers, the video by pixel
// probes and a golden picture, the ROM checks and the refused entries.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "boardlogic/pacland.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/pacland.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/pacland_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;
using namespace vt::pacland;

RunResult run_scene(const Scene& sc, int frames, RunOptions ro = {}) {
    ro.frames = frames;
    const GameEntry* game = game_list[find_game("pacland")];
    RunResult r = run_game("pacland", board_images(game, sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    // The key script ends exactly with the start-up screens (the warnings
    // included), so keys land on the frames the tests name.
    EXPECT_EQ(r.start_frame, start_frames_for(game));
    EXPECT_EQ(r.output.find("key script"), std::string::npos) << r.output;
    return r;
}

int mem16(const RunResult& r, size_t cpu, uint32_t a) { return r.cpu_mem(cpu, a) << 8 | r.cpu_mem(cpu, a + 1); }

// ---------------------------------------------------------------------------
// Board logic

TEST(PaclandBoard, InterruptsInputsBanksAndTheSharedWindow) {
    Scene sc;
    sc.bank = 3;
    sc.pokes = {{0x6805, 0x5C}};                   // wave RAM: the MCU's memory
    sc.mcu_pokes = {{0x1120, 0x77}, {0x1200, 0x42}};  // a sound register; shared RAM
    RunOptions ro;
    ro.keys = {{20, VK_COIN1, true}, {20, VK_RIGHT, true}};
    RunResult r = run_scene(sc, 30, ro);
    // The board draws at the end of vblank: the update that sees Escape
    // comes after the 31st frame's interrupt, and that frame is counted.
    EXPECT_EQ(r.frames_run, 31);
    EXPECT_EQ(mem16(r, 0, 0x2000), 31);
    EXPECT_EQ(r.cpu_mem(0, 0x6946), 31);  // the MCU's, through the shared RAM
    EXPECT_EQ(r.cpu_mem(0, 0x6940), 1);        // one boot
    // Coin 1 (port 3 bit 6) and player 1 right (port 4 bit 5, the MCU's
    // port 1), active low, read by the MCU and copied by the main CPU.
    EXPECT_EQ(r.cpu_mem(0, 0x2011), 0xBF);
    EXPECT_EQ(r.cpu_mem(0, 0x2012), 0xDF);
    // Default dips: A all 0, B 0x01 (start level select off).
    EXPECT_EQ(r.cpu_mem(0, 0x2013), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, 0x2014), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, 0x2015), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, 0x2016), 0xB3);  // bank 3 at 0x4000
    EXPECT_EQ(r.cpu_mem(1, 0x1005), 0x5C);
    EXPECT_EQ(r.cpu_mem(1, 0x1120), 0x77);
    EXPECT_EQ(r.cpu_mem(0, 0x6920), 0x00);  // the registers are the MCU's alone
    EXPECT_EQ(r.cpu_mem(0, 0x6A00), 0x42);  // MCU 0x1200 is main CPU 0x6A00
}

// 0x8800 holds the MCU in reset: its interrupts stop; 0x8000 restarts it
// from its reset vector (a second boot).
TEST(PaclandBoard, McuHeldInResetAndRestarted) {
    Scene sc;
    sc.timed = {{10, 0x8800, 0}, {20, 0x8000, 0}};
    RunResult r = run_scene(sc, 30);
    EXPECT_EQ(mem16(r, 0, 0x2000), 31);
    EXPECT_EQ(r.cpu_mem(0, 0x6940), 2);
    EXPECT_EQ(r.cpu_mem(0, 0x6946), 21);  // ten of the 31 interrupts come while it is held
}

// The MCU's wavetable voice 0 at frequency register 0x2AAA on a square wave
// in the wave RAM: at 23,920 samples a second, 2^20 a cycle, 249.2 Hz.
TEST(PaclandBoard, WavetableVoiceThroughTheMcuRegisters) {
    Scene sc;
    namco_mcu::add_square_voice(sc.mcu_pokes);
    EXPECT_NEAR(namco_mcu::voice_pitch(run_scene(sc, 30)), 249.2, 5.0);
}

TEST(PaclandBoard, DipReadersSplitBothSwitchesByNibble) {
    struct Case {
        uint16_t a, b;
        uint32_t high, low;
    };
    const Case cases[] = {
        {0x00, 0x00, 0xFF, 0xFF},
        {0x80, 0x00, 0x7F, 0xFF},
        {0x01, 0x10, 0xFE, 0xEF},
        {0xF0, 0x0F, 0x0F, 0xF0},
        {0x0F, 0xF0, 0xF0, 0x0F},
    };
    for (const Case& c : cases) {
        input_port_set_value(0, c.a);
        input_port_set_value(1, c.b);
        EXPECT_EQ(pacland_dsw_high_r(0), c.high) << c.a << " " << c.b;
        EXPECT_EQ(pacland_dsw_low_r(0), c.low) << c.a << " " << c.b;
    }
}

// ---------------------------------------------------------------------------
// Video

struct VideoCase {
    const char* name;
    Scene scene;
    std::vector<Probe> probes;
};

void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }

Scene layers(int bank, Fill bg, Fill fg) {
    Scene s;
    s.bank = bank;
    s.fills = {bg, fg};
    return s;
}

std::vector<VideoCase> video_cases() {
    std::vector<VideoCase> v;
    const Fill bg_plain{0x1000, 1, 0};   // background colour code 0 pen 1
    const Fill fg_clear{0x0000, 0, 0};   // foreground pen 0: transparent
    const uint32_t plain = colour_rgb(bg_colour(0, 1));
    // Background code 3 with colour code 15 is colour 127.
    const std::vector<Poke> grey_tile = tile(bg_entry(20, 10), 3, 0x1E);
    {
        Scene s = layers(-1, bg_plain, fg_clear);
        s.pokes = grey_tile;
        v.push_back({"NoBankWriteKeepsTheStartColours", s, {{30, 30, 0xFF0000}, {164, 84, 0xFFFFFF}}});
    }
    {
        Scene s = layers(0, bg_plain, fg_clear);
        s.pokes = grey_tile;
        v.push_back({"FirstBankWriteLoadsThePalette", s, {{30, 30, plain}, {164, 84, 0x080808}}});
        // A later switch to palette bank 1; colour 127 stays grey.
        s.timed = {{3, 0x3C00, 0x08}};
        v.push_back({"PaletteBank1", s, {{30, 30, colour_rgb(bg_colour(0, 1), 1)}, {164, 84, 0x080808}}});
    }
    {
        // Foreground scroll 272 (0x10 at 0x3801), background scroll 64.
        Scene s = layers(0, bg_plain, fg_clear);
        const uint8_t fg_attr = 2, bg_attr = 4;  // colour codes 1 and 2
        for (auto [c, r] : {std::pair{30, 2}, {30, 29}, {38, 4}, {38, 5}, {38, 10}, {38, 28}})
            s.pokes = s.pokes + tile(fg_entry(c, r), 2, fg_attr);
        for (auto [c, r] : {std::pair{20, 3}, {20, 12}})
            s.pokes = s.pokes + tile(bg_entry(c, r), 3, bg_attr);
        s.pokes = s.pokes + std::vector<Poke>{{0x3801, 0x10}, {0x3A00, 0x40}};
        const uint32_t fg = colour_rgb(fg_colour(1, 2)), bg = colour_rgb(bg_colour(2, 3));
        v.push_back({"TopAndBottomBandsNeverScroll", s,
                     {{242, 18, fg},     // row 2: x 240
                      {242, 234, fg},    // row 29
                      {306, 34, fg},     // row 4: 304
                      {34, 42, fg},      // row 5: 304 - 272
                      {34, 226, fg},     // row 28
                      {34, 82, fg},      // row 10: 304 - 272
                      {306, 82, plain},
                      {164, 26, bg},     // row 3: 160 + 2
                      {100, 100, bg},    // row 12: 160 + 2 - 64
                      {164, 100, plain}}});
    }
    {
        // A foreground over the whole background, rows 20-21 with the
        // priority bit; sprites of colour code 2: code 1 pen 1 (colour 127),
        // code 3 pen 3 (colour 40), code 2 pen 2 (colour 245).
        Scene s = layers(0, bg_plain, {0x0000, 2, 2});
        s.fills.push_back({fg_entry(0, 20), 2, 0x22, 256});
        const int xs[3] = {60, 100, 140};
        const uint8_t codes[3] = {1, 3, 2};
        int n = 0;
        for (int y : {100, 160})
            for (int k = 0; k < 3; k++) s.pokes = s.pokes + sprite(n++, codes[k], 2, xs[k], y);
        const uint32_t fg = colour_rgb(fg_colour(1, 2));
        v.push_back({"SpritePrioritiesAgainstTheForeground", s,
                     {{64, 104, plain},                // colour 127 shows the background
                      {104, 104, colour_rgb(40)},      // an ordinary pen over the foreground
                      {144, 104, colour_rgb(245)},
                      {64, 164, plain},                // through a priority tile too
                      {104, 164, fg},                  // the priority tile covers the sprite
                      {144, 164, colour_rgb(245)},     // 240 and up stay on top
                      {104, 120, fg}}});
    }
    {
        // A priority tile at column 2 of a scrolled row: 16 - 272 wraps to
        // x 256, where it covers an ordinary sprite pen.
        Scene s = layers(0, bg_plain, fg_clear);
        s.pokes = tile(fg_entry(2, 20), 2, 0x22) + std::vector<Poke>{{0x3801, 0x10}} + sprite(0, 3, 2, 248, 156);
        v.push_back({"PriorityTilesFollowTheScrollAndWrap", s,
                     {{258, 162, colour_rgb(fg_colour(1, 2))},
                      {252, 162, colour_rgb(40)},
                      {262, 170, colour_rgb(40)}}});
    }
    {
        Scene s = layers(0, {0x1000, 0, 0}, fg_clear);
        const uint32_t back = colour_rgb(bg_colour(0, 0));
        s.pokes = sprite(0, 5, 1, 100, 120, 0x0C | 0x01) +  // 32x32, flip x: base 4
                  sprite(1, 9, 1, 200, 120, 0x80 | 0x08 | 0x02) +  // set 3, tall, flip y
                  sprite(2, 3, 1, 250, 30);  // half above the sprite clip (y 40)
        v.push_back({"SpriteSizesFlipsAndClip", s,
                     {{104, 108, colour_rgb(sprite_colour(1, 5))},
                      {120, 108, colour_rgb(sprite_colour(1, 4))},
                      {104, 124, colour_rgb(sprite_colour(1, 7))},
                      {120, 124, colour_rgb(sprite_colour(1, 6))},
                      {204, 108, colour_rgb(sprite_colour(1, 15 - 11))},
                      {204, 124, colour_rgb(sprite_colour(1, 15 - 9))},
                      {254, 36, back},
                      {254, 42, colour_rgb(sprite_colour(1, 3))}}});
    }
    return v;
}

class PaclandVideo : public ::testing::TestWithParam<VideoCase> {};

TEST_P(PaclandVideo, Probes) {
    const VideoCase& c = GetParam();
    RunResult r = run_scene(c.scene, 8);
    expect_probes(r, c.probes, c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaclandVideo, ::testing::ValuesIn(video_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaclandScreen, GoldenPicture) {
    Scene s;
    s.fills = {{0x1000, 4, 6},
               {0x0000, 0, 0},
               {fg_entry(0, 8), 4, 8, 0x100},
               {fg_entry(0, 10), 4, 0xC8, 0x100},  // flipped both ways
               {fg_entry(0, 22), 1, 0x24, 0x100}};   // priority
    s.pokes = std::vector<Poke>{{0x3800, 0x25}, {0x3A00, 0x0B}} + sprite(0, 5, 1, 90, 120, 0x0C) +
              sprite(1, 2, 2, 160, 170) + sprite(2, 1, 2, 200, 64) + sprite(3, 3, 2, 230, 172, 0x04) +
              sprite(4, 6, 3, 40, 200, 0x80);
    RunOptions ro;
    ro.png_device_path = "\\pacland.png";
    RunResult r = run_scene(s, 8, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/pacland_golden.png"), "");
}

// ---------------------------------------------------------------------------
// ROM checks and the entries

TEST(PaclandRoms, WrongCrcAndMissingFile) {
    Scene sc;
    RunResult bad = run_scene(sc, 2);
    EXPECT_NE(bad.output.find("pl5_01b.bin  WRONG CRC (expected: b0ea7631 found: "), std::string::npos)
        << bad.output;
    EXPECT_EQ(missing_file_problem("pacland", board_images(game_list[find_game("pacland")], sc), "pl1-mcu.bin"), "");
}

TEST(PaclandEntries, SetsWithoutRomListsRefuseWithAMessage) {
    for (const char* name : {"pacland2", "pacland3", "paclandm"}) {
        EXPECT_EQ(refusal_problem(name), "") << name;
        const int i = find_game(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_STREQ(game_list[i]->clone_of->name, "pacland");
    }
}

// Every entry's input list: no bit of a port used twice, every dip default
// one of its settings.
TEST(PaclandEntries, InputListsAreConsistent) {
    for (const char* name : {"pacland", "pacland2", "pacland3", "paclandm"}) {
        const int i = find_game(name);
        ASSERT_GE(i, 0) << name;
        ASSERT_NE(game_list[i]->input_ports, nullptr) << name;
        EXPECT_EQ(input_list_problem(game_list[i]->input_ports), "") << name;
    }
}

}  // namespace
