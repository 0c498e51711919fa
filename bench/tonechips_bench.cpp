// Tone and noise chips' speed: each set rendered at 44,100 Hz through the
// sound update of every frame (the chips' streams or frame buffers, the mixer
// and the headless device) on a machine without CPUs, reported as times real
// time (60 frames a second of emulated sound):
//   four busy POKEYs (tones, joined channels, noise, filters), the TIA, a
//   TMS36XX playing Phoenix tune 3, an SN76477 in mixer mode 5 and two
//   Astrocade chips.
#include <benchmark/benchmark.h>

#include "ceshell/platform.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "device/device_headless.h"
#include "soundchips/astrocde.h"
#include "soundchips/pokey.h"
#include "soundchips/sn76477.h"
#include "soundchips/tiasound.h"
#include "soundchips/tms36xx.h"

namespace {

constexpr int FRAMES = 6000;  // 100 seconds of sound

MachineDescription machine;
GameEntry game;

POKEYConfig pokey_cfg{4, 1789790, {25, 25, 25, 25}, {}, {}, {}, {}, {}};
TIAConfig tia_cfg{62800, 100, 0, 62800};
TMS36XXConfig phoenix_cfg{1, {50}, {21}, {372}, {{0.5, 0, 0, 1.05, 0, 0}}, {0.21}};
AstrocadeConfig astrocade_cfg{2, 1789773, {50, 50}};
SN76477Config sn_cfg = [] {
    SN76477Config c{};
    c.num = 1;
    c.level[0] = 25;
    c.noise_res[0] = 36e3;
    c.filter_res[0] = 100e3;
    c.filter_cap[0] = 1e-9;
    c.decay_res[0] = 620e3;
    c.attack_decay_cap[0] = 1e-6;
    c.attack_res[0] = 20e3;
    c.amplitude_res[0] = 150e3;
    c.feedback_res[0] = 47e3;
    c.vco_cap[0] = 1e-9;
    c.vco_res[0] = 1.5e6;
    c.slf_res[0] = 1.5e6;
    c.slf_cap[0] = 47e-9;
    c.oneshot_cap[0] = 47e-9;
    c.oneshot_res[0] = 560e3;
    return c;
}();

enum Set { POKEYS, TIA, TMS36XX, SN76477, ASTROCADE };

bool start(Set set) {
    headless_reset();
    machine = MachineDescription{};
    machine.frames_per_second = 60.0f;
    switch (set) {
    case POKEYS: machine.sound[0] = {SOUND_POKEY, &pokey_cfg}; break;
    case TIA: machine.sound[0] = {SOUND_TIA, &tia_cfg}; break;
    case TMS36XX: machine.sound[0] = {SOUND_TMS36XX, &phoenix_cfg}; break;
    case SN76477: machine.sound[0] = {SOUND_SN76477, &sn_cfg}; break;
    case ASTROCADE: machine.sound[0] = {SOUND_ASTROCADE, &astrocade_cfg}; break;
    }
    game.name = "tonebench";
    game.drv = &machine;
    Machine->drv = &machine;
    Machine->gamedrv = &game;
    Machine->sample_rate = 44100;
    port_options_get()->sound = 1;
    if (host_startup() != 0) return false;
    cpu_interface_init();
    return sound_system_start() == 0;
}

void stop() {
    sound_system_stop();
    host_shutdown();
}

// Register traffic of one frame.
void program(Set set, int f) {
    switch (set) {
    case POKEYS:
        for (int32_t c = 0; c < 4; c++) {
            auto w = [c](int32_t reg, int32_t data) { POKEY_write_register(c, reg, data); };
            if (f == 0) {
                // Chip 0: four tones; 1: 1+2 joined at the chip clock and 17-bit
                // noise; 2: 9-bit and 4-bit noise; 3: both filters.
                const int32_t audctl[4] = {0x00, 0x50, 0x80, 0x06};
                w(0x08, audctl[c]);
                for (int32_t ch = 0; ch < 4; ch++) {
                    const int32_t audc[4][4] = {{0xAA, 0xA8, 0xA6, 0xA4},
                                                {0xAA, 0xAA, 0x08, 0x06},
                                                {0x0A, 0x48, 0xC6, 0x04},
                                                {0xAA, 0xA8, 0xA2, 0xA2}};
                    w(2 * ch + 1, audc[c][ch]);
                }
            }
            if (f % 4 == 0)
                for (int32_t ch = 0; ch < 4; ch++) w(2 * ch, (f * (ch + 3) + c * 17) & 0xFF);
        }
        break;
    case TIA:
        if (f == 0) {
            TIA_write_register(0x19, 15);
            TIA_write_register(0x1A, 12);
            TIA_write_register(0x15, 4);
            TIA_write_register(0x16, 8);
        }
        if (f % 6 == 0) {
            TIA_write_register(0x17, uint8_t(f / 6));
            TIA_write_register(0x18, uint8_t(f / 3));
        }
        break;
    case TMS36XX:
        // The tune lasts about 20 s; start it again every 21 s.
        if (f % (21 * 60) == 0) {
            TMS36XX_tune_w(0, 0);
            TMS36XX_tune_w(0, 3);
        }
        break;
    case SN76477:
        if (f == 0) {
            SN76477_vco_select_line_w(0, 1);
            SN76477_mixer_mode_w(0, 5);
            SN76477_envelope_mode_w(0, 0);
            SN76477_enable_line_w(0, 0);
        }
        break;
    case ASTROCADE:
        for (int32_t c = 0; c < 2; c++) {
            if (f == 0) {
                astrocade_register_w(c, 4, 0x4A);  // vibrato
                astrocade_register_w(c, 5, 0x2C);  // volume 3, noise to the output
                astrocade_register_w(c, 6, 0xC8);
                astrocade_register_w(c, 7, 0x5F);
            }
            if (f % 3 == 0) {
                astrocade_register_w(c, 0, (f + c * 40) & 0xFF);
                astrocade_register_w(c, 1, 3);
                astrocade_register_w(c, 2, 5);
                astrocade_register_w(c, 3, 7);
            }
            if (f % 120 == 60) astrocade_register_w(c, 5, 0x1C);  // noise to the master
            if (f % 120 == 0) astrocade_register_w(c, 5, 0x2C);
        }
        break;
    }
}

void BM_ToneChips(benchmark::State& state) {
    const Set set = Set(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!start(set)) {
            state.SkipWithError("the sound did not start");
            return;
        }
        state.ResumeTiming();
        // Emulated time moves to each frame's end by a timer (so the chips'
        // own timers fire), then the frame's sound update.
        const double t0 = timer_current_time();
        for (int f = 0; f < FRAMES; f++) {
            program(set, f);
            const double end = t0 + (f + 1) / 60.0;
            timer_arm_once(end - timer_current_time(), 0, nullptr);
            int32_t cpu = 0, cycles = 0;
            while (timer_current_time() < end - 1e-12)
                if (timer_schedule_cpu(&cpu, &cycles)) timer_update_cpu(cpu, cycles);
            sound_system_update();
        }
        state.PauseTiming();
        stop();
        state.ResumeTiming();
        seconds += FRAMES / 60.0;
    }
    state.counters["times_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ToneChips)
    ->ArgName("set")
    ->Arg(POKEYS)
    ->Arg(TIA)
    ->Arg(TMS36XX)
    ->Arg(SN76477)
    ->Arg(ASTROCADE)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
