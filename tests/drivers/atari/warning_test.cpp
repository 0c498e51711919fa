// The sound-off warning box of the Atari Games boards, end to end: a
// test-only entry whose game init asks for the warning and whose video update
// draws it, run with sound on and off, with and without the "3" key.
#include <gtest/gtest.h>

#include <vector>

#include "boardlogic/atari_support.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "support/board_harness.h"

namespace {

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_ROM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_ROM}, {}};

void warn_update(Bitmap* bitmap, int32_t) {
    host_bitmap_clear(bitmap);
    atari_update_warnings(bitmap);
}

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1000000, read_map, write_map};
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.total_colors = 2;
    m.vh_update = warn_update;
    return m;
}
MachineDescription machine = make_machine();

using namespace port_templates;
const InputPortTemplate ports[] = {PORT_START, bit(0x01, 0x00, IPT_COIN1), LIST_END};
const RomModule roms[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("t_atwarn.81.0", 0xF000, 0x1000, 0),
                          ROM_LIST_END()};
const GameEntry t_atwarn = {"atari_warning_test", &driver_root, "t_atwarn", "Atari warning test", "2026", "test",
                            &machine, ports, atari_show_sound_warning, roms, 0};
// A board of the same family whose game init asks for no box (as Klax's).
const GameEntry t_atquiet = {"atari_warning_test", &t_atwarn, "t_atquiet", "Atari warning test, no box", "2026",
                             "test", &machine, ports, nullptr, roms, 0};

class AtariWarning : public ::testing::Test {
protected:
    std::vector<const GameEntry*> list = vt::program_list_with({&t_atwarn, &t_atquiet});
    void SetUp() override { game_list = list.data(); }
    void TearDown() override { game_list = program_game_list; }

    // Runs 10 frames; returns the countdown after each shown frame of the game.
    std::vector<int32_t> run(bool sound, std::vector<vt::KeyEvent> keys, vt::RunResult* out = nullptr,
                             const char* game = "t_atwarn") {
        vt::RegionImages images = vt::blank_regions(&t_atwarn);
        std::vector<uint8_t>& rom = images[0x81];
        rom[0xF000] = 0x4C, rom[0xF001] = 0x00, rom[0xF002] = 0xF0;  // JMP self
        rom[0xFFFC] = 0x00, rom[0xFFFD] = 0xF0;
        vt::RunOptions o;
        o.frames = 10;
        o.sound = sound;
        o.keys = std::move(keys);
        std::vector<int32_t> counts;
        o.on_frame = [&] { counts.push_back(atari_warning_countdown()); };
        vt::RunResult r = vt::run_game(game, images, o);
        EXPECT_EQ(r.result, 0) << r.output;
        if (out) *out = r;
        return counts;
    }
};

TEST_F(AtariWarning, SoundOffShowsTheBoxForFifteenSecondsUnlessThreeIsPressed) {
    vt::RunResult r;
    std::vector<int32_t> counts = run(false, {}, &r);
    ASSERT_FALSE(counts.empty());
    EXPECT_NEAR(counts.back(), 900 - r.frames_run, 1) << "counting down from 15 seconds of frames";
    // The box is drawn in the middle of the screen.
    int lit = 0;
    for (int x = 0; x < 336; x++) lit += r.rgb(x, 120) != r.rgb(0, 0);
    EXPECT_GT(lit, 0);

    counts = run(false, {{4, vt::VK_COIN1, true}});
    EXPECT_EQ(counts.back(), 0) << "the 3 key ends it";

    run(false, {});
    counts = run(true, {});
    EXPECT_EQ(counts.back(), 0) << "nothing with sound on, nothing left from the game before";
}

TEST_F(AtariWarning, ABoxStillCountingWhenItsGameEndsIsNotShownOverTheNextGame) {
    std::vector<int32_t> counts = run(false, {});
    ASSERT_GT(counts.back(), 0);
    vt::RunResult r;
    counts = run(false, {}, &r, "t_atquiet");
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back(), 0);
    for (int x = 0; x < 336; x++) ASSERT_EQ(r.rgb(x, 120), r.rgb(0, 0)) << "a box drawn at x " << x;
}

}  // namespace
