// A sound test rig: a machine description without CPUs, the platform started
// on the headless device with sound on (so the mixer's frames reach the
// device's audio capture), and emulated time moved by timers alone.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ceshell/platform.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "device/device_headless.h"

class SoundRig : public ::testing::Test {
protected:
    MachineDescription drv{};
    GameEntry game{};

    void SetUp() override {
        errorlog_capture(true);
        errorlog_clear_captured();
        headless_reset();
        drv.frames_per_second = 60.0f;
        game.name = "sndtest";
        game.drv = &drv;
        Machine->drv = &drv;
        Machine->gamedrv = &game;
        Machine->sample_rate = 11025;
        port_options_get()->sound = 1;
        ASSERT_EQ(host_startup(), 0);
        cpu_interface_init();
    }

    void TearDown() override {
        host_shutdown();
        errorlog_capture(false);
        // The description and entry go with the fixture.
        Machine->drv = nullptr;
        Machine->gamedrv = nullptr;
    }

    // Emulated time of the last start(): frame 0 begins there.
    double base_time = 0.0;

    // Starts sound; frames are counted from here.
    void start() {
        base_time = timer_current_time();
        ASSERT_EQ(sound_system_start(), 0);
    }

    // Moves emulated time to `t` seconds (absolute) through a timer.
    void advance_to(double t) {
        const double now = timer_current_time();
        if (t <= now) return;
        timer_arm_once(t - now, 0, nullptr);
        int32_t cpu = 0, cycles = 0;
        while (timer_current_time() < t - 1e-12) {
            if (timer_schedule_cpu(&cpu, &cycles)) timer_update_cpu(cpu, cycles);
        }
    }

    double frame_period() const { return 1.0 / static_cast<double>(drv.frames_per_second); }

    // Moves to `share` of frame `f` (0-based, counted from the last start).
    void advance_in_frame(int f, double share) { advance_to(base_time + (f + share) * frame_period()); }

    // Ends frame `f`: time moves to its end, then the sound update.
    void end_frame(int f) {
        advance_to(base_time + (f + 1) * frame_period());
        sound_system_update();
    }

    const std::vector<int16_t>& pcm() const { return headless_audio(); }

    bool logged(const std::string& text) const {
        for (const std::string& line : errorlog_captured())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};
