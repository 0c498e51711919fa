// The Atari System 1 board on its synthetic scene: the ten entries and five
// input lists, the missing-file message, the joystick conversion and its
// level-2 interrupt, the interrupt priorities, the command flags on both
// CPUs, the timer object, the lookup PROMs, bank-select bit 2, the alpha
// layer, the speech bytes through the 6522, each sound chip reaching the
// PCM, the EEPROM file. One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "boardlogic/atari_support.h"
#include "boardvideo/atarisy1.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/atarisy1.h"
#include "support/atarisy1_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"

namespace {

using namespace vt::atarisy1;

vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

vt::RunResult run(const char* game, const Scene& scene, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(game, regions(game, scene), ro);
}

TEST(Atarisy1Board, EntriesStartAndTheInputListsAreSound) {
    for (const InputPortTemplate* list : atarisy1_input_lists) {
        EXPECT_EQ(vt::input_list_problem(list), "");
        EXPECT_EQ(vt::input_list_ports(list), 6);
    }
    for (const char* name : {"marble", "marble2", "marblea", "peterpak", "indytemp", "indytem2", "indytem3",
                             "indytem4", "roadrunn", "roadblst"}) {
        SCOPED_TRACE(name);
        vt::RunOptions ro;
        ro.capture_memory = false;
        const vt::RunResult r = run(name, {}, 2, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(layout())), 0);
    }
    EXPECT_EQ(vt::undumped_file_problem("peterpak", regions("peterpak"), "peterpak.8a.8"), "");
}

// Indiana Jones reads a digital joystick: right held converts to 0xF0. The
// first read returns the value before; its conversion raises level 2, whose
// routine reads again with offset bit 4 set, so no further level 2 follows.
TEST(Atarisy1Board, JoystickInterruptsAndTheCommandFlags) {
    vt::RunOptions ro;
    ro.dips = {{0, 0x80, 0x80}};
    int timers = -1;
    ro.on_frame = vt::at_frames({{3, [&] { timers = atarisy1_line_timer_count(); }}});
    const vt::RunResult r = run("indytemp", {}, 5, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = layout();
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_EQ(r.word(0, JOY_FIRST), 0);
    EXPECT_EQ(r.word(0, JOY_SECOND), 0xF0);
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 2)), 1);
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 6)), 0) << "the 6502 never answers";
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 4)), r.frames_run, 1);
    // The timer object at line 120: one timer, one interrupt a frame, and
    // the interrupt state reads 0x80 while it lasts.
    EXPECT_EQ(timers, 1);
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 3)), r.frames_run, 1);
    EXPECT_EQ(r.word(0, INT_STATE), 0x80);
    // The command stays pending: port 5 bit 7 and the 6502's port 4 bit 3 read inverted.
    EXPECT_EQ(r.word(0, SWITCHES) & 0x80, 0);
    EXPECT_EQ(r.cpu_mem(1, SOUND_SWITCHES) & 0x18, 0x10);
}

// Sound, video and scanline states asked together, then dropped one by one.
// Marble Madness: reading a player's first byte samples both; the second
// byte read later returns that sample while the trackball has moved.
TEST(Atarisy1Board, SecondTrackballByteDoesNotResample) {
    uint32_t first = 0, second = 0, later_second = 1, later_first = 0;
    uint32_t port_then = 0, port_later = 0;
    vt::RunOptions ro;
    ro.keys = {{1, vt::VK_RIGHT, true}, {9, vt::VK_RIGHT, false}};
    ro.on_frame = vt::at_frames({{3, [&] {
                                     port_then = read_input_port(0) & 0xFF;
                                     first = atarisy1_trackball_r(0);
                                     second = atarisy1_trackball_r(2);
                                 }},
                                 {6, [&] {
                                     port_later = read_input_port(0) & 0xFF;
                                     later_second = atarisy1_trackball_r(2);
                                     later_first = atarisy1_trackball_r(0);
                                 }}});
    const vt::RunResult r = run("marble", {}, 8, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_NE(port_then, port_later) << "the trackball moved";
    EXPECT_EQ(first, second) << "one axis still: sum and difference agree";
    EXPECT_EQ(later_second, second);
    EXPECT_NE(later_first, first);
}

TEST(Atarisy1Board, InterruptLevelsByPriority) {
    std::vector<int> levels;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{1, [&] {
        atari_sound_int_state = atari_video_int_state = atari_scanline_int_state = 1;
        for (int32_t* state : {&atari_sound_int_state, &atari_video_int_state, &atari_scanline_int_state}) {
            atari_update_interrupts(0);
            levels.push_back(atarisy1_irq_level());
            *state = 0;
        }
        atari_update_interrupts(0);
        levels.push_back(atarisy1_irq_level());
    }}});
    const vt::RunResult r = run("indytemp", {}, 2, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(levels, (std::vector<int>{6, 4, 3, 0}));
}

TEST(Atarisy1Video, LookupPromsGiveDepthAndBank) {
    struct Case {
        uint8_t b, f;
        int depth, bank;
    };
    const Case cases[] = {
        {0x00, 0x00, 4, 1}, {0x10, 0x10, 5, 2}, {0x30, 0x30, 6, 3}, {0x70, 0x20, 4, 4}, {0xF0, 0x00, 4, 5},
        {0xF0, 0xC0, 4, 0}, {0xF0, 0x40, 4, 7}, {0xF0, 0x48, 4, 6}, {0xF0, 0x78, 6, 6},
    };
    for (const Case& c : cases) {
        int32_t depth = 0, bank = -1;
        atarisy1_decode_prom(c.b, c.f, &depth, &bank);
        EXPECT_EQ(depth, c.depth) << std::hex << int(c.b) << " " << int(c.f);
        EXPECT_EQ(bank, c.bank) << std::hex << int(c.b) << " " << int(c.f);
    }
}

TEST(Atarisy1Video, SceneAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\atarisy1.png";
    const vt::RunResult r = run("marble", {}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {16, 16, TILE},
                          {23, 23, TILE},
                          {40, 160, TILE2},
                          {24, 16, 0},
                          {OBJECT_X, OBJECT_Y, 0},  // column 0 of the object is transparent
                          {OBJECT_X + 1, OBJECT_Y, OBJECT},
                          {OBJECT_X + 7, OBJECT_Y + 7, OBJECT},
                          {OBJECT_X + 8, OBJECT_Y, 0},
                          {80, 8, ALPHA},
                          {96, 8, ALPHA_ZERO},  // code 0 with bit 13: opaque pen 0
                          {112, 8, 0},          // code 0 without it: not drawn
                      },
                      "marble");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/atarisy1_golden.png"), "");
}

TEST(Atarisy1Video, BankSelectBit2SwitchesTheLookupHalf) {
    int32_t before = -1, after = -1;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
                                     before = atarisy1_pf_lookup_offset();
                                     atarisy1_bankselect_w(0, 0x0084);
                                     after = atarisy1_pf_lookup_offset();
                                 }}});
    const vt::RunResult r = run("peterpak", {}, 4, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 128);
    EXPECT_EQ(r.rgb(16, 16), BANKED) << "tile 1 redrawn through entry 128";
    EXPECT_EQ(r.rgb(40, 160), TILE2 & 0) << "tile 2 through entry 128 is element 0x102: empty";
}

uint16_t sound_word(uint16_t address) {
    const uint8_t* ram = memory_region_base(MEMREGION_CPU2);
    return ram ? uint16_t(ram[address] | ram[address + 1] << 8) : 0;
}

// Bank-select bit 7 clear holds the 6502 in reset until it is set again.
TEST(Atarisy1Board, BankSelectBit7HoldsThe6502) {
    std::map<int, uint16_t> loops;
    vt::RunOptions ro;
    std::map<int, std::function<void()>> actions;
    actions[2] = [&] {
        loops[2] = sound_word(SOUND_LOOPS);
        atarisy1_bankselect_w(0, 0x0000);
    };
    actions[3] = [&] { loops[3] = sound_word(SOUND_LOOPS); };
    actions[4] = [&] {
        loops[4] = sound_word(SOUND_LOOPS);
        atarisy1_bankselect_w(0, 0x0080);
    };
    actions[6] = [&] { loops[6] = sound_word(SOUND_LOOPS); };
    ro.on_frame = vt::at_frames(std::move(actions));
    const vt::RunResult r = run("peterpak", {}, 7, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NE(loops[2], 0);
    EXPECT_EQ(loops[4], loops[3]) << "held in reset";
    EXPECT_NE(loops[6], loops[4]) << "running again";
}

// A 32 KB graphics block holding only zeros (an empty socket) is not
// complemented: tile 1 of bank 2 keeps pen 0 when its lowest plane's block
// is all zero, and shows pen 1 when that block holds one set bit elsewhere.
TEST(Atarisy1Video, InversionSkipsAllZeroBlocks) {
    Scene scene;
    scene.bank2_tile = true;
    vt::RegionImages empty = regions("marble", scene);
    std::fill(empty[0x8A].begin() + 0x30000, empty[0x8A].begin() + 0x38000, uint8_t(0));
    vt::RegionImages used = empty;
    used[0x8A][0x37FFF] = 0x01;
    vt::RunOptions ro;
    ro.frames = 3;
    const vt::RunResult a = vt::run_game("marble", empty, ro);
    const vt::RunResult b = vt::run_game("marble", used, ro);
    ASSERT_EQ(a.result, 0) << a.output;
    ASSERT_EQ(b.result, 0) << b.output;
    EXPECT_EQ(a.rgb(240, 200), 0u);
    EXPECT_EQ(b.rgb(240, 200), TILE);
}

// The timer object's interrupt (line 120) writes vscroll 0: the playfield's
// line 0 lands on line 121.
TEST(Atarisy1Video, VscrollWrittenMidFrameCountsFromTheNextLine) {
    Scene scene;
    scene.vscroll_in_timer = true;
    const vt::RunResult r = run("peterpak", scene, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r, {{240, 120, 0}, {240, 121, TILE}, {247, 128, TILE}, {240, 129, 0}}, "vscroll");
}

TEST(Atarisy1Board, SpeechBytesGoOutOnceOnPortBBit0) {
    Scene scene;
    scene.speech = true;
    int32_t sent = -1;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{3, [&] { sent = atarisy1_speech_bytes(); }}});
    const vt::RunResult r = run("indytemp", scene, 4, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(sent, 16);
}

TEST(Atarisy1Board, EachSoundChipReachesThePcm) {
    auto loudness = [](const Scene& scene) {
        const vt::RunResult r = run("roadrunn", scene, 8);
        EXPECT_EQ(r.result, 0) << r.output;
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    const double quiet = loudness({});
    Scene ym, pokey, speech;
    ym.ym2151 = true;
    pokey.pokey = true;
    speech.speech = true;
    EXPECT_LT(quiet, 1.0);
    EXPECT_GT(loudness(ym), 50.0);
    EXPECT_GT(loudness(pokey), 50.0);
    EXPECT_GT(loudness(speech), 20.0);
}

TEST(Atarisy1Board, EepromSurvivesARunAndAWrongSizedFileIsIgnored) {
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    ro.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\marble.nv";
    const vt::RunResult first = run("marble", {}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    ASSERT_EQ(first.fetched.size(), 0x1000u);
    ro.settings_saved = true;
    const vt::RunResult second = run("marble", {}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
    std::filesystem::resize_file(root.nvram_file("marble"), 100);
    const vt::RunResult third = run("marble", {}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFFFF);
}

}  // namespace
