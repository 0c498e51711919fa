// Whole-machine speed of the Prehistoric Isle board: the showcase scene
// (scrolled background from the map ROM, foreground, sprites, text) with the
// sound Z80 taking the YM3812's timer interrupts and playing its tone,
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/prehisle_scenes.cpp"
#include "../tests/support/snk68_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_PrehisleFrames(benchmark::State& state) {
    benchframes::run_frames(state, "prehisle", vt::prehisle::images("prehisle", vt::prehisle::showcase(), {true}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PrehisleFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
