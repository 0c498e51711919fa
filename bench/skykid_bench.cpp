// Whole-machine speed of the Sky Kid board: skykid's synthetic scene (main
// CPU and MCU running, the background scrolling, text and sprites drawn, the
// MCU's wavetable voice sounding) headless through the launcher, sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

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
    vt::namco_mcu::add_square_voice(sc.mcu_pokes);
    const vt::RegionImages images = vt::skykid::board_images(game_list[vt::find_game("skykid")], sc);
    benchframes::run_frames(state, "skykid", images, frames);
}
BENCHMARK(BM_SkykidFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
