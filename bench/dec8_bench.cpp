// Whole-machine speed of the Real Ghostbusters board: the synthetic scene
// (a quarter of the playfield and text words, 128 wide sprites) with the
// audio 6502 playing an SSG tone, run headless through the launcher with
// frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/dec8_scenes.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_GhostbFrames(benchmark::State& state) {
    vt::dec8::Scene s;
    s.busy = true;
    benchframes::run_frames(state, "ghostb", vt::dec8::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_GhostbFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
