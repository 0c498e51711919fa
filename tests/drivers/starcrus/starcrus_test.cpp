// The Star Cruiser board end to end: positions stored inverted, the
// collision register from overlapping objects, the sound triggers with and
// without samples, the lamp, the golden picture and the entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardvideo/starcrus.h"
#include "ceshell/platform.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/samples.h"
#include "drivers/starcrus.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/starcrus_scenes.h"

namespace {

using namespace vt;

// Clears the board state before the run, so nothing leaks from an earlier test, and leaves it
// alone afterwards: callers read the global `starcrus` once this returns. The `frames` argument
// overwrites whatever `ro.frames` held. A failed run is reported by EXPECT, which does not stop
// the caller.
RunResult run_scene(const StarcrusScene& s, int frames = 3, RunOptions ro = {}) {
    starcrus_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game("starcrus", starcrus_images(game_list[find_game("starcrus")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

enum { SHIP1, SHIP2, PROJ1, PROJ2 };

// The stored byte is the complement of the written one: 0x5A (0101 1010) on port 7 must come back
// as 0xA5 (1010 0101) in p2_y.
TEST(StarcrusPorts, APositionWriteIsStoredInverted) {
    StarcrusScene s;
    s.out = {{0, 0x00}, {1, 0xFF}, {7, 0x5A}};
    run_scene(s, 2);
    EXPECT_EQ(starcrus.s1_x, 0xFF);
    EXPECT_EQ(starcrus.s1_y, 0x00);
    EXPECT_EQ(starcrus.p2_y, 0xA5);
}

// The register is active low and idles at 0xFF. Bit 3 drops for ship on ship (0xF7), bit 2 for
// projectile on projectile (0xFB), bit 1 for projectile 1 on ship 1 (0xFD) and bit 0 for
// projectile 2 on ship 2 (0xFE).
TEST(StarcrusCollisions, TheRegisterFollowsOverlappingObjects) {
    struct Case {
        const char* what;
        int s2x, p1x, p2x;
        uint8_t p1parm, p2parm;  // bit 3: can collide
        uint8_t want;
    } cases[] = {
        {"nothing touches", 200, 40, 80, 0x08, 0x08, 0xFF},
        {"ships alone", 106, 40, 80, 0x08, 0x08, 0xF7},
        {"projectiles without bit 3 drawn over each other", 200, 60, 60, 0x00, 0x00, 0xFF},
        {"projectiles with bit 3 over each other", 200, 60, 60, 0x08, 0x08, 0xFB},
        {"projectile 1 on ship 1", 200, 100, 20, 0x08, 0x00, 0xFD},
        {"projectile 2 on ship 2", 200, 20, 200, 0x00, 0x08, 0xFE},
        {"a projectile without bit 3 on a ship", 200, 100, 20, 0x00, 0x00, 0xFF},
    };
    // Every object sits at y 100, so the x columns alone decide what overlaps: ships at 100 and
    // 106 touch, at 100 and 200 they do not.
    for (const Case& c : cases) {
        StarcrusScene s;
        s.place(SHIP1, 100, 100);
        s.place(SHIP2, c.s2x, 100);
        s.place(PROJ1, c.p1x, 100);
        s.place(PROJ2, c.p2x, 100);
        // Launch (bit 5) and explode (bit 4) are active low, so 0x30 holds both off and the
        // parameter adds only the collide bit: 0x30 | 0x08 = 0x38.
        s.out.push_back({0x0A, static_cast<uint8_t>(0x30 | c.p1parm)});  // launch and explode bits off
        s.out.push_back({0x0B, static_cast<uint8_t>(0x30 | c.p2parm)});
        s.out.push_back({0x08, 0x20}), s.out.push_back({0x09, 0xE0});
        RunResult r = run_scene(s);
        EXPECT_EQ(r.mem(STARCRUS_COLLISION), c.want) << c.what;
        // Applies to the two rows with both projectiles at x 60. The lit pixel shows that the pair
        // without bit 3 really was drawn, so its 0xFF comes from the missing bit and not from
        // absent pictures.
        if (c.p1x == c.p2x) {
            EXPECT_EQ(r.rgb(c.p1x + 7, 107), 0xFFFFFFu) << c.what << ": drawn";
        }
    }
}

// Channel and sample number of each start, in order. It lives at namespace scope because the
// observer lambda captures nothing.
std::vector<std::pair<int, int>> started;

// Four silent samples of 20000 / 11025, about 1.8 seconds each, so one started in a step cannot
// run out before the step checks it.
void install_samples() {
    auto* set = new SampleSet;
    set->total = 4;
    for (int i = 0; i < 4; i++) {
        auto s = std::make_unique<Sample>();
        s->resolution = 8;
        s->frequency = 11025;
        s->length = 20000;
        s->samples8.reset(new int8_t[20000]());
        set->sample.push_back(std::move(s));
    }
    Machine->samples = set;
}

// Calls `step` once, at frame 3 of a run, with the start observer set.
void at_frame_3(bool with_samples, const std::function<void()>& step) {
    RunOptions ro;
    ro.frames = 5;
    bool done = false;
    // Later callbacks return at once through `done`.
    ro.on_frame = [&] {
        if (done || current_frame_number() < 3) return;
        done = true;
        if (with_samples) install_samples();
        // Drops the starts of an earlier pass; the observer is set only around the step, so the
        // scene's own writes are not recorded.
        started.clear();
        sample_start_observer = [](int32_t ch, int32_t n) { started.push_back({ch, n}); };
        step();
        sample_start_observer = nullptr;
    };
    run_scene(StarcrusScene{}, 5, ro);
    // Without this a run that never reached frame 3 would leave the step unexecuted and `started`
    // stale.
    EXPECT_TRUE(done);
}

// Both engines share channel 0 and sample 0, switched by bit 5, active low. The engine_playing
// flag must follow the writes even when no samples are loaded.
TEST(StarcrusSound, TheEngineStartsOnceAndStopsWithBothOff) {
    for (bool with_samples : {false, true}) {
        std::vector<int> playing;
        at_frame_3(with_samples, [&] {
            starcrus_ship_parm_1_w(0, 0x00);  // engine 1 on: start
            starcrus_ship_parm_2_w(0, 0x00);  // engine 2 on: nothing more
            starcrus_ship_parm_1_w(0, 0x20);  // engine 1 off: still playing
            playing.push_back(starcrus.engine_playing);
            if (with_samples) playing.push_back(sample_playing(0));
            starcrus_ship_parm_2_w(0, 0xA0);  // both off: stopped
            playing.push_back(starcrus.engine_playing);
            if (with_samples) playing.push_back(sample_playing(0));
        });
        EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 0}})) << with_samples;
        EXPECT_EQ(playing, with_samples ? (std::vector<int>{1, 1, 0, 0}) : (std::vector<int>{1, 0}));
    }
}

TEST(StarcrusSound, ExplosionsShareAChannelAndLaunchesStartOncePerPress) {
    at_frame_3(false, [] {
        starcrus_proj_parm_1_w(0, 0x0F);  // explode 1 and launch 1 on
        starcrus_proj_parm_2_w(0, 0x0F);  // explode 2 joins the playing explosion; launch 2
        starcrus_proj_parm_1_w(0, 0x0F);  // held: nothing
        starcrus_proj_parm_1_w(0, 0x3F);  // explode 1 off, explode 2 still on; launch 1 released
        starcrus_proj_parm_2_w(0, 0x3F);  // both off: the end of the explosion
        starcrus_proj_parm_1_w(0, 0x1F);  // launch 1 again
    });
    // The first write starts the explosion (1,1), then launch 1 (2,3); the second adds only launch
    // 2 (3,3). Sample 2 replaces the explosion on channel 1 once both explode bits are off, and
    // the last pair is launch 1 pressed again after its release.
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {3, 3}, {1, 2}, {2, 3}}));
}

// The lamp is active low. Both values keep bit 5 set, so only bit 7 changes between them.
TEST(StarcrusLamp, LampTwoFollowsBitSeven) {
    std::vector<int> lamp;
    at_frame_3(false, [&] {
        starcrus_ship_parm_2_w(0, 0x20);
        lamp.push_back(platform_led_state(2));
        starcrus_ship_parm_2_w(0, 0xA0);
        lamp.push_back(platform_led_state(2));
    });
    EXPECT_EQ(lamp, (std::vector<int>{1, 0}));
}

TEST(StarcrusFamily, GoldenPicture) {
    StarcrusScene s;
    s.place(SHIP1, 60, 60);
    s.place(SHIP2, 180, 90);
    s.place(PROJ1, 100, 150);
    s.place(PROJ2, 140, 200);
    s.out.push_back({0x08, 0x38}), s.out.push_back({0x09, 0xE4});
    RunOptions ro;
    ro.png_device_path = "\\starcrus.png";
    RunResult r = run_scene(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/starcrus_golden.png"), "");
}

TEST(StarcrusFamily, TheEntryStartsAndReadsItsInputs) {
    const int i = find_game("starcrus");
    ASSERT_GE(i, 0);
    EXPECT_EQ(game_list[i]->drv, &machine_starcrus);
    RunOptions ro;
    ro.keys = {{1, VK_COIN1, true}};
    RunResult r = run_scene(StarcrusScene{}, 4, ro);
    EXPECT_GE(r.mem(STARCRUS_IRQS), 2);
    EXPECT_EQ(r.mem(STARCRUS_PORT0), 0xFF);
    // Inputs are active low: 0xEA is 1110 1010, and with the coin released bit 4 would be set,
    // giving 0xFA.
    EXPECT_EQ(r.mem(STARCRUS_PORT2), 0xEA);  // coin 1 held (bit 4), 90 seconds, 1 coin, standard
    EXPECT_EQ(input_list_problem(input_ports_starcrus, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_starcrus), 3);
}

}  // namespace
