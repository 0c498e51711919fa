// Twin 16 boards end to end on synthetic scenes: the main 68000 writes the
// palette, text, tile layers and a sprite record and pulses the Z80's and
// the sub CPU's interrupts; the sub CPU writes the tile and sprite graphics
// RAM and pulses the main CPU's; the Z80 plays the YM2151, K007232 and
// uPD7759.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "boardlogic/twin16.h"
#include "boardvideo/twin16.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/twin16.h"
#include "core/mixer.h"
#include "soundchips/k007232.h"
#include "soundchips/upd7759.h"
#include "support/board_harness.h"
#include "support/dip_order.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "support/twin16_scenes.h"
#include "support/z80_board_scene.h"
#include "video/generic.h"

namespace {

using vt::m68k_write_w;
using vt::twin16_scene_colour;
constexpr uint32_t RAM = vt::TWIN16_MAIN_RAM;

class Twin16 : public ::testing::Test {
protected:
    void SetUp() override {
        twin16_reset_state();
        twin16_video_reset_state();
    }
    static int main_cpu(const vt::Twin16Scene& sc) { return sc.game == "fround" ? 1 : 2; }
    static vt::RunResult run(const vt::Twin16Scene& sc, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        ro.capture_ranges.push_back({main_cpu(sc), RAM, RAM + 0x3FF});
        if (sc.game != "fround") ro.capture_ranges.push_back({1, vt::TWIN16_SUB_RAM, vt::TWIN16_SUB_RAM + 0x3FF});
        return vt::run_game(sc.game.c_str(), vt::twin16_images(sc), ro);
    }
};

double rms(const std::vector<int16_t>& v) {
    double mean = 0, sum = 0;
    for (int16_t s : v) mean += s;
    if (v.empty()) return 0;
    mean /= static_cast<double>(v.size());
    for (int16_t s : v) sum += (s - mean) * (s - mean);
    return std::sqrt(sum / static_cast<double>(v.size()));
}

// Every entry starts and runs: each CPU's interrupts count the frames, the
// sub CPU sees the shared RAM and the graphics ROM, and the Z80 takes one
// interrupt (and the command) a frame.
TEST_F(Twin16, EveryEntryRunsItsScene) {
    for (const char* game : {"devilw", "majuu", "darkadv", "vulcan", "gradius2", "grdius2a", "grdius2b", "cuebrick",
                             "fround", "hpuncher", "miaj"}) {
        SetUp();
        vt::Twin16Scene sc;
        sc.game = game;
        vt::RunResult r = run(sc, 5);
        ASSERT_EQ(r.result, 0) << game << r.output;
        const int mc = main_cpu(sc);
        const bool two = sc.game != "fround";
        const vt::M68kBoardScene s = vt::twin16_main_scene(sc), sub = vt::twin16_sub_scene(sc);
        EXPECT_EQ(r.word(mc, vt::m68k_level_count(s, 5)), r.frames_run) << game;
        EXPECT_EQ(r.word(mc, vt::m68k_level_count(s, 6)), two ? r.frames_run : 0) << game;
        EXPECT_EQ(r.word(mc, vt::m68k_exception_count(s)), 0) << game;
        EXPECT_EQ(r.cpu_mem(0, 0x8000), r.frames_run) << game;
        EXPECT_EQ(r.cpu_mem(0, 0x8001), 0x21) << game;
        // Input offsets 0x08 and 0x1A read 0; every input is active low.
        EXPECT_EQ(r.word(mc, vt::m68k_copy(s, 5)), 0) << game;
        EXPECT_EQ(r.word(mc, vt::m68k_copy(s, 6)), 0) << game;
        EXPECT_EQ(r.word(mc, vt::m68k_copy(s, 1)) & 0x0F, 0x0F) << game;
        if (!two) continue;
        EXPECT_EQ(r.word(1, vt::m68k_level_count(sub, 5)), r.frames_run) << game;
        EXPECT_EQ(r.word(1, vt::m68k_level_count(sub, 6)), r.frames_run) << game;
        EXPECT_EQ(r.word(1, vt::m68k_exception_count(sub)), 0) << game;
        EXPECT_EQ(r.word(1, 0x060200), 0x1234) << game;
        const bool has_gfx = sc.game != "cuebrick";
        EXPECT_EQ(r.word(1, 0x060202), has_gfx ? 0xBEEF : 0) << game;
        // Hard Puncher has no extra ROM: its window reads all ones.
        EXPECT_EQ(r.word(1, 0x060204), sc.game == "hpuncher" ? 0xFFFF : 0) << game;
    }
}

// The picture: the back layer (layer 1, tile 1 pen 2, group 8), the front
// tile at cell (5, 6) (group 1, pen 5 on its left half), the sprite (colour
// 2, pen 9 in its first 4 columns) and the text character. Turned with
// Rotate Screen Right, every plane stays where the game put it.
TEST_F(Twin16, VulcanSceneDrawsEveryPlaneAndMatchesItsGolden) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        SetUp();
        vt::RunOptions ro;
        ro.sound = false;
        ro.rotate_right = turned;
        if (!turned) ro.png_device_path = "\\vulcan.png";
        vt::RunResult r = run(vt::Twin16Scene{}, 4, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(200, 200), twin16_scene_colour(512 + 8 * 16 + 2));
        EXPECT_EQ(r.rgb(40, 48), twin16_scene_colour(512 + 16 + 5));
        EXPECT_EQ(r.rgb(44, 55), twin16_scene_colour(512 + 8 * 16 + 2));  // the right half: see-through
        EXPECT_EQ(r.rgb(100, 120), twin16_scene_colour(256 + 32 + 9));
        EXPECT_EQ(r.rgb(104, 135), twin16_scene_colour(256 + 32 + 7));
        EXPECT_EQ(r.rgb(116, 120), twin16_scene_colour(512 + 8 * 16 + 2));
        EXPECT_EQ(r.rgb(32, 32), twin16_scene_colour(48 + 1));
        EXPECT_EQ(r.rgb(36, 36), twin16_scene_colour(48 + 4));
        EXPECT_EQ(r.rgb(100, 10), 0u);  // above the visible lines
        if (turned) continue;
        ASSERT_FALSE(r.png.empty());
        EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/vulcan_golden.png"), "");
    }
}

// Main control (bit 6 kept set by the scene, so the update builds no
// table): the same value twice raises nothing the second time (one extra
// sub-CPU interrupt, not two); clearing bit 6 builds the table at once,
// setting it again does not.
TEST_F(Twin16, MainControlEdgesAndTheTableBuild) {
    uint16_t x_while_set = 1, x_after_clear = 0, x_after_set_again = 0;
    auto record_x = [](uint16_t x) { twin16_sprite_ram_w(2 * 5, static_cast<uint32_t>(x & 0xFF) << 8); };
    auto table_x = [] {
        uint16_t w;
        std::memcpy(&w, spriteram + 2 * (0x1800 + 1), 2);
        return w;
    };
    vt::Twin16Scene sc;
    sc.control = 0x0060;
    vt::RunOptions ro;
    ro.sound = false;
    ro.on_frame = vt::at_frames({{2, [&] {
                                      twin16_main_control_w(0, 0x0070);
                                      twin16_main_control_w(0, 0x0070);
                                      twin16_main_control_w(0, 0x0060);
                                      record_x(0x40);
                                  }},
                                 {3, [&] {
                                      x_while_set = table_x();
                                      twin16_main_control_w(0, 0x0020);  // bit 6 falls: build now
                                      x_after_clear = table_x();
                                      record_x(0x50);
                                      twin16_main_control_w(0, 0x0060);
                                      x_after_set_again = table_x();
                                  }}});
    vt::RunResult r = run(sc, 5, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene sub = vt::twin16_sub_scene(sc);
    EXPECT_EQ(r.word(1, vt::m68k_level_count(sub, 6)), r.frames_run + 1);
    EXPECT_EQ(x_while_set, 0);
    EXPECT_EQ(x_after_clear, 0x40);
    EXPECT_EQ(x_after_set_again, 0x40);
}

TEST_F(Twin16, FlipFlopReadsAlternateAndPalettePairsRecompute) {
    vt::Twin16Scene sc;
    for (uint32_t k = 0; k < 3; k++) sc.steps.push_back(vt::m68k_copy_w(0x0C000E, RAM + 0x200 + 2 * k));
    // Colour 52 (the text's pen 4): its second word alone; colour 49 (the
    // marker): its first word alone.
    sc.steps.push_back(m68k_write_w(0x080000 + 52 * 4 + 2, 0x001F));
    sc.steps.push_back(m68k_write_w(0x080000 + 49 * 4, 0x007C));
    vt::RunOptions ro;
    ro.sound = false;
    vt::RunResult r = run(sc, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(2, RAM + 0x200), 1);
    EXPECT_EQ(r.word(2, RAM + 0x202), 0);
    EXPECT_EQ(r.word(2, RAM + 0x204), 1);
    EXPECT_EQ(r.rgb(36, 36), 0xFF0000u);
    EXPECT_EQ(r.rgb(32, 32), twin16_scene_colour(0x7C00 | 49));
}

// Table entries written by hand (bit 6 set: the update leaves the table
// alone). Sprite graphics RAM unit 1: rows of pen 9 x 4, pen 7 x 12.
TEST_F(Twin16, SpriteTableEntriesSizesFlipsAndLimits) {
    struct Entry {
        uint32_t n;
        uint16_t code, x, y, attr;
    };
    auto scene = [](std::vector<Entry> entries, uint16_t flags) {
        vt::Twin16Scene sc;
        sc.control = 0x0060;
        sc.records = {0};
        sc.table.assign(0x800, 0);
        for (uint32_t n = 0; n < 512; n++) sc.table[4 * n] = 0xFFFF;
        for (const Entry& e : entries) {
            sc.table[4 * e.n] = e.code, sc.table[4 * e.n + 1] = e.x, sc.table[4 * e.n + 2] = e.y;
            sc.table[4 * e.n + 3] = e.attr;
        }
        sc.steps = {m68k_write_w(0x0C0000, flags)};
        return sc;
    };
    const uint32_t c9 = twin16_scene_colour(256 + 9), c7 = twin16_scene_colour(256 + 7);
    vt::RunOptions ro;
    ro.sound = false;
    {
        vt::RunResult r = run(scene({{0, 0xFFFF, 20, 40, 0x8000}, {1, 0x3001, 60, 40, 0x0000}, {300, 0x3001, 100, 40, 0x8000},
                                     {2, 0x3001, 140, 40, 0x82F0}, {3, 0x3001, 150, 8, 0x8000}},
                                    0),
                              3, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_NE(r.rgb(20, 40), c9);   // code 0xFFFF
        EXPECT_NE(r.rgb(60, 40), c9);   // attribute bit 15 clear
        EXPECT_EQ(r.rgb(100, 40), c9);  // entry 300
        EXPECT_EQ(r.rgb(115, 40), c7);
        EXPECT_NE(r.rgb(116, 40), c7);
        // 128 x 128 flipped in y: its first rows at the bottom, 128 wide.
        EXPECT_EQ(r.rgb(140, 167), c9);
        EXPECT_EQ(r.rgb(267, 167), c7);
        EXPECT_EQ(r.rgb(144, 167), c7);
        // A sprite from line 8 is cut at line 16.
        EXPECT_EQ(r.rgb(150, 16), c9);
        EXPECT_EQ(r.rgb(150, 10), 0u);
    }
    {
        // Flags bit 1: x 0 lands at 304, mirrored unless the sprite's own flip is set.
        vt::RunResult r = run(scene({{0, 0x3001, 0, 40, 0x8000}, {1, 0x3001, 0, 80, 0x8100}}, 0x0002), 3, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(319, 40), c9);
        EXPECT_EQ(r.rgb(304, 40), c7);
        EXPECT_EQ(r.rgb(304, 80), c9);
        EXPECT_EQ(r.rgb(319, 80), c7);
    }
}

// Tile layers: cell (1, 2) of the back layer at (8, 16) unscrolled, at
// (0, 16) with x scroll 8; flags bit 3 puts layer 0 at the back; offset 14
// of the video registers stores nothing.
TEST_F(Twin16, LayerPlacementScrollOrderAndRegisters) {
    const uint32_t marked = twin16_scene_colour(512 + 8 * 16 + 16 * 2 + 5);  // layer 1, group 2, pen 5
    for (uint16_t scroll : {0, 8}) {
        SetUp();
        vt::Twin16Scene sc;
        sc.steps = {m68k_write_w(0x120000 + 0x2000 + 2 * (2 * 64 + 1), 0x4002), m68k_write_w(0x0C000A, scroll)};
        vt::RunOptions ro;
        ro.sound = false;
        vt::RunResult r = run(sc, 3, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(8 - scroll, 16), marked) << scroll;
        EXPECT_EQ(r.rgb(11 - scroll, 23), marked) << scroll;
        EXPECT_EQ(r.rgb(12 - scroll, 16), twin16_scene_colour(512 + 8 * 16 + 32)) << scroll;  // pen 0, opaque
    }
    SetUp();
    vt::Twin16Scene sc;
    sc.steps = {m68k_write_w(0x0C0000, 0x0008)};
    vt::RunOptions ro;
    ro.sound = false;
    vt::RunResult r = run(sc, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(40, 48), twin16_scene_colour(512 + 8 * 16 + 2));  // layer 1 now in front
    EXPECT_EQ(r.rgb(100, 100), twin16_scene_colour(512 + 8 * 16 + 2));

    twin16_video_reset_state();
    errorlog_capture(true);
    errorlog_clear_captured();
    twin16_video_register_w(14, 0x1234);
    EXPECT_EQ(twin16_video_flags | twin16_sprite_x_offset | twin16_sprite_y_offset | twin16_scroll_x[0] |
                  twin16_scroll_x[1] | twin16_scroll_y[0] | twin16_scroll_y[1],
              0);
    EXPECT_EQ(errorlog_captured().size(), 1u);
    errorlog_capture(false);
}

// Final Round draws its tiles from the graphics ROM: bank nibble 0 = 2 and
// nibble 1 = 3 give tile 1 pen 3 (selector 0) and pen 6 (selector 1).
// Sprite codes whose pixels run past their source are not drawn.
TEST_F(Twin16, FinalRoundBanksPickTilesFromTheRom) {
    vt::Twin16Scene sc;
    sc.game = "fround";
    sc.steps = {m68k_write_w(0x0E0000, 0x0032), m68k_write_w(0x120000 + 0x2000 + 2 * (3 * 64 + 3), 0x0801)};
    vt::RunOptions ro;
    ro.sound = false;
    errorlog_capture(true);
    errorlog_clear_captured();
    vt::RunResult r = run(sc, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(8, 64), twin16_scene_colour(512 + 8 * 16 + 3));
    EXPECT_EQ(r.rgb(24, 24), twin16_scene_colour(512 + 8 * 16 + 6));
    // The default sprite's code 0x3001 is past Final Round's sprite ROM: one line.
    EXPECT_NE(r.rgb(100, 120), twin16_scene_colour(256 + 32 + 9));
    size_t lines = 0;
    for (const std::string& l : errorlog_captured()) lines += l.find("runs past") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    errorlog_capture(false);
    // Turned with Rotate Screen Right, the tiles stay where they were.
    SetUp();
    ro.rotate_right = true;
    const vt::RunResult turned = run(sc, 3, ro);
    EXPECT_EQ(turned.rgb(8, 64), twin16_scene_colour(512 + 8 * 16 + 3));
    EXPECT_EQ(turned.rgb(24, 24), twin16_scene_colour(512 + 8 * 16 + 6));
}

// Z80 sound: the K007232's output A is panned left and B right, and the
// port's volume byte sends channel A to output A only and B to output B
// only; each channel reaches the (mono) PCM with the period its frequency
// code asks for (code 0x180 plays twice as fast as 0x100); the YM2151's
// tone reaches it at its key code's pitch; the uPD7759 plays until 0x00
// reaches 0x9000 (0x02 leaves it playing).
TEST_F(Twin16, SoundChipsReachThePcm) {
    auto only = [](uint8_t channels, bool ym, bool upd) {
        vt::Twin16Scene sc;
        sc.ym2151 = ym, sc.k007232_channels = channels, sc.upd7759 = upd;
        return sc;
    };
    double periods[2] = {};
    for (uint16_t code : {0x100, 0x180}) {
        SetUp();
        vt::Twin16Scene sc = only(1, false, false);
        sc.k007232_code = code;
        sc.k007232_volume = 0xF3;
        std::vector<std::string> names;
        int levels[4] = {};
        vt::RunOptions ro;
        ro.on_frame = vt::at_frames({{4, [&] {
                                          for (int ch = 0; ch < 16; ch++) {
                                              const char* n = mixer_channel_name_get(ch);
                                              if (n && std::string(n).find("007232") != std::string::npos) names.push_back(n);
                                          }
                                          for (int k = 0; k < 4; k++) levels[k] = K007232_channel_level(0, k / 2, k % 2);
                                      }}});
        vt::RunResult r = run(sc, 8, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_GT(rms(r.pcm), 300.0);
        periods[code == 0x180] = vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_NE(names[0].find("(Lt)"), std::string::npos) << names[0];
        EXPECT_NE(names[1].find("(Rt)"), std::string::npos) << names[1];
        EXPECT_EQ(std::vector<int>(levels, levels + 4), (std::vector<int>{255, 0, 0, 51}));
    }
    ASSERT_GT(periods[1], 0.0);
    EXPECT_NEAR(periods[0] / periods[1], 2.0, 0.1);
    for (auto sc : {only(2, false, false), only(0, true, false)}) {
        SetUp();
        vt::RunResult r = run(sc, 8);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_GT(rms(r.pcm), 100.0) << int(sc.k007232_channels);
        // Key code 0x4A with multiple 1: A, 440 Hz.
        if (sc.ym2151) {
            EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / 440.0, 0.5);
        }
    }
    for (uint8_t command : {0x21, 0x55}) {
        SetUp();
        vt::Twin16Scene sc = only(0, false, true);
        sc.sound_command = command;
        uint32_t busy = 2;
        vt::RunOptions ro;
        ro.on_frame = [&] { busy = static_cast<uint32_t>(upd7759_busy_line_r(0)); };
        vt::RunResult r = run(sc, 8, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(busy, command == 0x55 ? 1u : 0u) << int(command);
        if (command == 0x21) {
            EXPECT_GT(rms(r.pcm), 20.0);
        }
    }
}

// Cuebrick's battery RAM: the first run finds 0 and stores 0xCAFE, the
// second finds it; a file one byte short is ignored.
TEST_F(Twin16, CuebrickBatteryRamSurvivesARun) {
    const vt::TempRoot root;
    vt::Twin16Scene sc;
    sc.game = "cuebrick";
    sc.steps = {vt::m68k_copy_w(0x0B0000, RAM + 0x200), m68k_write_w(0x0B0000, 0xCAFE)};
    vt::RunOptions ro;
    ro.sound = false;
    ro.root = root.string();
    vt::RunResult first = run(sc, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(2, RAM + 0x200), 0);
    const auto nv = root.nvram_file("cuebrick");
    ASSERT_TRUE(std::filesystem::exists(nv));
    EXPECT_EQ(std::filesystem::file_size(nv), 16384u);
    ro.settings_saved = true;
    vt::RunResult second = run(sc, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(2, RAM + 0x200), 0xCAFE);
    std::filesystem::resize_file(nv, 16383);
    vt::RunResult third = run(sc, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(2, RAM + 0x200), 0);
}

// Every entry's parent chain ends at the root entry or at an entry already
// seen (Missing in Action names itself); a missing file of its set is
// reported, the run does not hang.
TEST_F(Twin16, ParentChainsEndAndMissingFilesAreReported) {
    for (int i = 0; game_list[i]; i++) {
        std::set<const GameEntry*> seen;
        const GameEntry* g = game_list[i];
        int steps = 0;
        while (g && g != &driver_root && !seen.count(g) && steps < 100) seen.insert(g), g = g->clone_of, steps++;
        EXPECT_LT(steps, 100) << game_list[i]->name;
    }
    EXPECT_EQ(driver_miaj.clone_of, &driver_miaj);
    vt::Twin16Scene sc;
    sc.game = "miaj";
    vt::RunOptions ro;
    ro.omit_files = {"808d15.h4"};
    ro.frames = 1;
    vt::RunResult r = run(sc, 1, ro);
    const size_t line = r.output.find("808d15.h4");
    ASSERT_NE(line, std::string::npos) << r.output;
    EXPECT_EQ(r.output.substr(r.output.find_first_not_of(' ', line + 9), 30), "NOT FOUND (NO GOOD DUMP KNOWN)")
        << r.output;
    EXPECT_NE(r.output.find("WARNING"), std::string::npos) << r.output;
}

// Every template's coinage (port 4) lists Coin A's free play first, Coin B
// has none.
TEST(Twin16Lists, InputListsPass) {
    const std::vector<std::string> paid = {
        "4 Coins/1 Credit",  "3 Coins/1 Credit", "2 Coins/1 Credit", "3 Coins/2 Credits", "4 Coins/3 Credits",
        "1 Coin/1 Credit",   "3 Coins/4 Credits", "2 Coins/3 Credits", "1 Coin/2 Credits", "2 Coins/5 Credits",
        "1 Coin/3 Credits",  "1 Coin/4 Credits", "1 Coin/5 Credits",  "1 Coin/6 Credits",  "1 Coin/7 Credits"};
    std::vector<std::string> coin_a = {"freeplay"};
    coin_a.insert(coin_a.end(), paid.begin(), paid.end());
    for (const InputPortTemplate* list : {input_ports_devilw, input_ports_darkadv, input_ports_vulcan,
                                          input_ports_gradius2, input_ports_cuebrick, input_ports_fround,
                                          input_ports_miaj}) {
        EXPECT_EQ(vt::input_list_problem(list, 1), "");
        EXPECT_EQ(vt::dip_switch_names(list, 4), (std::vector<std::string>{"Coin A", "Coin B"}));
        EXPECT_EQ(vt::dip_setting_names(list, 4, "Coin A"), coin_a);
        EXPECT_EQ(vt::dip_setting_names(list, 4, "Coin B"), paid);
    }
}

}  // namespace
