// Whole-machine speed of the Shoot Out board: the synthetic scene (half the
// text cells, all 128 sprites through the sprite manager, the background)
// with the audio 6502 playing an SSG tone, run headless through the launcher
// with frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/shootout_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_ShootoutFrames(benchmark::State& state) {
    vt::shootout::Scene s;
    s.busy = true;
    benchframes::run_frames(state, "shootout", vt::shootout::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ShootoutFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
