// Whole-machine speed of the Sky Kid board: skykid's synthetic scene (main
// CPU and MCU running, the background scrolling, text and sprites drawn, the
// MCU's wavetable voice sounding) headless through the launcher, sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/namco_mcu_scenes.cpp"
#include "../tests/support/skykid_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "core/driver.h"

namespace {

void BM_SkykidFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::skykid::Scene sc;
    sc.fills = {{0x2000, 0x800, 1}, {0x2800, 0x800, 0x04}, {0x2000 + 64 * 8, 64 * 4, 3}, {0x4000, 0x400, 2},
                {0x4400, 0x400, 3}};
    for (uint16_t s = 0; s < 16; s++) {
        const uint16_t o = static_cast<uint16_t>(2 * s);
        sc.pokes.push_back({static_cast<uint16_t>(0x4F80 + o), static_cast<uint8_t>(4 + s % 4)});
        sc.pokes.push_back({static_cast<uint16_t>(0x4F81 + o), static_cast<uint8_t>(s)});
        sc.pokes.push_back({static_cast<uint16_t>(0x5780 + o), static_cast<uint8_t>(40 + 10 * s)});
        sc.pokes.push_back({static_cast<uint16_t>(0x5781 + o), static_cast<uint8_t>(100 + 8 * s)});
        sc.pokes.push_back({static_cast<uint16_t>(0x5F80 + o), static_cast<uint8_t>((s % 4) << 2)});
    }
    sc.loop_pokes = {{0x6210, 0}, {0x6213, 0}};
    for (uint16_t i = 0; i < 16; i++)
        sc.mcu_pokes.push_back({static_cast<uint16_t>(0x1000 + i), i < 8 ? uint8_t(0xFF) : uint8_t(0)});
    sc.mcu_pokes.insert(sc.mcu_pokes.end(), {{0x1101, 0x00}, {0x1102, 0x2A}, {0x1103, 0xAA}, {0x1104, 0x0F}, {0x1100, 0x0F}});
    const vt::RegionImages images = vt::skykid::board_images(game_list[vt::find_game("skykid")], sc);
    vt::RunOptions options;
    options.frames = frames;
    options.capture_memory = false;
    int64_t total = 0;
    for (auto _ : state) {
        vt::RunResult r = vt::run_game("skykid", images, options);
        if (r.result != 0 || r.frames_run < frames) {
            state.SkipWithError("the run did not complete");
            break;
        }
        total += frames;
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SkykidFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
