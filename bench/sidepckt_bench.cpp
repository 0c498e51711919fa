// Whole-machine speed of the Side Pocket board: the synthetic scene (every
// tile cell in use, both split halves, all 64 sprites twice) with the audio
// 6502 playing an SSG tone, run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/sidepckt_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_SidepcktFrames(benchmark::State& state) {
    vt::sidepckt::Scene s;
    s.busy = true;
    benchframes::run_frames(state, "sidepckt", vt::sidepckt::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SidepcktFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
