// Whole-machine speed of the Ninja Gaiden board: the showcase scene (three
// layers, sprites in every priority class) with the sound Z80 taking the
// YM2203's timer interrupts, playing an SSG tone and an OKIM6295 sample,
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/gaiden_scenes.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_GaidenFrames(benchmark::State& state) {
    benchframes::run_frames(state, "gaiden", vt::gaiden::images("gaiden", vt::gaiden::showcase(), {true, true}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_GaidenFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
