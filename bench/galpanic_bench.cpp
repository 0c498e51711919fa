// Whole-machine speed of the Gals Panic board: the synthetic scene (both
// pixel layers, a sprite chain over a 1,152-entry list, two interrupts a
// frame, a sample playing from the banked window), headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/galpanic_scenes.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_GalpanicFrames(benchmark::State& state) {
    benchframes::run_frames(state, "galpanic", vt::galpanic::regions(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_GalpanicFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
