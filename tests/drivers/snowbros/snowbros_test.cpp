// The Snow Bros board: every entry starts from scheme-named files; the
// sprite records' placement rules by pixel probes and one golden picture;
// the frame's three interrupts in order; the sound latch both ways with an
// NMI, and 3 in its place with sound off; the YM3812's tone and interrupts.
#include <gtest/gtest.h>

#include <string>

#include "core/driver.h"
#include "drivers/snowbros.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/snowbros_scenes.h"

extern const GameEntry driver_snowbros, driver_snowbroa, driver_snowbrob, driver_snowbroj;

namespace {

using namespace vt::snowbros;

uint32_t rgb_of(uint16_t w) {
    auto gun = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return gun(w & 31) << 16 | gun((w >> 5) & 31) << 8 | gun((w >> 10) & 31);
}

vt::RunResult run(const vt::M68kBoardScene& main, int frames, bool sound = true, bool png = false) {
    vt::RunOptions ro;
    ro.frames = frames;
    ro.sound = sound;
    ro.capture_ranges = {{0, RAM, RAM + 0x1FF}};
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game("snowbros", regions(main), ro);
}

TEST(SnowbrosBoard, EveryEntryStartsFromSchemeNamedSets) {
    EXPECT_EQ(vt::entries_start_problem({&driver_snowbros, &driver_snowbroa, &driver_snowbrob, &driver_snowbroj}), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_snowbros, 2), "");
}

TEST(SnowbrosVideo, RecordPlacement) {
    const vt::M68kBoardScene main = main_scene();
    const vt::RunResult r = run(main, 3, true, true);
    ASSERT_EQ(r.result, 0) << r.output;
    struct Probe {
        int x, y;
        uint16_t colour;
        const char* what;
    } probes[] = {
        {255, 40, SPRITE_COLOUR, "an absolute record at X 250"},
        {8, 40, SPRITE_COLOUR, "a relative record past 511 is reduced"},
        {23, 55, SPRITE_COLOUR, "... over its whole cell"},
        {7, 40, BACK_COLOUR, "... and no further"},
        {0, 80, SPRITE_COLOUR, "a record at X -15 is drawn"},
        {1, 80, BACK_COLOUR, "... only its last column shows"},
        {100, 16, SPRITE_COLOUR, "a record at Y 1 is drawn"},
        {100, 17, BACK_COLOUR, "... only its last row shows"},
        {180, 239, SPRITE_COLOUR, "a record at Y 239 is drawn"},
        {140, 16, BACK_COLOUR, "nothing else"},
    };
    for (const Probe& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), rgb_of(p.colour)) << p.what;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/snowbros_golden.png"), "");
}

// Each level's routine shifts a record of the levels taken: the newest
// three (wherever the run stopped in a frame) follow the order 4, 3, 2.
TEST(SnowbrosBoard, InterruptLevelsInOrder) {
    const vt::M68kBoardScene main = main_scene(false);
    const vt::RunResult r = run(main, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    auto before = [](int level) { return level == 4 ? 2 : level + 1; };
    const int newest = r.word(0, RAM + 0x100), middle = r.word(0, RAM + 0x102), oldest = r.word(0, RAM + 0x104);
    ASSERT_GE(newest, 2);
    ASSERT_LE(newest, 4);
    EXPECT_EQ(middle, before(newest));
    EXPECT_EQ(oldest, before(middle));
    const int c4 = r.word(0, vt::m68k_level_count(main, 4)), c3 = r.word(0, vt::m68k_level_count(main, 3)),
              c2 = r.word(0, vt::m68k_level_count(main, 2));
    EXPECT_GE(c2, 3);
    EXPECT_TRUE(c4 >= c3 && c3 >= c2 && c4 <= c2 + 1) << c4 << " " << c3 << " " << c2;
}

// The command reaches the Z80 with an NMI; its reply (the command plus one)
// comes back through latch 1. With sound off nothing answers: 3 is read.
TEST(SnowbrosBoard, SoundLatchBothWays) {
    const vt::M68kBoardScene main = main_scene(false);
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        const vt::RunResult r = run(main, 3, sound);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, vt::m68k_copy(main, 0)), sound ? COMMAND + 1 : 3);
        if (sound) {
            EXPECT_EQ(r.cpu_mem(1, NMI_COUNTER), 1);
        }
    }
}

TEST(SnowbrosSound, ToneAndTimerInterrupts) {
    const vt::RunResult r = run(main_scene(false), 6);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
    const double hz = 0x144 * (3579545.0 / 72.0) / double(1 << 16);
    const double period = vt::mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
    EXPECT_NEAR(period, r.pcm_rate / hz, r.pcm_rate / hz * 0.05);
    EXPECT_GT(r.cpu_mem(1, TIMER_COUNTER), 3);
}

}  // namespace
