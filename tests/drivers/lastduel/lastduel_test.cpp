// The Last Duel and Mad Gear boards end to end: the foreground's split halves
// and priority classes around the sprites, empty sprite records, the scroll
// slots, the flip reaching the tilemaps at the next frame, sprite colour
// marking, the interrupt levels, the sound CPU's command, interrupt, ROM bank
// and samples, the input lists, the entries and a golden picture each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/lastduel.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "drivers/lastduel.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/lastduel_scenes.h"
#include "support/m68000_ram_check.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"
#include "video/palette.h"
#include "video/tilemap.h"

extern const GameEntry driver_lastduel, driver_lstduela, driver_lstduelb, driver_madgear, driver_madgearj,
    driver_ledstorm;

namespace {

using namespace vt;
using namespace vt::lastduel;

class Lastduel : public ::testing::Test {
protected:
    void SetUp() override { lastduel_reset_state(); }
    void TearDown() override { lastduel_reset_state(); }
    RunResult run(const char* game, const M68kBoardScene& s, int frames = 4, RunOptions ro = {},
                  const SoundOptions& sound = {}) {
        ro.frames = frames;
        lastduel_reset_state();  // the scroll slots and flip outlive a machine
        RunResult r = run_game(game, images(game, s, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

M68kBoardScene scene_of(const Board& b, std::vector<M68kStep> more, uint16_t bg_code = 1) {
    M68kBoardScene s;
    s.ram = b.ram();
    s.steps = base_steps(b, bg_code);
    s.steps.insert(s.steps.end(), more.begin(), more.end());
    return s;
}

void append(std::vector<M68kStep>& to, const std::vector<M68kStep>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Last Duel: foreground element 5 shows pen x in column x. A group-1 tile
// (priority 1) at cell (10, 5) and a group-0 tile at (12, 5), each under a
// sprite of solid pen 3 that covers its top half only.
TEST_F(Lastduel, SplitForegroundAroundTheSprites) {
    const Board b{false};
    std::vector<M68kStep> steps;
    append(steps, cell(b, true, 10, 5, 5, 0x80));
    append(steps, cell(b, true, 12, 5, 5, 0x00));
    append(steps, sprite(b, 0, 3, 0, 160, 72));
    append(steps, sprite(b, 1, 3, 0, 192, 72));
    RunResult r = run("lastduel", scene_of(b, steps));
    const uint32_t bg = colour_rgb(16 * 1 + 1), spr = colour_rgb(512 + 3);
    for (int x = 0; x < 16; x++) {
        SCOPED_TRACE(x);
        const uint32_t fg = colour_rgb(256 + uint32_t(x));
        // Group 1 (mask 0xFF10): pens 0-3 and 5-7 in front of the sprite,
        // pens 4 and 8-15 behind it (the see-through pen 0 counts only
        // behind: the mask alone shapes the front half).
        const bool front1 = (0xFF10u >> x & 1) == 0;
        EXPECT_EQ(r.rgb(160 + x, 82), front1 ? fg : spr);
        EXPECT_EQ(r.rgb(160 + x, 92), fg);
        // Group 0 (mask 0x007F), priority 0: every pen under the sprite, pen
        // 0 in neither half.
        EXPECT_EQ(r.rgb(192 + x, 82), spr);
        EXPECT_EQ(r.rgb(192 + x, 92), x == 0 ? bg : fg);
    }
}

// Mad Gear's foreground: transparent pen 15, group bit 4; a group-1 tile
// (mask 0x7F00, priority 1) keeps pens 0-7 and 15 in front of the sprite;
// group 0 (mask 0x80FF) shows neither half's pen 15. Sprite
// code 0 is drawn on Mad Gear; a record at y 384 is empty.
TEST_F(Lastduel, MadgearSplitGroupsAndSprites) {
    const Board b{true};
    std::vector<M68kStep> steps;
    append(steps, cell(b, true, 10, 5, 5, 0x10));
    append(steps, cell(b, true, 12, 5, 5, 0x00));
    append(steps, sprite(b, 0, 3, 0, 160, 72));
    append(steps, sprite(b, 1, 3, 0, 192, 72));
    append(steps, sprite(b, 2, 0, 2, 200, 120));
    append(steps, sprite(b, 3, 4, 2, 240, 0x180));
    RunResult r = run("madgear", scene_of(b, steps));
    const uint32_t bg = colour_rgb(16 + 1), spr = colour_rgb(512 + 3);
    for (int x = 0; x < 16; x++) {
        SCOPED_TRACE(x);
        const uint32_t fg = colour_rgb(256 + uint32_t(x));
        EXPECT_EQ(r.rgb(160 + x, 82), x < 8 || x == 15 ? fg : spr);
        EXPECT_EQ(r.rgb(192 + x, 82), spr);
        EXPECT_EQ(r.rgb(160 + x, 92), fg);
        EXPECT_EQ(r.rgb(192 + x, 92), x == 15 ? bg : fg);
    }
    EXPECT_EQ(r.rgb(205, 125), colour_rgb(512 + 32 + 0));
}

TEST_F(Lastduel, LastduelSkipsCodeZeroSprites) {
    const Board b{false};
    RunResult r = run("lastduel", scene_of(b, sprite(b, 0, 0, 2, 200, 120)));
    EXPECT_EQ(r.rgb(205, 125), colour_rgb(16 + 1));
}

// Byte writes replace the whole slot; offsets 8 and 14 name no slot.
TEST_F(Lastduel, ScrollSlots) {
    for (bool madgear : {false, true}) {
        SCOPED_TRACE(madgear);
        const Board b{madgear};
        const std::vector<M68kStep> steps = {
            m68k_write_w(b.scroll() + 6, 0x1234), m68k_write_b(b.scroll() + 6, 0x01),
            m68k_write_w(b.scroll() + 4, 0x0056), m68k_write_b(b.scroll() + 5, 0x78),
            m68k_write_w(b.scroll() + 2, 0x0222), m68k_write_w(b.scroll() + 8, 0x7777),
            m68k_write_w(b.scroll() + 14, 0x7777),
        };
        errorlog_capture(true);
        errorlog_clear_captured();
        run(madgear ? "madgear" : "lastduel", scene_of(b, steps), 2);
        int dropped = 0;
        for (const std::string& line : errorlog_captured()) dropped += line.find("no scroll slot") != std::string::npos;
        errorlog_capture(false);
        EXPECT_EQ(dropped, 2);
        EXPECT_EQ(lastduel_scroll[6], 0x0100u);
        EXPECT_EQ(lastduel_scroll[4], 0x0078u);
        EXPECT_EQ(lastduel_scroll[2], 0x0222u);
        for (int i : {0, 1, 3, 5, 7}) EXPECT_EQ(lastduel_scroll[i], 0u) << i;
    }
}

// The background under slots 6 (x) and 4 (y): the marker element's pen-1
// quarter moves with them.
TEST_F(Lastduel, BackgroundScroll) {
    const Board b{false};
    RunResult r = run("lastduel", scene_of(b, {m68k_write_w(b.scroll() + 6, 4), m68k_write_w(b.scroll() + 4, 2)}, 0x10));
    expect_probes(r, {{67, 21, colour_rgb(1)}, {68, 21, colour_rgb(2)}, {67, 22, colour_rgb(2)}, {76, 30, colour_rgb(1)}},
                  "scrolled marker");
}

// The flip written by the program reaches the tilemaps at the next frame
// drawn, not before.
TEST_F(Lastduel, FlipReachesTheTilemapsAtTheNextFrame) {
    const Board b{false};
    M68kBoardScene s = scene_of(b, {});
    s.late_steps = {m68k_write_w(0xFC4000, 0x31)};
    s.late_count = 7;
    std::vector<std::pair<int, int>> seen;  // (flip, tilemap attributes) after each frame
    RunOptions ro;
    ro.on_frame = [&] {
        if (lastduel_fg_tilemap) seen.emplace_back(lastduel_flip, lastduel_fg_tilemap->attributes);
    };
    run("lastduel", s, 6, ro);
    int flip_frame = -1, applied_frame = -1;
    for (size_t i = 0; i < seen.size(); i++) {
        if (seen[i].first && flip_frame < 0) flip_frame = int(i);
        if (seen[i].second && applied_frame < 0) applied_frame = int(i);
        EXPECT_TRUE(seen[i].second == 0 || seen[i].second == (TILEMAP_FLIPX | TILEMAP_FLIPY)) << i;
    }
    ASSERT_GE(flip_frame, 1);
    EXPECT_GE(applied_frame, flip_frame);
    EXPECT_LE(applied_frame, flip_frame + 1);
    EXPECT_EQ(seen.back().second, TILEMAP_FLIPX | TILEMAP_FLIPY);
}

// A sprite with code 0x1234 marks the pens of element 0x234 in its colour.
TEST_F(Lastduel, SpriteColourMarkingTakesTheCodeModuloTheSet) {
    const Board b{false};
    std::vector<uint8_t> marks;
    RunOptions ro;
    ro.on_frame = [&] {
        if (colors_in_use) marks.assign(colors_in_use + 512 + 32, colors_in_use + 512 + 48);
    };
    run("lastduel", scene_of(b, sprite(b, 0, 0x1234, 2, 300, 300)), 3, ro);
    ASSERT_EQ(marks.size(), 16u);
    for (int j = 0; j < 16; j++) {
        const int want = j == 0 || j == 1 || j == 9 ? 3 : j == 15 ? 7 : 0;
        EXPECT_EQ(marks[j], want) << j;
    }
}

// A frame brings levels 4, 4, 2 (Last Duel) or 6, 6, 5 (Mad Gear).
TEST_F(Lastduel, InterruptLevels) {
    for (bool madgear : {false, true}) {
        SCOPED_TRACE(madgear);
        const Board b{madgear};
        M68kBoardScene s = scene_of(b, {});
        RunOptions ro;
        ro.capture_ranges = {{0, b.ram(), b.ram() + 0x3FF}};
        RunResult r = run(madgear ? "madgear" : "lastduel", s, 6, ro);
        auto count = [&](int level) { return r.word(0, m68k_level_count(s, level)); };
        const int twice = madgear ? 6 : 4, once = madgear ? 5 : 2;
        const int a = count(twice), c = count(once);
        EXPECT_GE(c, 4);
        EXPECT_NEAR(a, 2 * c, 1);
        for (int l = 1; l <= 7; l++)
            if (l != twice && l != once) {
                EXPECT_EQ(count(l), 0) << l;
            }
        EXPECT_EQ(r.word(0, m68k_exception_count(s)), 0);
    }
}

// The command reaches the sound Z80, which is interrupted by the first
// YM2203's timer and plays the SSG tone.
TEST_F(Lastduel, SoundCommandInterruptAndTone) {
    for (bool madgear : {false, true}) {
        SCOPED_TRACE(madgear);
        const Board b{madgear};
        RunResult r = run(madgear ? "madgear" : "lastduel", scene_of(b, {m68k_write_w(0xFC4002, 0x1242)}), 12);
        const uint16_t ram = sound_ram(madgear);
        EXPECT_EQ(r.cpu_mem(1, ram + 4), 0x42);
        EXPECT_GE(cpu_word(r, 1, static_cast<uint16_t>(ram + 2)), 5);
        EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), 300.0);
    }
}

// Mad Gear's sound bank: bank 1 shows the region's last 16 KB at 8000 and
// 0xFF past the region at C000-CFFF; its OKIM6295 plays sample 1.
TEST_F(Lastduel, MadgearSoundBankAndSamples) {
    const Board b{true};
    SoundOptions quiet;
    quiet.tone = false;
    SoundOptions sample = quiet;
    sample.oki_sample = true;
    RunResult silent = run("madgear", scene_of(b, {}), 6, {}, quiet);
    RunResult r = run("madgear", scene_of(b, {}), 6, {}, sample);
    const uint16_t ram = sound_ram(true);
    EXPECT_EQ(r.cpu_mem(1, ram + 8), 0xB1);
    EXPECT_EQ(r.cpu_mem(1, ram + 9), 0xFF);
    EXPECT_EQ(r.cpu_mem(1, ram + 10), 0xFF);
    EXPECT_EQ(r.cpu_mem(1, ram + 11), 0xB1);
    const size_t n = r.pcm.size() / 2;
    EXPECT_GT(rms(ac_part(r.pcm, 0, n)), 4 * rms(ac_part(silent.pcm, 0, n)) + 100.0);
}

// The input words at FC4000-FC4006: Last Duel pairs ports 0/1 and 3/4,
// Mad Gear puts its ports in the high bytes.
TEST_F(Lastduel, InputWords) {
    struct Case {
        bool madgear;
        std::vector<DipSetting> dips;
        uint16_t words[4];
    } cases[] = {
        {false, {{3, 0x03, 0x01}, {5, 0x80, 0x00}}, {0xFFFF, 0x00FF, 0xFDFF, 0x007F}},
        {true, {{3, 0x01, 0x00}, {5, 0xF0, 0x00}}, {0xFEFF, 0x0F00, 0xFFFF, 0xFF00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.madgear);
        const Board b{c.madgear};
        std::vector<M68kStep> steps;
        for (uint32_t k = 0; k < 8; k += 2) steps.push_back(m68k_copy_w(0xFC4000 + k, b.ram() + 0x100 + k));
        RunOptions ro;
        ro.dips = c.dips;
        ro.capture_ranges = {{0, b.ram(), b.ram() + 0x1FF}};
        RunResult r = run(c.madgear ? "madgear" : "lastduel", scene_of(b, steps), 2, ro);
        for (uint32_t k = 0; k < 4; k++) EXPECT_EQ(r.word(0, b.ram() + 0x100 + 2 * k), c.words[k]) << k;
    }
}

TEST_F(Lastduel, InputListsEntriesAndMissingFiles) {
    EXPECT_EQ(input_list_problem(input_ports_lastduel, 1), "");
    EXPECT_EQ(input_list_problem(input_ports_madgear, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_lastduel), 6);
    EXPECT_EQ(input_list_ports(input_ports_madgear), 6);
    EXPECT_EQ(vt::entries_start_problem({&driver_lastduel, &driver_lstduela, &driver_lstduelb, &driver_madgear, &driver_madgearj, &driver_ledstorm}), "");
    // A missing file of no known dump is reported and warned about; the game
    // still starts.
    for (const char* file : {"lastduel.8c.7", "ledstorm.82.0"}) {
        const std::string game = std::string(file).substr(0, 8);
        const GameEntry* g = game == "lastduel" ? &driver_lastduel : &driver_ledstorm;
        RunOptions ro;
        ro.frames = 2;
        ro.capture_memory = false;
        ro.omit_files = {file};
        const RunResult r = run_game(g->name, blank_regions(g), ro);
        EXPECT_NE(r.output.find(std::string(file) + " NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos) << r.output;
    }
}

TEST_F(Lastduel, GoldenPictures) {
    for (const char* game : {"lastduel", "madgear"}) {
        SCOPED_TRACE(game);
        const Board b{std::string(game) == "madgear"};
        RunOptions ro;
        ro.png_device_path = "\\lastduel.png";
        RunResult r = run(game, showcase(b), 4, ro);
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + game + "_golden.png"), "");
    }
}

// The sprite RAM is 4 KB, 0xFC0000-0xFC0FFF: every word reads back through
// the 68000's map (both bytes); the sprites are drawn from its second half.
TEST(LastduelRam, SpriteRamReadsBackOverFourKilobytes) {
    EXPECT_EQ(m68k_ram_check_problem("lastduel", 0xFE0000, {{0xFC0000, 0xFC0000, 0x1000}}), "");
}

}  // namespace
