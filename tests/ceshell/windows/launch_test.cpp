// The options a launch hands the platform and the core.
#include <gtest/gtest.h>

#include "ceshell/gamelistmodel.h"
#include "ceshell/launch.h"
#include "ceshell/platform.h"
#include "core/machine.h"
#include "device/device_headless.h"
#include "windows_fixture.h"

using namespace windows_test;

namespace {

using Launch = WindowsTest;

// Checks what a launch copies from the menu into the platform's and the core's options, and what
// it does to a machine's screen size. launch_prepare writes into shared globals, so the table test
// spoils some of them before each case to see them put back. The vector test swaps in its own
// machine description, and the last test plays a scripted game to see the sound rate reach the
// audio device.
TEST_F(Launch, OptionsFollowTheMenuToggles) {
    struct Case {
        const char* what;
        MenuOptions menu;
        int32_t rate, no_rotation, flip_x, flip_y, flicker, translucency, antialias, throttle;
    };
    // Builds default options and lets the passed function change them, so each row below shows
    // only what differs from the defaults.
    auto menu = [](auto set) {
        MenuOptions m;
        set(m);
        return m;
    };
    // Both rotations set no_rotation, and right adds both flips, which is half a turn away from
    // left. The last column is the reverse of its menu toggle: disabling the throttle gives 0.
    const Case cases[] = {
        {"defaults", MenuOptions{}, 0, 0, 0, 0, 0, 0, 0, 1},
        {"sound", menu([](MenuOptions& m) { m.sound = 1; }), 11025, 0, 0, 0, 0, 0, 0, 1},
        {"right", menu([](MenuOptions& m) { m.rotate_right = 1; }), 0, 1, 1, 1, 0, 0, 0, 1},
        {"left", menu([](MenuOptions& m) { m.rotate_left = 1; }), 0, 1, 0, 0, 0, 0, 0, 1},
        {"vector", menu([](MenuOptions& m) { m.flicker = m.translucency = m.antialiasing = 1; }), 0, 0, 0, 0, 254, 1, 1,
         1},
        {"no throttle", menu([](MenuOptions& m) { m.disable_throttling = 1; }), 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What an earlier run left behind is put back.
        PortOptions& port = *port_options_get();
        // These three values differ from the ones expected after the launch, so a field that is
        // left alone fails its check.
        port.gamma = 1.7;
        port.brightness = 40;
        port.frameskip = 5;
        launch_prepare(RUNME, c.menu);
        EXPECT_EQ(port.gamma, 1.0);
        EXPECT_EQ(port.brightness, 100);
        EXPECT_EQ(port.frameskip, 0);
        EXPECT_EQ(port.depth, 8);
        // The platform's sound switch follows the rate: on at 11025, off at 0.
        EXPECT_EQ(port.sound, c.rate != 0);
        EXPECT_EQ(port.throttle, c.throttle);
        EXPECT_EQ(core_options.sample_rate, c.rate);
        EXPECT_EQ(Machine->sample_rate, c.rate);
        EXPECT_EQ(core_options.no_rotation, c.no_rotation);
        EXPECT_EQ(core_options.flip_x, c.flip_x);
        EXPECT_EQ(core_options.flip_y, c.flip_y);
        // The two values joined by OR are zero only if both are, so the rotation cases too must
        // leave the turn options off.
        EXPECT_EQ(core_options.turn_left | core_options.turn_right, 0);
        EXPECT_EQ(core_options.vector_flicker, c.flicker);
        EXPECT_EQ(core_options.vector_translucency, c.translucency);
        EXPECT_EQ(core_options.vector_antialias, c.antialias);
        EXPECT_EQ(core_options.vector_beam, 0x10000);
        EXPECT_EQ(core_options.no_rom_prompt, 1);
        EXPECT_EQ(core_options.cheats_enabled | core_options.samples_enabled | core_options.error_log, 0);
        EXPECT_EQ(core_options.artwork_enabled, 1);
        EXPECT_EQ(core_options.opl_emulated, 1);
    }
}

TEST_F(Launch, AVectorGameIsFittedToTheScreenOnce) {
    MachineDescription vector_machine = *games[ZETA].drv;
    vector_machine.video_attributes = VIDEO_VECTOR_DISPLAY;
    vector_machine.screen_width = 400;
    vector_machine.screen_height = 300;
    games[ZETA].drv = &vector_machine;
    launch_prepare(ZETA, MenuOptions{});
    EXPECT_EQ(vector_machine.screen_width, 240);
    EXPECT_EQ(vector_machine.screen_height, 192);
    // 240 by 192 already fits the 240 by 320 screen, so a second launch must not shrink it again.
    launch_prepare(ZETA, MenuOptions{});
    EXPECT_EQ(vector_machine.screen_width, 240);
    EXPECT_EQ(vector_machine.screen_height, 192);
    // Too tall: the screen's height.
    vector_machine.screen_width = 200;
    vector_machine.screen_height = 400;
    launch_prepare(ZETA, MenuOptions{});
    EXPECT_EQ(vector_machine.screen_height, 320);
    // In whole numbers this is 76800 / 400 = 192.
    EXPECT_EQ(vector_machine.screen_width, 240 * 320 / 400);
    // A raster game is left alone.
    MachineDescription& raster = *games[RUNME].drv;
    // Wider than the screen's 240, so fitting a raster game by mistake would change it.
    raster.screen_width = 400;
    launch_prepare(RUNME, MenuOptions{});
    EXPECT_EQ(raster.screen_width, 400);
}

TEST_F(Launch, SoundOnRunsTheWaveOutputAtTheLaunchRate) {
    MenuOptions menu;
    menu.sound = 1;
    // The script has to be in place before LaunchGame, which returns only when the game has ended.
    script_game(15);
    EXPECT_EQ(LaunchGame(RUNME, menu), 0);
    // Well below the 15 scripted, so the test does not hang on an exact number of updates.
    EXPECT_GT(video_updates, 5);
    EXPECT_EQ(headless_audio_rate(), 11025);
    EXPECT_GT(headless_audio().size(), 0u);
}

}  // namespace
