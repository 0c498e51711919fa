// Whole-machine speed of the second-generation Toaplan boards: the
// synthetic scene (controller 0's BG filled through the data port, tiles of
// the other layers, two sprites through the frame buffers, the level-4
// interrupt every frame) on Pipi & Bibis (its Z80 playing a YM3812 tone with
// its timer interrupting) and on Batsugun (two controllers), headless
// through the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/toaplan2_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_PipibibsFrames(benchmark::State& state) {
    benchframes::run_frames(state, "pipibibs", vt::toaplan2::regions("pipibibs"), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PipibibsFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatsugunFrames(benchmark::State& state) {
    benchframes::run_frames(state, "batsugun", vt::toaplan2::regions("batsugun"), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BatsugunFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
