// The windowed device: opens a window on the X display (under Xvfb in the
// test command), shows the device screen scaled by a whole factor with
// nearest-neighbour pixels, takes the window's close as a quit request.
// Skipped where there is no display, unless VORN_WINDOW_TESTS=required.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "device/device.h"
#include "device/device_sdl.h"

#if defined(VORN_HAVE_SDL2)
#include <SDL.h>

#include "support/window_test_env.h"

namespace {

class SdlWindow : public ::testing::Test {
protected:
    std::filesystem::path root;
    bool started = false;
    void SetUp() override {
        VORN_WINDOW_TEST_SETUP();
        started = true;
        // A folder of this process's own: ctest runs the tests side by side.
        root = std::filesystem::temp_directory_path() / ("vornce3-sdl-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(root);
        device_backend_set(device_sdl_backend());
        device_sdl_set_scale(2);
        ASSERT_TRUE(device_open(root.string().c_str()));
    }
    void TearDown() override {
        if (!started) return;
        device_close();
        device_backend_set(nullptr);
        device_model_set({"", 1, DEVICE_SCREEN_WIDTH});
        std::filesystem::remove_all(root);
        vt::window_leak_check_pause(false);
    }
};

TEST_F(SdlWindow, ShowsTheScreenScaledByAWholeFactor) {
    uint16_t* s = device_screen();
    for (int i = 0; i < DEVICE_SCREEN_PIXELS; i++) s[i] = 0;
    s[0] = 0xF800;                                    // red at the top-left pixel
    s[319 * DEVICE_SCREEN_WIDTH + 239] = 0x001F;      // blue at the bottom-right
    device_screen_present();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(device_sdl_window_pixels(&px, &w, &h));
    ASSERT_EQ(w, 480);
    ASSERT_EQ(h, 640);
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFF; };
    EXPECT_EQ(at(0, 0), 0xFF0000u);
    EXPECT_EQ(at(1, 1), 0xFF0000u);  // one device pixel covers 2 x 2
    EXPECT_EQ(at(2, 0), 0u);
    EXPECT_EQ(at(479, 639), 0x0000FFu);
    EXPECT_EQ(at(478, 638), 0x0000FFu);
    EXPECT_EQ(at(477, 639), 0u);
}

TEST_F(SdlWindow, GameFramesGoThroughTheModelsLayout) {
    ASSERT_TRUE(device_model_set({"rotated", -320, 1}));
    uint16_t* fb = device_frame_buffer_begin();
    ASSERT_NE(fb, nullptr);
    fb[-320 * 5 + 7] = 0xF800;  // screen pixel (5, 7)
    device_frame_buffer_end();
    device_frame_shown(0, 0, 8, nullptr);
    EXPECT_EQ(device_screen()[7 * DEVICE_SCREEN_WIDTH + 5], 0xF800);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(device_sdl_window_pixels(&px, &w, &h));
    EXPECT_EQ(px[static_cast<size_t>(14) * w + 10] & 0xFFFFFF, 0xFF0000u);
}

TEST_F(SdlWindow, WindowCloseIsAQuitRequestAndKeysFollowTheKeyboard) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.scancode = SDL_SCANCODE_INSERT;  // device button 1
    SDL_PushEvent(&ev);
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.scancode = SDL_SCANCODE_LCTRL;
    SDL_PushEvent(&ev);
    ev = SDL_Event{};
    ev.type = SDL_QUIT;
    SDL_PushEvent(&ev);
    // The window system may have queued events of its own (the pointer
    // entering the new window, say) before ours: wait for ours.
    DeviceEvent e;
    for (int tries = 0; tries < 100; tries++) {
        ASSERT_EQ(device_wait_event(&e, 1000), DEVICE_WAIT_EVENT);
        if (e.type == DeviceEventType::key_down) break;
        ASSERT_NE(e.type, DeviceEventType::quit) << "the quit request came before the keys";
    }
    EXPECT_EQ(e.type, DeviceEventType::key_down);
    EXPECT_EQ(e.key, 193);
    EXPECT_TRUE(device_key_is_down(193));
    EXPECT_TRUE(device_pump_events());
    EXPECT_TRUE(device_key_is_down(162));
    EXPECT_TRUE(device_key_is_down(17));  // either control key
}

TEST_F(SdlWindow, ShiftCtrlAndAltReportTheirPlainCodes) {
    // The key messages carry the plain code, as the device's system reports
    // them; the key states tell the sides apart, and the plain code is down
    // while either side is.
    struct Case {
        SDL_Scancode key;
        int sided, plain, other_side;
    };
    const Case cases[] = {
        {SDL_SCANCODE_LSHIFT, 160, 16, 161}, {SDL_SCANCODE_RSHIFT, 161, 16, 160},
        {SDL_SCANCODE_LCTRL, 162, 17, 163},  {SDL_SCANCODE_RCTRL, 163, 17, 162},
        {SDL_SCANCODE_LALT, 164, 18, 165},   {SDL_SCANCODE_RALT, 165, 18, 164},
    };
    for (const Case& c : cases) {
        for (const bool down : {true, false}) {
            SDL_Event ev{};
            ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            ev.key.keysym.scancode = c.key;
            SDL_PushEvent(&ev);
            DeviceEvent e;
            const DeviceEventType want = down ? DeviceEventType::key_down : DeviceEventType::key_up;
            for (int tries = 0; tries < 100; tries++) {
                ASSERT_EQ(device_wait_event(&e, 1000), DEVICE_WAIT_EVENT) << c.sided;
                if (e.type == want) break;
            }
            EXPECT_EQ(e.type, want) << c.sided;
            EXPECT_EQ(e.key, c.plain) << c.sided;
            EXPECT_EQ(device_key_is_down(c.sided), down) << c.sided;
            EXPECT_EQ(device_key_is_down(c.plain), down) << c.sided;
            EXPECT_FALSE(device_key_is_down(c.other_side)) << c.sided;
        }
    }
}

TEST_F(SdlWindow, SoundGoesToTheQueueAndSettingsToTheRootFolder) {
    ASSERT_TRUE(device_audio_open(11025, 1));
    std::vector<int16_t> frame(184, 100);
    device_audio_queue(frame.data(), 184);
    EXPECT_LE(device_audio_queued(), 184);
    device_audio_reset();
    EXPECT_EQ(device_audio_queued(), 0);
    device_audio_close();

    ASSERT_TRUE(device_setting_set("HKEY\\Test", "Value", "1,2,3"));
    std::string v;
    ASSERT_TRUE(device_setting_get("HKEY\\Test", "Value", &v));
    EXPECT_EQ(v, "1,2,3");
    EXPECT_TRUE(std::filesystem::exists(root / "registry.txt"));
}

TEST_F(SdlWindow, WaitingSleepsThenReachesTheTarget) {
    const int64_t f = device_counter_frequency();
    const int64_t target = device_counter_read() + f / 50;  // 20 ms
    device_wait_until(target);
    EXPECT_GE(device_counter_read(), target);
}

}  // namespace
#endif
