// Whole-machine speed of the Twin Cobra and Wardner boards: the synthetic
// scenes (three tile layers filled through their ports, one sprite, the
// display interrupt re-enabled every frame, the sound Z80 playing a YM3812
// tone with its timer interrupting) with the TMS320C10 running, headless
// through the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/twincobr_scenes.cpp"

namespace {

void BM_TwincobrFrames(benchmark::State& state) {
    benchframes::run_frames(state, "twincobr", vt::twincobr::twincobr_regions(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TwincobrFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WardnerFrames(benchmark::State& state) {
    benchframes::run_frames(state, "wardner", vt::twincobr::wardner_regions(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WardnerFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
