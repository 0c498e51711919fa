// The PC keyboard in the desktop window reaching a game's default inputs:
// the window's key events go through the desktop model's key map, the host
// key table and the default sequences as the key driver rewrites them.
// Skipped where there is no display, unless VORN_WINDOW_TESTS=required.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "ceshell/devicemodels.h"
#include "ceshell/keys.h"
#include "ceshell/platform.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "device/device.h"
#include "device/device_sdl.h"

#if defined(VORN_HAVE_SDL2)
#include <SDL.h>

#include "support/window_test_env.h"

namespace {

class WindowKeys : public ::testing::Test {
protected:
    std::filesystem::path root;
    bool started = false;
    void SetUp() override {
        VORN_WINDOW_TEST_SETUP();
        started = true;
        root = std::filesystem::temp_directory_path() / ("vornce3-window-keys-" + std::to_string(getpid()));
        std::filesystem::create_directories(root);
        device_backend_set(device_sdl_backend());
        device_sdl_set_scale(1);
        ASSERT_TRUE(device_open(root.string().c_str()));
        ASSERT_TRUE(device_model_apply(device_model_find("desktop")));
        keys_startup();  // the model's default key map (nothing stored yet)
        ASSERT_EQ(key_input_driver.init(), 0);
        ASSERT_EQ(input_code_table_init(), 0);
    }
    void TearDown() override {
        if (!started) return;
        input_code_table_free();
        key_map_set(logical_key_codes);
        device_close();
        device_backend_set(nullptr);
        std::filesystem::remove_all(root);
        vt::window_leak_check_pause(false);
    }

    static void push_key(SDL_Scancode key, bool down) {
        SDL_Event ev{};
        ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        ev.key.keysym.scancode = key;
        SDL_PushEvent(&ev);
        device_pump_events();
    }
};

TEST_F(WindowKeys, EitherAltPressesFire2ByDefault) {
    // Fire 2 of players 1 and 2 as the key driver leaves their defaults.
    InputTypeDefault table[3] = {};
    table[0].type = IPT_BUTTON2;
    input_seq_set_single(&table[0].seq, KEYCODE_Q);
    table[1].type = IPT_BUTTON2 | IPF_PLAYER2;
    input_seq_set_single(&table[1].seq, KEYCODE_W);
    table[2].type = IPT_LIST_END;
    host_input_defaults_adjust(table);

    for (SDL_Scancode alt : {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT}) {
        EXPECT_EQ(input_seq_is_pressed(&table[0].seq), 0) << alt;
        push_key(alt, true);
        EXPECT_EQ(input_seq_is_pressed(&table[0].seq), 1) << alt;
        EXPECT_EQ(input_seq_is_pressed(&table[1].seq), 1) << alt;
        push_key(alt, false);
        EXPECT_EQ(input_seq_is_pressed(&table[0].seq), 0) << alt;
    }
}

}  // namespace
#endif
