// FM sound chips' speed: each chip renders through the sound framework on a
// machine without CPUs at 44,100 Hz (headless device, sound on), a frame at
// a time; reported as emulated seconds of sound per second ("realtime": the
// real-time factor).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ceshell/platform.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "device/device_headless.h"
#include "soundchips/ym2151.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym3812.h"

namespace {

// run() refills these two and leaves pointers to them in Machine, so they need static storage.
MachineDescription machine;
GameEntry game;
YM2151Config ym2151_config = {1, 3579580, {0x00640064}, {}, {}};
YM3812Config ym3812_config = {1, 4000000, {100}, {}};
YM3812Config ym2413_config = {1, 3579545, {100}, {}};

struct Write {
    int32_t reg, data;
};

// Moves emulated time forward to t. With no CPU to run, the one-shot timer without a callback
// gives the scheduler an event to stop at; the 1e-12 margin keeps rounding in t - now from costing
// another pass.
void advance_to(double t) {
    const double now = timer_current_time();
    if (t <= now) return;
    timer_arm_once(t - now, 0, nullptr);
    int32_t cpu = 0, cycles = 0;
    while (timer_current_time() < t - 1e-12)
        if (timer_schedule_cpu(&cpu, &cycles)) timer_update_cpu(cpu, cycles);
}

// Starts the host, then the sound system with one chip, sends the writes once and times only the
// frames after them. Each failed start marks the benchmark as skipped and returns before the loop;
// the second also shuts down the host, which is already up by then.
void run(benchmark::State& state, int32_t type, const void* config, mem_write_handler address_w,
         mem_write_handler data_w, const std::vector<Write>& writes) {
    headless_reset();
    machine = MachineDescription{};
    machine.frames_per_second = 60.0f;
    machine.sound[0] = {type, config};
    game.name = "fmbench";
    game.drv = &machine;
    Machine->drv = &machine;
    Machine->gamedrv = &game;
    Machine->sample_rate = 44100;
    core_options.opl_emulated = 1;
    port_options_get()->sound = 1;
    if (host_startup() != 0) {
        state.SkipWithError("the platform did not start");
        return;
    }
    cpu_interface_init();
    if (sound_system_start() != 0) {
        state.SkipWithError("the chip did not start");
        host_shutdown();
        return;
    }
    for (const Write& w : writes) {
        // The address write selects the register that the following data write fills, so the order
        // matters.
        address_w(0, static_cast<uint32_t>(w.reg));
        data_w(0, static_cast<uint32_t>(w.data));
    }
    const double frame = 1.0 / machine.frames_per_second;
    double t = timer_current_time();
    int64_t frames = 0;
    for (auto _ : state) {
        t += frame;
        advance_to(t);
        sound_system_update();
        frames++;
    }
    sound_system_stop();
    host_shutdown();
    // Emulated seconds divided by elapsed time: 600 frames are 10 seconds of sound, so rendering
    // them in 0.1 s gives 100.
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(frames) * frame, benchmark::Counter::kIsRate);
}

// Four channels of four operators keyed (algorithm 4: two carriers each),
// AM and PM LFO on.
void BM_YM2151FourChannelsLfo(benchmark::State& state) {
    // Register 0x19 holds two depths chosen by bit 7, hence the two writes: 0x40 sets the AM depth
    // to 64 and 0xC0 the PM depth to 64.
    std::vector<Write> w = {{0x18, 0xC0}, {0x19, 0x40}, {0x19, 0xC0}, {0x1B, 0x02}};
    for (int32_t ch = 0; ch < 4; ch++) {
        w.push_back({0x20 + ch, 0xC4 | 0x18});
        w.push_back({0x28 + ch, 0x3A + 0x10 * ch});
        w.push_back({0x38 + ch, 0x53});
        // A channel's operators lie 8 apart, so channel 2 uses offsets 2, 10, 18 and 26.
        for (int32_t op = ch; op < 32; op += 8) {
            w.push_back({0x40 + op, 0x01 + (op >> 3)});
            w.push_back({0x60 + op, 0x10});
            w.push_back({0x80 + op, 0x1F});
            w.push_back({0xA0 + op, 0x80});
            w.push_back({0xE0 + op, 0x0F});
        }
        // Keys all four operators, after their envelopes are set.
        w.push_back({0x08, 0x78 | ch});
    }
    run(state, SOUND_YM2151, &ym2151_config, YM2151_register_port_0_w, YM2151_data_port_0_w, w);
}
BENCHMARK(BM_YM2151FourChannelsLfo)->Unit(benchmark::kMicrosecond);

std::vector<Write> opl_melodic(int32_t channels) {
    // Modulator offsets by channel, with each carrier 3 higher: channel 3 uses 0x08 and 0x0B. Nine
    // entries limit the channels argument to 9.
    static const int32_t mod[9] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};
    // Bit 5 of register 0x01 enables waveform selection, without which the 0xE0 writes below have
    // no effect.
    std::vector<Write> w = {{0x01, 0x20}, {0xBD, 0xC0}};
    for (int32_t ch = 0; ch < channels; ch++) {
        const int32_t m = mod[ch], c = mod[ch] + 3;
        w.insert(w.end(), {{0x20 + m, 0xE1}, {0x20 + c, 0xE1}, {0x40 + m, 0x10}, {0x40 + c, 0x00},
                           {0x60 + m, 0xF2}, {0x60 + c, 0xF2}, {0x80 + m, 0x24}, {0x80 + c, 0x24},
                           {0xE0 + m, ch & 3}, {0xC0 + ch, 0x06}, {0xA0 + ch, 0x40 + 20 * ch},
                           {0xB0 + ch, 0x31}});
    }
    return w;
}

void BM_YM3812NineChannels(benchmark::State& state) {
    run(state, SOUND_YM3812, &ym3812_config, YM3812_address_0_w, YM3812_data_0_w, opl_melodic(9));
}
BENCHMARK(BM_YM3812NineChannels)->Unit(benchmark::kMicrosecond);

// Six melodic channels and the five drums held.
void BM_YM3812Rhythm(benchmark::State& state) {
    std::vector<Write> w = opl_melodic(6);
    for (int32_t off : {0x10, 0x13, 0x11, 0x14, 0x12, 0x15})
        w.insert(w.end(), {{0x20 + off, 0x21}, {0x40 + off, 0x04}, {0x60 + off, 0xF0}, {0x80 + off, 0x05}});
    // Channels 6 to 8 get their pitch with the key bit (0x20) clear, because the drums are keyed
    // through 0xBD. Its 0xFF turns on rhythm mode and all five drums and keeps both LFO depth bits
    // set.
    w.insert(w.end(), {{0xA6, 0x50}, {0xB6, 0x09}, {0xA7, 0x50}, {0xB7, 0x09}, {0xA8, 0xC0}, {0xB8, 0x05},
                       {0xBD, 0xFF}});
    run(state, SOUND_YM3812, &ym3812_config, YM3812_address_0_w, YM3812_data_0_w, w);
}
BENCHMARK(BM_YM3812Rhythm)->Unit(benchmark::kMicrosecond);

void BM_YM2413NineChannels(benchmark::State& state) {
    std::vector<Write> w;
    for (int32_t ch = 0; ch < 9; ch++) {
        w.push_back({0x30 + ch, (1 + ch) << 4});
        w.push_back({0x10 + ch, 0x80 + 10 * ch});
        // Key on, block 4 and the ninth frequency bit make 0x19; with the low byte above, channel
        // 8 gets 256 + 208 = 464.
        w.push_back({0x20 + ch, 0x10 | (4 << 1) | 1});
    }
    run(state, SOUND_YM2413, &ym2413_config, YM2413_address_0_w, YM2413_data_0_w, w);
}
BENCHMARK(BM_YM2413NineChannels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
