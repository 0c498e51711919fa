// A machine description, platform options and a started platform on the
// headless device, for the display, pacing, sound and key tests.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "ceshell/devicemodels.h"
#include "ceshell/keys.h"
#include "ceshell/platform.h"
#include "core/host.h"
#include "core/machine.h"
#include "device/device.h"
#include "device/device_headless.h"

class DesktopTest : public ::testing::Test {
protected:
    MachineDescription desc;

    void SetUp() override {
        device_backend_set(nullptr);
        headless_reset();
        // The plain desktop model and the key map a fresh start has,
        // whatever an earlier test chose.
        ASSERT_TRUE(device_model_apply(device_model_find("desktop")));
        key_map_set(logical_key_codes);
        *port_options_get() = PortOptions{};
        desc.frames_per_second = 60.0f;
        Machine->drv = &desc;
        Machine->orientation = 0;
        Machine->sample_rate = 11025;
    }
    void TearDown() override {
        if (Machine->scrbitmap) host_display_close();
        Machine->scrbitmap = nullptr;
        if (play_state_get().running) host_shutdown();
        Machine->drv = nullptr;
    }

    // Starts the platform as the given model (null: the plain desktop device).
    void start(const DeviceModelProfile* model = nullptr) {
        if (model) {
            ASSERT_TRUE(device_model_apply(model));
            port_options_get()->device_type = model->device_type;
        }
        ASSERT_EQ(host_startup(), 0);
    }

    // Creates the screen bitmap and gives the 256 pens distinct grey levels
    // (pen i shows grey i).
    Bitmap* open_screen(int w, int h, uint32_t attributes = 0) {
        Bitmap* b = host_display_create(w, h, 8, attributes);
        Machine->scrbitmap = b;
        std::vector<uint8_t> rgb(3 * 256);
        for (int i = 0; i < 256; i++) rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = static_cast<uint8_t>(i);
        uint16_t pens[256];
        host_colors_allocate(256, rgb.data(), pens, 0);
        return b;
    }

    static uint16_t screen_at(int x, int y) {
        return headless_frame_buffer()[static_cast<size_t>(y) * DEVICE_SCREEN_WIDTH + x];
    }
};
