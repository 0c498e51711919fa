// Whole-machine speed of the first-generation Toaplan boards: the synthetic
// scene (layer 0 filled through the tile ports, tiles of layers 1-3, five
// sprites masked cell by cell, the level-4 interrupt every frame, the sound
// Z80 playing a YM3812 tone with its timer interrupting), on Truxton and on
// Demon's World with its TMS320C10 running, headless through the launcher
// with frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/toaplan1_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_TruxtonFrames(benchmark::State& state) {
    benchframes::run_frames(state, "truxton", vt::toaplan1::regions("truxton"), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TruxtonFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DemonwldFrames(benchmark::State& state) {
    benchframes::run_frames(state, "demonwld", vt::toaplan1::regions("demonwld"), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DemonwldFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
