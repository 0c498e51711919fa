// Whole-machine speed of the SNK 68000 board: the showcase scene (characters
// over sprite columns of every group) with the sound Z80 taking the YM3812's
// timer interrupts and playing its tone, headless through the launcher with
// frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/snk68_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_Snk68Frames(benchmark::State& state, const char* game) {
    benchframes::run_frames(state, game, vt::snk68::images(game, vt::snk68::showcase(game), {true}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK_CAPTURE(BM_Snk68Frames, pow, "pow")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Snk68Frames, searchar, "searchar")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
