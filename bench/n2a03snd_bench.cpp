// N2A03 sound speed: one and two chips with all five channels playing (the
// DMC looping over a sample), rendered at 44,100 Hz through the sound update
// of each frame (the chips' frames, the mixer and the headless device), and
// reported as times real time (60 frames a second of emulated sound).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "ceshell/platform.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "device/device_headless.h"
#include "soundchips/n2a03snd.h"

namespace {

constexpr int FRAMES = 6000;  // 100 seconds of sound

MachineDescription machine;
GameEntry game;
NintendoSoundConfig config;

bool start(int32_t chips) {
    headless_reset();
    machine = MachineDescription{};
    machine.frames_per_second = 60.0f;
    config = NintendoSoundConfig{chips, {int32_t(MEMREGION_CPU1), int32_t(MEMREGION_CPU2)}, {50, 50}};
    machine.sound[0] = {SOUND_NES, &config};
    game.name = "apubench";
    game.drv = &machine;
    Machine->drv = &machine;
    Machine->gamedrv = &game;
    Machine->sample_rate = 44100;
    port_options_get()->sound = 1;
    if (host_startup() != 0) return false;
    cpu_interface_init();
    for (uint32_t r = 0; r < 2; r++) {
        if (memory_region_create(r, 0x10000) != 0) return false;
        Machine->memory_region_type[r] = MEMREGION_CPU1 + r;
        for (int i = 0; i < 0x10000; i++) memory_region_base(r)[i] = uint8_t(i * 37 + (i >> 5));
    }
    return sound_system_start() == 0;
}

void stop() {
    sound_system_stop();
    memory_region_free_all();
    host_shutdown();
}

// Every channel on: two squares with sweeps and envelopes, the triangle,
// the noise and a looping DMC sample; the periods move every frame.
void program(void (*w)(uint32_t, uint32_t), int frame) {
    if (frame == 0) {
        w(0x15, 0x1F);
        w(0x00, 0x8F);
        w(0x01, 0xA3);
        w(0x04, 0x4C);
        w(0x08, 0x81);
        w(0x0C, 0x2F);
        w(0x0E, 0x05);
        w(0x0F, 0x08);
        w(0x10, 0x4E);
        w(0x12, 0x10);
        w(0x13, 0x20);
    }
    if (frame % 8 == 0) {
        w(0x02, uint8_t(frame));
        w(0x03, 0x09);
        w(0x06, uint8_t(frame * 3));
        w(0x07, 0x0A);
        w(0x0A, uint8_t(frame * 5));
        w(0x0B, 0x09);
    }
}

void BM_N2A03Sound(benchmark::State& state) {
    const int32_t chips = int32_t(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!start(chips)) {
            state.SkipWithError("the sound did not start");
            return;
        }
        state.ResumeTiming();
        for (int f = 0; f < FRAMES; f++) {
            program(N2A03_sound_registers_0_w, f);
            if (chips == 2) program(N2A03_sound_registers_1_w, f + 4);
            sound_system_update();
        }
        state.PauseTiming();
        stop();
        state.ResumeTiming();
        seconds += FRAMES / 60.0;
    }
    state.counters["times_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_N2A03Sound)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
