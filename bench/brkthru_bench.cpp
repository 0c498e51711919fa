// Whole-machine speed of the Break Thru board: the synthetic scene (every
// third character cell, all 64 sprites, the scrolled background) with the
// audio 6809 playing a YM3526 note beside the YM2203, run headless through
// the launcher with frame skipping and throttling off and sound on, reported
// as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/brkthru_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_BrkthruFrames(benchmark::State& state) {
    vt::brkthru::Scene s;
    s.busy = true;
    s.sound = 1;
    s.nmi_write = 0;
    benchframes::run_frames(state, "brkthru", vt::brkthru::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BrkthruFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
