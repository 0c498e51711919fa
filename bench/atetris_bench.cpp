// Whole-machine speed of the Tetris board: the synthetic Tetris program
// (6502, two POKEYs, character video) run headless through the launcher,
// with frame skipping and throttling off and sound on.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/atetris_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_AtetrisFrames(benchmark::State& state) {
    const vt::RegionImages images = vt::atetris_images("atetris");
    benchframes::run_frames(state, "atetris", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_AtetrisFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
