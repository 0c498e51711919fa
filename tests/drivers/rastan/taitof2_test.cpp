// The Taito F2 boards: entries start from scheme-named sets (finalb and
// megab through a test list), the input lists are sound, the frame's two
// interrupts, sprite placement and the global offset, Growl's sprite banks,
// the text layer's RAM characters and their byte order, the see-through
// sprite, the YM2610 status and interrupt, and one golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardlogic/taitof2.h"
#include "boardsound/rastan.h"
#include "boardvideo/taitof2.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "drivers/taitof2.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/rastan_scenes.h"

extern const GameEntry driver_liquidk, driver_liquidku, driver_mizubaku, driver_growl, driver_growlu, driver_runark;

namespace taitof2_test {

namespace {

using namespace vt::rastan;
using vt::M68kBoardScene;
using vt::M68kStep;

constexpr uint32_t RESULTS = 0x10E000;

void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

M68kBoardScene scene() {
    M68kBoardScene s;
    s.ram = F2_RAM;
    return s;
}

vt::RunResult run(const GameEntry* game, const M68kBoardScene& s, const Sound& snd = {}, int frames = 3,
                  bool png = false) {
    rastan_link_reset_for_test();
    taitof2_video_reset_for_test();
    vt::RunOptions ro;
    ro.frames = frames;
    ro.capture_ranges = {{0, RESULTS, RESULTS + 0xF}, {0, F2_RAM, F2_RAM + 0x1F}};
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game(game->name, f2_regions(game, s, snd), ro);
}

class TaitoF2 : public ::testing::Test {
protected:
    // finalb and megab are left out of the program's list.
    std::vector<const GameEntry*> list = vt::program_list_with({&driver_finalb, &driver_megab});
    const GameEntry* const* saved = game_list;
    void SetUp() override { game_list = list.data(); }
    void TearDown() override { game_list = saved; }
};

TEST_F(TaitoF2, EveryEntryStartsFromSchemeNamedSets) {
    const GameEntry* games[] = {&driver_finalb,  &driver_megab,  &driver_liquidk, &driver_liquidku,
                                &driver_mizubaku, &driver_growl, &driver_growlu,  &driver_runark};
    for (const GameEntry* g : games) {
        SCOPED_TRACE(g->name);
        vt::RunOptions ro;
        ro.frames = 2;
        ro.capture_memory = false;
        const vt::RunResult r = vt::run_game(g->name, vt::blank_regions(g), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    }
    const struct {
        const InputPortTemplate* list;
        int ports;
    } lists[] = {{input_ports_finalb, 5}, {input_ports_liquidk, 5}, {input_ports_growl, 7}, {input_ports_megab, 7}};
    for (const auto& l : lists) {
        EXPECT_EQ(vt::input_list_problem(l.list, 2), "");
        EXPECT_EQ(vt::input_list_ports(l.list), l.ports);
    }
}

// Mega Blade's input handler: offsets 0-6 are the switches, others 0xFF
// with a log line; its machine runs a program through its own map.
TEST_F(TaitoF2, MegabInputsAndMachine) {
    errorlog_capture(true);
    errorlog_clear_captured();
    EXPECT_EQ(megab_input_r(8), 0xFFu);
    const auto lines = errorlog_captured();
    errorlog_capture(false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("megab_input_r offset: 0008"), std::string::npos);
    M68kBoardScene s;
    s.ram = 0x20F000;
    s.steps = {vt::m68k_copy_w(0x120000, 0x20E000), vt::m68k_copy_w(0x120006, 0x20E002)};
    rastan_link_reset_for_test();
    vt::RunOptions ro;
    ro.frames = 2;
    ro.capture_ranges = {{0, 0x20E000, 0x20E003}};
    const vt::RunResult r = vt::run_game("megab", f2_regions(&driver_megab, s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, 0x20E000), 0xFF);  // every switch at its default, bits 4-7 read 1
    EXPECT_EQ(r.word(0, 0x20E002), 0xFF);
}

TEST(TaitoF2Video, SpritePositions) {
    const struct {
        int v, limit, at;
    } cases[] = {{330, 320, -182}, {320, 320, 320}, {0x1F8, 320, -8}, {257, 256, -255}, {256, 256, 256}, {0x210, 320, 16}};
    for (const auto& c : cases) EXPECT_EQ(taitof2_sprite_position(c.v, c.limit), c.at) << c.v;
}

// The global offset (50, 0) moves the first object (at 100, 40, one tile
// chained to its right) to 150; bit 14 of the second object's first record
// keeps the whole second object (at 100, 100) where it is.
TEST(TaitoF2Video, GlobalOffsetAndItsOptOut) {
    M68kBoardScene s = scene();
    s.steps = {f2_colour(3, 1, 0xF000), vt::m68k_write_w(0x900000 + 16 * 2 + 4, 50)};
    add(s.steps, f2_record(3, 1, 100, 40, 3));
    add(s.steps, f2_record(4, 1, 0, 0, 0x1000 | 0x4000 | 0x8000));
    add(s.steps, f2_record(5, 1, 100 | 0x4000, 100, 3));
    add(s.steps, f2_record(6, 1, 0, 0, 0x1000 | 0x4000 | 0x8000));
    const vt::RunResult r = run(&driver_liquidk, s);
    ASSERT_EQ(r.result, 0) << r.output;
    const uint32_t red = rgbx_of(0xF000);
    EXPECT_EQ(r.rgb(150, 40), red);
    EXPECT_EQ(r.rgb(181, 55), red);
    EXPECT_NE(r.rgb(149, 40), red);
    EXPECT_EQ(r.rgb(100, 100), red);
    EXPECT_EQ(r.rgb(131, 115), red);
    EXPECT_NE(r.rgb(132, 100), red);
}

// Growl: writes to 500000-500007 only log; 3 at 50000A sets bank 5.
TEST(TaitoF2Video, GrowlSpriteBanks) {
    M68kBoardScene s = scene();
    s.steps = {vt::m68k_write_w(0x500002, 7), vt::m68k_write_w(0x50000A, 3)};
    errorlog_capture(true);
    errorlog_clear_captured();
    const vt::RunResult r = run(&driver_growl, s, {}, 2);
    const auto lines = errorlog_captured();
    errorlog_capture(false);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(taitof2_sprite_bank(1), 1024u);
    EXPECT_EQ(taitof2_sprite_bank(5), 0xC00u);
    auto logged = [&lines](const char* text) {
        return std::any_of(lines.begin(), lines.end(), [text](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("bank 1, new value: 1c00"));
    EXPECT_TRUE(logged("bank 5, new value: 0c00"));
    taitof2_video_reset_for_test();
}

// Character RAM: words read back as written, a byte write changes its byte;
// the text cell 0x0341 draws character 0x41 (all pen 3) in colours 48-51.
TEST(TaitoF2Video, TextLayerFromCharacterRam) {
    M68kBoardScene s = scene();
    s.steps = {vt::m68k_write_w(0x806000, 0x1234), vt::m68k_write_w(0x806002, 0xABCD),
               vt::m68k_write_b(0x806003, 0x56), vt::m68k_copy_w(0x806000, RESULTS),
               vt::m68k_copy_w(0x806002, RESULTS + 2), vt::m68k_write_w(0x200000 + 2 * 51, 0xFF00),
               vt::m68k_write_w(0x804000 + 2 * (64 * 10 + 10), 0x0341)};
    for (int row = 0; row < 8; row++) s.steps.push_back(vt::m68k_write_w(0x806000 + 16 * 0x41 + 2 * row, 0xFFFF));
    const vt::RunResult r = run(&driver_liquidk, s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, RESULTS), 0x1234);
    EXPECT_EQ(r.word(0, RESULTS + 2), 0xAB56);
    EXPECT_EQ(r.rgb(80, 80), rgbx_of(0xFF00));
    EXPECT_EQ(r.rgb(87, 87), rgbx_of(0xFF00));
    EXPECT_NE(r.rgb(88, 80), rgbx_of(0xFF00));
}

// A see-through sprite (colour 0xFF; pen 15 on its left half, pen 3 on its
// right) over a red sprite: its left half shows background 1, not the red
// sprite; its right half itself.
TEST(TaitoF2Video, SeeThroughSpriteShowsTheBackgrounds) {
    M68kBoardScene s = scene();
    s.steps = {f2_colour(1, 1, 0x00F0), f2_colour(3, 1, 0xF000), f2_colour(255, 3, 0x0FF0)};
    add(s.steps, f2_home_scroll());
    for (int col = 10; col < 20; col++)
        for (int row = 10; row < 20; row++) add(s.steps, f2_cell(0, col, row, 1, 1));
    add(s.steps, f2_record(3, 1, 100, 100, 3));
    add(s.steps, f2_record(4, 4, 104, 104, 0xFF));
    const vt::RunResult r = run(&driver_liquidk, s);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(101, 101), rgbx_of(0xF000));  // outside the square
    EXPECT_EQ(r.rgb(106, 110), rgbx_of(0x00F0));  // background through the left half
    EXPECT_EQ(r.rgb(114, 110), rgbx_of(0x0FF0));  // the sprite's right half
}

// Level 6 comes once a frame and level 5 after it; the YM2610's status
// reads with bit 0 set and its timer interrupts the Z80.
TEST(TaitoF2Board, InterruptsStatusAndYmInterrupt) {
    M68kBoardScene s = scene();
    s.level_steps[6] = {vt::m68k_write_w(RESULTS + 4, 6)};
    s.level_steps[5] = {vt::m68k_copy_w(RESULTS + 4, RESULTS + 6), vt::m68k_write_w(RESULTS + 4, 5)};
    Sound snd;
    snd.status_probe = true;
    snd.timer_irq = true;
    const vt::RunResult r = run(&driver_liquidk, s, snd, 6);
    ASSERT_EQ(r.result, 0) << r.output;
    const int l6 = r.word(0, vt::m68k_level_count(s, 6)), l5 = r.word(0, vt::m68k_level_count(s, 5));
    EXPECT_GE(l6, 5);
    EXPECT_LE(l6 - l5, 1);
    EXPECT_GE(l5, l6 - 1);
    EXPECT_EQ(r.word(0, RESULTS + 6), 6);  // each level 5 follows a level 6
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_EQ(r.cpu_mem(1, superman_counter(STATUS_SEEN)) & 1, 1);
    EXPECT_GE(r.cpu_mem(1, superman_counter(IRQ_COUNT)), 10);
}

TEST(TaitoF2Video, GoldenPicture) {
    const vt::RunResult r = run(&driver_liquidk, f2_picture(), {}, 3, true);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(60, 60), rgbx_of(0xF000));  // the chained object's first tile
    EXPECT_EQ(r.rgb(91, 75), rgbx_of(0xF000));  // the tile chained to its right
    EXPECT_EQ(r.rgb(75, 91), rgbx_of(0xF000));  // and the one below the first
    EXPECT_NE(r.rgb(91, 91), rgbx_of(0xF000));
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/liquidk_golden.png"), "");
}

}  // namespace

}  // namespace taitof2_test
