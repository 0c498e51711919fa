// Whole-machine speed of the Empire City: 1931 board: the Z80 scene program
// halting between its interrupts over a full background window, a
// foreground tile, text and a sprite, the sound Z80 setting an SSG tone and
// the MSM5205 playing sample 2; run headless through the launcher with
// frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/stfight_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_EmpcityFrames(benchmark::State& state) {
    vt::Z80BoardScene scene = vt::stfight_base_scene();
    scene.pokes.push_back({0xC600, 2});
    scene.pokes.push_back({0xC500, 0x40});
    const vt::RegionImages images = vt::stfight_images("empcity", scene);
    benchframes::run_frames(state, "empcity", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_EmpcityFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
