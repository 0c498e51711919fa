// The System 2 board on a test-only machine: the banked ROM, the video RAM
// banks, the palette, the playfield and the alphanumerics; the game entries
// refuse while their ROM lists are unknown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "boardlogic/atari_support.h"
#include "ceshell/display.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/atarisy2.h"
#include "support/atarisy2_scenes.h"
#include "support/input_lists.h"
#include "support/board_harness.h"
#include "support/golden.h"

namespace {

class AtariSystem2 : public ::testing::Test {
protected:
    std::vector<const GameEntry*> list = vt::program_list_with({&vt::t_atarisy2, &vt::t_atarisy2p, &vt::t_atarisy2s});
    void SetUp() override { game_list = list.data(); }
    void TearDown() override { game_list = program_game_list; }
};

TEST_F(AtariSystem2, BankedCodeRunsAndTheScreenShowsPlayfieldObjectsAndAlpha) {
    vt::RunOptions o;
    o.frames = 3;
    o.capture_ranges = {{0, vt::SY2_MARKER_WORD, vt::SY2_ADC_WORD + 1}, {1, vt::SY2_SOUND_RESETS, vt::SY2_SOUND_RESETS}};
    o.png_device_path = "\\atarisy2_golden.png";
    const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, vt::SY2_MARKER_WORD), vt::SY2_MARKER) << "bank word 0x0400 maps region 0x20000 at 0x4000";
    EXPECT_EQ(r.ram(1, vt::SY2_SOUND_RESETS), 2) << "one word write to 0x15A0 asserts and releases the reset";
    EXPECT_EQ(r.word(0, vt::SY2_ADC_WORD), vt::SY2_ADC_CHANNEL2) << "a strobe at 0x1484 picks channel 2";
    EXPECT_EQ(r.rgb(8, 8), vt::SY2_ALPHA_RGB) << "alpha cell (1, 1)";
    EXPECT_EQ(r.rgb(15, 15), vt::SY2_ALPHA_RGB);
    EXPECT_EQ(r.rgb(16, 8), vt::SY2_PLAYFIELD_RGB) << "an empty alpha cell shows the playfield";
    EXPECT_EQ(r.rgb(0, 0), vt::SY2_PLAYFIELD_RGB) << "alpha code 0 is never drawn";
    EXPECT_EQ(r.rgb(16, 16), vt::SY2_TILE_RGB);
    EXPECT_EQ(r.rgb(23, 23), vt::SY2_TILE_RGB);
    EXPECT_EQ(r.rgb(24, 16), vt::SY2_PLAYFIELD_RGB);
    // Row 12's tiles: priority 0 covers the object (rows 100-103 of it),
    // priority 3 does not.
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X, vt::SY2_OBJECT_Y), vt::SY2_OVER_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 7, vt::SY2_OBJECT_Y + 3), vt::SY2_OVER_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X, vt::SY2_OBJECT_Y + 4), vt::SY2_OBJECT_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 8, vt::SY2_OBJECT_Y), vt::SY2_OBJECT_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 16, vt::SY2_OBJECT_Y + 3), vt::SY2_OBJECT_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 16, vt::SY2_OBJECT_Y - 1), vt::SY2_OVER_RGB) << "the tile outside the object";
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 15, vt::SY2_OBJECT_Y + 15), vt::SY2_OBJECT_RGB);
    // Objects 255 and 2 hold x: 216 and 232; the hidden object 1 is not drawn
    // but its link goes on.
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 16, vt::SY2_OBJECT_Y), vt::SY2_OBJECT_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 47, vt::SY2_OBJECT_Y + 15), vt::SY2_OBJECT_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X + 48, vt::SY2_OBJECT_Y), vt::SY2_PLAYFIELD_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_HIDDEN_X, vt::SY2_OBJECT_Y), vt::SY2_PLAYFIELD_RGB);
    EXPECT_EQ(r.rgb(vt::SY2_OBJECT_X - 1, vt::SY2_OBJECT_Y + 4), vt::SY2_PLAYFIELD_RGB);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/atarisy2_golden.png"), "");
}

TEST_F(AtariSystem2, TheLineInterruptComesEvery64LinesOnceEach) {
    vt::RunOptions o;
    o.frames = 4;
    o.capture_ranges = {{0, vt::SY2_LINE_COUNT_WORD, vt::SY2_LINE_COUNT_WORD + 1}};
    const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(4), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Lines 0, 64, ... 384: seven a frame, and one chain after the reset.
    const int count = r.word(0, vt::SY2_LINE_COUNT_WORD);
    ASSERT_GE(r.frames_run, 3);
    EXPECT_GE(count, 7 * (r.frames_run - 1)) << count;
    EXPECT_LE(count, 7 * r.frames_run + 1);
}

TEST_F(AtariSystem2, PedalChannelsReadComplemented) {
    vt::RunOptions o;
    o.frames = 2;
    o.capture_ranges = {{0, vt::SY2_ADC_WORD, vt::SY2_ADC_WORD + 1}};
    const vt::RunResult r = vt::run_game("t_atarisy2p", vt::atarisy2_images(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, vt::SY2_ADC_WORD), vt::SY2_PEDAL_CHANNEL2);
}

// The one input list of the test entries covers ports 0-10; the 6502 reads
// ports 7-10 at 0x1810-0x1813, or the spinner's two bytes on description 2.
// Without a file, the non-volatile RAM holds the default image, then 0xFF.
TEST_F(AtariSystem2, InputListSoundCpuInputsAndTheDefaultImage) {
    EXPECT_EQ(vt::input_list_problem(vt::atarisy2_test_ports), "");
    EXPECT_EQ(vt::input_list_ports(vt::atarisy2_test_ports), 11);
    vt::RunOptions o;
    o.frames = 2;
    o.capture_ranges = {{1, vt::SY2_SOUND_INPUTS, vt::SY2_SOUND_INPUTS + 3}, {1, 0x1000, 0x17FF}};
    const struct {
        const char* game;
        uint8_t inputs[4];
    } cases[] = {{"t_atarisy2", {0x34, 0x56, 0x78, 0x9A}},
                 {"t_atarisy2p", {0x34, 0x56, 0x78, 0x9A}},
                 {"t_atarisy2s", {0x12, 0x34, 0xFF, 0xFF}}};
    for (const auto& c : cases) {
        const vt::RunResult r = vt::run_game(c.game, vt::atarisy2_images(), o);
        ASSERT_EQ(r.result, 0) << r.output;
        for (uint32_t k = 0; k < 4; k++) EXPECT_EQ(r.ram(1, vt::SY2_SOUND_INPUTS + k), c.inputs[k]) << c.game << k;
        for (uint32_t k = 0; k < sizeof vt::SY2_EEPROM_DEFAULT; k++)
            EXPECT_EQ(r.ram(1, 0x1000 + k), vt::SY2_EEPROM_DEFAULT[k]) << c.game << k;
        EXPECT_EQ(r.ram(1, 0x1000 + sizeof vt::SY2_EEPROM_DEFAULT), 0xFF);
        EXPECT_EQ(r.ram(1, 0x17FF), 0xFF);
    }
}

// Row 12, column 25 holds 0x0002 after the program ran (window on bank 2).
// Its priority bits alone leave the drawn tile as it is; bit 10, the colour
// or the code marks it for redrawing.
TEST_F(AtariSystem2, OnlyPriorityBitsLeaveATileClean) {
    const uint32_t offs = 12 * 128 + 25;
    const struct {
        uint16_t word;
        bool dirty;
    } cases[] = {{0xC002, false}, {0x4002, false}, {0x0402, true}, {0x0802, true}, {0x0003, true}, {0x0002, false}};
    std::vector<bool> seen;
    int bank = -1;
    vt::RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.on_frame = [&] {
        if (current_frame_number() != 2 || !atari_pf_dirty) return;
        bank = atarisy2_video_bank();
        for (const auto& c : cases) {
            atari_pf_dirty[offs] = 0;  // drawn with tile bank 0
            atarisy2_videoram_w(2 * offs, c.word);
            seen.push_back(atari_pf_dirty[offs] == 0xFF);
            atarisy2_videoram_w(2 * offs, 0x0002);
        }
    };
    const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(bank, 2);
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); i++) EXPECT_EQ(seen[i], cases[i].dirty) << std::hex << cases[i].word;
}

// The 64-line interrupt moves object 0 and rewrites its link word: the list
// restarts on the next line, not at the next 8-line update. Lines 65-128
// show the object at the other x from lines 40-64 and 129-167.
TEST_F(AtariSystem2, ALinkWordWriteRestartsTheObjectListOnTheNextLine) {
    vt::Sy2Scene scene;
    scene.enable = 4;
    scene.restart = true;
    vt::RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(scene), o);
    ASSERT_EQ(r.result, 0) << r.output;
    const auto x_at = [&](int line) {
        const bool at_first = r.rgb(vt::SY2_OBJECT_X + 4, line) == vt::SY2_OBJECT_RGB;
        const bool at_moved = r.rgb(vt::SY2_MOVED_X + 4, line) == vt::SY2_OBJECT_RGB;
        return at_first == at_moved ? -1 : at_first ? vt::SY2_OBJECT_X : vt::SY2_MOVED_X;
    };
    const int top = x_at(50);
    ASSERT_NE(top, -1);
    EXPECT_EQ(x_at(64), top);
    EXPECT_NE(x_at(67), top) << "from line 66 on";
    EXPECT_EQ(x_at(67), x_at(100));
    EXPECT_EQ(x_at(128), x_at(100));
    EXPECT_EQ(x_at(150), top);
}

// Description 3 reports its drawing line by line: a scroll register that
// changes repaints the whole screen, the same value nothing; description 1
// marks nothing.
TEST_F(AtariSystem2, ScrollChangesRepaintTheWholeScreenOnDescription3) {
    const struct {
        const char* game;
        bool repaint;
    } cases[] = {{"t_atarisy2p", true}, {"t_atarisy2", false}};
    for (const auto& c : cases) {
        std::vector<int> rows;  // dirty rows after: nothing, same x, new x, same y, new y
        vt::RunOptions o;
        o.frames = 3;
        o.capture_memory = false;
        o.dirty_line = true;
        o.on_frame = [&] {
            if (current_frame_number() != 2 || !rows.empty()) return;
            const auto count = [&] {
                int n = 0;
                for (int y = 0; y < 384; y++) n += dirty_map_row_dirty(y) ? 1 : 0;
                rows.push_back(n);
                dirty_map_swap();
                dirty_map_swap();
            };
            dirty_map_swap();
            dirty_map_swap();
            count();
            atarisy2_xscroll_w(0, 0);
            count();
            atarisy2_xscroll_w(0, 0x0040);
            count();
            atarisy2_yscroll_w(0, 0);
            count();
            atarisy2_yscroll_w(0, 0x0040);
            count();
        };
        const vt::RunResult r = vt::run_game(c.game, vt::atarisy2_images(), o);
        ASSERT_EQ(r.result, 0) << r.output;
        const int all = c.repaint ? 384 : 0;
        EXPECT_EQ(rows, (std::vector<int>{0, 0, all, 0, all})) << c.game;
    }
}

// The 6502's result and command read raise lines 1 and 0 only while their
// enable bits are set; reading 0x1C00 clears line 1, so each is taken once
// for each time the 6502 ran its start (power-on and the reset pulse).
TEST_F(AtariSystem2, LinkInterruptsFollowTheirEnableBits) {
    const struct {
        uint16_t enable;
        bool result, command;
    } cases[] = {{1, false, true}, {2, true, false}, {3, true, true}};
    for (const auto& c : cases) {
        vt::RunOptions o;
        o.frames = 3;
        o.capture_ranges = {{0, vt::SY2_RESULT_COUNT_WORD, vt::SY2_COMMAND_COUNT_WORD + 1}};
        const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(c.enable), o);
        ASSERT_EQ(r.result, 0) << r.output;
        const int results = r.word(0, vt::SY2_RESULT_COUNT_WORD), commands = r.word(0, vt::SY2_COMMAND_COUNT_WORD);
        EXPECT_EQ(results >= 1 && results <= 2, c.result) << "enable " << c.enable << ": " << results;
        EXPECT_EQ(commands >= 1 && commands <= 2, c.command) << "enable " << c.enable << ": " << commands;
        if (!c.result) {
            EXPECT_EQ(results, 0);
        }
        if (!c.command) {
            EXPECT_EQ(commands, 0);
        }
    }
}

TEST_F(AtariSystem2, ThePokeyToneReachesThePcm) {
    vt::RunOptions o;
    o.frames = 6;
    const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
}

vt::RunResult run_sound(const vt::Sy2Scene& scene, int frames = 6) {
    vt::RunOptions o;
    o.frames = frames;
    o.capture_memory = false;
    vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(scene), o);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The mixer byte sets the YM2151 (bits 0-2) and POKEY (bits 3-4) levels;
// 0 silences a chip.
TEST_F(AtariSystem2, TheMixerSetsEachChipsLevel) {
    vt::Sy2Scene quiet;
    quiet.pokey = false;
    const vt::RunResult silent = run_sound(quiet);
    const double silence = vt::rms(vt::ac_part(silent.pcm, silent.pcm.size() / 2));
    const struct {
        bool ym2151;
        int mixer;
        bool heard;
    } cases[] = {{true, -1, true}, {true, 0x07, true}, {true, 0x18, false},
                 {false, 0x18, true}, {false, 0x07, false}};
    for (const auto& c : cases) {
        vt::Sy2Scene scene;
        scene.ym2151 = c.ym2151;
        scene.pokey = !c.ym2151;
        scene.mixer = c.mixer;
        const vt::RunResult r = run_sound(scene);
        const double level = vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2));
        if (c.heard) {
            EXPECT_GT(level, silence + 100) << (c.ym2151 ? "YM2151" : "POKEY") << " mixer " << c.mixer;
        } else {
            EXPECT_LT(level, silence + 5) << (c.ym2151 ? "YM2151" : "POKEY") << " mixer " << c.mixer;
        }
    }
}

// The speech bytes reach the TMS5220 through the latch and strobe; the clock
// byte's bit 5 runs the chip at 833,333 Hz instead of 625,000, so the same
// speech ends after three quarters of the time.
TEST_F(AtariSystem2, SpeechReachesThePcmAtTheClockTheBoardSets) {
    const auto last_loud = [](const std::vector<int16_t>& pcm) {
        const std::vector<int16_t> ac = vt::ac_part(pcm, 0);
        size_t first = ac.size(), last = 0;
        for (size_t i = 0; i < ac.size(); i++) {
            if (std::abs(ac[i]) < 200) continue;
            if (first == ac.size()) first = i;
            last = i;
        }
        return std::pair<size_t, size_t>{first, last};
    };
    vt::Sy2Scene scene;
    scene.pokey = false;
    scene.speech = true;
    scene.mixer = 0xE0;  // speech only, full
    std::pair<size_t, size_t> spans[2];
    for (int fast = 0; fast < 2; fast++) {
        scene.speech_clock = fast ? 0x20 : 0x00;
        const vt::RunResult r = run_sound(scene, 8);
        spans[fast] = last_loud(r.pcm);
        ASSERT_LT(spans[fast].first, spans[fast].second) << "speech heard, clock " << scene.speech_clock;
    }
    const double slow = double(spans[0].second - spans[0].first), fast = double(spans[1].second - spans[1].first);
    EXPECT_NEAR(fast / slow, 0.75, 0.05) << slow << " " << fast;
}

// Tile 1 (rows 16-23) scrolled up 8 lines covers (20, 10). With bit 4 set
// the new scroll waits for the next frame.
TEST_F(AtariSystem2, YScrollWithBit4WaitsForTheNextFrame) {
    const struct {
        uint16_t word;
        int frames;
        uint32_t rgb;
    } cases[] = {{8 << 6, 1, vt::SY2_TILE_RGB}, {(8 << 6) | 0x10, 1, vt::SY2_PLAYFIELD_RGB},
                 {(8 << 6) | 0x10, 2, vt::SY2_TILE_RGB}};
    for (const auto& c : cases) {
        vt::RunOptions o;
        o.frames = c.frames;
        const vt::RunResult r = vt::run_game("t_atarisy2", vt::atarisy2_images(0, c.word), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(20, 10), c.rgb) << std::hex << c.word << " after " << c.frames << " frames";
    }
}

// Random program, sound and graphics bytes: banks past the region, stray
// video RAM banks and wild object chains stay inside their buffers.
TEST_F(AtariSystem2, RandomRomsRunAndEnd) {
    vt::RegionImages images = vt::blank_regions(&vt::t_atarisy2);
    std::mt19937 random(7);
    for (auto& [region, bytes] : images)
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    vt::RunOptions o;
    o.frames = 30;
    o.capture_memory = false;
    const vt::RunResult r = vt::run_game("t_atarisy2", images, o);
    EXPECT_EQ(r.result, 0) << r.output;
}

TEST(AtariSystem2Entries, RefuseWithTheMessage) {
    for (const char* name : {"paperboy", "720", "720b", "ssprint", "csprint", "apb", "apb2"})
        EXPECT_EQ(vt::refusal_problem(name), "") << name;
}

}  // namespace
