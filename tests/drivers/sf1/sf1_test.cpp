// The Street Fighter boards on their synthetic scene: the entries and input
// lists, the graphics control's ignored low byte of 0, the sound command
// 0xFFFF, the World set's pressure buttons and the other sets' dummy words,
// the idle speed-up; the sprites' 32 x 32 order and shown window, the text
// columns never shown, the background scroll at both of its words; the
// music Z80 on the YM2151's interrupt, the sample Z80's interrupt rate,
// banks and MSM5205s. One golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "boardvideo/sf1.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "cpu/z80/z80.h"
#include "drivers/sf1.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/sf1_scenes.h"
#include "support/z80_board_scene.h"
#include "video/palette.h"

extern const GameEntry driver_sf1, driver_sf1us, driver_sf1jp;

namespace {

using namespace vt::sf1;

vt::RunResult run(const char* game, const Scene& s, int frames, std::vector<vt::DipSetting> dips = {},
                  bool png = false, std::function<void()> on_frame = {}) {
    sf1_reset_persistent_state();
    vt::RunOptions ro;
    ro.frames = frames;
    ro.dips = std::move(dips);
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    ro.on_frame = std::move(on_frame);
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game(game, regions(game, s), ro);
}

vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

// A register of the sample Z80 (CPU 2), read between frames.
uint32_t sample_cpu_register(int reg) {
    const int previous = switch_to_cpu(2);
    const uint32_t v = read_active_cpu_register(reg);
    switch_back_from_cpu(2, previous);
    return v;
}

TEST(Sf1Board, EntriesStartFromSchemeNamedSetsAndTheInputListsAreSound) {
    for (const InputPortTemplate* list : {input_ports_sf1, input_ports_sf1us, input_ports_sf1jp})
        EXPECT_EQ(vt::input_list_problem(list), "");
    EXPECT_EQ(vt::entries_start_problem({&driver_sf1, &driver_sf1us, &driver_sf1jp}), "");
    vt::RunOptions ro;
    ro.frames = 2;
    ro.capture_memory = false;
    ro.omit_files = {"sf1jp.8b.13"};
    const vt::RunResult m = vt::run_game("sf1jp", vt::blank_regions(&driver_sf1jp), ro);
    const size_t line = m.output.find("sf1jp.8b.13 ");
    ASSERT_NE(line, std::string::npos) << m.output;
    EXPECT_EQ(m.output.substr(line, m.output.find('\n', line) - line).find("NOT FOUND (NO GOOD DUMP KNOWN)") !=
                  std::string::npos,
              true)
        << m.output;
    EXPECT_GT(m.frames_run, 0);
}

// The graphics control keeps 0xE8 through a write whose low byte is 0; of
// the two sound commands only 0x42 reaches the music Z80, with one NMI.
TEST(Sf1Board, ControlAndSoundCommands) {
    const vt::RunResult r = run("sf1", {}, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(sf1_gfxctrl & 0xFFFF, 0x00E8u);
    EXPECT_EQ(vt::cpu_word(r, 1, Z80_NMIS), 1);
    EXPECT_EQ(r.cpu_mem(1, Z80_LATCH), 0x42);
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(layout())), 0);
}

// World: pressure from the low three bits of each button port; US and
// Japan: 0xFFFF at their dummy words.
TEST(Sf1Board, ButtonWordsOfEachSet) {
    const vt::M68kBoardScene s = layout();
    struct Case {
        const char* game;
        std::vector<vt::DipSetting> pressed;
        uint16_t c04, c06;
    } cases[] = {
        {"sf1", {{5, 0x02, 0x02}}, 0x00E0, 0x0000},
        {"sf1", {{5, 0x03, 0x03}, {8, 0x01, 0x01}}, 0x00FE, 0x4000},
        {"sf1us", {}, 0xFFFF, 0xFFFF},
        {"sf1jp", {}, 0xFFFF, 0xFFFF},  // C00004 is port 5 (player 2, all released)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        const vt::RunResult r = run(c.game, {}, 3, c.pressed);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)), c.c04);
        EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)), c.c06);
        EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)), 0xFFFF);
    }
}

// The write of work RAM word 0 suspends the 68000 until its next interrupt
// only from 0x3A1D6 (or the other two loop addresses), with the interrupt
// mask 0 and no busy task word: then the loop runs once a frame.
TEST(Sf1Board, IdleSpeedUp) {
    struct Case {
        uint32_t pc;
        uint16_t sr;
        bool busy;
        bool suspends;
    } cases[] = {
        {0x3A1D6, 0x2000, false, true},
        {0x3B1A2, 0x2000, false, true},
        {0x3A1D4, 0x2000, false, false},
        {0x3A1D6, 0x2100, false, false},
        {0x3A1D6, 0x2000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pc << " " << c.sr << " " << c.busy);
        Scene s;
        s.idle_pc = c.pc;
        s.idle_sr = c.sr;
        s.busy_word = c.busy;
        const vt::RunResult r = run("sf1", s, 3);
        ASSERT_EQ(r.result, 0) << r.output;
        const uint16_t loops = r.word(0, IDLE_LOOPS);
        if (c.suspends) EXPECT_LE(loops, 4);
        else EXPECT_GT(loops, 1000);
    }
}

TEST(Sf1Video, SpritesTextAndLayers) {
    int marked[16] = {};
    uint8_t pen15_of_colour0 = 0;
    const vt::RunResult r = run("sf1", {}, 4, {}, true, vt::at_frames({{3, [&] {
        for (int c = 0; c < 16 && colors_in_use; c++) marked[c] = colors_in_use[512 + 16 * c + 1];
        if (colors_in_use) pen15_of_colour0 = colors_in_use[512 + 15];
    }}}));
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {140, 104, PEN4},  // both flips: code n + 17 (0x51 ^ 0x18) top left
                          {156, 104, PEN3},  // n + 16 top right
                          {140, 120, PEN2},  // n + 1 bottom left
                          {156, 120, PEN1},  // n bottom right
                          {352, 164, PEN1},  // x 414: shown
                          {352, 194, 0},     // x 415: not
                          {10, 100, BG},     // background map column 1 scrolled by 8: x 8-23
                          {26, 100, 0},
                          {50, 100, FG},     // foreground map column 3
                          {2, 42, TEXT},     // text RAM column 8 at x 0
                      },
                      "scene");
    // Only the one text cell is on the screen; the other two were stored.
    int text = 0;
    for (int y = 16; y < 240; y++)
        for (int x = 0; x < 384; x++) text += r.rgb(x, y) == TEXT;
    EXPECT_EQ(text, 64);
    EXPECT_EQ(r.word(0, TEXT_COPIES), 1);
    EXPECT_EQ(r.word(0, TEXT_COPIES + 2), 1);
    EXPECT_EQ(marked[0], COLOR_USE_VISIBLE | COLOR_USE_CACHED);
    EXPECT_EQ(pen15_of_colour0, COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT);
    for (int c = 5; c <= 8; c++) EXPECT_EQ(marked[c], 0) << "colour " << c;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/sf1_golden.png"), "");
}

// The background scroll row's odd start covers the words at C00016 and C00018.
TEST(Sf1Video, BackgroundScrollFromEitherWord) {
    for (uint32_t at : {0xC00016u, 0xC00018u}) {
        SCOPED_TRACE(at);
        Scene s;
        s.bg_scroll_address = at;
        s.bg_scroll = 12;
        const vt::RunResult r = run("sf1", s, 3);
        ASSERT_EQ(r.result, 0) << r.output;
        vt::expect_probes(r, {{3, 100, 0}, {4, 100, BG}, {19, 100, BG}, {20, 100, 0}}, "scroll 12");
    }
}

// The music Z80 runs on the YM2151's timer interrupts; the sample Z80 on
// 8,000 interrupts a second, reading 0xFF from bank 7 with one log line
// and its ROM from bank 0; each MSM5205 alone is heard.
TEST(Sf1Sound, InterruptsBanksAndSamples) {
    errorlog_capture(true);
    errorlog_clear_captured();
    uint32_t bc3 = 0, bc5 = 0, de = 0;
    const vt::RunResult r = run("sf1", {}, 6, {}, false,
                                vt::at_frames({{3, [&] { bc3 = sample_cpu_register(Z80_BC); }},
                                               {5, [&] {
                                                    bc5 = sample_cpu_register(Z80_BC);
                                                    de = sample_cpu_register(Z80_DE);
                                                }}}));
    const auto lines = errorlog_captured();
    errorlog_capture(false);
    ASSERT_EQ(r.result, 0) << r.output;
    // Timer A at 768: 64 x 256 clocks of 3,579,545 Hz, about 218 a second.
    EXPECT_NEAR(vt::cpu_word(r, 1, Z80_IRQS), 6 * 218.0 / 60, 4.0);
    EXPECT_NEAR(double(bc5 - bc3), 2 * 8000.0 / 60, 1.0);
    EXPECT_EQ(de, 0xFF00u | BANK0_BYTE);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("past the ROM region") != std::string::npos; }),
              1);

    for (int chip : {-1, 0, 1}) {
        SCOPED_TRACE(chip);
        Scene s;
        s.ym_note = false;
        s.sample_chip[0] = chip == 0;
        s.sample_chip[1] = chip == 1;
        const vt::RunResult q = run("sf1", s, 4);
        ASSERT_EQ(q.result, 0) << q.output;
        const double level = vt::rms(vt::ac_part(q.pcm, q.pcm.size() / 2));
        if (chip < 0) EXPECT_LT(level, 1.0);
        else EXPECT_GT(level, 100.0);
    }
}

}  // namespace
