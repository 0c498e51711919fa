// Whole-machine speed of the Express Raider board: the synthetic scene (the
// split-scrolled background of 256 tiles drawn twice, half the character
// cells, all 128 sprites) with the sound 6809 playing an SSG tone, run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/exprraid_scenes.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_ExprraidFrames(benchmark::State& state) {
    vt::exprraid::Scene s;
    s.busy = true;
    s.regs[4] = 64, s.regs[5] = 32, s.regs[6] = 16;
    s.priority_tile = 100;
    benchframes::run_frames(state, "exprraid", vt::exprraid::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ExprraidFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
