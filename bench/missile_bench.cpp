// Whole-machine speed of the Missile Command board: the synthetic program
// (6502, POKEY tone, pixels written through the opcode-sorted dispatchers
// every pass of its loop) run headless through the launcher, with frame
// skipping and throttling off and sound on.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/missile_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_MissileFrames(benchmark::State& state) {
    vt::MissileScene scene;
    scene.draw_loop = true;
    const vt::RegionImages images = vt::missile_images("missile", scene);
    benchframes::run_frames(state, "missile", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MissileFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
